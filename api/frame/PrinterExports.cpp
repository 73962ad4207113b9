// The exports that query, control and adjust a printer: each runs its body in the export frame.
#include <string_view>

#include "DuviduApi.h"
#include "frame/ExportFrame.h"
#include "printerquery/Adjustments.h"
#include "printerquery/ControlCommand.h"
#include "printerquery/PrinterQueries.h"
#include "toolsregistry/ToolsRegistry.h"

namespace {

// A null printer name is the empty name, which names no printer.
std::u16string_view Name(const char16_t* printer) { return printer != nullptr ? printer : u""; }

}  // namespace

extern "C" {

// The model bit is fixed here rather than taken from the caller. The command, `unused` and `guard`
// go on unchanged, so any check of them belongs to the body.
DUVIDU_API int32_t DuviduControlPrinter(const char16_t* printer, int32_t command, int32_t unused, uint32_t guard) {
  return duviduapi::RunExport(
      [&] { return printerquery::ControlPrinterImpl(Name(printer), command, unused, guard,
                                                                  toolsregistry::kVokProModelBit); });
}

// Only the printer name is mapped from null to empty. The three paths go on as raw pointers, so a
// null one reaches the body as null.
DUVIDU_API int32_t DuviduGetStatus(const char16_t* printer, const char16_t* statusPath, const char16_t* settingsPath,
                                   const char16_t* counterPath) {
  // No failure codes are given, so the frame's defaults apply: an allocation failure and any other
  // exception both return -9000, and a caller cannot tell them apart.
  return duviduapi::RunExport(
      [&] { return printerquery::GetStatusImpl(Name(printer), statusPath, settingsPath, counterPath); });
}

// The output path also goes on as it came, null included.
DUVIDU_API int32_t DuviduGetLog(const char16_t* printer, const char16_t* outputPath) {
  return duviduapi::RunExport([&] { return printerquery::GetLogImpl(Name(printer), outputPath); });
}

// The order of the paths is code, serial, MAC. They share one type, so the compiler would not
// notice a swap.
DUVIDU_API int32_t DuviduGetNumber(const char16_t* printer, const char16_t* codePath, const char16_t* serialPath,
                                   const char16_t* macPath) {
  return duviduapi::RunExport(
      [&] { return printerquery::GetNumberImpl(Name(printer), codePath, serialPath, macPath); });
}

// The answer comes back in the return value itself, which also carries -9000 when the body throws.
DUVIDU_API int32_t DuviduGetOptionalEquipment(const char16_t* printer) {
  return duviduapi::RunExport([&] { return printerquery::GetOptionalEquipmentImpl(Name(printer)); });
}

DUVIDU_API int32_t DuviduVRating(const char16_t* printer, int32_t headType, int32_t rating) {
  return duviduapi::RunExport([&] { return printerquery::VRatingImpl(Name(printer), headType, rating); });
}

DUVIDU_API int32_t DuviduResetFiringAdjust(const char16_t* printer, int32_t head) {
  return duviduapi::RunExport([&] { return printerquery::ResetFiringAdjustImpl(Name(printer), head); });
}

// The head and the value are not range-checked here, and both are plain integers, so their order
// must be kept.
DUVIDU_API int32_t DuviduFiringAdjust(const char16_t* printer, int32_t head, int32_t value) {
  return duviduapi::RunExport([&] { return printerquery::FiringAdjustImpl(Name(printer), head, value); });
}

DUVIDU_API int32_t DuviduResetPlatenAdjust(const char16_t* printer) {
  return duviduapi::RunExport([&] { return printerquery::ResetPlatenAdjustImpl(Name(printer)); });
}

DUVIDU_API int32_t DuviduPlatenAdjust(const char16_t* printer, int32_t a, int32_t b) {
  return duviduapi::RunExport([&] { return printerquery::PlatenAdjustImpl(Name(printer), a, b); });
}

// A separate body from the two-value form takes these four numbers, in the order the caller gave
// them.
DUVIDU_API int32_t DuviduPlatenAdjust2(const char16_t* printer, int32_t a, int32_t b, int32_t c, int32_t d) {
  return duviduapi::RunExport([&] { return printerquery::PlatenAdjust2Impl(Name(printer), a, b, c, d); });
}

DUVIDU_API int32_t DuviduResetWhiteColorAdjust(const char16_t* printer) {
  return duviduapi::RunExport([&] { return printerquery::ResetWhiteColorAdjustImpl(Name(printer)); });
}

DUVIDU_API int32_t DuviduWhiteColorAdjust(const char16_t* printer, int32_t a, int32_t b) {
  // The lambda captures by reference, which works because the frame runs it before this function
  // returns.
  return duviduapi::RunExport([&] { return printerquery::WhiteColorAdjustImpl(Name(printer), a, b); });
}

}  // extern "C"
