// Tetrahedral interpolation of the 17×17×17 table at one RGB byte triple. The per-byte grid
// tables turn each byte into its base node and fractional position once, at compile time, so a
// look-up is three table reads, one weight entry and four multiplications per output value.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "colour/ColourTable.h"
#include "colour/TetrahedralWeights.h"

namespace imgproc {

// Base node r >> 4 (0..15) and fraction r & 15; 255 is the exception with fraction 16 on node
// 15, which puts all its weight on node 16, so 240..255 spread over the last cell.
constexpr uint32_t ByteFraction(uint32_t value) { return value == 255 ? 16 : (value & 15); }

// For one axis of stride s: (base node · s) << 16 | fraction · s. The three axes add up to the
// base node index in the high half and the weight-entry index in the low half.
constexpr std::array<uint32_t, 256> MakeByteGrid(uint32_t stride) {
  std::array<uint32_t, 256> grid{};
  for (uint32_t value = 0; value < 256; ++value) {
    grid[value] = ((value >> 4) * stride) << 16 | ByteFraction(value) * stride;
  }
  return grid;
}

inline constexpr std::array<uint32_t, 256> kByteGridR = MakeByteGrid(289);
inline constexpr std::array<uint32_t, 256> kByteGridG = MakeByteGrid(17);
inline constexpr std::array<uint32_t, 256> kByteGridB = MakeByteGrid(1);

// The look-up for tables of `Values` amounts per node. `weights` is TetrahedronWeightTable().
template <size_t Values>
inline void InterpolateTetrahedral(const uint16_t* nodes, const TetrahedronWeights* weights, uint8_t r,
                                   uint8_t g, uint8_t b, uint16_t* out) {
  const uint32_t position = kByteGridR[r] + kByteGridG[g] + kByteGridB[b];
  const TetrahedronWeights& w = weights[position & 0xFFFF];
  const uint16_t* n0 = nodes + (position >> 16) * Values;
  const uint16_t* n1 = n0 + size_t{w.corner1} * Values;
  const uint16_t* n2 = n0 + size_t{w.corner2} * Values;
  const uint16_t* n3 = n0 + size_t{kFarCornerOffset} * Values;
  const uint32_t w0 = w.weights[0], w1 = w.weights[1], w2 = w.weights[2], w3 = w.weights[3];
  for (size_t c = 0; c < Values; ++c) {
    const uint32_t sum = w0 * n0[c] + w1 * n1[c] + w2 * n2[c] + w3 * n3[c];
    out[c] = static_cast<uint16_t>(sum / kWeightDivisor);
  }
}

// Writes the table's 4 or 5 amounts for the byte triple rgb[0..2] into out.
void LookUpTetrahedral(const uint8_t* rgb, const ColourTable& table, uint16_t* out);

}  // namespace imgproc
