// The status replies of the base models, built from the printer state: the status record in its
// realtime, extended and live lengths, the identifiers, the ink versions and the ink cartridges.
// Each is the whole data of its reply command, result code first; the control port sends the same
// bytes as its payloads.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "printer_sim/PrinterState.h"
#include "printer_sim/RecordWriter.h"

namespace printer_sim {

enum class StatusRecordForm { Realtime, Ex, Live };

// Bytes 0 to 351, which every model family lays out alike: result byte, flags, error codes, panel
// settings, host name, addresses, print count, versions and the first six ink levels.
void WriteStatusHead(RecordWriter& w, const PrinterState& state);

// 428, 696 (708 with the Vok pro tail) or 864 bytes.
std::vector<uint8_t> EncodeBaseStatusRecord(const PrinterState& state, StatusRecordForm form);
// 46 bytes.
std::vector<uint8_t> EncodeIdentifiers(const PrinterState& state);
// Result byte, three zero bytes, the version pairs.
std::vector<uint8_t> EncodeInkVersions(const PrinterState& state);
// 124 bytes: result code and the six cartridge entries.
std::vector<uint8_t> EncodeInkCartridges(const PrinterState& state);

// The payload for a control request code that asks for one of these replies; none for others.
std::optional<std::vector<uint8_t>> StatusControlPayload(uint16_t code, const PrinterState& state);

// The reply code of a control request: the request code + 0x100, but 0x13A when a Vok500 printer
// answers its status record's request 0x21 (which other models do not know).
uint16_t StatusControlReplyCode(uint16_t code, PrinterModel model);

}  // namespace printer_sim
