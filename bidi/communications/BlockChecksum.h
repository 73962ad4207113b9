// The checksum of every block the library sends or checks (EEPROM blocks, firmware parts): the
// wrapping sum of the bytes read as big-endian 32-bit words, a last partial word completed with
// zero bytes at its low-order end. An empty range sums to 0.
#pragma once

#include <cstdint>
#include <span>

namespace ZubBidi {

uint32_t ComputeBlockChecksum(std::span<const uint8_t> bytes);

// The other name of ComputeBlockChecksum, taking the range as two pointers.
inline uint32_t SumBe32Words(const uint8_t* first, const uint8_t* last) {
  return ComputeBlockChecksum(std::span<const uint8_t>(first, last));
}

}  // namespace ZubBidi
