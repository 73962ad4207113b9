// The model image-processing library the extra-colour library holds, and the check of its public
// header's shared layouts.
#include "Vok8ModelLibrary.h"
#include "Vok8SPApi.h"
#include "frame/ApiLayouts.h"
#include "frame/LibraryAttach.h"

APIFRAME_CHECK_BAND_SIZE(Vok8SPBandSize, width, lineCount);
APIFRAME_CHECK_PLACEMENT(Vok8SPPlacement, left, top, right, bottom);

namespace apiframe {

// libvok8spimgproc.so of the driver directory, kept when it answers interface version 5.
ModelLibrary& HeldModelLibrary() {
  static ModelLibrary library(VOK8SP_IMGPROC_FILE_NAME, {VOK8SP_IMGPROC_INTERFACE_VERSION, std::nullopt});
  return library;
}

}  // namespace apiframe
