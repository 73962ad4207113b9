// The ink context made from the generated setting files, and the line ink processing with and
// without white.
#include <gtest/gtest.h>

#include <cstdlib>

#include "ink/InkCodes.h"
#include "ink/LineInkProcessing.h"
#include "settings/SettingFileCodes.h"
#include "white/WhiteCodes.h"
#include "white/WhiteFactors.h"

namespace {

using namespace imgproc;

// Shares the settings, context and line builders of the tests below. The usual path is Make, then
// StoreLineForWhite with the RGB row, then ProcessInksWithWhite with the same row and the same
// slot number. Planes are ordered K, Y, C, M, with white as plane 4.
class InkContextTest : public ::testing::Test {
 protected:
  // The final 1 overwrites a value already in the environment, so the tests read the driver files
  // of this build.
  void SetUp() override { ::setenv("DUVIDU_DRIVER_DIR", DUVIDU_BUILD_DRIVER_DIR, 1); }
  void TearDown() override { ::unsetenv("DUVIDU_DRIVER_DIR"); }

  static std::string PathOf(const std::string& name) { return std::string(DUVIDU_BUILD_DRIVER_DIR) + "/" + name; }

  // White with C, M, Y, K at half the capacity; the white curve is the neutral one without floor,
  // so a table white t becomes trunc(16t · 65280 / 65024) before the scaling.
  static InkSettings WhiteSettings() {
    InkSettings s;
    s.calibrationPath = PathOf("DuviduN_WCMYK.zkc");
    s.whiteInk = 1;
    s.colourMode = 2;
    s.whiteMaximum = 30000;
    s.whiteMinimum = 10000;
    // An amount of 50 against a capacity of 100 gives the ×0.5 that the expected white values
    // contain.
    s.whiteAmount = 50;
    s.whiteCapacity = 100;
    s.whiteFloorOff = 1;
    s.inkLimitPercent = 100;
    return s;
  }

  static std::unique_ptr<InkContext> Make(const InkSettings& settings, size_t width) {
    // Starts at 1 so that the check below proves a successful creation writes 0.
    int code = 1;
    auto context = CreateInkContext(settings, width, 0, false, code);
    // A fatal assertion cannot be used in a function that returns a value, so callers check the
    // pointer themselves before using it.
    EXPECT_EQ(code, 0);
    return context;
  }

