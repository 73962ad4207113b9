// The exports that send saved print files to a printer, in the Vok pro library's sender form.
#include "Vok500Api.h"
#include "frame/PrintDataExports.h"

extern "C" {

VOK500_API int32_t Vok500PrintData(const char16_t* printer, const char16_t* file, const char16_t* documentName) {
  return duviduapi::printdata::PrintData(printer, file, documentName);
}

VOK500_API int32_t Vok500PrintData_AJD(const char16_t* printer, const char16_t* file, uint8_t option) {
  return duviduapi::printdata::PrintDataAjd(printer, file, option);
}

}  // extern "C"
