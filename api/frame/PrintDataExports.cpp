// The exports that send saved print files to a printer, in this library's sender form.
#include "DuviduApi.h"
#include "frame/PrintDataExports.h"

extern "C" {

DUVIDU_API int32_t DuviduPrintData(const char16_t* printer, const char16_t* file, const char16_t* documentName) {
  return duviduapi::printdata::PrintData(printer, file, documentName);
}

DUVIDU_API int32_t DuviduPrintData_AJD(const char16_t* printer, const char16_t* file, uint8_t option) {
  return duviduapi::printdata::PrintDataAjd(printer, file, option);
}

}  // extern "C"
