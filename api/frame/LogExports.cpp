// The saved-printer-log export.
#include "DuviduApi.h"
#include "frame/ExportFrame.h"
#include "printerlog/LogFile.h"

extern "C" {

DUVIDU_API int32_t DuviduPickLog(const char16_t* log, const char16_t* historyCsv, const char16_t* eventCsv,
                                 const char16_t* maintenanceCsv, int64_t from, int64_t to) {
  // No codes are passed, so an allocation failure and any other exception both return
  // DUVIDU_E_UNEXPECTED.
  return duviduapi::RunExport(
      [&] { return printerlog::PickLogImpl(log, historyCsv, eventCsv, maintenanceCsv, from, to); });
}

}  // extern "C"
