// The exports that print a whole bitmap or PNG file as one job, on the shared job bodies with the
// Vok pro profile.
#include "DuviduApi.h"
#include "frame/BitmapView.h"
#include "frame/ExportFrame.h"
#include "frame/JobProfile.h"
#include "job/PrintPicture.h"
#include "platform/Spooler.h"

namespace duviduapi {
namespace {

// The null test has to come first, since building a string view from a null pointer is undefined.
// The view borrows the caller's NUL-terminated characters, so they must stay valid until the
// export returns.
std::u16string_view TextOf(const char16_t* text) { return text != nullptr ? std::u16string_view(text) : u""; }

// The fields are filled by position, so swapping two of them here would still compile.
apijob::Placement PlacementOf(const DuviduPlacement& placement) {
  return {placement.left, placement.top, placement.right, placement.bottom};
}

}  // namespace
}  // namespace duviduapi

extern "C" {

DUVIDU_API int32_t DuviduPrintBitmap(const char16_t* printer, PrintOption option, DuviduPlacement placement,
                                     const DuviduBitmap* bitmap) {
  // The bitmap view is built inside the body, so an exception from it is caught too: running out
  // of memory gives kPrintBitmapNoBand, anything else -9000.
  return duviduapi::RunExport([&] {
    // The option was passed by value, so this address is that of the export's own copy and is
    // valid only during the call.
    return apijob::PrintBitmapImpl(duviduapi::VokProJobProfile(), duviduapi::TextOf(printer), &option,
                                   duviduapi::PlacementOf(placement), apiframe::ViewOf(bitmap),
                                   platform::SystemSpooler());
  }, apijob::kPrintBitmapNoBand);
}

DUVIDU_API int32_t DuviduPrintFile(const char16_t* printer, PrintOption option, DuviduPlacement placement,
                                   const char16_t* png, int32_t replaceWhite) {
  // Running out of memory gives the same code here as in the bitmap export.
  return duviduapi::RunExport([&] {
    return apijob::PrintFileImpl(duviduapi::VokProJobProfile(), duviduapi::TextOf(printer), &option,
                                 duviduapi::PlacementOf(placement), duviduapi::TextOf(png), replaceWhite,
                                 platform::SystemSpooler());
  }, apijob::kPrintBitmapNoBand);
}

}  // extern "C"
