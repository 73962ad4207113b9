// The handlers of the commands that carry whole blocks: the EEPROM block list, load and store, and
// the firmware parts of an update.
#pragma once

#include <cstdint>
#include <span>

#include "printer_sim/CommandHandlers.h"

namespace printer_sim {

// Result codes the simulated printer answers a block command with when it refuses it.
inline constexpr int32_t kUnknownEepromBlockResult = 0x0102;
inline constexpr int32_t kMalformedEepromBlockResult = 0x0103;

// The printer's block checksum: the wrapping sum of big-endian 32-bit words, a short last word
// completed with zero bytes.
uint32_t BlockChecksum(std::span<const uint8_t> bytes);

void RegisterBlockHandlers(CommandHandlers& handlers);

}  // namespace printer_sim
