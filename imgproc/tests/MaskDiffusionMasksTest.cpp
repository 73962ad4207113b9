/*
 * Pins down the statistics of two 256 by 256 masks: value counts, first twelve values, correlation
 * between neighbours and between the masks, and the spacing of the lowest values of mask A. The
 * helpers walk a whole mask on each call and the tests compare their results with fixed numbers. A
 * changed mask therefore passes only if it keeps these statistics and the same opening values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>

#include "halftone/HalftoneMasks.h"

namespace imgproc {
namespace {

double Mean(const int16_t* t) {
  double sum = 0;
  for (size_t i = 0; i < kMaskCells; ++i) sum += t[i];
  return sum / kMaskCells;
}

double Variance(const int16_t* t, double mean) {
  double sum = 0;
  for (size_t i = 0; i < kMaskCells; ++i) sum += (t[i] - mean) * (t[i] - mean);
  return sum / kMaskCells;
}

// Mean of (v - m)(v' - m) / s² over the neighbouring pairs at (dx, dy), without wrap-around.
double NeighbourCorrelation(const int16_t* t, size_t dx, size_t dy) {
  // A step of (1, 0) yields 255 * 256 = 65280 pairs, as the last column has no right neighbour,
  // while mean and variance come from all cells.
  const double m = Mean(t);
  double sum = 0;
  size_t pairs = 0;
  for (size_t y = 0; y + dy < kMaskSide; ++y) {
    for (size_t x = 0; x + dx < kMaskSide; ++x) {
      sum += (t[y * kMaskSide + x] - m) * (t[(y + dy) * kMaskSide + x + dx] - m);
      ++pairs;
    }
  }
  return sum / static_cast<double>(pairs) / Variance(t, m);
}

// The map is ordered, so its first and last keys are the extremes; 256 different integers from 0
// to 255 then leave no value out.
std::map<int, int> Counts(const int16_t* t) {
  std::map<int, int> counts;
  for (size_t i = 0; i < kMaskCells; ++i) ++counts[t[i]];
  return counts;
}

TEST(MaskDiffusionMasks, MaskAHoldsItsCountsAndFirstValues) {
  const std::array<int16_t, 12> first = {122, 251, 26, 224, 122, 219, 145, 104, 149, 92, 10, 180};
  EXPECT_TRUE(std::equal(first.begin(), first.end(), kMaskA));
  const std::map<int, int> counts = Counts(kMaskA);
  ASSERT_EQ(counts.size(), 256u);
  EXPECT_EQ(counts.begin()->first, 0);
  EXPECT_EQ(counts.rbegin()->first, 255);
  for (const auto& [value, count] : counts) {
    // These counts fill the mask: 2 * 128 + 512 + 253 * 256 = 65536.
    const int expected = value < 2 ? 128 : value == 2 ? 512 : 256;
    EXPECT_EQ(count, expected) << value;
  }
}

TEST(MaskDiffusionMasks, MaskBHoldsItsCountsShareAndFirstValues) {
  const std::array<int16_t, 12> first = {-92, 85, -47, -1, -12, -230, 222, -104, 55, -121, -150, 194};
  EXPECT_TRUE(std::equal(first.begin(), first.end(), kMaskB));
  const std::map<int, int> counts = Counts(kMaskB);
  ASSERT_EQ(counts.size(), 512u);
  EXPECT_EQ(counts.begin()->first, -256);
  EXPECT_EQ(counts.rbegin()->first, 255);
  int below80 = 0;
  for (const auto& [value, count] : counts) {
    if (value == -256 || value == 255) {
      EXPECT_EQ(count, 65) << value;
    } else {
      // The end values take 130 cells and 510 values at 128 take 65280, so 126 values must occur
      // 129 times to reach 65536.
      EXPECT_TRUE(count == 128 || count == 129) << value << ": " << count;
    }
    if (value < 80) below80 += count;
  }
  EXPECT_EQ(below80, 43057);  // 65.70 %
}

// Stated tolerance: ±0.02 around -0.5 (A) and -0.4 (B); |corr(A, B)| below 0.02.
TEST(MaskDiffusionMasks, NeighboursAreAnticorrelatedAndTheMasksUnrelated) {
  struct Case {
    const int16_t* mask;
    double target;
  };
  for (const Case c : {Case{kMaskA, -0.5}, Case{kMaskB, -0.4}}) {
    EXPECT_NEAR(NeighbourCorrelation(c.mask, 1, 0), c.target, 0.02);
    EXPECT_NEAR(NeighbourCorrelation(c.mask, 0, 1), c.target, 0.02);
  }
  const double ma = Mean(kMaskA), mb = Mean(kMaskB);
  double cross = 0;
  for (size_t i = 0; i < kMaskCells; ++i) cross += (kMaskA[i] - ma) * (kMaskB[i] - mb);
  cross /= kMaskCells * std::sqrt(Variance(kMaskA, ma) * Variance(kMaskB, mb));
  EXPECT_LT(std::abs(cross), 0.02);
}

// The sparse positions (A below 2) must not clump: no two of them touch across or down.
TEST(MaskDiffusionMasks, SparsePositionsOfMaskAAreSpreadOut) {
  int touching = 0;
  for (size_t y = 0; y < kMaskSide; ++y) {
    for (size_t x = 0; x < kMaskSide; ++x) {
      if (kMaskA[y * kMaskSide + x] >= 2) continue;
      // Looking only right and down counts each touching pair once; diagonal contact and contact
      // across the outer edges are not counted.
      if (x + 1 < kMaskSide && kMaskA[y * kMaskSide + x + 1] < 2) ++touching;
      if (y + 1 < kMaskSide && kMaskA[(y + 1) * kMaskSide + x] < 2) ++touching;
    }
  }
  EXPECT_EQ(touching, 0);
}

}  // namespace
}  // namespace imgproc
