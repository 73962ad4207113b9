#include "AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>

#include "platform/InputFile.h"

namespace lumsetup {

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
  return platform::ReadInputFileText(path, platform::kPackageFileCap);
}

namespace {

bool WriteAll(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) return false;
    done += static_cast<size_t>(wrote);
  }
  return true;
}

std::string TemporaryName(const std::string& name) {
  static thread_local std::mt19937_64 random{std::random_device{}()};
  return "." + name + ".new-" + std::to_string(::getpid()) + "-" + std::to_string(random() % 1000000000);
}

}  // namespace

bool InstallFileAtomically(const std::filesystem::path& directory, const std::string& name,
                           const std::string& bytes, mode_t mode) {
  int dirFd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd < 0) return false;
  std::string temporary;
  int fd = -1;
  for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
    temporary = TemporaryName(name);
    fd = ::openat(dirFd, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) {
    ::close(dirFd);
    return false;
  }
  bool ok = WriteAll(fd, bytes) && ::fchmod(fd, mode) == 0;
  if (ok && ::geteuid() == 0) ok = ::fchown(fd, 0, 0) == 0;
  if (ok) ok = ::fsync(fd) == 0;
  if (::close(fd) != 0) ok = false;
  if (ok) ok = ::renameat(dirFd, temporary.c_str(), dirFd, name.c_str()) == 0;
  if (!ok) ::unlinkat(dirFd, temporary.c_str(), 0);
  ::close(dirFd);
  return ok;
}

}  // namespace lumsetup
