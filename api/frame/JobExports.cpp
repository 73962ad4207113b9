// The band-by-band printing exports: open a job, feed its page as RGB, RGBA or bitmap bands, and
// close it. Each runs the shared job bodies with the Vok pro profile.
#include "DuviduApi.h"
#include "frame/JobExports.h"
#include "frame/JobProfile.h"

extern "C" {

DUVIDU_API int32_t DuviduOpenPrinter(ApiJobHandle** out, const char16_t* printer, PrintOption option) {
  return duviduapi::jobs::OpenPrinter(duviduapi::VokProJobProfile(), out, printer, &option);
}

DUVIDU_API int32_t DuviduProcessImage(ApiJobHandle* handle, DuviduBandSize size, uint8_t* rgb, int32_t firstLine) {
  return duviduapi::jobs::ProcessImage(duviduapi::VokProJobProfile(), handle, size.width, size.lineCount, rgb,
                                       firstLine);
}

DUVIDU_API int32_t DuviduProcessImage_RGBA(ApiJobHandle* handle, DuviduBandSize size, uint8_t* rgba,
                                           int32_t firstLine, int32_t replaceWhite) {
  return duviduapi::jobs::ProcessImageRgba(duviduapi::VokProJobProfile(), handle, size.width, size.lineCount, rgba,
                                           firstLine, replaceWhite);
}

DUVIDU_API int32_t DuviduProcessBitmap(ApiJobHandle* handle, const DuviduBitmap* bitmap, int32_t firstLine) {
  return duviduapi::jobs::ProcessBitmap(duviduapi::VokProJobProfile(), handle, bitmap, firstLine);
}

DUVIDU_API int32_t DuviduClosePrinter(ApiJobHandle* handle) {
  return duviduapi::jobs::ClosePrinter(duviduapi::VokProJobProfile(), handle);
}

}  // extern "C"
