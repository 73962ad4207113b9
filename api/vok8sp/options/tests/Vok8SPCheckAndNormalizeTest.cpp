// The extra-colour record's check and normalisation: the tests it inserts into the family's check
// and where, the steps it adds before the family's normalisation, and the figures and check that
// read "SetupMode" of its own tools key.
#include <gtest/gtest.h>

#include <optional>

#include "Vok8SPOptionTestSupport.h"
#include "platform/Registry.h"
#include "platform/TestConfigDirectory.h"
#include "vok8family/OptionRules.h"

namespace vok8sp_test {
namespace {

using namespace vok8family;

struct CheckCase {
  const char* name;
  Change change;
  int32_t code;
};

void ColourOnly(Vok8SPPrintOption& r) { r.byInk = kInkColour; }

const CheckCase kCheckCases[] = {
    {"Default", {}, 0},
    {"ExtraColorTwo", [](auto& r) { r.byExtraColor = 2; }, kExtraColor},
    {"ColourOnlyExtraColorTwo", [](auto& r) { ColourOnly(r), r.byExtraColor = 2; }, kExtraColor},
    {"InkTestComesFirst", [](auto& r) { r.byInk = 4, r.byExtraColor = 2; }, kInk},
    {"ExtraColorBeforeWhiteInkVersion", [](auto& r) { r.byExtraColor = 2, r.byWhiteInkVer = 2; }, kExtraColor},
    {"WhiteInkVersionBeforeColorMode", [](auto& r) { r.byWhiteInkVer = 2, r.byColorMode = 2; }, kWhiteInkVersion},
    {"ColorModeTwo", [](auto& r) { r.byColorMode = 2; }, kColorMode},
    {"ColourOnlyColorModeTwo", [](auto& r) { ColourOnly(r), r.byColorMode = 2; }, kColorMode},
    // Without the extra inks the colour mode is not checked; without colour ink neither is the
    // extra-colour switch.
    {"ColourOnlyExtraOffColorModeTwo", [](auto& r) { ColourOnly(r), r.byExtraColor = 0, r.byColorMode = 2; }, 0},
    {"WhiteOnlyExtraColorFive", [](auto& r) { r.byInk = kInkWhite, r.byExtraColor = 5; }, 0},
    {"BlackOnlyExtraColorTwo", [](auto& r) { r.byInk = kInkBlack, r.byExtraColor = 2; }, 0},
    {"WhiteOnlyColorModeNine", [](auto& r) { r.byInk = kInkWhite, r.byColorMode = 9; }, 0},
    {"OrangeSix", [](auto& r) { r.iOrangeBalance = 6; }, kOrangeBalance},
    {"OrangeMinusSix", [](auto& r) { r.iOrangeBalance = -6; }, kOrangeBalance},
    {"OrangeAndGreenAtTheirBounds", [](auto& r) { r.iOrangeBalance = -5, r.iGreenBalance = 5; }, 0},
    {"GreenSix", [](auto& r) { r.iGreenBalance = 6; }, kGreenBalance},
    {"GreenMinusSix", [](auto& r) { r.iGreenBalance = -6; }, kGreenBalance},
    {"OrangeBeforeGreen", [](auto& r) { r.iOrangeBalance = 6, r.iGreenBalance = 6; }, kOrangeBalance},
    {"BlackBeforeGreen", [](auto& r) { r.iGreenBalance = 6, r.iBlackBalance = 6; }, kBlackBalance},
    {"OrangeBeforeTransferLayer", [](auto& r) { r.iOrangeBalance = 6, r.byTransLayer = 3; }, kOrangeBalance},
    {"ColourOnlyGreenSix", [](auto& r) { ColourOnly(r), r.iGreenBalance = 6; }, kGreenBalance},
    {"ExtraOffOrangeSix", [](auto& r) { r.byExtraColor = 0, r.iOrangeBalance = 6; }, 0},
    {"BlackOnlyOrangeSix", [](auto& r) { r.byInk = kInkBlack, r.iOrangeBalance = 6; }, 0},
    {"BleedReductionIsNotChecked", [](auto& r) { r.bBleedReduce = 12345; }, 0},
};

class Vok8SPCheck : public ::testing::TestWithParam<CheckCase> {
 protected:
  platform::TestConfigDirectory config_;
};

TEST_P(Vok8SPCheck, FirstFailingTest) {
  EXPECT_EQ(Vok8SPCheckOptionRecord(Record(GetParam().change)), GetParam().code);
}

INSTANTIATE_TEST_SUITE_P(Cases, Vok8SPCheck, ::testing::ValuesIn(kCheckCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The fields the extra-colour steps touch, after normalisation.
struct Normalised {
  uint8_t byExtraColor;
  uint8_t byColorMode;
  int32_t bBleedReduce;
  int32_t bEcoMode;
};

struct NormalizeCase {
  const char* name;
  Change change;
  Normalised expected;
};

void AllOn(Vok8SPPrintOption& r) {
  r.byExtraColor = 1;
  r.byColorMode = 1;
  r.bBleedReduce = 1;
}

const NormalizeCase kNormalizeCases[] = {
    {"ColourAndWhiteKeepsAll", AllOn, {1, 1, 1, 0}},
    {"EcoModeClearsBleedReduction", [](auto& r) { AllOn(r), r.bEcoMode = 1; }, {1, 1, 0, 1}},
    {"ExtraOffClearsModeAndBleed", [](auto& r) { AllOn(r), r.byExtraColor = 0; }, {0, 0, 0, 0}},
    // The switch is cleared after the step that reads it: the colour mode stays.
    {"WhiteOnlyClearsTheSwitch", [](auto& r) { AllOn(r), r.byInk = kInkWhite, r.byExtraColor = 5; }, {0, 1, 0, 0}},
    {"BlackOnlyClearsTheSwitch", [](auto& r) { AllOn(r), r.byInk = kInkBlack; }, {0, 1, 0, 0}},
    {"ColourOnlyClearsBleedAndEco", [](auto& r) { AllOn(r), r.byInk = kInkColour, r.bEcoMode = 1; }, {1, 1, 0, 0}},
    {"ColourOnlyExtraOffClearsMode",
     [](auto& r) { ColourOnly(r), r.byExtraColor = 0, r.byColorMode = 2; },
     {0, 0, 0, 0}},
    {"DtfClearsBleedReduction", [](auto& r) { AllOn(r), r.byPrintMethod = kMethodDtfCutSheet; }, {1, 1, 0, 0}},
    // White treated as DTF is no DTF print: the bleed reduction stays.
    {"WhiteAsDtfKeepsBleedReduction", [](auto& r) { AllOn(r), r.uiReserved1 = kWhiteAsDtfBit; }, {1, 1, 1, 0}},
};

class Vok8SPNormalize : public ::testing::TestWithParam<NormalizeCase> {};

TEST_P(Vok8SPNormalize, ExtraColourFields) {
  Vok8SPPrintOption record = Record(GetParam().change);
  Vok8SPNormalizeOptionRecord(record);
  const Normalised& e = GetParam().expected;
  EXPECT_EQ(record.byExtraColor, e.byExtraColor);
  EXPECT_EQ(record.byColorMode, e.byColorMode);
  EXPECT_EQ(+record.bBleedReduce, e.bBleedReduce);  // packed: compared as a copy
  EXPECT_EQ(+record.bEcoMode, e.bEcoMode);
}

INSTANTIATE_TEST_SUITE_P(Cases, Vok8SPNormalize, ::testing::ValuesIn(kNormalizeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The family's steps follow the extra-colour ones: a DTF print drops what DTF cannot do.
TEST(Vok8SPNormalizeFamilySteps, DtfStepsFollow) {
  Vok8SPPrintOption record = Record([](auto& r) {
    AllOn(r);
    r.byPrintMethod = kMethodDtfCutSheet;
    r.byResolution = 2;
    r.bPause = 1;
    r.bMaterialBlack = 1;
  });
  Vok8SPNormalizeOptionRecord(record);
  EXPECT_EQ(record.byResolution, 1);
  EXPECT_EQ(+record.bPause, 0);
  EXPECT_EQ(+record.bMaterialBlack, 0);
  EXPECT_EQ(+record.bBleedReduce, 0);
}

// Colour and white with eco mode and bleed reduction: the white-ink block the job opens with holds
// no bleed reduction.
TEST(Vok8SPNormalizeFamilySteps, EcoModeLeavesNoBleedReductionInTheWhiteInkBlock) {
  Vok8SPPrintOption record = Record([](auto& r) {
    AllOn(r);
    r.bEcoMode = 1;
  });
  EXPECT_EQ(Vok8SPFillImageParams(record)[80], 1);
  Vok8SPNormalizeOptionRecord(record);
  const auto block = Vok8SPFillImageParams(record);
  EXPECT_EQ(block[76], 1);  // eco mode
  EXPECT_EQ(block[80], 0);
}

// "SetupMode" of the Vok-8 SP tools key, not of the Vok-8 key, governs the figures and the check.
TEST(Vok8SPSetupMode, IsReadFromTheExtraColourKey) {
  platform::TestConfigDirectory config;
  const Vok8SPPrintOption hq = Record([](auto& r) {
    ColourOnly(r);
    r.byResolution = 4;
  });
  const Vok8SPPrintOption resolutionZero = Record([](auto& r) { r.byResolution = 0, r.byHighlight = 1; });
  // Four colour passes at HQ: 100, times 1.4, or 1.5 with the slow-HQ bit.
  platform::Registry().SetDword("SOFTWARE\\Quorvel\\Vok-8 Tools", "SetupMode", kSetupSlowHq | kSetupResolutionZero);
  EXPECT_EQ(Vok8SPCalcPrintTimeFactor(hq), 140);
  EXPECT_EQ(Vok8SPCheckOptionRecord(resolutionZero), kResolution);
  platform::Registry().SetDword(kVok8SPToolsKey, "SetupMode", kSetupSlowHq | kSetupResolutionZero);
  EXPECT_EQ(Vok8SPCalcPrintTimeFactor(hq), 150);
  EXPECT_EQ(Vok8SPCheckOptionRecord(resolutionZero), 0);
}

// The figures come from the Vok8 tables.
TEST(Vok8SPFigures, AreTheFamilysOnTheVok8Tables) {
  platform::TestConfigDirectory config;
  const struct {
    const char* name;
    Change change;
    int32_t passes;
    int32_t whiteness;
    int32_t timeFactor;
  } cases[] = {
      {"DefaultColourAndWhite", {}, 4, 400, 100},  // highlight 5: 200 + 4 x 50; max(4, 4) passes
      {"HighlightNineWithPause", [](auto& r) { r.byHighlight = 9, r.bPause = 1; }, 10, 600, 250},
      {"DtfWhiteOnlyPq", [](auto& r) { r.byPrintMethod = 2, r.byInk = 1, r.byResolution = 5; }, 12, 150, 300},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Vok8SPPrintOption record = Record(c.change);
    EXPECT_EQ(Vok8SPCountPrintPasses(record), c.passes);
    EXPECT_EQ(Vok8SPCalcWhitenessPercent(record), c.whiteness);
    EXPECT_EQ(Vok8SPCalcPrintTimeFactor(record), c.timeFactor);
  }
}

}  // namespace
}  // namespace vok8sp_test
