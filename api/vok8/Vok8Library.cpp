// The model image-processing library the Vok8 library holds, and the check of its public
// header's shared layouts.
#include "Vok8Api.h"
#include "Vok8ModelLibrary.h"
#include "frame/ApiLayouts.h"
#include "frame/LibraryAttach.h"

APIFRAME_CHECK_BAND_SIZE(Vok8BandSize, width, lineCount);
APIFRAME_CHECK_PLACEMENT(Vok8Placement, left, top, right, bottom);

namespace apiframe {

// libvok8imgproc.so of the driver directory, kept when it answers interface version 5.
ModelLibrary& HeldModelLibrary() {
  static ModelLibrary library(VOK8_IMGPROC_FILE_NAME, {VOK8_IMGPROC_INTERFACE_VERSION, std::nullopt});
  return library;
}

}  // namespace apiframe
