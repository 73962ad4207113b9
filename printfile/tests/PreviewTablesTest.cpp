// The generated colour tables: the entries they must hold, their shape, and the colour cube's
// fixed colours and channel-sum rule.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

#include "PreviewTables.h"

namespace printfile {
namespace {

// Checks the finished tables, not how they were generated: chosen entries are compared with
// literal numbers, and loops over neighbouring entries check the shape in between. Each row of the
// curve table refers to a curve instead of copying it, so one loop serves every row and its trace
// names the curve that failed. The cube tests read colours through CubeColour, and the ordering
// test first reduces each colour to its channel sum.
struct CurveCase {
  const char* name;
  const std::array<uint8_t, 65>& curve;
  int at8, at16, at32, at48;
};

// Amounts 0, 8, 16, 32, 48, 64; every curve starts at 0 and ends at 255.
const CurveCase kCurves[] = {
    {"A1", kCurveA1, 49, 102, 182, 222},  {"A2", kCurveA2, 66, 120, 193, 231},
    {"W1", kCurveW1, 100, 149, 200, 232}, {"KB", kCurveKB, 18, 36, 76, 132},
    {"B1", kCurveB1, 87, 147, 211, 239},  {"B2", kCurveB2, 140, 191, 226, 243},
    {"B3", kCurveB3, 95, 182, 226, 244},  {"W2", kCurveW2, 155, 204, 234, 246},
    {"CA1", kCurveCA1, 71, 131, 200, 235}, {"CA2", kCurveCA2, 76, 134, 203, 235},
    {"CA3", kCurveCA3, 75, 127, 199, 235}, {"CB1", kCurveCB1, 84, 142, 210, 239},
    {"CB2", kCurveCB2, 75, 127, 199, 235}, {"KCB", kCurveKCB, 54, 104, 180, 227},
};

TEST(PreviewTables, CurvesHoldTheirEntriesAndRise) {
  for (const CurveCase& c : kCurves) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.curve[0], 0);
    EXPECT_EQ(c.curve[8], c.at8);
    EXPECT_EQ(c.curve[16], c.at16);
    EXPECT_EQ(c.curve[32], c.at32);
    EXPECT_EQ(c.curve[48], c.at48);
    EXPECT_EQ(c.curve[64], 255);
    for (size_t i = 0; i < 64; ++i) EXPECT_LE(c.curve[i], c.curve[i + 1]) << i;
  }
  // Full K shifts every amount by KA[64] / 4 = 63: the darkest cube level needs 252 there.
  EXPECT_GE(kCurveA1[63], 252);
  EXPECT_GE(kCurveA2[63], 252);
  EXPECT_EQ(CurveKA(16), 64);
  EXPECT_EQ(CurveKA(64), 255);
  // Amount 65 lies one past the last entry of a 65-entry curve. The result must equal the one at
  // 64 and not come from beyond the array.
  EXPECT_EQ(CurveAt(kCurveW1, 65), 255);
}

TEST(PreviewTables, TableEStaysNearTheIdentity) {
  const std::pair<int, int> listed[] = {{0, 0}, {16, 13}, {64, 59}, {128, 123}, {200, 197}, {254, 253}, {255, 255}};
  for (const auto& [index, value] : listed) EXPECT_EQ(kTableE[static_cast<size_t>(index)], value) << index;
  for (size_t i = 0; i < 255; ++i) {
    EXPECT_LE(kTableE[i], kTableE[i + 1]) << i;
    // Both sides are int before the subtraction: in size_t, entry 16 with value 13 would give a
    // huge wrapped number instead of -3.
    EXPECT_LE(std::abs(int{kTableE[i]} - static_cast<int>(i)), 6) << i;
  }
}

int CubeSum(int c, int m, int y) {
  const uint8_t* v = CubeColour(c, m, y);
  return v[0] + v[1] + v[2];
}

TEST(PreviewTables, CubeMeetsItsFixedColours) {
  const struct {
    int c, m, y;
    uint8_t r, g, b;
  } fixed[] = {{0, 0, 0, 255, 255, 255},  {32, 0, 0, 75, 210, 255}, {0, 32, 0, 250, 15, 255},
               {0, 0, 32, 255, 255, 42},  {32, 32, 32, 0, 0, 0},    {16, 0, 0, 91, 202, 255}};
  for (const auto& f : fixed) {
    const uint8_t* v = CubeColour(f.c, f.m, f.y);
    EXPECT_EQ(v[0], f.r) << f.c << "," << f.m << "," << f.y;
    EXPECT_EQ(v[1], f.g) << f.c << "," << f.m << "," << f.y;
    EXPECT_EQ(v[2], f.b) << f.c << "," << f.m << "," << f.y;
  }
  // Byte offset of a level triple.
  EXPECT_EQ(CubeColour(1, 2, 3) - kColourCube.data(), ((1 * 33 + 2) * 33 + 3) * 3);
  // 33 levels on three axes, three bytes a colour: 33 x 33 x 33 x 3.
  EXPECT_EQ(kColourCube.size(), 107811u);
}

TEST(PreviewTables, CubeSumNeverGrowsWithInk) {
  // Counted over the whole cube, so a break in the order gives one failure instead of thousands.
  // Comparing each cell with the neighbour one level lower on each axis covers, by chaining, any
  // two triples where one has no less of each ink.
  int violations = 0;
  for (int c = 0; c < kCubeLevels; ++c) {
    for (int m = 0; m < kCubeLevels; ++m) {
      for (int y = 0; y < kCubeLevels; ++y) {
        const int sum = CubeSum(c, m, y);
        if (c > 0 && sum > CubeSum(c - 1, m, y)) ++violations;
        if (m > 0 && sum > CubeSum(c, m - 1, y)) ++violations;
        if (y > 0 && sum > CubeSum(c, m, y - 1)) ++violations;
        // Only no ink at all is white.
        if (c + m + y > 0) {
          EXPECT_LT(sum, 765) << c << "," << m << "," << y;
        }
      }
    }
  }
  EXPECT_EQ(violations, 0);
}

}  // namespace
}  // namespace printfile
