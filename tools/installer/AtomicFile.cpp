#include "AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/InputFile.h"
#include "platform/OutputFile.h"

namespace lumsetup {

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
  return platform::ReadInputFileText(path, platform::kPackageFileCap);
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
