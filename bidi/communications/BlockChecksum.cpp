/*
 * Adds up whole words first, then the zero-filled tail.
 */
#include "communications/BlockChecksum.h"

#include <algorithm>
#include <cstring>

#include "platform/ByteOrder.h"

namespace ZubBidi {

uint32_t ComputeBlockChecksum(std::span<const uint8_t> bytes) {
  uint32_t sum = 0;
  size_t whole = bytes.size() / 4 * 4;
  for (size_t i = 0; i < whole; i += 4) sum += platform::LoadBe32(bytes.data() + i);
  if (whole < bytes.size()) {
    // Bytes 01 02 03 04 05 give 0x01020304 + 0x05000000 = 0x06020304.
    uint8_t last[4] = {};
    std::memcpy(last, bytes.data() + whole, bytes.size() - whole);
    sum += platform::LoadBe32(last);
  }
  return sum;
}

}  // namespace ZubBidi
