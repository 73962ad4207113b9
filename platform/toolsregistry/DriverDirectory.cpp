/*
 * Turns the platform's driver directory into a slash-terminated path, or into nothing when it is
 * too long.
 */
#include "toolsregistry/DriverDirectory.h"

#include "platform/Directories.h"

namespace toolsregistry {

std::optional<std::string> GetDriverDirectory() {
  std::string directory = platform::DriverDirectory().string();
  if (directory.empty() || directory.back() != '/') directory += '/';
  // The added slash counts: 259 characters without one become 260 and are refused.
  if (directory.size() >= kPathCapacity) return std::nullopt;
  return directory;
}

}  // namespace toolsregistry
