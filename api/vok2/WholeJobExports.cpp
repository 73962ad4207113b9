// The exports that print a whole job in one call: a saved print file or adjustment file in the
// Vok2 sender form, and a bitmap or PNG file on the shared picture printing with the Vok2 profile.
#include <string_view>

#include "JobProfile.h"
#include "PrintDataForm.h"
#include "Vok2Api.h"
#include "access/PrintFileSenders.h"
#include "frame/BitmapView.h"
#include "frame/ExportFrame.h"
#include "job/PrintPicture.h"
#include "platform/Spooler.h"

namespace {

// Null and empty text become the same empty view, so the code behind the exports cannot tell them
// apart. Other text must end in a null character, which sets its length.
std::u16string_view TextOf(const char16_t* text) { return text != nullptr ? std::u16string_view(text) : u""; }

// The values are positional, so their order must match the members of apijob::Placement.
apijob::Placement PlacementOf(const Vok2Placement& placement) {
  return {placement.left, placement.top, placement.right, placement.bottom};
}

}  // namespace

extern "C" {

// A null document name arrives as an empty one, for which the sender form puts the file's path.
VOK2_API int32_t Vok2PrintData(const char16_t* printer, const char16_t* file, const char16_t* documentName) {
  return apiframe::RunExport([&] {
    return printeraccess::PrintDataImpl(TextOf(printer), TextOf(file), TextOf(documentName),
                                        platform::SystemSpooler(), vok2::Vok2SenderForm());
  });
}

// The mode is not checked here: AdjustmentFrames adds a mode frame for 1 and 2 and leaves it out
// for other values.
VOK2_API int32_t Vok2PrintData_AJD(const char16_t* printer, const char16_t* file, uint8_t mode) {
  return apiframe::RunExport([&] {
    return printeraccess::PrintDataAjdImpl(TextOf(printer), TextOf(file), mode, platform::SystemSpooler(),
                                           vok2::Vok2SenderForm());
  });
}

// The option comes by value, so its address points at this call's own copy. That copy lives until
// the export returns, and the caller's record stays as it was.
VOK2_API int32_t Vok2PrintBitmap(const char16_t* printer, PrintOption option, Vok2Placement placement,
                                 const DuviduBitmap* bitmap) {
  return apiframe::RunExport([&] {
    return apijob::PrintBitmapImpl(vok2::Vok2JobProfile(), TextOf(printer), &option, PlacementOf(placement),
                                   apiframe::ViewOf(bitmap), platform::SystemSpooler());
  }, apijob::kPrintBitmapNoBand);
}

// Takes the same profile and placement as the bitmap export, but the picture comes from a path,
// with null turned into an empty one; replaceWhite is passed on as given.
VOK2_API int32_t Vok2PrintFile(const char16_t* printer, PrintOption option, Vok2Placement placement,
                               const char16_t* png, int32_t replaceWhite) {
  return apiframe::RunExport([&] {
    return apijob::PrintFileImpl(vok2::Vok2JobProfile(), TextOf(printer), &option, PlacementOf(placement),
                                 TextOf(png), replaceWhite, platform::SystemSpooler());
  }, apijob::kPrintBitmapNoBand);
}

}  // extern "C"
