// A lock that one holder at a time may own across the processes of one user: an flock on a lock
// file in the runtime directory. A name beginning "Global\" is shared with the other users of
// group lp instead: its lock file (mode 0660) lies in the shared ipc/ folder (SharedFolder.h). The kernel drops the lock of a process that dies, so the next
// waiter obtains it (what Windows reports as an abandoned mutex counts as obtained here).
//
// Each NamedMutex makes its own open of the lock file, so two objects of one name exclude each
// other even inside one process, whichever thread uses them. The lock file is never removed:
// unlinking it on release would let a waiter that already opened the old file and a newcomer that
// creates a new one both hold the lock.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

// The name as a lock file's name: every byte other than A-Z, a-z, 0-9, '.', '_' and '-' becomes
// '_'. A sanitised name longer than 200 bytes keeps its first 183 bytes, then "-" and the 16
// lower-case hex digits of the 64-bit FNV-1a hash of the full, unsanitised name.
std::string LockFileName(std::string_view name);

class NamedMutex {
 public:
  // Opens (creating, mode 0600) the lock file of `name` in RuntimeDirectory(). Throws
  // std::system_error when the runtime directory is a link, belongs to another user or is not
  // mode 0700, when the shared folder of a "Global\" name is unsafe, or when the lock file
  // cannot be opened (a link in its place included).
  explicit NamedMutex(std::string_view name);
  ~NamedMutex();
  NamedMutex(const NamedMutex&) = delete;
  NamedMutex& operator=(const NamedMutex&) = delete;

  // Tries to obtain the lock until `timeout` has passed on the platform clock, polling with a
  // short sleep; false when another holder kept it. Obtaining a lock already held by this object
  // is true at once.
  bool TryLockFor(std::chrono::milliseconds timeout);
  // Gives the lock up; nothing happens when it is not held.
  void Unlock();

  bool Owns() const { return owns_; }

  // Single-instance use. CreateOwned makes the lock file of `name` and tries the lock once:
  // Created when this object now holds it, AlreadyExisted when another holder has it (on
  // EWOULDBLOCK), Failed when the file cannot be made or locked for any other reason (`mutex` is
  // then null). The lock is kept until the object goes or the process ends, also when it is
  // killed; the file is opened close-on-exec, so a program started from this one never holds it.
  enum class CreateResult { Created, AlreadyExisted, Failed };
  static CreateResult CreateOwned(std::string_view name, std::unique_ptr<NamedMutex>& mutex);

  // Whether another holder has the lock of `name` now: a shared lock is tried on its file, when the
  // file exists, and dropped at once. A missing file, or one left by a holder that died, is free.
  // The check is not atomic: a process that creates the same name at the same moment can see it
  // as held for the microseconds of the test, and the test does not create the file.
  // Throws std::system_error as the constructor does for an unsafe runtime directory.
  static bool IsHeldElsewhere(std::string_view name);
  const std::filesystem::path& LockFile() const { return path_; }

 private:
  // Where the lock file of `name` lies, after checking that its folder is safe to use.
  static std::filesystem::path LockFilePath(std::string_view name);

  std::filesystem::path path_;
  int fd_ = -1;
  bool owns_ = false;
};

}  // namespace platform
