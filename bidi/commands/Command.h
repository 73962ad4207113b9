// One command frame of a request, or one reply item of a reply: a 16-bit code and its data bytes.
// On the wire: "##", the code and the data length big-endian, the data.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ZubBidi {

// The two-byte frame prefix "##".
inline constexpr uint8_t kFrameMarkerByte = 0x23;
// Frame prefix, code and length.
inline constexpr size_t kFrameHeaderSize = 8;

// Appends the value's four bytes, most significant first.
void AppendBE32(std::vector<uint8_t>& out, uint32_t value);

struct Command {
  uint16_t code = 0;
  std::vector<uint8_t> data;

  // The frame of 8 + n bytes.
  std::vector<uint8_t> Serialize() const;
  // Appends the frame to `out`.
  void SerializeTo(std::vector<uint8_t>& out) const;

  friend bool operator==(const Command&, const Command&) = default;
};

}  // namespace ZubBidi
