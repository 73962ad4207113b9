// The band-by-band printing exports: open a job from a record or from JSON, feed its page, and
// close it. Each runs the shared job bodies with the Vok500 profiles; bands and close are the same
// whichever profile opened the job.
#include "JobProfiles.h"
#include "Vok500Api.h"
#include "frame/JobExports.h"

extern "C" {

VOK500_API int32_t Vok500OpenPrinter(ApiJobHandle** out, const char16_t* printer, PrintOption option) {
  return duviduapi::jobs::OpenPrinter(vok500::RecordJobProfile(), out, printer, &option);
}

VOK500_API int32_t Vok500OpenPrinterJson(ApiJobHandle** out, const char16_t* printer, const char16_t* json) {
  return duviduapi::RunExport([&] {
    const vok500::JsonJobOption option = vok500::JsonJobOptionOf(json);
    return duviduapi::jobs::OpenPrinter(vok500::JsonJobProfile(), out, printer, &option);
  }, apijob::kOpenNoMemory);
}

VOK500_API int32_t Vok500ProcessImage(ApiJobHandle* handle, Vok500BandSize size, uint8_t* rgb, int32_t firstLine) {
  return duviduapi::jobs::ProcessImage(vok500::RecordJobProfile(), handle, size.width, size.lineCount, rgb,
                                       firstLine);
}

VOK500_API int32_t Vok500ProcessImage_RGBA(ApiJobHandle* handle, Vok500BandSize size, uint8_t* rgba,
                                           int32_t firstLine, int32_t replaceWhite) {
  return duviduapi::jobs::ProcessImageRgba(vok500::RecordJobProfile(), handle, size.width, size.lineCount, rgba,
                                           firstLine, replaceWhite);
}

VOK500_API int32_t Vok500ProcessBitmap(ApiJobHandle* handle, const DuviduBitmap* bitmap, int32_t firstLine) {
  return duviduapi::jobs::ProcessBitmap(vok500::RecordJobProfile(), handle, bitmap, firstLine);
}

VOK500_API int32_t Vok500ClosePrinter(ApiJobHandle* handle) {
  return duviduapi::jobs::ClosePrinter(vok500::RecordJobProfile(), handle);
}

}  // extern "C"
