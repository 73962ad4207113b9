// The exports every Vok8-family library offers for jobs, printers and logs, written once. Each
// library compiles this file with its build's export header (VOK8FAMILY_BUILD_EXPORTS), which
// gives the C prefix, the public types and the build's traits.
#include VOK8FAMILY_BUILD_EXPORTS

#include "frame/BitmapView.h"
#include "frame/ExportFrame.h"
#include "frame/FrameExports.h"
#include "vok8family/ExportBodies.h"

namespace {
using Bodies = vok8family::ExportBodies<vok8family::ThisBuild>;
using Record = VOK8FAMILY_NAME(PrintOption);
using BandSize = VOK8FAMILY_NAME(BandSize);
using Placement = VOK8FAMILY_NAME(Placement);
}  // namespace

extern "C" {

// The held library is looked up inside the lambda, so a failure in the lookup also falls within
// RunExport.
VOK8FAMILY_API int32_t VOK8FAMILY_NAME(CheckStatus)(void) {
  return apiframe::RunExport([] { return apiframe::CheckStatusImpl(apiframe::HeldModelLibrary()); });
}

// The record comes by value, so the caller's copy cannot change. Bodies is called without
// RunExport, here and in the exports below that use it, so handling a failure is left to Bodies.
VOK8FAMILY_API int32_t VOK8FAMILY_NAME(CheckOption)(Record option) { return Bodies::CheckOption(option); }

// The build's traits choose which printers are listed; the caller supplies only the callback,
// which the lambda copies.
VOK8FAMILY_API int32_t VOK8FAMILY_NAME(EnumPrinters)(VOK8FAMILY_NAME(EnumPrintersCallback) callback) {
  return apiframe::RunExport(
      [callback] { return apiframe::EnumPrintersImpl(vok8family::ThisBuild::kEnumeratedPrinters, callback); });
}

// The argument has no name and is not read: the result depends on the model bit of the build's
// profile, whatever the caller passes.
VOK8FAMILY_API int32_t VOK8FAMILY_NAME(GetCustom)(int32_t /*ignored*/) {
  return apiframe::RunExport([] { return apiframe::GetCustomImpl(vok8family::ThisBuild::Profile().modelBit); });
}

// `job` points to the caller's handle variable. The band exports and ClosePrinter take the handle
// itself, so this call comes before them.
VOK8FAMILY_API int32_t VOK8FAMILY_NAME(OpenPrinter)(ApiJobHandle** job, const char16_t* printer, Record option) {
  return Bodies::OpenPrinter(job, printer, option);
}

// `rgb` is not const, so the signature leaves the body free to change the caller's rows.
VOK8FAMILY_API int32_t VOK8FAMILY_NAME(ProcessImage)(ApiJobHandle* job, BandSize size, uint8_t* rgb,
                                                     int32_t firstLine) {
  return Bodies::ProcessImage(job, size, rgb, firstLine);
}

// C linkage allows no overloads, so the variant with a flag needs its own exported name.
VOK8FAMILY_API int32_t VOK8FAMILY_NAME(ProcessImage_RGBA)(ApiJobHandle* job, BandSize size, uint8_t* rgba,
                                                          int32_t firstLine, int32_t flag) {
  return Bodies::ProcessImageRgba(job, size, rgba, firstLine, flag);
}

// The view of the bitmap stands in for the separate size and pixel arguments of ProcessImage. It
// is made before Bodies is entered, and so before Bodies can check `job`.
VOK8FAMILY_API int32_t VOK8FAMILY_NAME(ProcessBitmap)(ApiJobHandle* job, const DuviduBitmap* bitmap,
                                                      int32_t firstLine) {
  return Bodies::ProcessBitmap(job, apiframe::ViewOf(bitmap), firstLine);
}

// Takes the handle that OpenPrinter works with, so it belongs after the last band of the job.
VOK8FAMILY_API int32_t VOK8FAMILY_NAME(ClosePrinter)(ApiJobHandle* job) { return Bodies::ClosePrinter(job); }

// This takes a printer name and no job handle, so the caller does not pair it with OpenPrinter and
// ClosePrinter. As in ProcessBitmap, the view is made before the body runs.
VOK8FAMILY_API int32_t VOK8FAMILY_NAME(PrintBitmap)(const char16_t* printer, Record option, Placement placement,
                                                    const DuviduBitmap* bitmap) {
  return Bodies::PrintBitmap(printer, option, placement, apiframe::ViewOf(bitmap));
}

VOK8FAMILY_API int32_t VOK8FAMILY_NAME(PrintFile)(const char16_t* printer, Record option, Placement placement,
                                                  const char16_t* png, int32_t flag) {
  return Bodies::PrintFile(printer, option, placement, png, flag);
}

VOK8FAMILY_API int32_t VOK8FAMILY_NAME(PrintData)(const char16_t* printer, const char16_t* file,
                                                  const char16_t* documentName) {
  return Bodies::PrintData(printer, file, documentName);
}

// `option` is a plain integer here, not the option record that OpenPrinter and PrintBitmap take.
VOK8FAMILY_API int32_t VOK8FAMILY_NAME(PrintData_AJD)(const char16_t* printer, const char16_t* file, int32_t option) {
  return Bodies::PrintDataAjd(printer, file, option);
}

VOK8FAMILY_API int32_t VOK8FAMILY_NAME(GetLog)(const char16_t* printer, const char16_t* outputPath) {
  return Bodies::GetLog(printer, outputPath);
}

// The four paths share one type, as do the two time bounds, so the compiler accepts them in a
// wrong order. Keep the order of the body's parameters.
VOK8FAMILY_API int32_t VOK8FAMILY_NAME(PickLog)(const char16_t* log, const char16_t* historyCsv,
                                                const char16_t* eventCsv, const char16_t* maintenanceCsv,
                                                int64_t from, int64_t to) {
  return Bodies::PickLog(log, historyCsv, eventCsv, maintenanceCsv, from, to);
}

VOK8FAMILY_API int32_t VOK8FAMILY_NAME(GetStatus)(const char16_t* printer, const char16_t* status,
                                                  const char16_t* settings, const char16_t* information) {
  return Bodies::GetStatus(printer, status, settings, information);
}

// The three paths are passed in the order code, serial, MAC; a swap would compile and mix up the
// results.
VOK8FAMILY_API int32_t VOK8FAMILY_NAME(GetNumber)(const char16_t* printer, const char16_t* codePath,
                                                  const char16_t* serialPath, const char16_t* macPath) {
  return Bodies::GetNumber(printer, codePath, serialPath, macPath);
}

// `command` and `value` are both int32_t and sit side by side, so swapping them compiles too.
// Neither is narrowed or checked before the body gets it.
VOK8FAMILY_API int32_t VOK8FAMILY_NAME(ControlPrinter)(const char16_t* printer, int32_t command, int32_t value,
                                                       uint32_t guard) {
  return Bodies::ControlPrinter(printer, command, value, guard);
}

}  // extern "C"
