// The result block that answers an update or an action: bytes 0-3 are the printer's result code,
// 0 for success. Most commands guarantee 16 bytes; the network-setting and schedule updates 8.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace ZubBidi {

inline constexpr size_t kResultBlockMinimum = 16;
inline constexpr size_t kShortResultBlockMinimum = 8;

// Bytes 0-3 big-endian; data shorter than `minimumSize` (or than 4 bytes) → Error 1006.
int32_t ExtractResultCode(std::span<const uint8_t> data, size_t minimumSize);

}  // namespace ZubBidi
