#include "ImageLibrary.h"

#include "Vok500ModelLibrary.h"

namespace vok500 {

// Made once and never destroyed, so that the attach and detach hooks never meet it unconstructed
// or destroyed.
apiframe::ModelLibrary& ImageLibrary() {
  static auto* library =
      new apiframe::ModelLibrary(VOK500_IMGPROC_FILE_NAME, {VOK500_IMGPROC_INTERFACE_VERSION, std::nullopt});
  return *library;
}

}  // namespace vok500
