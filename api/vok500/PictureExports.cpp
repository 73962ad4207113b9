// The exports that print a whole bitmap or PNG file as one job, on the shared job bodies with the
// Vok500 record profile.
#include "JobProfiles.h"
#include "Vok500Api.h"
#include "frame/BitmapView.h"
#include "frame/ExportFrame.h"
#include "job/PrintPicture.h"
#include "platform/Spooler.h"

namespace vok500 {
namespace {

// A string view built from a null pointer is undefined, so null becomes the empty text. The view
// borrows the caller's characters and must not outlive them.
std::u16string_view TextOf(const char16_t* text) { return text != nullptr ? std::u16string_view(text) : u""; }

apijob::Placement PlacementOf(const Vok500Placement& placement) {
  return {placement.left, placement.top, placement.right, placement.bottom};
}

}  // namespace
}  // namespace vok500

extern "C" {

// The option is the export's own copy, so its address holds just for the length of this call.
VOK500_API int32_t Vok500PrintBitmap(const char16_t* printer, PrintOption option, Vok500Placement placement,
                                     const DuviduBitmap* bitmap) {
  return duviduapi::RunExport([&] {
    return apijob::PrintBitmapImpl(vok500::RecordJobProfile(), vok500::TextOf(printer), &option,
                                   vok500::PlacementOf(placement), apiframe::ViewOf(bitmap), platform::SystemSpooler());
  }, apijob::kPrintBitmapNoBand);
}

// Shares profile, placement and spooler with Vok500PrintBitmap; a null printer or path reaches the
// job body as an empty text, and replaceWhite goes on unchanged.
VOK500_API int32_t Vok500PrintFile(const char16_t* printer, PrintOption option, Vok500Placement placement,
                                   const char16_t* png, int32_t replaceWhite) {
  return duviduapi::RunExport([&] {
    return apijob::PrintFileImpl(vok500::RecordJobProfile(), vok500::TextOf(printer), &option,
                                 vok500::PlacementOf(placement), vok500::TextOf(png), replaceWhite,
                                 platform::SystemSpooler());
  }, apijob::kPrintBitmapNoBand);
}

}  // extern "C"
