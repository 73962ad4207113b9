/*
 * Reads a printer's serial number and identifiers out of fetched JSON documents.
 * RecordPrinterSerial reaches Store only after every check has passed, while
 * ReadPrinterIdentifiers fills each field independently.
 */
#include "PrinterSerialLearning.h"

#include "JsonText.h"

namespace zubbidi_bindings {

void RecordPrinterSerial(PrinterSerialTable& serials, const std::string& printerName, std::string_view document) {
  JsonParseResult parsed = parse_json_text(document);
  if (!parsed.value || !parsed.value->is_object()) return;
  auto member = parsed.value->find("serial_number");
  if (member == parsed.value->end() || !member->is_string()) return;
  // Affects only lock sets built afterwards; those already built keep their key. An empty serial
  // selects the empty key, which collects all existing cells.
  serials.Store(printerName, member->get_ref<const std::string&>());
}

std::string StringMember(const nlohmann::json& value, const char* name) {
  if (!value.is_object()) return {};
  auto member = value.find(name);
  if (member == value.end() || !member->is_string()) return {};
  return member->get<std::string>();
}

PrinterIdentifiers ReadPrinterIdentifiers(const nlohmann::json& document) {
  return PrinterIdentifiers{StringMember(document, "digits_18_code"), StringMember(document, "serial_number"),
                            StringMember(document, "mac_address")};
}

}  // namespace zubbidi_bindings
