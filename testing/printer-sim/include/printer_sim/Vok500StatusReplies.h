// The Vok500 status record, built from the printer state: 704 bytes, result byte first, the
// whole data of reply 0x73 to request 0xAC.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "printer_sim/CommandHandlers.h"
#include "printer_sim/PrinterState.h"

namespace printer_sim {

inline constexpr size_t kVok500StatusRecordLength = 704;

std::vector<uint8_t> EncodeVok500StatusRecord(const PrinterState& state);

// Request command 0xAC.
void RegisterVok500StatusHandlers(CommandHandlers& handlers);

}  // namespace printer_sim
