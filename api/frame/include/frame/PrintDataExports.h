// The print-data exports' bodies, shared by every API library that sends saved print files in the
// Vok pro library's sender form: a null printer, file or document name is the empty one. A
// library that includes this links the printer-access module.
#pragma once

#include <cstdint>
#include <string_view>

#include "access/PrintFileSenders.h"
#include "frame/ExportFrame.h"
#include "platform/Spooler.h"

namespace duviduapi::printdata {

inline std::u16string_view TextOf(const char16_t* text) {
  return text != nullptr ? std::u16string_view(text) : std::u16string_view();
}

inline int32_t PrintData(const char16_t* printer, const char16_t* file, const char16_t* documentName) {
  return RunExport([&] {
    return printeraccess::PrintDataImpl(TextOf(printer), TextOf(file), TextOf(documentName),
                                        platform::SystemSpooler());
  });
}

inline int32_t PrintDataAjd(const char16_t* printer, const char16_t* file, uint8_t option) {
  return RunExport([&] {
    return printeraccess::PrintDataAjdImpl(TextOf(printer), TextOf(file), option, platform::SystemSpooler());
  });
}

}  // namespace duviduapi::printdata
