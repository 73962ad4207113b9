// The exports that send saved print files to a printer.
#include "DuviduApi.h"
#include "access/PrintFileSenders.h"
#include "frame/ExportFrame.h"
#include "frame/PrintDataImpl.h"

namespace duviduapi {
namespace {

int32_t LessOffset(int32_t result) { return result < 0 ? result + kPrintDataOffset : result; }

std::u16string_view TextOf(const char16_t* text) { return text != nullptr ? std::u16string_view(text) : u""; }

}  // namespace

int32_t PrintDataImpl(std::u16string_view printer, std::u16string_view file, std::u16string_view documentName,
                      platform::Spooler& spooler) {
  return LessOffset(printeraccess::SpoolFile(printer, file, documentName, spooler));
}

int32_t PrintDataAjdImpl(std::u16string_view printer, std::u16string_view file, uint8_t option,
                         platform::Spooler& spooler) {
  return LessOffset(printeraccess::SendPrintFile(printer, file, option, spooler));
}

}  // namespace duviduapi

extern "C" {

DUVIDU_API int32_t DuviduPrintData(const char16_t* printer, const char16_t* file, const char16_t* documentName) {
  return duviduapi::RunExport([&] {
    return duviduapi::PrintDataImpl(duviduapi::TextOf(printer), duviduapi::TextOf(file),
                                    duviduapi::TextOf(documentName), platform::SystemSpooler());
  });
}

DUVIDU_API int32_t DuviduPrintData_AJD(const char16_t* printer, const char16_t* file, uint8_t option) {
  return duviduapi::RunExport([&] {
    return duviduapi::PrintDataAjdImpl(duviduapi::TextOf(printer), duviduapi::TextOf(file), option,
                                       platform::SystemSpooler());
  });
}

}  // extern "C"
