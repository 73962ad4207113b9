/*
 * Tests the tetrahedral look-up in two stages. The weight table is checked on its own first, by
 * its sums, its bounds and a few entries worked out by hand. The look-up is then compared with a
 * plain eight-corner sum over those weights, with a linear function that interpolation must
 * reproduce, and with nodes hit exactly. The eight-corner sum takes the weights as given, so a
 * wrong weight shows in the first stage.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "ColourTableFixtures.h"
#include "colour/TetrahedralLookUp.h"
#include "colour/TetrahedralWeights.h"

namespace {

using namespace imgproc;
using colour_test::MakeTable;

// Bytes that cover every cell with its edges, including the irregular last cell 240..255.
std::vector<int> SweepBytes() {
  std::vector<int> bytes;
  // Byte 15 comes from both loops, which only repeats look-ups. The 48 + 12 = 60 entries give 60³
  // = 216000 colours per sweep.
  for (int v = 0; v < 240; v += 5) bytes.push_back(v);
  for (int v : {15, 16, 17, 127, 128, 239, 240, 241, 247, 253, 254, 255}) bytes.push_back(v);
  return bytes;
}

TEST(ColourWeightTable, EveryDivisorIsTheSumOfItsWeightsAndEachWeightIsNearItsExactValue) {
  const auto& table = TetrahedralWeightTable();
  // Fractions run to 16, not 15: byte 255 has 255 >> 4 = 15 but lies on node 16, so the whole
  // weight must be able to go to the +1 side.
  for (size_t fr = 0; fr < 17; ++fr) {
    for (size_t fg = 0; fg < 17; ++fg) {
      for (size_t fb = 0; fb < 17; ++fb) {
        const TetrahedralWeights& entry = table[WeightEntryIndex(fr, fg, fb)];
        uint32_t sum = 0;
        int nonzero = 0;
        for (uint16_t w : entry.weights) {
          sum += w;
          nonzero += w != 0;
        }
        ASSERT_EQ(entry.divisor, sum) << fr << "," << fg << "," << fb;
        // Whole weights cannot reach the exact sum 43690⅔; they fall short by ⅔ or 1⅔. The divisor
        // therefore differs between entries, and a look-up has to divide by its own entry's.
        ASSERT_GE(entry.divisor, 43689u);
        ASSERT_LE(entry.divisor, 43690u);
        ASSERT_LE(nonzero, 4);
        // x sixteenths weigh x · 43690⅔ / 16 = x · 8192 / 3: (0,0,0) takes 16 minus the largest
        // fraction, (+1,+1,+1) the smallest.
        const double largest = static_cast<double>(std::max({fr, fg, fb}));
        const double smallest = static_cast<double>(std::min({fr, fg, fb}));
        ASSERT_LE(std::fabs(entry.weights[0] - (16 - largest) * 8192 / 3), 1.0);
        ASSERT_LE(std::fabs(entry.weights[7] - smallest * 8192 / 3), 1.0);
      }
    }
  }
}

TEST(ColourWeightTable, KnownEntries) {
  const auto& table = TetrahedralWeightTable();
  // Fractions (7, 5, 3): the corners (0,0,0), (+1,0,0), (+1,+1,0), (+1,+1,+1).
  const TetrahedralWeights& example = table[WeightEntryIndex(7, 5, 3)];
  // In the corner index red is bit 4, blue bit 2 and green bit 1. Corners 0, 4, 5 and 7 get 16 - 7
  // = 9, 7 - 5 = 2, 5 - 3 = 2 and 3 sixteenths: 9 · 8192 / 3 = 24576, 2 · 8192 / 3 = 5461⅓ held as
  // 5461, and 3 · 8192 / 3 = 8192.
  const std::array<uint16_t, 8> expected{24576, 0, 0, 0, 5461, 5461, 0, 8192};
  EXPECT_EQ(example.weights, expected);
  // Fractions 16 put everything on (+1,+1,+1), fractions 0 on (0,0,0).
  EXPECT_EQ(table[WeightEntryIndex(16, 16, 16)].weights[7], table[WeightEntryIndex(16, 16, 16)].divisor);
  EXPECT_EQ(table[WeightEntryIndex(0, 0, 0)].weights[0], table[WeightEntryIndex(0, 0, 0)].divisor);
  // Equal fractions give one result whichever axis is taken first: (0, 9, 9) weights only
  // (0,0,0), (0,+1,+1) and (+1,+1,+1).
  const TetrahedralWeights& tie = table[WeightEntryIndex(0, 9, 9)];
  EXPECT_EQ(
      tie.weights[1] + tie.weights[2] + tie.weights[4] + tie.weights[5] + tie.weights[6] + tie.weights[7], 0);
  EXPECT_EQ(tie.weights[0] + tie.weights[3], tie.divisor);
}

TEST(ColourLookUp, MatchesTheEightCornerSumOfTheWeightTable) {
  const auto table = MakeTable(true, colour_test::ScrambledNodeValue);
  const auto& weights = TetrahedralWeightTable();
  for (int r : SweepBytes()) {
    for (int g : SweepBytes()) {
      for (int b : SweepBytes()) {
        const uint8_t rgb[3] = {static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b)};
        uint16_t out[5];
        LookUpTetrahedral(rgb, *table, out);
        const TetrahedralWeights& entry =
            weights[WeightEntryIndex(ByteFraction(r), ByteFraction(g), ByteFraction(b))];
        for (size_t c = 0; c < 5; ++c) {
          uint64_t sum = 0;
          for (size_t corner = 0; corner < 8; ++corner) {
            if (entry.weights[corner] == 0) continue;
            // Corner 5 is binary 101: red and green step to the next node, blue stays. The highest
            // index is 15 + 1 = 16, the last node.
            const size_t i = (r >> 4) + ((corner >> 2) & 1), j = (g >> 4) + (corner & 1),
                         k = (b >> 4) + ((corner >> 1) & 1);
            sum += uint64_t{entry.weights[corner]} * table->Node(i, j, k)[c];
          }
          // Whole-number division makes this an exact check that the look-up rounds down.
          ASSERT_EQ(out[c], sum / entry.divisor) << r << "," << g << "," << b << " value " << c;
        }
      }
    }
  }
}

// A linear function comes out the same in whichever tetrahedron a colour falls, so only rounding
// can separate the two values.
TEST(ColourLookUp, LinearTableInterpolatesWithinOneUnit) {
  for (bool withWhite : {false, true}) {
    const auto table = MakeTable(withWhite, colour_test::LinearNodeValue);
    for (int r : SweepBytes()) {
      for (int g : SweepBytes()) {
        for (int b : SweepBytes()) {
          const uint8_t rgb[3] = {static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b)};
          uint16_t out[5];
          LookUpTetrahedral(rgb, *table, out);
          for (size_t c = 0; c < table->data.valuesPerNode; ++c) {
            ASSERT_NEAR(out[c], colour_test::LinearValueAtBytes(r, g, b, c), 1.0)
                << r << "," << g << "," << b << " value " << c;
          }
        }
      }
    }
  }
}

TEST(ColourLookUp, BytesOnNodesReturnTheNodeExactly) {
  const auto table = MakeTable(true, colour_test::ScrambledNodeValue);
  struct Case {
    uint8_t r, g, b;
    size_t i, j, k;
  };
  // Bytes (240, 0, 255) have fractions (0, 0, 16), so corner 2 takes the whole weight and the node
  // is (15, 0, 15 + 1).
  for (const Case& c : {Case{255, 255, 255, 16, 16, 16}, Case{0, 0, 0, 0, 0, 0}, Case{16, 32, 48, 1, 2, 3},
                        Case{240, 0, 255, 15, 0, 16}}) {
    const uint8_t rgb[3] = {c.r, c.g, c.b};
    uint16_t out[5];
    LookUpTetrahedral(rgb, *table, out);
    for (size_t v = 0; v < 5; ++v)
      EXPECT_EQ(out[v], table->Node(c.i, c.j, c.k)[v]) << int{c.r} << " value " << v;
  }
}

}  // namespace
