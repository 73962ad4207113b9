#include "AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/OutputFile.h"

namespace lumsetup {

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return std::nullopt;
  }
  std::string bytes;
  char buffer[65536];
  for (;;) {
    ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      ::close(fd);
      return std::nullopt;
    }
    if (got == 0) break;
    bytes.append(buffer, static_cast<size_t>(got));
  }
  ::close(fd);
  return bytes;
}

bool InstallFileAtomically(const std::filesystem::path& directory, const std::string& name,
                           const std::string& bytes, mode_t mode) {
  // Made 0600 and given its mode and owner before it takes the name, so no one else ever holds
  // it open with more rights.
  platform::OutputFile file(directory / name, 0600);
  if (!file.IsOpen()) return false;
  bool ok = ::fchmod(file.Descriptor(), mode) == 0;
  if (ok && ::geteuid() == 0) ok = ::fchown(file.Descriptor(), 0, 0) == 0;
  return ok && file.Write(bytes) && file.Commit();
}

}  // namespace lumsetup
