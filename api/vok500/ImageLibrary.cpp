// The model library this API library holds: libvok500imgproc.so of the driver directory, kept
// only when it answers interface version 1.
#include "Vok500ModelLibrary.h"
#include "frame/LibraryAttach.h"

namespace apiframe {

ModelLibrary& HeldModelLibrary() {
  static ModelLibrary library(VOK500_IMGPROC_FILE_NAME, {VOK500_IMGPROC_INTERFACE_VERSION, std::nullopt});
  return library;
}

}  // namespace apiframe
