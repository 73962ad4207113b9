// The network data frame on TCP port 48000: "@@", two bytes (zero when sending, skipped when
// receiving), the payload length big-endian, the payload.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace ZubBidi {

inline constexpr uint8_t kNetworkFrameMarkerByte = 0x40;
inline constexpr size_t kNetworkFrameHeaderSize = 8;

// The frame around a serialised request; the length field holds the low 32 bits of its size.
std::vector<uint8_t> MakeNetworkFrame(std::span<const uint8_t> payload);

}  // namespace ZubBidi
