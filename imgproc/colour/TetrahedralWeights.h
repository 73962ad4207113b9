// The constant weight table of the tetrahedral interpolation: for each triple of fractional
// positions (fr, fg, fb), 0..16 each, the weights of the eight corners of a cube cell and their
// divisor. Corner c lies at the offsets (r, g, b) = ((c >> 2) & 1, c & 1, (c >> 1) & 1), so the
// corner order is (0,0,0), (0,+1,0), (0,0,+1), (0,+1,+1), (+1,0,0), (+1,+1,0), (+1,0,+1), (+1,+1,+1).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace imgproc {

constexpr size_t kCellCorners = 8;
constexpr size_t kFractionSteps = 17;  // a fraction runs from 0 to 16 sixteenths
constexpr size_t kWeightEntries = kFractionSteps * kFractionSteps * kFractionSteps;
// 43690⅔ split over the sixteenths; the weights of every entry add up to this whole number.
constexpr uint32_t kWeightDivisor = 43690;

constexpr size_t WeightEntryIndex(size_t fr, size_t fg, size_t fb) { return fr * 289 + fg * 17 + fb; }

struct TetrahedralWeights {
  uint32_t divisor = 0;  // the sum of the eight weights
  std::array<uint16_t, kCellCorners> weights{};
};

// The same weights reduced to the tetrahedron that carries them: the weights of the corners
// (0,0,0), one step along the axis of the largest fraction, one step along the two largest, and
// (+1,+1,+1); the two middle corners as node offsets within the table (r·289 + g·17 + b).
struct TetrahedronWeights {
  std::array<uint16_t, 4> weights{};
  uint16_t corner1 = 0;
  uint16_t corner2 = 0;
};
constexpr uint16_t kFarCornerOffset = 289 + 17 + 1;

const std::array<TetrahedralWeights, kWeightEntries>& TetrahedralWeightTable();
const std::array<TetrahedronWeights, kWeightEntries>& TetrahedronWeightTable();

}  // namespace imgproc
