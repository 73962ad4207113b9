// Pass count, relative print time and whiteness from hand-computed rows, the default record, and
// CalcOptionImpl's check, normalisation and outputs.
#include <gtest/gtest.h>

#include <cstring>

#include "OptionTestSupport.h"
#include "options/PrintOptions.h"
#include "platform/TestConfigDirectory.h"

namespace printoptions_test {
namespace {

using namespace printoptions;

struct EstimateRow {
  const char* name;
  Change change;
  int32_t passes;
  int32_t printTime;
  int32_t whiteness;
};

void Colour(PrintOption& r) { r.byInk = 0; }

// Passes and times worked out by hand: t = passes x directions x base / 10 / (6 roll, else 4).
const EstimateRow kRows[] = {
    {"DtgColourRes1", Colour, 4, 100, 0},
    {"DtgBothHl5", [](PrintOption&) {}, 4, 100, 400},
    {"DtgBothRes5Hl12", [](PrintOption& r) { r.byResolution = 5, r.byHighlight = 12; }, 12, 300, 750},
    {"DtgBothHl13", [](PrintOption& r) { r.byHighlight = 13; }, 8, 200, 800},
    {"DtgBothHl0", [](PrintOption& r) { r.byHighlight = 0; }, 4, 100, 0},
    // Colour with multiple pass: c = 8; highlight 6: w = 5, or w = 4 when divide counts it as 0.
    {"MultipleMax", [](PrintOption& r) { r.bMultiple = 1, r.byHighlight = 6; }, 8, 200, 450},
    {"MultiplePause", [](PrintOption& r) { r.bMultiple = 1, r.byHighlight = 6, r.bPause = 1; }, 13, 325, 450},
    {"MultipleDivide", [](PrintOption& r) { r.bMultiple = 1, r.byHighlight = 6, r.bDivide = 1; }, 12, 300, 450},
    {"PauseAndDivide", [](PrintOption& r) { r.bMultiple = 1, r.byHighlight = 6, r.bPause = 1, r.bDivide = 1; },
     16, 400, 450},
    {"DtgWhiteHl10", [](PrintOption& r) { r.byInk = 1, r.byHighlight = 10; }, 8, 200, 650},
    {"DtgWhiteDivide", [](PrintOption& r) { r.byInk = 1, r.byHighlight = 10, r.bDivide = 1; }, 8, 200, 650},
    {"DtgRes3Hl2", [](PrintOption& r) { r.byResolution = 3, r.byHighlight = 2; }, 3, 75, 250},
    // The film-print bit: every white row equals the colour row (resolution 1: 4), and film whiteness.
    {"FilmBitWhiteHl10", [](PrintOption& r) { r.uiReserved1 = 0x20000, r.byInk = 1, r.byHighlight = 10; }, 4, 100, 275},
    {"FilmBitBothRes5", [](PrintOption& r) { r.uiReserved1 = 0x20000, r.byResolution = 5, r.byHighlight = 12; },
     6, 150, 325},
    {"FilmBitMultiWhite", [](PrintOption& r) { r.uiReserved1 = 0x20000, r.byInk = 1, r.bMultiple = 1; }, 8, 200, 150},
    {"FilmBitMultiWhiteDiv",
     [](PrintOption& r) { r.uiReserved1 = 0x20000, r.byInk = 1, r.bMultiple = 1, r.bDivide = 1; }, 16, 400, 150},
    // DTF-Roll by quality.
    {"RollQ0", [](PrintOption& r) { r.byPrintMethod = 1, r.byQuality = 0; }, 5, 83, 150},
    {"RollQ4", [](PrintOption& r) { r.byPrintMethod = 1, r.byQuality = 4; }, 16, 266, 150},
    {"RollQ4Uni", [](PrintOption& r) { r.byPrintMethod = 1, r.byQuality = 4, r.bUniDirection = 1; }, 16, 533, 150},
    {"RollFastQ1", [](PrintOption& r) { r.byPrintMethod = 1, r.byQuality = 1, r.bFastMode = 1; }, 6, 100, 150},
    // DTF Cut Sheet: base 1500 only at resolution 1 without multiple pass.
    {"SheetRes1", [](PrintOption& r) { r.byPrintMethod = 2; }, 4, 150, 150},
    {"SheetRes1Multiple", [](PrintOption& r) { r.byPrintMethod = 2, r.bMultiple = 1; }, 16, 400, 150},
    {"SheetRes4", [](PrintOption& r) { r.byPrintMethod = 2, r.byResolution = 4; }, 8, 200, 150},
    {"SheetRes5", [](PrintOption& r) { r.byPrintMethod = 2, r.byResolution = 5; }, 12, 300, 150},
    {"SheetFastRes1", [](PrintOption& r) { r.byPrintMethod = 2, r.bFastMode = 1; }, 4, 150, 150},
    // Unidirectional printing doubles; fast mode makes the DTG base 900.
    {"DtgColourUni", [](PrintOption& r) { Colour(r), r.bUniDirection = 1; }, 4, 200, 0},
    {"DtgColourFast", [](PrintOption& r) { Colour(r), r.bFastMode = 1; }, 4, 90, 0},
    {"DtgColourFastUni", [](PrintOption& r) { Colour(r), r.bFastMode = 1, r.bUniDirection = 1; }, 4, 180, 0},
    {"DtgBlackRes2Multi", [](PrintOption& r) { r.byInk = 3, r.byResolution = 2, r.bMultiple = 1; }, 6, 150, 0},
};

class Estimates : public ::testing::TestWithParam<EstimateRow> {};

TEST_P(Estimates, Row) {
  const EstimateRow& row = GetParam();
  const PrintOption record = Record(row.change);
  EXPECT_EQ(CalcPassCount(record), row.passes);
  EXPECT_EQ(CalcPrintTime(record), row.printTime);
  EXPECT_EQ(CalcWhiteness(record), row.whiteness);
}

INSTANTIATE_TEST_SUITE_P(Hand, Estimates, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<EstimateRow>& info) { return std::string(info.param.name); });

TEST(DefaultRecord, HoldsTheDefaultButtonsValues) {
  PrintOption expected;
  std::memset(&expected, 0, sizeof expected);
  const auto put = [&](size_t offset, std::initializer_list<uint8_t> bytes) {
    std::memcpy(reinterpret_cast<uint8_t*>(&expected) + offset, bytes.begin(), bytes.size());
  };
  put(260, {1});                  // copies
  put(393, {2, 2, 1, 1});         // platen, ink, white ink version, resolution
  put(401, {1, 5, 3, 10, 1});     // quality, highlight, mask, ink volume, double print
  put(414, {20});                 // divide span
  put(419, {20});                 // pause span
  put(432, {0xFF, 0xFF, 0xFF});   // transparent colour
  put(436, {30, 1, 2, 5, 5, 5});  // tolerance, minimum white, choke, saturation, brightness, contrast
  const PrintOption record = DefaultPrintOption();
  EXPECT_EQ(std::memcmp(&record, &expected, sizeof record), 0);
}

TEST(CalcOption, ChecksThenEstimatesTheNormalisedCopy) {
  platform::TestConfigDirectory config;
  int32_t time = -7, whiteness = -7;
  // Resolution 5 is normalised to 1 for DTG: 4 passes, not 12.
  EXPECT_EQ(CalcOptionImpl(Record([](PrintOption& r) { r.byResolution = 5; }), &time, &whiteness), 0);
  EXPECT_EQ(time, 100);
  EXPECT_EQ(whiteness, 400);
  // A DTF-Roll at High Quality is made multiple-pass by normalisation, which a roll's passes ignore.
  EXPECT_EQ(CalcOptionImpl(Record([](PrintOption& r) { r.byPrintMethod = 1, r.byPlatenSize = 0, r.byQuality = 2; }),
                           &time, &whiteness),
            0);
  EXPECT_EQ(time, 133);
  EXPECT_EQ(whiteness, 150);

  time = -7, whiteness = -7;
  EXPECT_EQ(CalcOptionImpl(Record([](PrintOption& r) { r.uiCopies = 0; }), &time, &whiteness), -1102);
  EXPECT_EQ(time, -7);
  EXPECT_EQ(whiteness, -7);

  EXPECT_EQ(CalcOptionImpl(Record(), nullptr, &whiteness), 0);
  EXPECT_EQ(whiteness, 400);
  EXPECT_EQ(CalcOptionImpl(Record(), &time, nullptr), 0);
  EXPECT_EQ(time, 100);
  EXPECT_EQ(CalcOptionImpl(Record(), nullptr, nullptr), 0);
}

}  // namespace
}  // namespace printoptions_test
