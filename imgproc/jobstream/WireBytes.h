// Byte helpers of the job stream: the big-endian stores shared with the communication library,
// the job stream's BE16 of a signed value, and the word sum that the check records carry.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/ByteOrder.h"

namespace imgproc {

using platform::StoreBe16;
using platform::StoreBe32;

// BE16 of a signed value: the byte v / 256 (rounding toward zero), then the byte v mod 256 with the
// sign of v. Equals the big-endian 16-bit form for 0 <= v < 65536; -300 gives FF D4.
inline void StoreBe16Signed(uint8_t* p, int32_t v) {
  p[0] = static_cast<uint8_t>(v / 256);
  p[1] = static_cast<uint8_t>(v % 256);
}

inline void StoreLe32(uint8_t* p, uint32_t v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
  p[2] = static_cast<uint8_t>(v >> 16);
  p[3] = static_cast<uint8_t>(v >> 24);
}

constexpr uint64_t RoundUpTo4(uint64_t n) { return (n + 3) & ~uint64_t{3}; }

// Word sum of a byte string that continues one starting at byte index `offset`: the wrapping sum of
// byte x 2^(24 - 8 (i mod 4)), i.e. the string read as big-endian words, the last padded with zeros.
uint32_t AddWordSum(uint32_t sum, uint64_t offset, const uint8_t* data, size_t length);

inline uint32_t WordSum(const uint8_t* data, size_t length) { return AddWordSum(0, 0, data, length); }

}  // namespace imgproc
