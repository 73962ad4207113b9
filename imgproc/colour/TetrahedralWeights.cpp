#include "colour/TetrahedralWeights.h"

#include <utility>

namespace imgproc {
namespace {

constexpr uint16_t CornerOffset(size_t corner) {
  return static_cast<uint16_t>(((corner >> 2) & 1) * 289 + (corner & 1) * 17 + ((corner >> 1) & 1));
}

// The corners (0,0,0), a1, a1+a2, (+1,+1,+1) of the tetrahedron that holds the fractions, where
// a1, a2 are the axes of the largest and second-largest fraction. Ties keep the order r, g, b;
// the corner they would swap gets weight 0, so the order does not change the result.
struct Tetrahedron {
  std::array<size_t, 4> corners{};
  std::array<uint32_t, 4> sixteenths{};
};

constexpr Tetrahedron TetrahedronOf(size_t fr, size_t fg, size_t fb) {
  std::array<size_t, 3> fraction{fr, fg, fb};
  std::array<size_t, 3> cornerBit{4, 1, 2};
  for (size_t i = 0; i < 3; ++i) {
    for (size_t j = 0; j + 1 < 3 - i; ++j) {
      if (fraction[j] < fraction[j + 1]) {
        std::swap(fraction[j], fraction[j + 1]);
        std::swap(cornerBit[j], cornerBit[j + 1]);
      }
    }
  }
  Tetrahedron t;
  t.corners = {0, cornerBit[0], cornerBit[0] | cornerBit[1], 7};
  t.sixteenths = {static_cast<uint32_t>(16 - fraction[0]), static_cast<uint32_t>(fraction[0] - fraction[1]),
                  static_cast<uint32_t>(fraction[1] - fraction[2]), static_cast<uint32_t>(fraction[2])};
  return t;
}

// Each weight is x · 43690⅔ / 16 = x · 8192 / 3 for x sixteenths. Rounding every weight on its own
// would leave divisors of 43690 to 43692; instead the weights are rounded down and the units
// missing to 43690 go to the largest remainders, so each weight is within one of its exact value
// and every entry shares one divisor, which the separation divides by as a constant.
constexpr TetrahedralWeights WeightsOf(size_t fr, size_t fg, size_t fb) {
  const Tetrahedron t = TetrahedronOf(fr, fg, fb);
  TetrahedralWeights entry;
  std::array<uint32_t, kCellCorners> remainder{};
  uint32_t sum = 0;
  for (size_t i = 0; i < 4; ++i) {
    const uint32_t scaled = t.sixteenths[i] * 8192;
    entry.weights[t.corners[i]] = static_cast<uint16_t>(scaled / 3);
    remainder[t.corners[i]] = scaled % 3;
    sum += scaled / 3;
  }
  for (uint32_t wanted = 2; sum < kWeightDivisor && wanted > 0; --wanted) {
    for (size_t corner = 0; corner < kCellCorners && sum < kWeightDivisor; ++corner) {
      if (remainder[corner] == wanted) {
        ++entry.weights[corner];
        ++sum;
      }
    }
  }
  entry.divisor = sum;
  return entry;
}

constexpr std::array<TetrahedralWeights, kWeightEntries> BuildWeightTable() {
  std::array<TetrahedralWeights, kWeightEntries> table{};
  for (size_t fr = 0; fr < kFractionSteps; ++fr) {
    for (size_t fg = 0; fg < kFractionSteps; ++fg) {
      for (size_t fb = 0; fb < kFractionSteps; ++fb)
        table[WeightEntryIndex(fr, fg, fb)] = WeightsOf(fr, fg, fb);
    }
  }
  return table;
}

constexpr std::array<TetrahedralWeights, kWeightEntries> kWeightTable = BuildWeightTable();

constexpr std::array<TetrahedronWeights, kWeightEntries> BuildTetrahedronTable() {
  std::array<TetrahedronWeights, kWeightEntries> table{};
  for (size_t fr = 0; fr < kFractionSteps; ++fr) {
    for (size_t fg = 0; fg < kFractionSteps; ++fg) {
      for (size_t fb = 0; fb < kFractionSteps; ++fb) {
        const size_t index = WeightEntryIndex(fr, fg, fb);
        const Tetrahedron t = TetrahedronOf(fr, fg, fb);
        TetrahedronWeights& entry = table[index];
        for (size_t i = 0; i < 4; ++i) entry.weights[i] = kWeightTable[index].weights[t.corners[i]];
        entry.corner1 = CornerOffset(t.corners[1]);
        entry.corner2 = CornerOffset(t.corners[2]);
      }
    }
  }
  return table;
}

constexpr std::array<TetrahedronWeights, kWeightEntries> kTetrahedronTable = BuildTetrahedronTable();

static_assert(kWeightTable[WeightEntryIndex(7, 5, 3)].weights[0] == 24576);
static_assert(kWeightTable[WeightEntryIndex(7, 5, 3)].weights[4] == 5461);
static_assert(kWeightTable[WeightEntryIndex(7, 5, 3)].weights[5] == 5461);
static_assert(kWeightTable[WeightEntryIndex(7, 5, 3)].weights[7] == 8192);
static_assert(CornerOffset(7) == kFarCornerOffset);

}  // namespace

const std::array<TetrahedralWeights, kWeightEntries>& TetrahedralWeightTable() { return kWeightTable; }
const std::array<TetrahedronWeights, kWeightEntries>& TetrahedronWeightTable() { return kTetrahedronTable; }

}  // namespace imgproc
