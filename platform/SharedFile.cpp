/*
 * Appends to a regular file under an exclusive lock, held from the constructor until the
 * destructor closes the descriptor. A failed open shows as a negative fd_, which Append answers
 * with false.
 */
#include "platform/SharedFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

SharedAppendFile::SharedAppendFile(const std::filesystem::path& path) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0644);
  if (fd < 0) return;
  struct stat st {};
  // Checking the open descriptor, not the path, ensures that the file checked is the file written.
  // A lock held elsewhere fails at once instead of waiting.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink > 1 ||
      ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return;
  }
  fd_ = fd;
}

SharedAppendFile::~SharedAppendFile() {
  if (fd_ >= 0) ::close(fd_);
}

bool SharedAppendFile::Append(const void* data, size_t length) {
  if (fd_ < 0) return false;
  const auto* p = static_cast<const unsigned char*>(data);
  while (length > 0) {
    ssize_t n = ::write(fd_, p, length);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // A write may take only part of the data, so the loop goes on with the rest. After a failure,
    // the bytes already written stay in the file.
    p += n;
    length -= static_cast<size_t>(n);
  }
  return true;
}

bool RemoveSharedFile(const std::filesystem::path& path) {
  // A file that is already gone counts as removed.
  return ::unlink(path.c_str()) == 0 || errno == ENOENT;
}

}  // namespace platform
