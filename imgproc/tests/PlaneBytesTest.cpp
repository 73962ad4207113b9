// Dot counts of halftoned planes against a count pixel by pixel, over lengths that end inside a
// word and planes longer than any lane of a packed counter could hold.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "raster/PlaneBytes.h"

namespace imgproc {
namespace {

DotCounts CountByPixel(const std::vector<uint8_t>& bytes, size_t n, bool twoBit) {
  DotCounts counts{};
  for (size_t i = 0; i < n; ++i) {
    if (!twoBit) {
      for (int bit = 0; bit < 8; ++bit) counts[0] += (bytes[i] >> bit) & 1u;
      continue;
    }
    for (int shift = 0; shift < 8; shift += 2) {
      const unsigned v = (bytes[i] >> shift) & 3u;
      if (v != 0) ++counts[3 - v];
    }
  }
  return counts;
}

TEST(PlaneBytes, DotCountsMatchACountByPixel) {
  std::mt19937 rng(73);
  for (size_t n : {size_t{0}, size_t{1}, size_t{7}, size_t{8}, size_t{13}, size_t{64}, size_t{16383},
                   size_t{16384}, size_t{70001}}) {
    for (int fill : {0, 1, 2}) {
      // Random bytes, all ones (every pixel a large dot) and sparse dots.
      std::vector<uint8_t> bytes(n + 1);
      for (uint8_t& b : bytes) b = fill == 0 ? static_cast<uint8_t>(rng()) : fill == 1 ? 0xFF : (rng() % 9 == 0 ? 0x40 : 0);
      EXPECT_EQ(CountOneBitDots(bytes.data(), n), CountByPixel(bytes, n, false)) << n << " fill " << fill;
      EXPECT_EQ(CountTwoBitDots(bytes.data(), n), CountByPixel(bytes, n, true)) << n << " fill " << fill;
    }
  }
}

}  // namespace
}  // namespace imgproc
