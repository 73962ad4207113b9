// The band-by-band printing exports: open a job from a record or from JSON, feed its page, and
// close it. Each runs the shared job bodies with the Vok500 profiles.
#include "JobProfiles.h"
#include "Vok500Api.h"
#include "frame/BitmapView.h"
#include "frame/ExportFrame.h"
#include "job/ApiJob.h"
#include "platform/Spooler.h"

namespace vok500 {
namespace {

// A null name becomes an empty view, since building a view from a null pointer would read through
// it. The view owns nothing, so the caller's string has to last for the whole call.
std::u16string_view NameOf(const char16_t* text) { return text != nullptr ? std::u16string_view(text) : u""; }

}  // namespace
}  // namespace vok500

extern "C" {

// The option arrives by value, so the address handed on is that of this call's own copy and is
// good only until the export returns.
VOK500_API int32_t Vok500OpenPrinter(ApiJobHandle** out, const char16_t* printer, PrintOption option) {
  return duviduapi::RunExport([&] {
    // Tested before any other work, as a null `out` leaves nowhere to put the handle.
    if (out == nullptr) return VOK500_E_UNEXPECTED;
    return apijob::OpenPrinterImpl(vok500::RecordJobProfile(), out, vok500::NameOf(printer), &option,
                                   platform::SystemSpooler());
  }, apijob::kOpenNoMemory);
}

// The JSON profile reads its option as a JsonJobOption, so profile and option type have to be
// changed together.
VOK500_API int32_t Vok500OpenPrinterJson(ApiJobHandle** out, const char16_t* printer, const char16_t* json) {
  return duviduapi::RunExport([&] {
    if (out == nullptr) return VOK500_E_UNEXPECTED;
    // Converted inside the guarded body, so an exception that gets out of the conversion is raised
    // within RunExport. The local stays alive through the whole open.
    const vok500::JsonJobOption option = vok500::JsonJobOptionOf(json);
    return apijob::OpenPrinterImpl(vok500::JsonJobProfile(), out, vok500::NameOf(printer), &option,
                                   platform::SystemSpooler());
  }, apijob::kOpenNoMemory);
}

// The record profile also serves handles opened from JSON: apart from the open entry, both
// profiles hold the same image-processing calls.
VOK500_API int32_t Vok500ProcessImage(ApiJobHandle* handle, Vok500BandSize size, uint8_t* rgb, int32_t firstLine) {
  return duviduapi::RunExport([&] {
    return apijob::ProcessImageImpl(vok500::RecordJobProfile(), handle, size.width, size.lineCount, rgb, firstLine);
  }, apijob::kBandException, apijob::kBandException);
}

// Differs from the RGB band in its four-channel body and in `replaceWhite`, which is passed on
// unchanged.
VOK500_API int32_t Vok500ProcessImage_RGBA(ApiJobHandle* handle, Vok500BandSize size, uint8_t* rgba,
                                           int32_t firstLine, int32_t replaceWhite) {
  return duviduapi::RunExport([&] {
    return apijob::ProcessImageRgbaImpl(vok500::RecordJobProfile(), handle, size.width, size.lineCount, rgba,
                                        firstLine, replaceWhite);
  }, apijob::kBandException, apijob::kBandException);
}

// The view of the bitmap is built inside the guarded body and lasts only for this call.
VOK500_API int32_t Vok500ProcessBitmap(ApiJobHandle* handle, const DuviduBitmap* bitmap, int32_t firstLine) {
  return duviduapi::RunExport([&] {
    return apijob::ProcessBitmapImpl(vok500::RecordJobProfile(), handle, apiframe::ViewOf(bitmap), firstLine);
  }, apijob::kBitmapNoMemory);
}

VOK500_API int32_t Vok500ClosePrinter(ApiJobHandle* handle) {
  return duviduapi::RunExport([&] { return apijob::ClosePrinterImpl(vok500::RecordJobProfile(), handle); });
}

}  // extern "C"