  static PlaneLine Line(int planes, size_t width, uint16_t colour, std::vector<uint16_t> white = {}) {
    PlaneLine line;
    line.planeCount = planes;
    line.width = width;
    line.samplePlanes.assign(static_cast<size_t>(planes), std::vector<uint16_t>(width, colour));
    // Passing white values requires five planes and one value per pixel, since the vector replaces
    // plane 4 whole.
    if (!white.empty()) line.samplePlanes[4] = std::move(white);
    return line;
  }
};

TEST_F(InkContextTest, RefusesBadSettingsWithTheCodeOfTheFailingPart) {
  struct Case {
    const char* what;
    // Lambdas without captures convert to this plain pointer; PathOf is static, so they can call
    // it without an object.
    void (*change)(InkSettings&);
    int code;
  };
  const Case cases[] = {
      {"missing calibration file", [](InkSettings& s) { s.calibrationPath = "/nonexistent.zkc"; }, kCalibrationFileMissing},
      {"four-ink file with white", [](InkSettings& s) { s.calibrationPath = PathOf("DuviduC_SP.zkc"); },
       kCalibrationHeaderInvalid},
      {"white curve level", [](InkSettings& s) { s.whiteCurveLevel = 41; }, kWhiteCurveLevelInvalid},
      {"ink limit percent", [](InkSettings& s) { s.inkLimitPercent = 401; }, kInkLimitInvalid},
      {"ink limit divisor", [](InkSettings& s) { s.inkLimitDivisor = 0.5f; }, kInkLimitInvalid},
      {"white-factor level without a file", [](InkSettings& s) { s.whiteFactorOn = 1, s.whiteFactorLevel = 0; },
       kWhiteFactorFileMissing},
      {"white capacity 0", [](InkSettings& s) { s.whiteCapacity = 0; }, kWhiteCapacityInvalid},
  };
  for (const Case& c : cases) {
    // Each case starts again from settings that work and breaks one part, so the code can only
    // come from that part.
    InkSettings settings = WhiteSettings();
    c.change(settings);
    int code = 0;
    EXPECT_EQ(CreateInkContext(settings, 8, 0, false, code), nullptr) << c.what;
    EXPECT_EQ(code, c.code) << c.what;
  }
  // With no context at all, freeing reports the missing ink limit rather than succeeding quietly.
  EXPECT_EQ(FreeInkContext(nullptr), kInkLimitMissingAtFree);
}

TEST_F(InkContextTest, WithoutWhiteOnlyCurvesAndLimit) {
  InkSettings settings;
  settings.calibrationPath = PathOf("DuviduC_SP.zkc");
  settings.inkLimitPercent = 100;
  settings.whiteCapacity = 0;  // not read without white
  auto context = Make(settings, 4);
  ASSERT_TRUE(context);
  // Without white no generator is made, and storing a line succeeds without doing anything, even
  // with a null row.
  EXPECT_FALSE(context->generators[0]);
  EXPECT_EQ(StoreLineForWhite(context.get(), nullptr, 0), 0);

  // Neutral curves: 4080 → 65280 on every ink, then 100 % leaves K alone.
  PlaneLine line = Line(4, 4, 4080);
  // The limit of 100 % is 65280. K alone reaches it, so nothing is left for the colours and plane
  // 1 drops to 0.
  EXPECT_EQ(ProcessInksWithoutWhite(context.get(), nullptr, nullptr, 4, line, 0, false), 0);
  EXPECT_EQ(line.samplePlanes[0], std::vector<uint16_t>(4, 65280));
  EXPECT_EQ(line.samplePlanes[1], std::vector<uint16_t>(4, 0));
  // Direct separation skips the limit; the mask still applies.
  line = Line(4, 4, 4080);
  // A mask byte of 0 clears its pixel and 255 keeps it. Plane 2 holds 65280 elsewhere, where the
  // limit would have left 0.
  const uint8_t mask[] = {255, 0, 255, 255};
  EXPECT_EQ(ProcessInksWithoutWhite(context.get(), nullptr, mask, 4, line, 0, true), 0);
  EXPECT_EQ(line.samplePlanes[2], (std::vector<uint16_t>{65280, 0, 65280, 65280}));
  // The context is moved in, so the free call takes ownership and the pointer here is empty
  // afterwards.
  EXPECT_EQ(FreeInkContext(std::move(context)), 0);
}

// Pure white gets no white ink although its table white is 4080. Only colour mode 2 raises small
// amounts to the minimum, and an amount of 0 stays 0 instead of being raised.
TEST_F(InkContextTest, WhiteScalingByColourModeAndEcoScale) {
  // Pixels: pure white, then colours whose table white is 4080, 400 and 0.
  const uint8_t rgb[] = {255, 255, 255, 10, 20, 30, 10, 20, 30, 10, 20, 30};
  struct Case {
    int32_t colourMode;
    int32_t eco;
    std::vector<uint16_t> white;
  };
  // 4080 → 65280 → ×0.5 above the maximum; 400 → 6425 → 3212 below the minimum.
  const Case cases[] = {
      {2, 0, {0, 30000, 10000, 0}},
      {1, 0, {0, 30000, 3212, 0}},
      // Eco: ratio 0.475, maximum 28500, minimum 9500.
      {2, 1, {0, 28500, 9500, 0}},
      {1, 1, {0, 28500, 3051, 0}},
  };
  for (const Case& c : cases) {
    InkSettings settings = WhiteSettings();
    settings.colourMode = c.colourMode;
    settings.whiteEcoScale = c.eco;
    auto context = Make(settings, 4);
    ASSERT_TRUE(context);
    // With eco on, 65280 × 0.475 = 31008 is cut to 28500, and 6425 × 0.475 truncates to 3051,
    // which mode 2 raises to 9500.
    PlaneLine line = Line(5, 4, 0, {4080, 4080, 400, 0});
    ASSERT_EQ(StoreLineForWhite(context.get(), rgb, 1), 0);
    ASSERT_EQ(ProcessInksWithWhite(context.get(), rgb, nullptr, 4, line, 0, false, 1), 0);
    EXPECT_EQ(line.samplePlanes[4], c.white) << "mode " << c.colourMode << " eco " << c.eco;
  }
}

TEST_F(InkContextTest, TransparentColourRemovesAllInkOnIt) {
  InkSettings settings = WhiteSettings();
  settings.colourMode = 0;
  settings.transparentColourOn = 1;
  // Red sits in the lowest byte, then green, then blue. The second pixel differs by 190 in red,
  // far beyond the tolerance of 8, and so keeps its ink.
  settings.transparentColour = 10 | (20 << 8) | (30 << 16);
  settings.transparentTolerance = 8;
  // At 400 % the limit cannot change a pixel, so a zero in the result comes from the transparent
  // colour alone.
  settings.inkLimitPercent = 400;
  auto context = Make(settings, 2);
  ASSERT_TRUE(context);
  const uint8_t rgb[] = {10, 20, 30, 200, 20, 30};
  // The table white is 0 for both pixels, yet the second ends at 30000: in colour mode 0 the white
  // does not follow the table.
  PlaneLine line = Line(5, 2, 2000, {0, 0});
  ASSERT_EQ(StoreLineForWhite(context.get(), rgb, 2), 0);
  ASSERT_EQ(ProcessInksWithWhite(context.get(), rgb, nullptr, 2, line, 0, false, 2), 0);
  for (int p = 0; p < 5; ++p) EXPECT_EQ(line.samplePlanes[p][0], 0) << p;
  EXPECT_EQ(line.samplePlanes[0][1], 2000 * 16);  // neutral K curve
  EXPECT_EQ(line.samplePlanes[4][1], 30000);      // full white, then the maximum
}

TEST_F(InkContextTest, WhiteFactorsFromTheChosenFile) {
  InkSettings settings = WhiteSettings();
  settings.whiteFactorOn = 1;
  settings.whiteFactorLevel = 9;  // 132 % for greys
  // The maximum is raised and the amount set to the full capacity so that neither hides the
  // factor; the usual 30000 would cut the result.
  settings.whiteMaximum = 65280;
  settings.whiteAmount = 100;
  auto context = Make(settings, 1);
  ASSERT_TRUE(context);
  ASSERT_TRUE(context->whiteFactors);
  const uint8_t rgb[] = {128, 128, 128};
  PlaneLine line = Line(5, 1, 0, {2000});
  StoreLineForWhite(context.get(), rgb, 0);
  ASSERT_EQ(ProcessInksWithWhite(context.get(), rgb, nullptr, 1, line, 0, false, 0), 0);
  EXPECT_EQ(ComputeWhiteFactor(context->whiteFactors->table, 128, 128, 128), 132);
  // Each division truncates in turn: 32000 × 65280 / 65024 gives 32125, and 132 % of that gives
  // 42405. The first product, 2088960000, still fits a 32-bit int.
  EXPECT_EQ(line.samplePlanes[4][0], 32000 * 65280 / 65024 * 132 / 100);
}

TEST_F(InkContextTest, RawInkLines) {
  for (int32_t curves : {0, 1}) {
    InkSettings settings;
    settings.calibrationPath = PathOf("DuviduC_SP.zkc");
    settings.rawInputCurvesOn = curves;
    auto context = Make(settings, 3);
    ASSERT_TRUE(context);
    // The 77 shows which samples get rewritten: pixel 0 lies before the start position 1 and must
    // come out as 0.
    PlaneLine line = Line(4, 3, 77);
    line.blank = true;
    // Bytes are inverted, 0 being full ink: 55 for M gives (255 − 55) × 256 in plane 3, and 255
    // gives none.
    const uint8_t raw[] = {0, 55, 155, 255, 255, 255, 255, 255};  // C, M, Y, K of pixels 1 and 2
    ASSERT_EQ(LoadRawInkLine(context.get(), raw, 2, line, 1), 0);
    EXPECT_FALSE(line.blank);
    // Neutral curves map (255 − b) << 4 to (255 − b) × 256 as well.
    EXPECT_EQ(line.samplePlanes[2], (std::vector<uint16_t>{0, 255 * 256, 0}));
    EXPECT_EQ(line.samplePlanes[3], (std::vector<uint16_t>{0, 200 * 256, 0}));
    EXPECT_EQ(line.samplePlanes[1], (std::vector<uint16_t>{0, 100 * 256, 0}));
    EXPECT_EQ(line.samplePlanes[0], (std::vector<uint16_t>{0, 0, 0}));
    // A null row sets the blank flag and leaves the earlier samples in place, so readers must
    // check the flag before using them.
    ASSERT_EQ(LoadRawInkLine(context.get(), nullptr, 2, line, 1), 0);
    EXPECT_TRUE(line.blank);
    EXPECT_EQ(line.samplePlanes[1][1], 100 * 256) << "a line without data is only marked";
  }
}

TEST_F(InkContextTest, MissingContextAndGeneratorCodes) {
  PlaneLine line = Line(5, 1, 0);
  // The row is null here as well, so these calls also show that the missing context is reported
  // first.
  EXPECT_EQ(ProcessInksWithWhite(nullptr, nullptr, nullptr, 1, line, 0, false, 0), kInkProcessingNoContext);
  EXPECT_EQ(ProcessInksWithoutWhite(nullptr, nullptr, nullptr, 1, line, 0, false), kInkProcessingNoContext);
  EXPECT_EQ(LoadRawInkLine(nullptr, nullptr, 1, line, 0), kRawInkNoContext);
  EXPECT_EQ(StoreLineForWhite(nullptr, nullptr, 0), kStoreLineNoContext);
  auto context = Make(WhiteSettings(), 1);
  const uint8_t rgb[] = {1, 2, 3};
  // A slot past the last separation slot has no generator.
  constexpr size_t kNoSlot = kSeparationThreads;
  // The same missing generator gives a different code in each of the two calls, which tells the
  // caller the stage that failed.
  EXPECT_EQ(StoreLineForWhite(context.get(), rgb, kNoSlot), kWhiteLineNoGenerator);
  EXPECT_EQ(ProcessInksWithWhite(context.get(), rgb, nullptr, 1, line, 0, false, kNoSlot), kWhiteGenerationNoGenerator);
}

}  // namespace
