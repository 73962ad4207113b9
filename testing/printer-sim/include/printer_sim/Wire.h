// The printer's wire pieces as the simulator reads and writes them: big-endian numbers, the
// request job's markers and the "@@" frame of the network ports.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace printer_sim {

struct SimCommand {
  uint16_t code = 0;
  std::vector<uint8_t> data;
  friend bool operator==(const SimCommand&, const SimCommand&) = default;
};

inline constexpr std::array<uint8_t, 5> kHeaderMarker = {0x1B, 0x7C, 0x31, 0x30, 0x40};   // ESC "|10@"
inline constexpr std::array<uint8_t, 5> kTrailerMarker = {0x1B, 0x7C, 0x31, 0x30, 0x24};  // ESC "|10$"
inline constexpr size_t kHeaderSize = 32;
inline constexpr size_t kTrailerSize = 16;
inline constexpr size_t kFrameHeaderSize = 8;  // "@@", two bytes (code or zero), 32-bit length

inline uint16_t ReadBe16(const uint8_t* p) { return static_cast<uint16_t>((p[0] << 8) | p[1]); }
inline uint32_t ReadBe32(const uint8_t* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}
inline void PutBe16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(static_cast<uint8_t>(v >> 8));
  out.push_back(static_cast<uint8_t>(v));
}
inline void PutBe32(std::vector<uint8_t>& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

// "@@", the two-byte field, the length the frame claims and the payload.
std::vector<uint8_t> MakeFrame(uint16_t codeField, uint32_t declaredLength, std::span<const uint8_t> payload);

}  // namespace printer_sim
