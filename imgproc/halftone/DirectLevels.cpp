/*
 * Turns 16-bit samples into 2-bit dot levels, four dots to a byte with the leftmost in the top
 * bits. DirectLevelsPass picks the plain or the doubled row for each plane; nothing is kept
 * between calls.
 */
#include "halftone/DirectLevels.h"

#include <cstdint>

namespace imgproc {
namespace {

inline uint32_t Level(uint16_t sample) { return sample >> 14; }

void PlainRow(const uint16_t* in, uint8_t* out, size_t width) {
  const size_t fullBytes = width / 4;
  for (size_t b = 0; b < fullBytes; ++b, in += 4) {
    out[b] = static_cast<uint8_t>(Level(in[0]) << 6 | Level(in[1]) << 4 | Level(in[2]) << 2 | Level(in[3]));
  }
  // The 1 to 3 samples left over fill the last byte from the top: with width 5 the fifth level
  // lands in bits 7 and 6, the rest staying 0.
  if (const size_t rest = width % 4; rest != 0) {
    uint32_t acc = 0;
    for (size_t i = 0; i < rest; ++i) acc |= Level(in[i]) << (6 - 2 * i);
    out[fullBytes] = static_cast<uint8_t>(acc);
  }
}

// Two samples fill a byte; an odd last sample fills the upper half of the last byte.
void DoubledRow(const uint16_t* in, uint8_t* out, size_t width) {
  const size_t fullBytes = width / 2;
  for (size_t b = 0; b < fullBytes; ++b, in += 2) {
    // Multiplying by 5 repeats a 2-bit level: 2 (binary 10) gives 10 (binary 1010), two equal dots
    // side by side.
    const uint32_t first = Level(in[0]) * 0x5, second = Level(in[1]) * 0x5;
    out[b] = static_cast<uint8_t>(first << 4 | second);
  }
  if (width % 2 != 0) out[fullBytes] = static_cast<uint8_t>(Level(in[0]) * 0x5 << 4);
}

}  // namespace

void DirectLevelsPass(const PlaneLine& input, PlaneLine& output, size_t inputWidth, bool doubled,
                      int firstPlane, int endPlane) {
  for (int plane = firstPlane; plane < endPlane; ++plane) {
    if (doubled) {
      DoubledRow(input.Samples(plane), output.Bytes(plane), inputWidth);
    } else {
      PlainRow(input.Samples(plane), output.Bytes(plane), inputWidth);
    }
  }
}

}  // namespace imgproc
