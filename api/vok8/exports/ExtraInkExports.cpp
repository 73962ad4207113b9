// The band export of the Vok8-family libraries whose image-processing library takes an extra-ink
// plane beside the colour rows, written once. Each such library compiles this file with its
// build's export header (VOK8FAMILY_BUILD_EXPORTS).
#include VOK8FAMILY_BUILD_EXPORTS

#include "vok8family/ExportBodies.h"

extern "C" {

VOK8FAMILY_API int32_t VOK8FAMILY_NAME(ProcessImage_RGBA_SP)(ApiJobHandle* job, VOK8FAMILY_NAME(BandSize) size,
                                                             uint8_t* rgba, const uint8_t* extraInk, int32_t firstLine,
                                                             int32_t flag) {
  return vok8family::ExportBodies<vok8family::ThisBuild>::ProcessImageRgbaSp(job, size, rgba, extraInk, firstLine,
                                                                             flag);
}

}  // extern "C"
