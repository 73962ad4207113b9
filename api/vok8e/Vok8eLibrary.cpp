// The model image-processing library the Vok8e library holds, and the check of its public
// header's shared layouts.
#include "Vok8ModelLibrary.h"
#include "Vok8eApi.h"
#include "frame/ApiLayouts.h"
#include "frame/LibraryAttach.h"
#include "job/ApiJob.h"

APIFRAME_CHECK_BAND_SIZE(Vok8eBandSize, width, lineCount);
APIFRAME_CHECK_PLACEMENT(Vok8ePlacement, left, top, right, bottom);

// The public header's job codes are the job bodies'.
static_assert(VOK8E_E_OPEN_NOT_LOADED == apijob::kOpenNotLoaded && VOK8E_E_CLOSE_NOT_LOADED == apijob::kCloseNotLoaded &&
              VOK8E_E_BAND_NOT_LOADED == apijob::kBandNotLoaded && VOK8E_E_BAND_BAD_HANDLE == apijob::kBandBadHandle &&
              VOK8E_E_BAND_BAD_SIZE == apijob::kBandBadSize && VOK8E_E_BAND_FAILED == apijob::kBandException &&
              VOK8E_E_BITMAP_NOT_LOADED == apijob::kBitmapNotLoaded);

namespace apiframe {

// libvok8eimgproc.so of the driver directory, kept when it answers interface version 4 (the
// other builds' libraries answer 5).
ModelLibrary& HeldModelLibrary() {
  static ModelLibrary library(VOK8E_IMGPROC_FILE_NAME, {VOK8E_IMGPROC_INTERFACE_VERSION, std::nullopt});
  return library;
}

}  // namespace apiframe
