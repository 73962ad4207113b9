// The ink estimate of record 0x53: weighted page totals, millilitres in single
// precision, the two figures and the entry layout with and without alternate channels.
#include <gtest/gtest.h>

#include "Bytes.h"
#include "jobstream/InkEstimate.h"

namespace imgproc {
namespace {

// A page without dots skips the fixed additions used further down; with them the figures would be
// 20 and 6 instead of 0.
TEST(InkEstimate, EmptyPageGivesZeroFigures) {
  InkEstimate e = EstimateInk({GroupDots{}}, 0, false);
  EXPECT_EQ(e.whiteFigure, 0);
  EXPECT_EQ(e.colourFigure, 0);
}

// Each count is multiplied by the group weight, and on the white planes 4 and up also by the pass
// factor, then truncated before the groups are added. Adding first would give 7.5 + 4.5 = 12 for
// plane 4 instead of 11.
TEST(InkEstimate, WeightsAndPassFactorsAreTruncatedPerProduct) {
  GroupDots colour;
  colour.weight = 2;
  colour.passIndex = 2;  // factor 1.25 for the white planes only
  colour.planes[0] = {1000, 10, 1};
  colour.planes[4] = {3, 0, 0};
  colour.planes[5] = {1, 1, 1};
  GroupDots white;
  white.weight = 1;
  white.passIndex = 4;  // 1.5
  white.planes[4] = {3, 0, 0};
  InkEstimate e = EstimateInk({colour, white}, 0, false);
  // Plane 0 is doubled by the weight only; the factor 1.25 would have made it 2500.
  EXPECT_EQ(e.totals[0], (DotCounts{2000, 20, 2}));
  EXPECT_EQ(e.totals[4], (DotCounts{7 + 4, 0, 0}));  // 3 x 2 x 1.25 = 7.5 -> 7; 3 x 1 x 1.5 = 4.5 -> 4
  EXPECT_EQ(e.totals[5], (DotCounts{2, 2, 2}));      // 1 x 2 x 1.25 = 2.5 -> 2
  EXPECT_EQ(e.totals[6], (DotCounts{0, 0, 0}));
}

TEST(InkEstimate, FiguresAt600Dpi) {
  GroupDots g;
  g.planes[0] = {1000, 0, 0};    // 0.038 ml
  g.planes[4] = {100000, 0, 0};  // 3.8 ml
  InkEstimate e = EstimateInk({g}, 0, false);
  // Computed in float like the estimate itself, because double could truncate to another integer
  // near a boundary.
  float white = 100000 * 3.8e-5f * 4.0f;  // 15.2
  float colour = 1000 * 3.8e-5f;
  EXPECT_EQ(e.whiteFigure, static_cast<int32_t>((white + 200.0f + 5.0f) / 10.0f));   // 22
  EXPECT_EQ(e.colourFigure, static_cast<int32_t>((colour + 60.0f + 5.0f) / 10.0f));  // 6
  // The plain numbers guard against a mistake shared with the formulas above: 15.2 + 205 = 220.2
  // gives 22, and 0.038 + 65 gives 6.
  EXPECT_EQ(e.whiteFigure, 22);
  EXPECT_EQ(e.colourFigure, 6);
}

TEST(InkEstimate, At1200DpiWhiteAndColourHaveTheirOwnVolumesAndEcoScaleDividesWhite) {
  GroupDots g;
  g.planes[1] = {0, 0, 1000000};  // 3.2 ml at 1200 dpi
  g.planes[5] = {0, 500000, 0};   // 5 ml at 1200 dpi
  InkEstimate plain = EstimateInk({g}, 3, false);
  InkEstimate eco = EstimateInk({g}, 3, true);
  // 3.2 + 65 = 68.2, divided by 10 and truncated, gives 6.
  EXPECT_EQ(plain.colourFigure, static_cast<int32_t>((1000000 * 3.2e-6f + 65.0f) / 10.0f));
  EXPECT_EQ(plain.whiteFigure, static_cast<int32_t>((500000 * 1e-5f * 4.0f + 205.0f) / 10.0f));
  EXPECT_EQ(eco.whiteFigure, static_cast<int32_t>((500000 * 1e-5f / 0.95f * 4.0f + 205.0f) / 10.0f));
  // Eco scale touches the white volume only, so the colour figure must not move.
  EXPECT_EQ(eco.colourFigure, plain.colourFigure);
}

TEST(InkEstimate, EntriesWithoutAlternateChannels) {
  InkEstimate e;
  // The hundreds digit names the plane and the last digit the count, so a misplaced value can be
  // traced from the payload.
  for (int p = 0; p < 6; ++p)
    e.totals[p] = {uint32_t(p * 100 + 1), uint32_t(p * 100 + 2), uint32_t(p * 100 + 3)};
  e.whiteFigure = 0x01020304;
  e.colourFigure = 5;
  auto payload = InkRecordPayload(e, false);
  auto entry = [&](int i) {
    // An entry is 16 bytes: its index, three zero bytes, then three big-endian 32-bit counts.
    return std::vector<uint8_t>(payload.begin() + 16 * i, payload.begin() + 16 * i + 16);
  };
  // Entries 0-3: planes 4 + 5 (401+501, 402+502, 403+503).
  for (int i = 0; i < 4; ++i) {
    // 401 + 501 = 902 is 0x386; the four entries differ only in their index.
    EXPECT_EQ(
        test::ToHex(entry(i)),
        test::ToHex(test::Concat({{uint8_t(i), 0, 0, 0}, test::Hex("00 00 03 86 00 00 03 88 00 00 03 8A")})));
  }
  EXPECT_EQ(test::ToHex(entry(4)), "04 00 00 00 00 00 00 01 00 00 00 02 00 00 00 03");  // plane 0
  EXPECT_EQ(test::ToHex(entry(5)), "05 00 00 00 00 00 01 2D 00 00 01 2E 00 00 01 2F");  // plane 3
  EXPECT_EQ(test::ToHex(entry(6)), "06 00 00 00 00 00 00 C9 00 00 00 CA 00 00 00 CB");  // plane 2
  EXPECT_EQ(test::ToHex(entry(7)), "07 00 00 00 00 00 00 65 00 00 00 66 00 00 00 67");  // plane 1
  // Eight entries of 16 bytes end at 128, where the white figure and then the colour figure
  // follow, also big-endian.
  EXPECT_EQ(test::ToHex(std::vector<uint8_t>(payload.begin() + 128, payload.end())),
            "01 02 03 04 00 00 00 05");
}

// With alternate channels the inks move to entries 0 to 3, in the same plane order 0, 3, 2, 1 that
// entries 4 to 7 have otherwise. The totals 5 and 6 of the white planes appear in none of the
// counts read here.
TEST(InkEstimate, EntriesWithAlternateChannels) {
  InkEstimate e;
  for (int p = 0; p < 6; ++p) e.totals[p] = {uint32_t(p + 1), 0, 0};
  auto payload = InkRecordPayload(e, true);
  auto large = [&](int i) { return test::LoadBe32(payload.data() + 16 * i + 4); };
  EXPECT_EQ(large(0), 1u);  // plane 0
  EXPECT_EQ(large(1), 4u);  // plane 3
  EXPECT_EQ(large(2), 3u);  // plane 2
  EXPECT_EQ(large(3), 2u);  // plane 1
  for (int i = 4; i < 8; ++i) {
    EXPECT_EQ(large(i), 0u);
    // Entries without ink still carry their index, so the payload keeps its layout.
    EXPECT_EQ(payload[static_cast<size_t>(16 * i)], i);
  }
}

}  // namespace
}  // namespace imgproc
