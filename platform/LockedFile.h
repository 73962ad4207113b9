// Changing a small file that several processes read and write: an exclusive lock on a lock file
// beside it ("<file>.lock", never the file itself, whose inode each replacement changes) held
// from reading until the new contents, written to a temporary file in the same directory, have
// been renamed over the old file. A reader never meets a half-written file, and two writers
// never lose each other's changes.
#pragma once

#include <filesystem>
#include <string_view>

#include <sys/types.h>

namespace platform {

class FileWriteLock {
 public:
  // Blocks until the lock is held; Held() is false when the lock file cannot be opened.
  explicit FileWriteLock(const std::filesystem::path& file);
  ~FileWriteLock();
  FileWriteLock(const FileWriteLock&) = delete;
  FileWriteLock& operator=(const FileWriteLock&) = delete;

  bool Held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

// Writes `text` to a new file beside `file` with `mode` and renames it over `file`; false, with
// nothing left behind and `file` unchanged, when any step fails or `file` exists and is not a
// regular file or is a symbolic link.
bool ReplaceFile(const std::filesystem::path& file, std::string_view text, mode_t mode);

}  // namespace platform
