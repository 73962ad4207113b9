// White generation by transparent colour and colour mode, the re-zeroing of colour mode 2 and the
// white ramp around the transparent colour.
#include <gtest/gtest.h>

#include <cmath>

#include "white/TransparencyShape.h"
#include "white/WhiteCodes.h"
#include "white/WhiteGenerator.h"

namespace {

using namespace imgproc;

// Pixels: pure white, a light grey, the transparent colour, and one at d² = 99 just inside c² = 100.
constexpr uint8_t kLine[] = {255, 255, 255, 250, 250, 250, 100, 150, 200, 109, 153, 203};
// The colour is packed with red in the low byte: 100, 150, 200 is the third pixel of kLine, so
// that pixel is matched at distance 0.
constexpr uint32_t kTransparent = 100 | (150 << 8) | (200 << 16);
constexpr int32_t kTolerance = 10;
// The generator covers samples 1 to 4 of a line of 6. Samples 0 and 5 stay outside as guards that
// show a write before or after its range.
constexpr size_t kStart = 1, kCount = 4, kWidth = 6;

// Planes 0 to 3 stand for the colours and plane 4 for white. All start at 1000, so a result other
// than 1000 shows what the call under test changed.
PlaneLine SeparatedLine() {
  PlaneLine line;
  line.planeCount = 5;
  line.width = kWidth;
  line.samplePlanes.assign(5, std::vector<uint16_t>(kWidth, 1000));
  return line;
}

// The offset of 7 makes use of the curve visible in the white plane: 1000 becomes 1007 and 4080
// becomes 4087. Only the curve for transparent white is filled.
InkCurveTable CurvesWithOffset() {
  InkCurveTable table;
  for (size_t v = 0; v < kExpandedCurveEntries; ++v) table.curves[kCurveWhiteTransparent][v] = static_cast<uint16_t>(v + 7);
  return table;
}

// The code starts at 1, so the check for 0 also proves that the factory wrote it.
std::unique_ptr<WhiteGenerator> Generator(bool transparent, int32_t colourMode, bool copy = false) {
  int code = 1;
  auto g = CreateWhiteGenerator({transparent, kTransparent, kTolerance, kStart, kCount, copy, colourMode}, code);
  EXPECT_EQ(code, 0);
  return g;
}

// Cuts out the samples the generator covers, so that results line up with the four pixels of
// kLine.
std::vector<uint16_t> Within(const std::vector<uint16_t>& plane) {
  return {plane.begin() + kStart, plane.begin() + kStart + kCount};
}

// Pure white ends at 0 in each case but transparent mode 0, where the curve's entry for 0 leaves
// 7. Modes 0 and 3 without a transparent colour replace the separated white by 4080, while modes 1
// and 2 keep the 1000 they were given.
TEST(WhiteGeneration, ByTransparentColourAndColourMode) {
  const InkCurveTable curves = CurvesWithOffset();
  struct Case {
    bool transparent;
    int32_t colourMode;
    std::vector<uint16_t> white;
    std::vector<uint16_t> colour;
  };
  const std::vector<uint16_t> untouched = {1000, 1000, 1000, 1000};
  // The third pixel is the transparent colour itself and loses all its ink. The fourth has d² = 81
  // + 9 + 9 = 99, so the index is 99 · 255 / 100 = 252, the shape gives 254 there, and 254 · 1000
  // / 255 leaves 996.
  const std::vector<uint16_t> faded = {1000, 1000, 0, 254 * 1000 / 255};
  const Case cases[] = {
      {false, 0, {0, 4080, 4080, 4080}, untouched},
      {false, 3, {0, 4080, 4080, 4080}, untouched},
      {false, 1, {0, 1000, 1000, 1000}, untouched},
      {false, 2, {0, 1000, 1000, 1000}, untouched},
      {true, 0, {7, 4087, 4087, 4087}, faded},
      {true, 1, {0, 1007, 1007, 1007}, faded},
      {true, 2, {0, 1007, 1007, 1007}, faded},
  };
  for (const Case& c : cases) {
    auto g = Generator(c.transparent, c.colourMode);
    ASSERT_EQ(SetWhiteCurves(g.get(), curves), 0);
    PlaneLine line = SeparatedLine();
    // Generating before a line is stored reports success and must leave every plane as it was.
    EXPECT_EQ(GenerateWhite(g.get(), line), 0);
    EXPECT_EQ(line.samplePlanes, SeparatedLine().samplePlanes) << "no line stored yet";
    ASSERT_EQ(StoreWhiteLine(g.get(), kLine), 0);
    EXPECT_EQ(GenerateWhite(g.get(), line), 0);
    const std::string what = std::to_string(c.transparent) + " mode " + std::to_string(c.colourMode);
    EXPECT_EQ(Within(line.samplePlanes[4]), c.white) << what;
    for (int p = 0; p < 4; ++p) EXPECT_EQ(Within(line.samplePlanes[p]), c.colour) << what;
    EXPECT_EQ(line.samplePlanes[4][0], 1000) << "outside the generator's pixels";
    EXPECT_EQ(line.samplePlanes[4][5], 1000);
  }
}

// The two passes run on a fresh line each, without GenerateWhite before them, so each result comes
// from one pass alone.
TEST(WhiteGeneration, ClearOnPureWhiteAndRampNearTheTransparentColour) {
  auto g = Generator(true, 2);
  StoreWhiteLine(g.get(), kLine);
  PlaneLine line = SeparatedLine();
  EXPECT_EQ(ClearWhiteOnPureWhite(g.get(), line), 0);
  EXPECT_EQ(Within(line.samplePlanes[4]), (std::vector<uint16_t>{0, 1000, 1000, 1000}));

  line = SeparatedLine();
  EXPECT_EQ(RampWhiteNearTransparentColour(g.get(), line), 0);
  // Outer radius e = trunc(3 · 10 + 0.5) = 30: d² = 99 → shape[99 · 255 / 900].
  const auto ramped = static_cast<uint16_t>(std::trunc(kTransparencyShape[28] * (1000 / 255.0) + 0.5));
  // The first two pixels lie farther than 30 from the transparent colour and keep 1000. The
  // transparent colour gets 0, and the fourth pixel takes the low ramp value at index 28, although
  // it sits near the edge of the inner tolerance.
  EXPECT_EQ(Within(line.samplePlanes[4]), (std::vector<uint16_t>{1000, 1000, 0, ramped}));

  auto off = Generator(false, 2);
  StoreWhiteLine(off.get(), kLine);
  line = SeparatedLine();
  // Without a transparent colour the ramp reports success and changes no plane, even with a line
  // stored.
  EXPECT_EQ(RampWhiteNearTransparentColour(off.get(), line), 0);
  EXPECT_EQ(line.samplePlanes, SeparatedLine().samplePlanes);
}

// Were the generator to read the caller's buffer at generation time, it would see only pure white
// after the fill, and the white plane would be 0 throughout instead of 4080 for the last three
// pixels.
TEST(WhiteGeneration, CopyFlagKeepsTheLineAsStored) {
  auto g = Generator(false, 0, true);
  std::vector<uint8_t> rgb(std::begin(kLine), std::end(kLine));
  StoreWhiteLine(g.get(), rgb.data());
  std::fill(rgb.begin(), rgb.end(), uint8_t{255});  // the grey conversion changes the caller's line
  PlaneLine line = SeparatedLine();
  GenerateWhite(g.get(), line);
  EXPECT_EQ(Within(line.samplePlanes[4]), (std::vector<uint16_t>{0, 4080, 4080, 4080}));
}

// Each entry point answers a null generator with a code; generation and ramp share one, the others
// have their own.
TEST(WhiteGeneration, MissingGeneratorCodes) {
  PlaneLine line = SeparatedLine();
  EXPECT_EQ(StoreWhiteLine(nullptr, kLine), kWhiteLineNoGenerator);
  EXPECT_EQ(GenerateWhite(nullptr, line), kWhiteGenerationNoGenerator);
  EXPECT_EQ(RampWhiteNearTransparentColour(nullptr, line), kWhiteGenerationNoGenerator);
  EXPECT_EQ(ClearWhiteOnPureWhite(nullptr, line), kWhiteClearNoGenerator);
  EXPECT_EQ(SetWhiteCurves(nullptr, InkCurveTable{}), kWhiteCurvesNoGenerator);
}

// The table rises without a step back from 0 to 254, not 255. Code that scales by it relies on
// both: ink at the edge of the tolerance is divided by 255 in the generator and alpha by 254 in
// the thumbnail.
TEST(WhiteGeneration, TransparencyShapeEnds) {
  EXPECT_EQ(kTransparencyShape[0], 0);
  EXPECT_EQ(kTransparencyShape[202], 252);
  EXPECT_EQ(kTransparencyShape[203], 253);
  EXPECT_EQ(kTransparencyShape[217], 253);
  EXPECT_EQ(kTransparencyShape[218], 254);
  EXPECT_EQ(kTransparencyShape[255], 254);
  for (size_t i = 0; i < 255; ++i) EXPECT_LE(kTransparencyShape[i], kTransparencyShape[i + 1]);
}

}  // namespace
