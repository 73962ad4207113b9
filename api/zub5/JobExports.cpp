// The band-by-band printing exports, the status of the image-processing library and the
// read-only test of a file.
#include <optional>
#include <string>

#include "ImgProcLibrary.h"
#include "Job.h"
#include "Zub5Api.h"
#include "frame/ApiLayouts.h"
#include "frame/BitmapView.h"
#include "frame/ExportFrame.h"
#include "frame/FrameExports.h"
#include "platform/FileWritable.h"
#include "platform/Spooler.h"
#include "platform/TextConversion.h"

// Zub5BandSize crosses the export boundary by value, so its layout is part of the calling
// contract.
APIFRAME_CHECK_BAND_SIZE(Zub5BandSize, width, lines);
APIFRAME_CHECK_BAND_SIZE(Zub5MaxSize, width, height);

namespace {

// Building a view from a null pointer is undefined, as it would search for the terminator; null
// becomes an empty name instead.
std::u16string_view NameOf(const char16_t* text) { return text != nullptr ? std::u16string_view(text) : u""; }

}  // namespace

extern "C" {

ZUB5_API int32_t Zub5CheckStatus(void) { return zub5::ImgProcLibrary().IsLoaded() ? 0 : ZUB5_E_NOT_LOADED; }

ZUB5_API int32_t Zub5OpenPrinter(Zub5JobHandle** job, const char16_t* printerName, Zub5PrintOption option) {
  return duviduapi::RunExport(
      [&] {
        // Tested before anything opens, because OpenPrinter writes through the pointer without
        // looking at it.
        if (job == nullptr) return ZUB5_E_UNEXPECTED;
        return zub5::OpenPrinter(job, NameOf(printerName), option, platform::SystemSpooler());
      },
      ZUB5_E_OPEN_NO_MEMORY, ZUB5_E_UNEXPECTED);
}

// Once unregistered, the handle is freed even if a negative code comes back, so a caller must not
// retry with it.
ZUB5_API int32_t Zub5ClosePrinter(Zub5JobHandle* job) {
  return duviduapi::RunExport([&] { return zub5::ClosePrinter(job); }, ZUB5_E_UNEXPECTED, ZUB5_E_UNEXPECTED);
}

// The size must carry the job's exact page width; the pixels are read as 3 bytes each.
ZUB5_API int32_t Zub5ProcessImage(Zub5JobHandle* job, Zub5BandSize size, const uint8_t* rgb,
                                  int32_t firstLine) {
  return duviduapi::RunExport([&] { return zub5::ProcessImage(job, size.width, size.lines, rgb, firstLine); },
                              ZUB5_E_BAND_EXCEPTION, ZUB5_E_BAND_EXCEPTION);
}

// The buffer is writable because pure white may be replaced in it; a caller that reuses the pixels
// sees the change.
ZUB5_API int32_t Zub5ProcessImage_RGBA(Zub5JobHandle* job, Zub5BandSize size, uint8_t* rgba,
                                       int32_t firstLine, int32_t whiteFlag) {
  return duviduapi::RunExport(
      [&] { return zub5::ProcessImageRgba(job, size.width, size.lines, rgba, firstLine, whiteFlag); },
      ZUB5_E_BAND_EXCEPTION, ZUB5_E_BAND_EXCEPTION);
}

ZUB5_API int32_t Zub5ProcessBitmap(Zub5JobHandle* job, const DuviduBitmap* bitmap, int32_t firstLine) {
  return duviduapi::RunExport([&] { return zub5::ProcessBitmap(job, apiframe::ViewOf(bitmap), firstLine); },
                              ZUB5_E_BITMAP_NO_MEMORY, ZUB5_E_BAND_EXCEPTION);
}

ZUB5_API int32_t Zub5IsReadonly(const char16_t* path) {
  return duviduapi::RunExport(
      [&] {
        const std::u16string_view name = NameOf(path);
        // Null and empty paths both end here with -1, the same answer as for a path that cannot be
        // converted.
        if (name.empty()) return -1;
        // The strict conversion matters: a lossy one could test a different file from the one
        // named.
        const auto utf8 = platform::Utf16ToUtf8(name);
        return utf8 ? platform::OwnerReadOnlyState(*utf8) : -1;
      },
      -1, -1);
}

}  // extern "C"
