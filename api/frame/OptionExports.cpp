// The print-option exports: the check, and the relative print time and whiteness of a record.
#include "DuviduApi.h"
#include "frame/ExportFrame.h"
#include "options/PrintOptions.h"

extern "C" {

DUVIDU_API int32_t DuviduCheckOption(PrintOption option) {
  return duviduapi::RunExport([&option] { return printoptions::CheckOptionRecord(option, 0); });
}

DUVIDU_API int32_t DuviduCalcOption(PrintOption option, int32_t* printTime, int32_t* whiteness) {
  return duviduapi::RunExport(
      [&option, printTime, whiteness] { return printoptions::CalcOptionImpl(option, printTime, whiteness); });
}

}  // extern "C"
