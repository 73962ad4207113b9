// The Vok500 exports that list, query and control printers: the shared bodies with this model's
// bit, enumeration mask, status query and log profile. They run on the Vok500 build of the
// communication library this library carries.
#include "OptionRecord.h"
#include "PrinterName.h"
#include "Vok500Api.h"
#include "Vok500StatusQuery.h"
#include "frame/ExportFrame.h"
#include "frame/FrameExports.h"
#include "printerlog/LogFile.h"
#include "printerlog/LogProfile.h"
#include "printerquery/ControlCommand.h"
#include "printerquery/PrinterQueries.h"

namespace {

// The Vok500 model on any port kind: network, local and file output.
constexpr printeraccess::ModelMask kEnumeratedPrinters = 0xE0000000 | vok500::kModelBit;

}  // namespace

extern "C" {

VOK500_API int32_t Vok500EnumPrinters(Vok500EnumPrintersCallback callback) {
  return duviduapi::RunExport([callback] { return apiframe::EnumPrintersImpl(kEnumeratedPrinters, callback); });
}

VOK500_API int32_t Vok500GetStatus(const char16_t* printer, const char16_t* statusPath, const char16_t* settingsPath,
                                   const char16_t* counterPath) {
  return duviduapi::RunExport([&] {
    return printerquery::GetStatusImpl(vok500::PrinterName(printer), statusPath, settingsPath, counterPath,
                                       vok500::StatusQueryProfile());
  });
}

VOK500_API int32_t Vok500GetOptionalEquipment(const char16_t* printer) {
  return duviduapi::RunExport([&] {
    return printerquery::GetOptionalEquipmentImpl(vok500::PrinterName(printer), vok500::kModelBit,
                                                  printerquery::EquipmentValueForm::Lenient);
  });
}

VOK500_API int32_t Vok500ControlPrinter(const char16_t* printer, int32_t command, int32_t unused, uint32_t guard) {
  return duviduapi::RunExport(
      [&] { return printerquery::ControlPrinterImpl(vok500::PrinterName(printer), command, unused, guard, vok500::kModelBit); });
}

VOK500_API int32_t Vok500GetLog(const char16_t* printer, const char16_t* outputPath) {
  return duviduapi::RunExport([&] { return printerquery::GetLogImpl(vok500::PrinterName(printer), outputPath); });
}

VOK500_API int32_t Vok500PickLog(const char16_t* log, const char16_t* historyCsv, const char16_t* eventCsv,
                                 const char16_t* maintenanceCsv, int64_t from, int64_t to) {
  return duviduapi::RunExport([&] {
    return printerlog::PickLogImpl(printerlog::Vok500LogProfile(), log, historyCsv, eventCsv, maintenanceCsv, from, to);
  });
}

VOK500_API int32_t Vok500GetNumber(const char16_t* printer, const char16_t* codePath, const char16_t* serialPath,
                                   const char16_t* macPath) {
  return duviduapi::RunExport(
      [&] { return printerquery::GetNumberImpl(vok500::PrinterName(printer), codePath, serialPath, macPath); });
}

}  // extern "C"
