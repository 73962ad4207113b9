// The printer's wire pieces as the simulator reads and writes them: big-endian numbers, the
// request job's markers and the "@@" frame of the network ports.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/ByteOrder.h"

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

inline uint16_t ReadBe16(const uint8_t* p) { return platform::LoadBe16(p); }
inline uint32_t ReadBe32(const uint8_t* p) { return platform::LoadBe32(p); }
// The vector grows by the whole number at once: byte-wise push_back into an empty vector, once
// inlined, makes GCC 12 warn of reads and writes out of bounds that do not happen.
inline void PutBe16(std::vector<uint8_t>& out, uint16_t v) {
  const size_t at = out.size();
  out.resize(at + 2);
  platform::StoreBe16(out.data() + at, v);
}
inline void PutBe32(std::vector<uint8_t>& out, uint32_t v) {
  const size_t at = out.size();
  out.resize(at + 4);
  platform::StoreBe32(out.data() + at, v);
}

// "@@", the two-byte field, the length the frame claims and the payload.
std::vector<uint8_t> MakeFrame(uint16_t codeField, uint32_t declaredLength, std::span<const uint8_t> payload);

}  // namespace printer_sim
