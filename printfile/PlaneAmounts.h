// Plane samples as the ink amounts the preview renderers draw: a 16-bit sample s (0..16384 for a
// full cell) is the amount (s + 128) >> 8; samples above 65,407 stay at 255.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace printfile {

inline uint8_t PlaneSampleAmount(uint16_t sample) {
  const uint32_t amount = (uint32_t{sample} + 128) >> 8;
  return static_cast<uint8_t>(amount > 255 ? 255 : amount);
}

// The amounts of `count` samples, or null when they cannot be allocated.
std::unique_ptr<uint8_t[]> PlaneSampleAmounts(const uint16_t* samples, size_t count);

}  // namespace printfile
