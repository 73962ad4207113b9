// The exports that find printers and talk to them outside a job: each runs its body in the
// export frame.
#include <string>
#include <string_view>

#include "PrinterQueries.h"
#include "Vok2Api.h"
#include "frame/ExportFrame.h"
#include "printerlog/LogFile.h"
#include "printerlog/LogProfile.h"
#include "printerquery/PrinterQueries.h"

namespace {

// A null printer name is the empty name, which names no printer.
std::u16string_view Name(const char16_t* printer) { return printer != nullptr ? printer : u""; }

}  // namespace

extern "C" {

// A null callback is answered before any printer is listed. The pointer given to the callback
// belongs to a string of the enumeration loop, so a callback that keeps the name must copy it.
VOK2_API int32_t Vok2EnumPrinters(Vok2EnumPrintersCallback callback) {
  return apiframe::RunExport([callback] {
    if (callback == nullptr) return VOK2_E_ENUM_CALLBACK_FAILED;
    return vok2::EnumPrintersImpl([callback](const std::u16string& name) { return callback(name.c_str()); });
  });
}

// The command is either an index into the control table or the guard word; ControlPrinterImpl
// tells them apart.
VOK2_API int32_t Vok2ControlPrinter(const char16_t* printer, int32_t command) {
  return apiframe::RunExport([&] { return vok2::ControlPrinterImpl(Name(printer), command); });
}

// Only the printer name is replaced when null; the three output paths go on exactly as given.
VOK2_API int32_t Vok2GetStatus(const char16_t* printer, const char16_t* statusPath, const char16_t* settingsPath,
                               const char16_t* counterPath) {
  return apiframe::RunExport([&] {
    return printerquery::GetStatusImpl(Name(printer), statusPath, settingsPath, counterPath, vok2::StatusQueryProfile());
  });
}

// Takes no Vok2 profile, unlike the status query, and passes its three paths on unchanged.
VOK2_API int32_t Vok2GetNumber(const char16_t* printer, const char16_t* codePath, const char16_t* serialPath,
                               const char16_t* macPath) {
  return apiframe::RunExport([&] { return printerquery::GetNumberImpl(Name(printer), codePath, serialPath, macPath); });
}

VOK2_API int32_t Vok2GetLog(const char16_t* printer, const char16_t* outputPath) {
  return apiframe::RunExport([&] { return printerquery::GetLogImpl(Name(printer), outputPath); });
}

// Names no printer, since it works from the log argument alone. The Vok2 log profile is the only
// model-specific input, and the from and to limits are passed on untouched.
VOK2_API int32_t Vok2PickLog(const char16_t* log, const char16_t* historyCsv, const char16_t* eventCsv,
                             const char16_t* maintenanceCsv, int64_t from, int64_t to) {
  return apiframe::RunExport([&] {
    return printerlog::PickLogImpl(printerlog::Vok2LogProfile(), log, historyCsv, eventCsv, maintenanceCsv, from, to);
  });
}

}  // extern "C"
