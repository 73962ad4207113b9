// The payload of command 0x1A: one firmware part with its header and checksum.
#pragma once

#include <cstdint>
#include <vector>

#include "commands/FirmwareUpdateEntry.h"

namespace ZubBidi {

// The largest part whose payload length (length + 16) still fits 32 bits.
inline constexpr uint32_t kMaximumFirmwarePartLength = 0xFFFFFFFFu - 16;

// The highest part id of the base and Vok8 models, and of the Vok500 model, whose firmware has
// one part more.
inline constexpr uint32_t kLastFirmwarePartId = 8;
inline constexpr uint32_t kLastFirmwarePartIdForVok500 = 9;

// Error 1000, checked in this order: part_id outside 1 to lastPartId; reserved not 0; length 0;
// data null; length above kMaximumFirmwarePartLength.
void RequireValidFirmwareUpdateEntry(const FirmwareUpdateEntry& entry, uint32_t lastPartId = kLastFirmwarePartId);

// length + 16 bytes: the low byte of part_id, reserved, two zero bytes, length, version, the data
// and the part checksum. Validates the entry first.
std::vector<uint8_t> MakeFirmwareUpdatePayload(const FirmwareUpdateEntry& entry,
                                               uint32_t lastPartId = kLastFirmwarePartId);

}  // namespace ZubBidi
