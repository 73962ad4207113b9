// The printing exports' bodies, shared by every API library that prints through the band-by-band
// job bodies: each runs its body with the library's job profile inside the export frame, with the
// codes the Vok pro library gives. A null name is the empty one. A library that includes this links
// the job module.
#pragma once

#include <cstdint>
#include <string_view>

#include "frame/ApiLayouts.h"
#include "frame/BitmapView.h"
#include "frame/ExportFrame.h"
#include "job/ApiJob.h"
#include "job/PrintPicture.h"
#include "platform/Spooler.h"

namespace duviduapi::jobs {

inline std::u16string_view TextOf(const char16_t* text) {
  return text != nullptr ? std::u16string_view(text) : std::u16string_view();
}

// A public placement struct as the picture bodies take it.
template <class PublicPlacement>
apijob::Placement PlacementOf(const PublicPlacement& placement) {
  return {placement.left, placement.top, placement.right, placement.bottom};
}

inline int32_t OpenPrinter(const apijob::JobProfile& profile, ApiJobHandle** out, const char16_t* printer,
                           const void* option) {
  return RunExport([&] {
    if (out == nullptr) return apiframe::kUnexpectedExportFailure;
    return apijob::OpenPrinterImpl(profile, out, TextOf(printer), option, platform::SystemSpooler());
  }, apijob::kOpenNoMemory);
}

inline int32_t ProcessImage(const apijob::JobProfile& profile, ApiJobHandle* handle, int32_t width, int32_t lines,
                            uint8_t* rgb, int32_t firstLine) {
  return RunExport([&] { return apijob::ProcessImageImpl(profile, handle, width, lines, rgb, firstLine); },
                   apijob::kBandException, apijob::kBandException);
}

inline int32_t ProcessImageRgba(const apijob::JobProfile& profile, ApiJobHandle* handle, int32_t width,
                                int32_t lines, uint8_t* rgba, int32_t firstLine, int32_t replaceWhite) {
  return RunExport(
      [&] { return apijob::ProcessImageRgbaImpl(profile, handle, width, lines, rgba, firstLine, replaceWhite); },
      apijob::kBandException, apijob::kBandException);
}

inline int32_t ProcessBitmap(const apijob::JobProfile& profile, ApiJobHandle* handle, const DuviduBitmap* bitmap,
                             int32_t firstLine) {
  return RunExport([&] { return apijob::ProcessBitmapImpl(profile, handle, apiframe::ViewOf(bitmap), firstLine); },
                   apijob::kBitmapNoMemory);
}

inline int32_t ClosePrinter(const apijob::JobProfile& profile, ApiJobHandle* handle) {
  return RunExport([&] { return apijob::ClosePrinterImpl(profile, handle); });
}

inline int32_t PrintBitmap(const apijob::JobProfile& profile, const char16_t* printer, const void* option,
                           const apijob::Placement& placement, const DuviduBitmap* bitmap) {
  return RunExport([&] {
    return apijob::PrintBitmapImpl(profile, TextOf(printer), option, placement, apiframe::ViewOf(bitmap),
                                   platform::SystemSpooler());
  }, apijob::kPrintBitmapNoBand);
}

inline int32_t PrintFile(const apijob::JobProfile& profile, const char16_t* printer, const void* option,
                         const apijob::Placement& placement, const char16_t* png, int32_t replaceWhite) {
  return RunExport([&] {
    return apijob::PrintFileImpl(profile, TextOf(printer), option, placement, TextOf(png), replaceWhite,
                                 platform::SystemSpooler());
  }, apijob::kPrintBitmapNoBand);
}

}  // namespace duviduapi::jobs
