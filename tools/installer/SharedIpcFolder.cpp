#include "SharedIpcFolder.h"

#include <system_error>

#include "platform/SharedFolder.h"

namespace lumsetup {

bool EnsureSharedIpcFolder(const std::filesystem::path& dataDirectory) {
  // The same making and checking the messenger and the driver use when they open the folders.
  try {
    platform::EnsureSharedFolder(dataDirectory / "ipc");
    platform::EnsureSharedFolder(dataDirectory / "ipc" / "spool");
    return true;
  } catch (const std::system_error&) {
    return false;
  }
}

}  // namespace lumsetup
