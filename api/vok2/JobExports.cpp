// The band-by-band printing exports: open a job, feed its page as RGB, RGBA or bitmap bands, and
// close it. Each runs the code base's job bodies with the Vok2 profile.
#include <string_view>

#include "JobProfile.h"
#include "Vok2Api.h"
#include "frame/BitmapView.h"
#include "frame/ExportFrame.h"
#include "job/ApiJob.h"
#include "platform/Spooler.h"

namespace {

// The view points into the caller's text without copying it; a null name becomes an empty one.
std::u16string_view NameOf(const char16_t* text) { return text != nullptr ? std::u16string_view(text) : u""; }

}  // namespace

extern "C" {

VOK2_API int32_t Vok2OpenPrinter(ApiJobHandle** out, const char16_t* printer, PrintOption option) {
  return apiframe::RunExport([&] {
    // A null out is refused before the job body runs. The option record came by value, so the
    // address passed below is that of this call's own copy and must not be kept after the return.
    if (out == nullptr) return VOK2_E_UNEXPECTED;
    return apijob::OpenPrinterImpl(vok2::Vok2JobProfile(), out, NameOf(printer), &option, platform::SystemSpooler());
  }, apijob::kOpenNoMemory);
}

VOK2_API int32_t Vok2ProcessImage(ApiJobHandle* handle, Vok2BandSize size, uint8_t* rgb, int32_t firstLine) {
  return apiframe::RunExport([&] {
    // Both failure codes are replaced here, while opening and bitmap bands replace just the first
    // and keep RunExport's default for the second.
    return apijob::ProcessImageImpl(vok2::Vok2JobProfile(), handle, size.width, size.lineCount, rgb, firstLine);
  }, apijob::kBandException, apijob::kBandException);
}

VOK2_API int32_t Vok2ProcessImage_RGBA(ApiJobHandle* handle, Vok2BandSize size, uint8_t* rgba, int32_t firstLine,
                                       int32_t replaceWhite) {
  return apiframe::RunExport([&] {
    return apijob::ProcessImageRgbaImpl(vok2::Vok2JobProfile(), handle, size.width, size.lineCount, rgba, firstLine,
                                        replaceWhite);
  }, apijob::kBandException, apijob::kBandException);
}

VOK2_API int32_t Vok2ProcessBitmap(ApiJobHandle* handle, const DuviduBitmap* bitmap, int32_t firstLine) {
  return apiframe::RunExport([&] {
    // The view is built inside the body, so a failure while reading the bitmap falls under the
    // same RunExport frame as the printing.
    return apijob::ProcessBitmapImpl(vok2::Vok2JobProfile(), handle, apiframe::ViewOf(bitmap), firstLine);
  }, apijob::kBitmapNoMemory);
}

VOK2_API int32_t Vok2ClosePrinter(ApiJobHandle* handle) {
  // RunExport's default failure codes apply here, as no others are given.
  return apiframe::RunExport([&] { return apijob::ClosePrinterImpl(vok2::Vok2JobProfile(), handle); });
}

}  // extern "C"
