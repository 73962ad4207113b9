/*
 * Pins two constant tables without listing them in full: a few leading values catch a shifted or
 * reordered table, while extremes, sums and counts catch a changed distribution further in. The
 * last test looks at the order of the noise values, which counts alone cannot see. Nothing is
 * screened here and no state is shared, so the tests can run in any order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>

#include "halftone/HalftoneNoiseTables.h"

namespace imgproc {
namespace {

TEST(HalftoneNoiseTables, StartResidualsHoldTheirLeadingValuesRangeAndMean) {
  const std::array<int16_t, 16> leading = {1, 4, -3, -10, -15, -36, -15, -26,
                                           3, 0, 3,  -12, -25, -25, -25, -13};
  EXPECT_TRUE(std::equal(leading.begin(), leading.end(), kStartResiduals));

  // A sum of -3200 at a mean of -12.5 implies 256 entries.
  const auto* end = kStartResiduals + kStartResidualCount;
  EXPECT_EQ(*std::min_element(kStartResiduals, end), -45);
  EXPECT_EQ(*std::max_element(kStartResiduals, end), 6);
  // Mean -12.5 exactly.
  EXPECT_EQ(std::accumulate(kStartResiduals, end, 0), -3200);
}

TEST(HalftoneNoiseTables, NoiseThresholdsHoldTheirLeadingValuesAndEvenSpread) {
  const std::array<uint8_t, 32> leading = {2, 2, 2, 2,   2, 2, 2,   221, 2, 2,   2, 2, 111, 2, 160, 171,
                                           2, 2, 2, 108, 2, 2, 201, 2,   2, 175, 2, 2, 164, 2, 2,   2};
  EXPECT_TRUE(std::equal(leading.begin(), leading.end(), kNoiseThresholds));

  std::array<int, 256> counts{};
  for (size_t i = 0; i < kNoiseThresholdCount; ++i) ++counts[kNoiseThresholds[i]];
  EXPECT_EQ(counts[2], 2869);
  int spread = 0;
  for (int v = 94; v <= 222; ++v) {
    // 1227 entries over 129 values: each occurs nine or ten times.
    EXPECT_GE(counts[v], 9) << v;
    EXPECT_LE(counts[v], 10) << v;
    spread += counts[v];
  }
  // 129 × 9 = 1161, so a sum of 1227 means that 66 of the values occur ten times.
  EXPECT_EQ(spread, 1227);
}

TEST(HalftoneNoiseTables, NoiseThresholdsAboveTwoFollowNoVisibleOrder) {
  // Rises and falls between neighbouring spread values come about equally often, and the values
  // are not bunched in one part of the table.
  int rises = 0, falls = 0, previous = -1;
  int firstHalf = 0, secondHalf = 0;
  for (size_t i = 0; i < kNoiseThresholdCount; ++i) {
    const int v = kNoiseThresholds[i];
    // Skipping a 2 leaves previous alone, so neighbours here are consecutive spread values however
    // many 2s lie between them.
    if (v == 2) continue;
    (i < kNoiseThresholdCount / 2 ? firstHalf : secondHalf) += 1;
    // Equal neighbours count as neither, and the starting -1 keeps the first value from counting.
    if (previous >= 0 && v != previous) ++(v > previous ? rises : falls);
    previous = v;
  }
  EXPECT_NEAR(rises, falls, 120);
  EXPECT_NEAR(firstHalf, secondHalf, 120);
}

}  // namespace
}  // namespace imgproc
