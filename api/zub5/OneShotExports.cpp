// The one-shot printing exports: a print-data file, a bitmap and a PNG file.
#include <string_view>

#include "OneShotPrinting.h"
#include "Zub5Api.h"
#include "frame/ApiLayouts.h"
#include "frame/BitmapView.h"
#include "frame/ExportFrame.h"
#include "platform/Spooler.h"

APIFRAME_CHECK_PLACEMENT(Zub5Placement, left, top, right, bottom);

namespace {

// Null texts become empty views, so the printing functions never see a null pointer.
std::u16string_view TextOf(const char16_t* text) { return text != nullptr ? std::u16string_view(text) : u""; }

// The initialiser goes by position, so the order left, top, right, bottom has to match the fields
// of apijob::Placement.
apijob::Placement PlacementOf(const Zub5Placement& placement) {
  return {placement.left, placement.top, placement.right, placement.bottom};
}

}  // namespace

extern "C" {

// Takes no option record, since the saved file goes to the printer as it is.
ZUB5_API int32_t Zub5PrintData(const char16_t* printerName, const char16_t* path) {
  return duviduapi::RunExport(
      [&] { return zub5::PrintData(TextOf(printerName), TextOf(path), platform::SystemSpooler()); },
      ZUB5_E_UNEXPECTED, ZUB5_E_UNEXPECTED);
}

// The record is a by-value copy that lives until the export returns, which lets PrintBitmap take
// it by reference.
ZUB5_API int32_t Zub5PrintBitmap(const char16_t* printerName, Zub5PrintOption option, Zub5Placement placement,
                                 const DuviduBitmap* bitmap) {
  return duviduapi::RunExport(
      [&] {
        return zub5::PrintBitmap(TextOf(printerName), option, PlacementOf(placement),
                                 apiframe::ViewOf(bitmap), platform::SystemSpooler());
      },
      ZUB5_E_BITMAP_NO_BAND, ZUB5_E_UNEXPECTED);
}

// Unlike the bitmap export it takes a path, so a null or empty one is passed on as an empty view
// for PrintFile to deal with.
ZUB5_API int32_t Zub5PrintFile(const char16_t* printerName, Zub5PrintOption option, Zub5Placement placement,
                               const char16_t* pngPath, int32_t whiteFlag) {
  return duviduapi::RunExport(
      [&] {
        return zub5::PrintFile(TextOf(printerName), option, PlacementOf(placement), TextOf(pngPath),
                               whiteFlag, platform::SystemSpooler());
      },
      ZUB5_E_FILE_UNREADABLE, ZUB5_E_UNEXPECTED);
}

}  // extern "C"
