// The Vok500 adjustment exports on the shared adjustment bodies: each opens the printer by its
// spooler name and sends through the Vok500 build of the communication library.
#include "PrinterName.h"
#include "Vok500Api.h"
#include "frame/ExportFrame.h"
#include "printerquery/Adjustments.h"

extern "C" {

// Forwards the calls that set or reset printer adjustments to one shared body each and hands its
// int32_t result back to the caller. RunExport wraps the whole call, including the conversion of
// the name pointer, so nothing is done with the arguments outside it. The numbers go on unchanged
// and in the order given, and the file keeps no state between calls.
VOK500_API int32_t Vok500VRating(const char16_t* printer, int32_t headType, int32_t rating) {
  return duviduapi::RunExport([&] { return printerquery::VRatingImpl(vok500::PrinterName(printer), headType, rating); });
}

// Takes a head but no value, so a reset names the same head argument as the call that sets it.
VOK500_API int32_t Vok500ResetFiringAdjust(const char16_t* printer, int32_t head) {
  return duviduapi::RunExport([&] { return printerquery::ResetFiringAdjustImpl(vok500::PrinterName(printer), head); });
}

VOK500_API int32_t Vok500FiringAdjust(const char16_t* printer, int32_t head, int32_t value) {
  return duviduapi::RunExport([&] { return printerquery::FiringAdjustImpl(vok500::PrinterName(printer), head, value); });
}

// Takes no head, unlike the firing reset, so the printer name is its only input.
VOK500_API int32_t Vok500ResetPlatenAdjust(const char16_t* printer) {
  return duviduapi::RunExport([&] { return printerquery::ResetPlatenAdjustImpl(vok500::PrinterName(printer)); });
}

VOK500_API int32_t Vok500PlatenAdjust(const char16_t* printer, int32_t a, int32_t b) {
  return duviduapi::RunExport([&] { return printerquery::PlatenAdjustImpl(vok500::PrinterName(printer), a, b); });
}

// Has a shared body of its own for the four values; it does not call the two-value form twice.
VOK500_API int32_t Vok500PlatenAdjust2(const char16_t* printer, int32_t a, int32_t b, int32_t c, int32_t d) {
  return duviduapi::RunExport([&] { return printerquery::PlatenAdjust2Impl(vok500::PrinterName(printer), a, b, c, d); });
}

VOK500_API int32_t Vok500ResetWhiteColorAdjust(const char16_t* printer) {
  return duviduapi::RunExport([&] { return printerquery::ResetWhiteColorAdjustImpl(vok500::PrinterName(printer)); });
}

VOK500_API int32_t Vok500WhiteColorAdjust(const char16_t* printer, int32_t a, int32_t b) {
  return duviduapi::RunExport([&] { return printerquery::WhiteColorAdjustImpl(vok500::PrinterName(printer), a, b); });
}

}  // extern "C"
