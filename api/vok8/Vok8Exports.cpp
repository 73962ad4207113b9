// The exports of the Vok8 library: the family's bodies with the Vok8 record, profile and model
// library, under the Vok8 prefix.
#include "Vok8Api.h"
#include "Vok8ModelLibrary.h"
#include "frame/BitmapView.h"
#include "frame/ExportFrame.h"
#include "frame/FrameExports.h"
#include "frame/LibraryAttach.h"
#include "vok8family/ExportBodies.h"
#include "vok8family/Vok8Options.h"
#include "vok8family/Vok8StatusQuery.h"

namespace vok8api {
namespace {

struct Vok8Traits {
  using Record = Vok8PrintOption;
  using Descriptor = Vok8ImgDescriptor;
  using Params = Vok8ImgParams;
  using OpenEntry = Vok8OpenZkImgProcessParamEntry;
  static const vok8family::Build& Profile() { return vok8family::Vok8Build(); }
  static apiframe::ModelLibrary& Library() { return apiframe::HeldModelLibrary(); }
  static const printerquery::StatusQueryProfile& StatusQuery() { return vok8family::Vok8StatusQueryProfile(); }
  static constexpr vok8log::Vok8LogBuild kLogBuild = vok8log::Vok8LogBuild::Vok8;
};

using Bodies = vok8family::ExportBodies<Vok8Traits>;

// Model bit 8 on the three port classes: network, local and file output.
constexpr printeraccess::ModelMask kEnumeratedPrinters = 0xE0000008;

}  // namespace
}  // namespace vok8api

extern "C" {

VOK8_API int32_t Vok8CheckStatus(void) {
  return apiframe::RunExport([] { return apiframe::CheckStatusImpl(apiframe::HeldModelLibrary()); });
}

VOK8_API int32_t Vok8CheckOption(Vok8PrintOption option) { return vok8api::Bodies::CheckOption(option); }

VOK8_API int32_t Vok8EnumPrinters(Vok8EnumPrintersCallback callback) {
  return apiframe::RunExport([callback] { return apiframe::EnumPrintersImpl(vok8api::kEnumeratedPrinters, callback); });
}

VOK8_API int32_t Vok8GetCustom(int32_t /*ignored*/) {
  return apiframe::RunExport([] { return apiframe::GetCustomImpl(vok8family::Vok8Build().modelBit); });
}

VOK8_API int32_t Vok8OpenPrinter(ApiJobHandle** job, const char16_t* printer, Vok8PrintOption option) {
  return vok8api::Bodies::OpenPrinter(job, printer, option);
}

VOK8_API int32_t Vok8ProcessImage(ApiJobHandle* job, Vok8BandSize size, uint8_t* rgb, int32_t firstLine) {
  return vok8api::Bodies::ProcessImage(job, size, rgb, firstLine);
}

VOK8_API int32_t Vok8ProcessImage_RGBA(ApiJobHandle* job, Vok8BandSize size, uint8_t* rgba, int32_t firstLine,
                                       int32_t flag) {
  return vok8api::Bodies::ProcessImageRgba(job, size, rgba, firstLine, flag);
}

VOK8_API int32_t Vok8ProcessBitmap(ApiJobHandle* job, const DuviduBitmap* bitmap, int32_t firstLine) {
  return vok8api::Bodies::ProcessBitmap(job, apiframe::ViewOf(bitmap), firstLine);
}

VOK8_API int32_t Vok8ClosePrinter(ApiJobHandle* job) { return vok8api::Bodies::ClosePrinter(job); }

VOK8_API int32_t Vok8PrintBitmap(const char16_t* printer, Vok8PrintOption option, Vok8Placement placement,
                                 const DuviduBitmap* bitmap) {
  return vok8api::Bodies::PrintBitmap(printer, option, placement, apiframe::ViewOf(bitmap));
}

VOK8_API int32_t Vok8PrintFile(const char16_t* printer, Vok8PrintOption option, Vok8Placement placement,
                               const char16_t* png, int32_t flag) {
  return vok8api::Bodies::PrintFile(printer, option, placement, png, flag);
}

VOK8_API int32_t Vok8PrintData(const char16_t* printer, const char16_t* file, const char16_t* documentName) {
  return vok8api::Bodies::PrintData(printer, file, documentName);
}

VOK8_API int32_t Vok8PrintData_AJD(const char16_t* printer, const char16_t* file, int32_t option) {
  return vok8api::Bodies::PrintDataAjd(printer, file, option);
}

VOK8_API int32_t Vok8GetLog(const char16_t* printer, const char16_t* outputPath) {
  return vok8api::Bodies::GetLog(printer, outputPath);
}

VOK8_API int32_t Vok8PickLog(const char16_t* log, const char16_t* historyCsv, const char16_t* eventCsv,
                             const char16_t* maintenanceCsv, int64_t from, int64_t to) {
  return vok8api::Bodies::PickLog(log, historyCsv, eventCsv, maintenanceCsv, from, to);
}

VOK8_API int32_t Vok8GetStatus(const char16_t* printer, const char16_t* status, const char16_t* settings,
                               const char16_t* information) {
  return vok8api::Bodies::GetStatus(printer, status, settings, information);
}

VOK8_API int32_t Vok8GetNumber(const char16_t* printer, const char16_t* codePath, const char16_t* serialPath,
                               const char16_t* macPath) {
  return vok8api::Bodies::GetNumber(printer, codePath, serialPath, macPath);
}

VOK8_API int32_t Vok8ControlPrinter(const char16_t* printer, int32_t command, int32_t value, uint32_t guard) {
  return vok8api::Bodies::ControlPrinter(printer, command, value, guard);
}

}  // extern "C"
