// Seeding a simulator's state from a JSON file (the program's --state option), so that a test in
// another process can choose what the printer reports. The file holds one object; every member is
// optional, and an unknown member is an error so that a misspelt one is not silently ignored:
//
//   "serial_number", "digits_18_code": texts       "mac_address": "02:00:00:00:00:01"
//   "hostname": text of at most 32 bytes           "result_code": number
//   "ip_address_configuration": number            "optional_equipment": number (0-255)
//   "ipv4": {"address": "192.0.2.5", "subnet_mask": "...", "default_gateway": "..."}
//   "eeprom_blocks": {"<id>": "<hex>" or {"attribute": n, "data": "<hex>"}}
//   "printer_log": [{"sequence": n, "last": bool, "payload": "<hex>"}]   (and "printer_log_later")
//   "parts_log": {"result_code": n, "body": "<hex>", "piece_size": n, "reply_code": n}
//   "preset_replies", "control_payloads": {"<code>": "<hex>"}
//   "firmware_versions": [{"part_id": n, "version": n}]
//
// Ids and codes are decimal or "0x" hexadecimal texts.
#pragma once

#include <filesystem>
#include <string>

#include "printer_sim/PrinterState.h"

namespace printer_sim {

// Applies the file to `state`; false, with the reason in `error` and `state` unchanged, when the
// file cannot be read or does not have the form above.
bool ApplyStateFile(const std::filesystem::path& path, PrinterState& state, std::string& error);
bool ApplyStateText(const std::string& text, PrinterState& state, std::string& error);

}  // namespace printer_sim
