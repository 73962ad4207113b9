/*
 * Runs the line separations that turn a row of RGB bytes into one sample plane per ink. The
 * four-ink and white variants are held to one look-up per pixel, the grey one to a luminance
 * formula, and the holder variant to whichever of these its flags choose. Samples are written from
 * the start position on. A missing or unfit table, or a line that is too small, is reported by the
 * return code.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ColourTableFixtures.h"
#include "colour/ColourCodes.h"
#include "colour/LineSeparation.h"
#include "colour/TetrahedralLookUp.h"
#include "settings/CurveBlock.h"

namespace {

using namespace imgproc;
using colour_test::MakeLine;
using colour_test::MakeTable;

using Rgb = std::array<uint8_t, 3>;

std::vector<uint8_t> Bytes(const std::vector<Rgb>& pixels) {
  std::vector<uint8_t> bytes;
  for (const Rgb& p : pixels) bytes.insert(bytes.end(), p.begin(), p.end());
  return bytes;
}

// Runs, single pixels, white, black, and returns to a colour seen before a different one.
const std::vector<Rgb> kMixedLine = {{10, 200, 30},   {10, 200, 30}, {10, 200, 30},   {255, 255, 255},
                                     {0, 0, 0},       {0, 0, 0},     {10, 200, 30},   {11, 200, 30},
                                     {254, 254, 254}, {11, 200, 30}, {253, 253, 253}, {254, 254, 254},
                                     {254, 254, 254}, {77, 1, 250}};

TEST(ColourSeparation, EveryPixelGetsItsOwnLookUpWhateverItsNeighbours) {
  for (bool withWhite : {false, true}) {
    const auto table = MakeTable(withWhite, colour_test::ScrambledNodeValue);
    const std::vector<uint8_t> rgb = Bytes(kMixedLine);
    const size_t start = 3;
    const int planes = withWhite ? 5 : 4;
    // Three positions before the pixels and two after them, 3 + 14 + 2 = 19 in all, must stay
    // zero, which shows a write outside the range.
    PlaneLine line = MakeLine(planes, start + kMixedLine.size() + 2);
    const int result = withWhite
                           ? SeparateLineWithWhite(table.get(), rgb.data(), kMixedLine.size(), start, line)
                           : SeparateLineFourInks(table.get(), rgb.data(), kMixedLine.size(), start, line);
    ASSERT_EQ(result, 0);
    for (size_t i = 0; i < kMixedLine.size(); ++i) {
      uint16_t expected[5] = {};
      // Only (254, 254, 254) is special, and only with white: 253 and 255 go through the table,
      // and the four-ink separation looks up 254 as well.
      if (withWhite && kMixedLine[i] == Rgb{254, 254, 254}) {
        expected[4] = 4080;  // white ink only, the colour planes stay clear
      } else {
        LookUpTetrahedral(kMixedLine[i].data(), *table, expected);
      }
      for (int p = 0; p < planes; ++p) {
        EXPECT_EQ(line.Samples(p)[start + i], expected[p]) << "pixel " << i << " plane " << p;
      }
    }
    for (int p = 0; p < planes; ++p) {
      for (size_t x : {size_t{0}, size_t{2}, start + kMixedLine.size(), start + kMixedLine.size() + 1}) {
        EXPECT_EQ(line.Samples(p)[x], 0) << "outside the pixels, position " << x;
      }
    }
  }
}

TEST(ColourSeparation, CodesForMissingTablesAndLinesTooSmall) {
  const auto fourInks = MakeTable(false, colour_test::ScrambledNodeValue);
  const auto withWhite = MakeTable(true, colour_test::ScrambledNodeValue);
  const std::vector<uint8_t> rgb(3 * 8, 100);
  PlaneLine five = MakeLine(5, 8);
  PlaneLine four = MakeLine(4, 8);
  EXPECT_EQ(SeparateLineFourInks(nullptr, rgb.data(), 8, 0, four), kFourInkSeparationWithoutTable);
  // The line has five planes to match the table, so the table's kind is the one reason left for
  // refusal.
  EXPECT_EQ(SeparateLineFourInks(withWhite.get(), rgb.data(), 8, 0, five), kFourInkSeparationWithoutTable);
  EXPECT_EQ(SeparateLineWithWhite(nullptr, rgb.data(), 8, 0, five), kWhiteSeparationWithoutTable);
  EXPECT_EQ(SeparateLineWithWhite(fourInks.get(), rgb.data(), 8, 0, five), kWhiteSeparationWithoutTable);
  EXPECT_EQ(SeparateLineGrey(nullptr, rgb.data(), 8, 0, four), kWhiteSeparationWithoutTable);

  EXPECT_EQ(SeparateLineWithWhite(withWhite.get(), rgb.data(), 8, 0, four), kPlaneLineMismatch);
  EXPECT_EQ(SeparateLineFourInks(fourInks.get(), rgb.data(), 8, 1, four), kPlaneLineMismatch);
  // SIZE_MAX + 1 wraps to 0, so a plain check of start plus count against the width would pass and
  // the write would land far outside.
  EXPECT_EQ(SeparateLineFourInks(fourInks.get(), rgb.data(), 1, SIZE_MAX, four), kPlaneLineMismatch);
  // The source holds only 8 pixels, so the refusal has to come before a ninth is read.
  EXPECT_EQ(SeparateLineGrey(fourInks.get(), rgb.data(), 9, 0, four), kPlaneLineMismatch);
  // Zero pixels at position 8, the end of the line, make a valid empty call.
  EXPECT_EQ(SeparateLineFourInks(fourInks.get(), rgb.data(), 0, 8, four), 0);
}

CurveBlock Halving() {
  CurveBlock curve;
  // Half of the identity 4 · i: byte 50 has entry 100, and 100 >> 2 = 25.
  for (size_t i = 0; i < curve.size(); ++i) curve[i] = static_cast<uint16_t>(2 * i);
  return curve;
}

TEST(ColourSeparation, GreyFromTheLuminanceThroughTheTableCurves) {
  struct Case {
    const char* name;
    CurveBlock improvement;
    CurveBlock level;
    Rgb pixel;
    uint16_t k;
  };
  // An all-zero curve stands for no curve; applied as it is, it would turn bytes such as 100 into
  // 0.
  const CurveBlock none{};
  CurveBlock tooLarge{};
  tooLarge.fill(4000);  // beyond 1020: held at byte 255, K stays 0 instead of wrapping
  // K is (255 - luminance) · 16, with luminance (6G + 3R + B) / 10 rounded down. Plain: 800 / 10 =
  // 80 gives 2800. Halved: 400 / 10 = 40 gives 3440. Bypass: 2295 / 10 = 229 gives 416, where the
  // curve would have made 127 out of 255. Both curves: green goes from 52 to 26 to 13, red ends at
  // 25 and blue at 50, so 203 / 10 = 20 gives 3760.
  const std::vector<Case> cases = {
      {"plain", none, none, {100, 50, 200}, (255 - (6 * 50 + 3 * 100 + 200) / 10) << 4},
      {"white", none, none, {255, 255, 255}, 0},
      {"black", none, none, {0, 0, 0}, 4080},
      {"improvement halves", Halving(), none, {100, 50, 200}, (255 - (6 * 25 + 3 * 50 + 100) / 10) << 4},
      {"255 bypasses the curve", Halving(), none, {255, 255, 0}, (255 - (6 * 255 + 3 * 255) / 10) << 4},
      {"improvement then level",
       Halving(),
       Halving(),
       {100, 52, 200},
       (255 - (6 * 13 + 3 * 25 + 50) / 10) << 4},
      {"curve beyond 1020", tooLarge, none, {3, 3, 3}, 0},
  };
  for (const Case& c : cases) {
    auto table = MakeTable(true, colour_test::ScrambledNodeValue);
    table->improvementCurve = c.improvement;
    table->levelCurve = c.level;
    PlaneLine line = MakeLine(5, 1);
    // 999 marks samples not yet written, so a zero in planes 1 to 3 proves that they were cleared.
    for (int p = 0; p < 5; ++p) line.Samples(p)[0] = 999;
    ASSERT_EQ(SeparateLineGrey(table.get(), c.pixel.data(), 1, 0, line), 0);
    EXPECT_EQ(line.Samples(0)[0], c.k) << c.name;
    for (int p = 1; p < 4; ++p) EXPECT_EQ(line.Samples(p)[0], 0) << c.name;
    EXPECT_EQ(line.Samples(4)[0], 999) << c.name << ": white is not the grey separation's";
  }
}

TEST(ColourSeparation, HolderChoosesTheSeparationByItsFlags) {
  const Rgb pixel{90, 140, 30};
  // (840 + 270 + 30) / 10 = 114, and 141 · 16 = 2256.
  const uint16_t greyK = (255 - (6 * 140 + 3 * 90 + 30) / 10) << 4;
  for (bool white : {false, true}) {
    for (bool monochrome : {false, true}) {
      ColourTableHolder holder;
      holder.table = MakeTable(white, colour_test::ScrambledNodeValue);
      holder.whiteInk = white;
      holder.monochrome = monochrome;
      PlaneLine line = MakeLine(white ? 5 : 4, 1);
      ASSERT_EQ(SeparateLineWithHolder(holder, pixel.data(), 1, 0, line), 0);
      uint16_t fromTable[5];
      LookUpTetrahedral(pixel.data(), *holder.table, fromTable);
      const std::string name =
          std::string(white ? "white" : "four inks") + (monochrome ? ", monochrome" : "");
      EXPECT_EQ(line.Samples(0)[0], monochrome ? greyK : fromTable[0]) << name;
      EXPECT_EQ(line.Samples(2)[0], monochrome ? 0 : fromTable[2]) << name;
      if (white) {
        // The grey separation leaves plane 4 untouched, so in monochrome the holder has to see
        // that it is filled from the table.
        EXPECT_EQ(line.Samples(4)[0], fromTable[4]) << name << ": W always comes from the table";
      }
    }
  }
  // A holder as constructed has no table and is treated as four inks.
  ColourTableHolder empty;
  PlaneLine line = MakeLine(4, 1);
  EXPECT_EQ(SeparateLineWithHolder(empty, pixel.data(), 1, 0, line), kFourInkSeparationWithoutTable);
}

}  // namespace
