/*
 * Provides mutexes shared between processes by name, each an flock on a file derived from that
 * name. Names starting with the global prefix use a shared folder, others a private runtime
 * directory. The path and open helpers also serve other kinds of named object, which add a suffix
 * of their own. The kernel drops a lock when its last descriptor closes, so a process that dies
 * does not leave a mutex held.
 */
#include "platform/NamedMutex.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <system_error>

#include "platform/Clock.h"
#include "platform/Directories.h"
#include "platform/SharedFolder.h"
#include "NamedObjectFiles.h"

namespace platform {
namespace {

constexpr size_t kLongestLockFileName = 200;
// 183 characters, a dash and 16 hash digits make exactly the 200 allowed.
constexpr size_t kKeptPrefixOfLongName = 183;
// Between two tries of a held lock.
constexpr std::chrono::milliseconds kLockPollInterval{10};

uint64_t Fnv1a64(std::string_view bytes) {
  uint64_t hash = 0xcbf29ce484222325ULL;
  for (unsigned char c : bytes) {
    hash ^= c;
    hash *= 0x100000001b3ULL;
  }
  return hash;
}

bool IsKeptInLockName(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
         c == '-';
}

[[noreturn]] void ThrowSystemError(int code, const char* what) {
  throw std::system_error(code, std::generic_category(), what);
}

// The fallback runtime directory lies in the shared temporary folder, where another user could
// have made it first; only a real directory of our own that nobody else may enter is used.
void RequirePrivateDirectory(const std::filesystem::path& dir) {
  struct stat st {};
  if (::lstat(dir.c_str(), &st) != 0) ThrowSystemError(errno, "NamedMutex: runtime directory");
  if (!S_ISDIR(st.st_mode)) ThrowSystemError(ENOTDIR, "NamedMutex: runtime directory is not a directory");
  if (st.st_uid != ::geteuid()) ThrowSystemError(EPERM, "NamedMutex: runtime directory belongs to another user");
  // The mask includes the set-id and sticky bits, so 01700 is refused just as 0750 is.
  if ((st.st_mode & 07777) != 0700) ThrowSystemError(EPERM, "NamedMutex: runtime directory is not mode 0700");
}

constexpr std::string_view kGlobalPrefix = "Global\\";

}  // namespace

// Processes must get the same file from the same name, so a change here would stop old and new
// programs from excluding each other. "Global\Spool" becomes "Global_Spool", and an empty name
// becomes "_".
std::string LockFileName(std::string_view name) {
  std::string sanitised(name);
  for (char& c : sanitised) {
    if (!IsKeptInLockName(static_cast<unsigned char>(c))) c = '_';
  }
  // "." and ".." would name directories, not files.
  if (sanitised.empty() || sanitised == "." || sanitised == "..") sanitised.replace(0, sanitised.size(), sanitised.size() + 1, '_');
  if (sanitised.size() <= kLongestLockFileName) return sanitised;
  char hash[17];
  // The hash covers the original name, so long names that share their first 183 characters still
  // get different files.
  std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(Fnv1a64(name)));
  return sanitised.substr(0, kKeptPrefixOfLongName) + "-" + hash;
}

bool IsGlobalName(std::string_view name) { return name.starts_with(kGlobalPrefix); }

std::filesystem::path NamedObjectPath(std::string_view name, std::string_view suffix, bool makeFolder) {
  std::string file = LockFileName(name);
  file += suffix;
  if (!IsGlobalName(name)) {
    std::filesystem::path dir = RuntimeDirectory();
    RequirePrivateDirectory(dir);
    return dir / file;
  }
  if (makeFolder) return SharedIpcDirectory() / file;
  const std::filesystem::path dir = WindowsDirectory();
  std::error_code missing;
  // An empty path tells the caller that the folder does not exist, so no such object can either.
  if (!std::filesystem::exists(std::filesystem::symlink_status(dir, missing))) return {};
  EnsureSharedFolder(dir);  // checks it, as it exists
  return dir / file;
}

int OpenNamedObjectFile(const std::filesystem::path& path, std::string_view name, const char* what) {
  const int fd = IsGlobalName(name) ? OpenSharedFile(path, O_RDWR | O_CREAT)
                                    : ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) ThrowSystemError(errno, what);
  return fd;
}

std::filesystem::path NamedMutex::LockFilePath(std::string_view name) { return NamedObjectPath(name, ""); }

NamedMutex::NamedMutex(std::string_view name) {
  path_ = LockFilePath(name);
  fd_ = OpenNamedObjectFile(path_, name, "NamedMutex: lock file");
}

NamedMutex::~NamedMutex() {
  // The lock file itself stays. If it were removed, a process still holding the old file and one
  // creating a new file could both own the mutex.
  Unlock();
  ::close(fd_);
}

bool NamedMutex::TryLockFor(std::chrono::milliseconds timeout) {
  // Ownership is not counted: locking twice succeeds, but a single Unlock releases it.
  if (owns_) return true;
  const uint64_t start = MonotonicMilliseconds();
  for (;;) {
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
      owns_ = true;
      return true;
    }
    if (errno != EWOULDBLOCK && errno != EINTR) return false;
    // The time is checked after a failed try, so a timeout of 0 still tries once. With 25 ms the
    // tries come at about 0, 10, 20 and 30 ms.
    if (MonotonicMilliseconds() - start >= static_cast<uint64_t>(timeout.count())) return false;
    SleepFor(kLockPollInterval);
  }
}

NamedMutex::CreateResult NamedMutex::CreateOwned(std::string_view name, std::unique_ptr<NamedMutex>& mutex) {
  // Releases whatever the caller's pointer held first; otherwise an old mutex of the same name
  // would make this call report AlreadyExisted.
  mutex.reset();
  std::unique_ptr<NamedMutex> made;
  try {
    made = std::make_unique<NamedMutex>(name);
  } catch (const std::system_error&) {
    return CreateResult::Failed;
  }
  // An flock belongs to the open file, not the process, so a second object in the same process is
  // refused too. Existence means being locked: a leftover file that nobody holds still gives
  // Created.
  if (::flock(made->fd_, LOCK_EX | LOCK_NB) != 0) {
    return errno == EWOULDBLOCK ? CreateResult::AlreadyExisted : CreateResult::Failed;
  }
  made->owns_ = true;
  mutex = std::move(made);
  return CreateResult::Created;
}

bool NamedMutex::IsHeldElsewhere(std::string_view name) {
  // Testing a name makes nothing: no lock file, and no shared folder either.
  const std::filesystem::path path = NamedObjectPath(name, "", false);
  if (path.empty()) return false;
  // Read-only and without O_CREAT: testing a name leaves no file behind.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (fd < 0) {
    if (errno == ENOENT) return false;
    // A link planted in the file's place, or a file we may not read: nobody of ours holds that.
    if (errno == ELOOP || errno == EACCES) return false;
    ThrowSystemError(errno, "NamedMutex: lock file");
  }
  // A shared lock fails against an owner's exclusive one, but two processes testing at once do not
  // take each other for an owner.
  const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0;
  if (!held) ::flock(fd, LOCK_UN);
  ::close(fd);
  return held;
}

void NamedMutex::Unlock() {
  if (!owns_) return;
  ::flock(fd_, LOCK_UN);
  owns_ = false;
}

}  // namespace platform
