// The exports that send saved print files to a printer, in this library's sender form.
#include "DuviduApi.h"
#include "access/PrintFileSenders.h"
#include "frame/ExportFrame.h"

namespace duviduapi {
namespace {

std::u16string_view TextOf(const char16_t* text) { return text != nullptr ? std::u16string_view(text) : u""; }

}  // namespace
}  // namespace duviduapi

extern "C" {

DUVIDU_API int32_t DuviduPrintData(const char16_t* printer, const char16_t* file, const char16_t* documentName) {
  return duviduapi::RunExport([&] {
    return printeraccess::PrintDataImpl(duviduapi::TextOf(printer), duviduapi::TextOf(file),
                                        duviduapi::TextOf(documentName), platform::SystemSpooler());
  });
}

DUVIDU_API int32_t DuviduPrintData_AJD(const char16_t* printer, const char16_t* file, uint8_t option) {
  return duviduapi::RunExport([&] {
    return printeraccess::PrintDataAjdImpl(duviduapi::TextOf(printer), duviduapi::TextOf(file), option,
                                           platform::SystemSpooler());
  });
}

}  // extern "C"
