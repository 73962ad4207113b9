// The Vok8e record's check, normalisation and figures: where its rules part from the Vok8's (six
// platens, DTF at 1200 x 1200 and HQ only, DTF highlights, the minimum whiteness, the ink volume
// of DTF white), the white enhance and its border, and the finishing fluid's passes and time.
#include <gtest/gtest.h>

#include <string>

#include "Vok8eOptionTestSupport.h"
#include "platform/TestConfigDirectory.h"
#include "vok8family/OptionRules.h"

namespace vok8e_test {
namespace {

using namespace vok8family;

struct CheckCase {
  const char* name;
  Change change;
  int32_t code;
  uint32_t setupMode = 0;
};

void Dtf(Vok8ePrintOption& r) { r.byPrintMethod = kMethodDtfCutSheet; }
void WhiteAsDtf(Vok8ePrintOption& r) { r.uiReserved1 = kWhiteAsDtfBit; }

const CheckCase kCheckCases[] = {
    {"Default", {}, 0},
    {"PlatenSix", [](auto& r) { r.byPlatenSize = 6; }, 0},
    {"PlatenSeven", [](auto& r) { r.byPlatenSize = 7; }, kPlaten},
    {"DtfResolution1", [](auto& r) { Dtf(r), r.byResolution = 1; }, 0},
    {"DtfResolution4", [](auto& r) { Dtf(r), r.byResolution = 4; }, 0},
    {"DtfResolution5", [](auto& r) { Dtf(r), r.byResolution = 5; }, kResolution},
    {"DtfResolution2", [](auto& r) { Dtf(r), r.byResolution = 2; }, kResolution},
    {"DtgWhiteResolution5", [](auto& r) { r.byResolution = 5; }, kResolution},
    // DTF-like highlights: 13 at 1200 x 1200 and HQ, 11 at 1200 x 900, 7 at 1200 x 600.
    {"DtfHighlight13", [](auto& r) { Dtf(r), r.byHighlight = 13; }, 0},
    {"DtfHighlight14", [](auto& r) { Dtf(r), r.byHighlight = 14; }, kHighlight},
    {"DtfHqHighlight13", [](auto& r) { Dtf(r), r.byResolution = 4, r.byHighlight = 13; }, 0},
    {"WhiteAsDtf900Highlight11", [](auto& r) { WhiteAsDtf(r), r.byResolution = 2, r.byHighlight = 11; }, 0},
    {"WhiteAsDtf900Highlight12", [](auto& r) { WhiteAsDtf(r), r.byResolution = 2, r.byHighlight = 12; }, kHighlight},
    {"WhiteAsDtf600Highlight7", [](auto& r) { WhiteAsDtf(r), r.byResolution = 3, r.byHighlight = 7; }, 0},
    {"WhiteAsDtf600Highlight8", [](auto& r) { WhiteAsDtf(r), r.byResolution = 3, r.byHighlight = 8; }, kHighlight},
    {"DtgHighlight10", [](auto& r) { r.byHighlight = 10; }, kHighlight},
    {"DtgHqHighlight6", [](auto& r) { r.byResolution = 4, r.byHighlight = 6; }, kHighlight},
    // The ink volume of DTF white only is checked too.
    {"DtfWhiteOnlyInkVolume0", [](auto& r) { Dtf(r), r.byInk = kInkWhite, r.byInkVolume = 0; }, kInkVolume},
    {"DtgWhiteOnlyInkVolume0", [](auto& r) { r.byInk = kInkWhite, r.byInkVolume = 0; }, 0},
    // The minimum whiteness goes down to 0 by "SetupMode" only.
    {"DtfMinWhite0", [](auto& r) { Dtf(r), r.byMinWhite = 0; }, kMinWhite},
    {"WhiteAsDtfMinWhite0", [](auto& r) { WhiteAsDtf(r), r.byMinWhite = 0; }, kMinWhite},
    {"SetupModeMinWhite0", [](auto& r) { r.byMinWhite = 0; }, 0, kSetupMinWhiteZero},
    {"DtfMinWhite3", [](auto& r) { Dtf(r), r.byMinWhite = 3; }, kMinWhite},
    // The white enhance: at most 2 (m - highlight) and 24, m 9, or 13 with two layers or white
    // as DTF; the levels counted in a byte.
    {"Highlight9Enhance1", [](auto& r) { r.byHighlight = 9, r.byWhiteEnhance = 1; }, kWhiteEnhance},
    {"Highlight9Enhance0", [](auto& r) { r.byHighlight = 9, r.byWhiteEnhance = 0; }, 0},
    {"Highlight5Enhance8", [](auto& r) { r.byWhiteEnhance = 8; }, 0},
    {"Highlight5Enhance9", [](auto& r) { r.byWhiteEnhance = 9; }, kWhiteEnhance},
    {"Highlight1Enhance16", [](auto& r) { r.byHighlight = 1, r.byWhiteEnhance = 16; }, 0},
    {"Highlight1Enhance17", [](auto& r) { r.byHighlight = 1, r.byWhiteEnhance = 17; }, kWhiteEnhance},
    {"TwoLayersHighlight9Enhance8", [](auto& r) { r.bDivide = 1, r.byHighlight = 9, r.byWhiteEnhance = 8; }, 0},
    {"WhiteAsDtfHighlight13Enhance0", [](auto& r) { WhiteAsDtf(r), r.byHighlight = 13, r.byWhiteEnhance = 0; }, 0},
    {"WhiteAsDtfHighlight13Enhance1",
     [](auto& r) { WhiteAsDtf(r), r.byHighlight = 13, r.byWhiteEnhance = 1; }, kWhiteEnhance},
    {"DtfHighlight13Enhance24", [](auto& r) { Dtf(r), r.byHighlight = 13, r.byWhiteEnhance = 24; }, 0},
    {"DtfHighlight13Enhance25", [](auto& r) { Dtf(r), r.byHighlight = 13, r.byWhiteEnhance = 25; }, kWhiteEnhance},
    {"DtfHighlight10Enhance24", [](auto& r) { Dtf(r), r.byHighlight = 10, r.byWhiteEnhance = 24; }, 0},
    // Its border: at most the enhance and 3.
    {"Border2Enhance1", [](auto& r) { r.byWhiteEnhance = 1, r.byWhiteEnhanceNonBleed = 2; }, kWhiteEnhanceNonBleed},
    {"Border3Enhance3", [](auto& r) { r.byWhiteEnhance = 3, r.byWhiteEnhanceNonBleed = 3; }, 0},
    {"Border4Enhance8", [](auto& r) { r.byWhiteEnhance = 8, r.byWhiteEnhanceNonBleed = 4; }, kWhiteEnhanceNonBleed},
    // Only colour and white: other inks carry any enhance and border.
    {"ColourOnlyEnhance30", [](auto& r) { r.byInk = kInkColour, r.byWhiteEnhance = 30, r.byWhiteEnhanceNonBleed = 9; },
     0},
    {"WhiteOnlyEnhance30", [](auto& r) { r.byInk = kInkWhite, r.byWhiteEnhance = 30; }, 0},
    // The finishing fluid with any ink and method.
    {"FF3", [](auto& r) { r.byFFVolume = 3; }, 0},
    {"FF4", [](auto& r) { r.byFFVolume = 4; }, kFFVolume},
    {"BlackOnlyFF4", [](auto& r) { r.byInk = kInkBlack, r.byFFVolume = 4; }, kFFVolume},
    {"DtfFF4", [](auto& r) { Dtf(r), r.byFFVolume = 4; }, kFFVolume},
    // The order: balances, enhance, border, fluid, transfer layer.
    {"BlackBalanceBeforeEnhance", [](auto& r) { r.iBlackBalance = 6, r.byWhiteEnhance = 30; }, kBlackBalance},
    {"EnhanceBeforeFF", [](auto& r) { r.byWhiteEnhance = 30, r.byFFVolume = 4; }, kWhiteEnhance},
    {"BorderBeforeFF", [](auto& r) { r.byWhiteEnhanceNonBleed = 1, r.byFFVolume = 4; }, kWhiteEnhanceNonBleed},
    {"FFBeforeTransferLayer", [](auto& r) { r.byFFVolume = 4, r.byTransLayer = 3; }, kFFVolume},
};

class Vok8eCheck : public ::testing::TestWithParam<CheckCase> {
 protected:
  platform::TestConfigDirectory config_;
};

TEST_P(Vok8eCheck, FirstFailingTest) {
  if (GetParam().setupMode != 0) SetSetupMode(GetParam().setupMode);
  EXPECT_EQ(Vok8eCheckOptionRecord(Record(GetParam().change)), GetParam().code);
}

INSTANTIATE_TEST_SUITE_P(Cases, Vok8eCheck, ::testing::ValuesIn(kCheckCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The fields the Vok8e steps touch, after normalisation.
struct Normalised {
  uint8_t byFFVolume;
  uint8_t byWhiteEnhance;
  uint8_t byWhiteEnhanceNonBleed;
  uint8_t byInkVolume;
  int32_t bPlatenHeight;
  uint8_t byPlatenHeight;
  uint8_t byResolution;
  uint8_t byChoke;
  int32_t bEcoMode;

  bool operator==(const Normalised&) const = default;
};

Normalised Fields(const Vok8ePrintOption& r) {
  return {r.byFFVolume, r.byWhiteEnhance, r.byWhiteEnhanceNonBleed, r.byInkVolume, r.bPlatenHeight,
          r.byPlatenHeight, r.byResolution, r.byChoke, r.bEcoMode};
}

void PrintTo(const Normalised& n, std::ostream* os) {
  *os << "FF " << int(n.byFFVolume) << ", enhance " << int(n.byWhiteEnhance) << ", border "
      << int(n.byWhiteEnhanceNonBleed) << ", ink volume " << int(n.byInkVolume) << ", platen height "
      << n.bPlatenHeight << "/" << int(n.byPlatenHeight) << ", resolution " << int(n.byResolution) << ", choke "
      << int(n.byChoke) << ", eco " << n.bEcoMode;
}

struct NormalizeCase {
  const char* name;
  Change change;
  Normalised expected;
};

// Starting points: FF 2, enhance 6, border 3, ink volume 7, eco on, choke 2, no platen height.
void Enhanced(Vok8ePrintOption& r) {
  r.byWhiteEnhance = 6;
  r.byWhiteEnhanceNonBleed = 3;
  r.byInkVolume = 7;
  r.bEcoMode = 1;
}

const NormalizeCase kNormalizeCases[] = {
    {"DtgColourAndWhiteKeepsAll", [](auto& r) { Enhanced(r); }, {2, 6, 3, 10, 0, 0, 1, 2, 1}},
    // DTF: no fluid, no enhance (the border follows it), platen height 18, resolution 1 or 4;
    // colour and white keep the ink volume.
    {"DtfClearsFluidAndEnhance", [](auto& r) { Enhanced(r), Dtf(r), r.byResolution = 2; }, {0, 0, 0, 7, 1, 18, 1, 2, 1}},
    {"DtfHqStays", [](auto& r) { Dtf(r), r.byResolution = 4, r.bPlatenHeight = 1, r.byPlatenHeight = 3; },
     {0, 0, 0, 10, 1, 18, 4, 2, 0}},
    // Unlike the Vok8, DTF white only keeps its ink volume.
    {"DtfWhiteOnlyKeepsInkVolume", [](auto& r) { Enhanced(r), Dtf(r), r.byInk = kInkWhite; },
     {0, 0, 0, 7, 1, 18, 1, 0, 0}},
    {"WhiteAsDtfKeepsInkVolumeAndPlatenHeight", [](auto& r) { Enhanced(r), WhiteAsDtf(r); }, {0, 0, 0, 7, 0, 0, 1, 2, 1}},
    {"DtgWhiteOnly", [](auto& r) { Enhanced(r), r.byInk = kInkWhite; }, {2, 0, 0, 10, 0, 0, 1, 0, 0}},
    {"DtgColourOnly", [](auto& r) { Enhanced(r), r.byInk = kInkColour; }, {2, 0, 0, 7, 0, 0, 1, 0, 0}},
    {"BorderCappedAtEnhance", [](auto& r) { Enhanced(r), r.byWhiteEnhance = 2; }, {2, 2, 2, 10, 0, 0, 1, 2, 1}},
    {"BorderAboveThreeKeptUnderEnhance", [](auto& r) { Enhanced(r), r.byWhiteEnhanceNonBleed = 5; },
     {2, 6, 5, 10, 0, 0, 1, 2, 1}},
};

class Vok8eNormalize : public ::testing::TestWithParam<NormalizeCase> {};

TEST_P(Vok8eNormalize, Fields) {
  Vok8ePrintOption record = Record(GetParam().change);
  Vok8eNormalizeOptionRecord(record);
  EXPECT_EQ(Fields(record), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, Vok8eNormalize, ::testing::ValuesIn(kNormalizeCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct FigureCase {
  const char* name;
  Change change;
  int32_t passes;
  int32_t printTime;
  int32_t whiteness;
};

// On the Default record (DTG colour and white at 1200 x 1200, highlight 5, FF 2) after
// normalisation, as the figures are shown.
const FigureCase kFigureCases[] = {
    {"NoFluid", [](auto& r) { r.byFFVolume = 0; }, 4, 100, 400},
    {"Default", {}, 5, 125, 400},
    {"FF3ColourAndWhite", [](auto& r) { r.byFFVolume = 3; }, 6, 150, 400},
    {"FF3ColourOnly", [](auto& r) { r.byInk = kInkColour, r.byFFVolume = 3; }, 5, 125, 0},
    {"FF3WhiteOnly", [](auto& r) { r.byInk = kInkWhite, r.byFFVolume = 3; }, 6, 150, 400},
    {"FF1BlackOnly", [](auto& r) { r.byInk = kInkBlack, r.byFFVolume = 1; }, 5, 125, 0},
    {"FF3OneDirection", [](auto& r) { r.byInk = kInkColour, r.byFFVolume = 3, r.bUniDirection = 1; }, 5, 250, 0},
    // Multiple passes: (base - 200) k / 10 + 200 on the passes without the fluid, then 25 a pass.
    {"MultipleFF2", [](auto& r) { r.bMultiple = 1; }, 9, 225, 400},
    // The enhance moves the white column by half its steps, rounded up, and adds 25 a step.
    {"Highlight1Enhance2", [](auto& r) { r.byFFVolume = 0, r.byHighlight = 1, r.byWhiteEnhance = 2; }, 4, 100, 250},
    {"Highlight5Enhance3", [](auto& r) { r.byFFVolume = 0, r.byWhiteEnhance = 3; }, 5, 125, 475},
    {"Highlight5Enhance8", [](auto& r) { r.byFFVolume = 0, r.byWhiteEnhance = 8; }, 6, 150, 600},
    {"TwoLayersTakeColumn0", [](auto& r) { r.byFFVolume = 0, r.bDivide = 1, r.byWhiteEnhance = 8; }, 8, 200, 600},
    {"PauseAddsColour", [](auto& r) { r.bPause = 1, r.byWhiteEnhance = 8; }, 11, 275, 600},
    // White as DTF: table F plus 12.5 a step, half up; the normalisation clears the enhance.
    {"WhiteAsDtf", [](auto& r) { WhiteAsDtf(r), r.byWhiteEnhance = 3; }, 4, 100, 150},
    // DTF: the enhance is gone before any figure; HQ takes 8 passes.
    {"DtfPlainTableF", [](auto& r) { Dtf(r), r.byWhiteEnhance = 4; }, 4, 150, 150},
    {"DtfHq", [](auto& r) { Dtf(r), r.byResolution = 4; }, 8, 200, 150},
};

class Vok8eFigures : public ::testing::TestWithParam<FigureCase> {
 protected:
  platform::TestConfigDirectory config_;
};

TEST_P(Vok8eFigures, PassesPrintTimeAndWhiteness) {
  Vok8ePrintOption record = Record(GetParam().change);
  ASSERT_EQ(Vok8eCheckOptionRecord(record), 0);
  Vok8eNormalizeOptionRecord(record);
  EXPECT_EQ(Vok8eCountPrintPasses(record), GetParam().passes);
  EXPECT_EQ(Vok8eCalcPrintTimeFactor(record), GetParam().printTime);
  EXPECT_EQ(Vok8eCalcWhitenessPercent(record), GetParam().whiteness);
}

INSTANTIATE_TEST_SUITE_P(Cases, Vok8eFigures, ::testing::ValuesIn(kFigureCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Under white as DTF the enhance is cleared by the normalisation; on a record as passed the
// whiteness adds 12.5 a step, rounded half up.
TEST(Vok8eWhiteness, TableFAddsHalfStepsRoundedUp) {
  for (const auto& [enhance, expected] : {std::pair{0, 150}, {1, 163}, {2, 175}, {3, 188}, {24, 450}}) {
    const Vok8ePrintOption record = Record([&](auto& r) { WhiteAsDtf(r), r.byWhiteEnhance = enhance; });
    EXPECT_EQ(Vok8eCalcWhitenessPercent(record), expected) << enhance;
  }
}

}  // namespace
}  // namespace vok8e_test
