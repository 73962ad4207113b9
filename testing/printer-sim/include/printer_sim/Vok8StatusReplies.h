// The status records of the Vok8 family (the Vok8, its extra-colour model and the enhanced
// extra-colour model), built from the printer state in their plain, realtime and live forms.
// Each is the whole data of its reply command, result code first; the control port sends the
// same bytes as its payloads.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "printer_sim/CommandHandlers.h"
#include "printer_sim/PrinterState.h"

namespace printer_sim {

enum class Vok8RecordForm { Plain, Realtime, Live };

// `model` is one of Vok8, Vok8sp and Vok8spEnhance. Plain records have 696, 700 and 768 bytes;
// the realtime form adds 12 bytes of counters, the live form a 64-byte block.
std::vector<uint8_t> EncodeVok8StatusRecord(const PrinterState& state, PrinterModel model,
                                            Vok8RecordForm form);

// Request commands 0xA4, 0xA5, 0xB8, 0xB9, 0xBB and 0xBC.
void RegisterVok8StatusHandlers(CommandHandlers& handlers);

// The record of the status query of the family's API libraries: the realtime form followed by 12
// bytes, for the Vok8 and extra-colour models the platen-height notification, position and
// difference (big-endian) and 8 zero bytes, for the enhanced model 12 zero bytes (720, 724 and 792
// bytes). `model` is one of Vok8, Vok8sp and Vok8spEnhance.
std::vector<uint8_t> EncodeVok8StatusQueryRecord(const PrinterState& state, PrinterModel model);

// True for the three models of the family.
bool IsVok8FamilyModel(PrinterModel model);

// The payload for control codes 13, 19 and 24 (the status query records), 14, 20, 22 and 23;
// none for others.
std::optional<std::vector<uint8_t>> Vok8StatusControlPayload(uint16_t code, const PrinterState& state);

}  // namespace printer_sim
