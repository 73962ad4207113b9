// One EEPROM block as it travels to the printer: two 32-bit values, the block's bytes and their
// checksum. The record points at the caller's bytes and does not own them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ZubBidi {

struct EepromBlockData {
  int32_t block_id = 0;
  int32_t attribute = 0;
  const uint8_t* data = nullptr;  // may be null when size is 0
  size_t size = 0;

  // The block packet: block_id, attribute, the low 32 bits of size (all big-endian), the data,
  // then ComputeBlockChecksum of the data; size + 16 bytes.
  std::vector<uint8_t> Serialize() const;
};

// The block packet under the name of the command payload it becomes (command 0x17).
struct NetworkPacket {
  static std::vector<uint8_t> Serialize(const EepromBlockData& block) { return block.Serialize(); }
};

}  // namespace ZubBidi
