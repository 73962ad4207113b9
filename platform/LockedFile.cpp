#include "LockedFile.h"

#include <cerrno>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/OutputFile.h"

namespace platform {

FileWriteLock::FileWriteLock(const std::filesystem::path& file) {
  std::error_code ignored;
  std::filesystem::create_directories(file.parent_path(), ignored);
  const std::string lockPath = file.string() + ".lock";
  fd_ = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd_ < 0) return;
  while (::flock(fd_, LOCK_EX) != 0) {
    if (errno != EINTR) {
      ::close(fd_);
      fd_ = -1;
      return;
    }
  }
}

FileWriteLock::~FileWriteLock() {
  if (fd_ >= 0) ::close(fd_);  // closing releases the lock
}

bool ReplaceFile(const std::filesystem::path& file, std::string_view text, mode_t mode) {
  OutputFile output(file, mode);
  // The mode is set whole: the umask of the process that happens to write must not narrow it.
  return output.IsOpen() && ::fchmod(output.Descriptor(), mode) == 0 && output.Write(text) && output.Commit();
}

}  // namespace platform
