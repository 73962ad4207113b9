// The band-by-band printing exports: open a job, feed its page as RGB, RGBA or bitmap bands, and
// close it. Each runs the shared job bodies with the Vok pro profile.
#include "DuviduApi.h"
#include "frame/BitmapView.h"
#include "frame/ExportFrame.h"
#include "frame/JobProfile.h"
#include "job/ApiJob.h"
#include "platform/Spooler.h"

namespace duviduapi {
namespace {

// A view cannot be built from a null pointer, so a null name becomes an empty one.
std::u16string_view NameOf(const char16_t* text) { return text != nullptr ? std::u16string_view(text) : u""; }

}  // namespace
}  // namespace duviduapi

extern "C" {

// The option arrives by value, so the address handed on points at this call's own copy, which
// lasts only until the export returns.
DUVIDU_API int32_t DuviduOpenPrinter(ApiJobHandle** out, const char16_t* printer, PrintOption option) {
  // Only running out of memory gets kOpenNoMemory; other exceptions keep the frame's default,
  // DUVIDU_E_UNEXPECTED.
  return duviduapi::RunExport([&] {
    if (out == nullptr) return DUVIDU_E_UNEXPECTED;
    return apijob::OpenPrinterImpl(duviduapi::VokProJobProfile(), out, duviduapi::NameOf(printer), &option,
                                   platform::SystemSpooler());
  }, apijob::kOpenNoMemory);
}

DUVIDU_API int32_t DuviduProcessImage(ApiJobHandle* handle, DuviduBandSize size, uint8_t* rgb, int32_t firstLine) {
  return duviduapi::RunExport([&] {
    // The size structure is unpacked here, because the shared body takes width and line count
    // separately.
    return apijob::ProcessImageImpl(duviduapi::VokProJobProfile(), handle, size.width, size.lineCount, rgb, firstLine);
  }, apijob::kBandException, apijob::kBandException);
}

DUVIDU_API int32_t DuviduProcessImage_RGBA(ApiJobHandle* handle, DuviduBandSize size, uint8_t* rgba,
                                           int32_t firstLine, int32_t replaceWhite) {
  return duviduapi::RunExport([&] {
    // The same pair of codes as for RGB bands: any exception becomes kBandException.
    return apijob::ProcessImageRgbaImpl(duviduapi::VokProJobProfile(), handle, size.width, size.lineCount, rgba,
                                        firstLine, replaceWhite);
  }, apijob::kBandException, apijob::kBandException);
}

DUVIDU_API int32_t DuviduProcessBitmap(ApiJobHandle* handle, const DuviduBitmap* bitmap, int32_t firstLine) {
  return duviduapi::RunExport([&] {
    // The view is made inside the frame, so an exception while reading the bitmap's description
    // also becomes a return code.
    return apijob::ProcessBitmapImpl(duviduapi::VokProJobProfile(), handle, apiframe::ViewOf(bitmap), firstLine);
  }, apijob::kBitmapNoMemory);
}

DUVIDU_API int32_t DuviduClosePrinter(ApiJobHandle* handle) {
  // With no codes given, both kinds of exception end as DUVIDU_E_UNEXPECTED.
  return duviduapi::RunExport([&] { return apijob::ClosePrinterImpl(duviduapi::VokProJobProfile(), handle); });
}

}  // extern "C"
