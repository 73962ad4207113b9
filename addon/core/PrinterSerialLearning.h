// What the status and identifiers operations learn about a printer from the documents they fetch:
// its serial number, which from then on keys the printer's lock cells, and its identifiers.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "PrinterLockTable.h"

namespace zubbidi_bindings {

// Stores printer name -> the document's "serial_number" when the document parses as one JSON
// object whose "serial_number" is a string (the empty string included). Any other document
// leaves the table as it was: a failed fetch must not make a known printer unknown.
void RecordPrinterSerial(PrinterSerialTable& serials, const std::string& printerName, std::string_view document);

// The string member `name` of `value`, or the empty text when `value` is no object, lacks the
// member or holds something other than a string there.
std::string StringMember(const nlohmann::json& value, const char* name);

// The three identifiers of a printer, each empty when the document did not deliver it.
struct PrinterIdentifiers {
  std::string digits18Code;
  std::string serialNumber;
  std::string macAddress;
};
PrinterIdentifiers ReadPrinterIdentifiers(const nlohmann::json& document);

}  // namespace zubbidi_bindings
