// The printer's EEPROM blocks as the list and load replies describe them, and the decoders of
// those replies. A block is stored with communications/EepromBlockData.h.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace ZubBidi {

struct EepromBlockInfo {
  int32_t block_id = 0;
  int32_t attribute = 0;  // reported with the block, not interpreted
  uint64_t size = 0;      // a 32-bit value on the wire

  friend bool operator==(const EepromBlockInfo&, const EepromBlockInfo&) = default;
};

// The C interface hands the list out as an array of these records.
static_assert(sizeof(EepromBlockInfo) == 16);

struct EepromBlockList {
  int32_t result_code = 0;
  std::vector<EepromBlockInfo> blocks;  // in reply order
};

struct EepromBlockDataReply {
  int32_t result_code = 0;
  int32_t block_id = 0;
  int32_t attribute = 0;
  std::vector<uint8_t> data;
};

// Payload of reply command 0x26. Fewer than 16 bytes, or fewer than 16 per listed entry after the
// first 16 → Error 1006. The result code is kept, not judged.
EepromBlockList DecodeEepromBlockList(std::span<const uint8_t> payload);

// Payload of reply command 0x07. Fewer than 4 bytes → 1006; a non-zero result code is thrown as
// the error code at once; fewer than 24 bytes, data cut short, or a checksum that does not match
// the data → 1006.
EepromBlockDataReply DecodeEepromBlockData(std::span<const uint8_t> payload);

}  // namespace ZubBidi
