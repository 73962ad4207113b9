// Pass count, print time and whiteness of normalised records, and the calculation body.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "OptionRules.h"
#include "OptionTestSupport.h"
#include "options/PassTables.h"
#include "platform/TestConfigDirectory.h"

namespace vok500 {
namespace {

using testing::Change;
using testing::Record;

// The passes, time and whiteness expected once a record has been normalised. The change is applied
// to the record before that, so a row lists the values a caller would pass.
struct EstimateRow {
  const char* name;
  Change change;
  int32_t passes;
  int32_t time;
  int32_t whiteness;
};

// Unlike a bare change of method, this also sets minimum whiteness 0 and choke 3, the values the
// JSON reader starts from when byPrintMethod is 2.
void Dtf(PrintOption& r) { r.byPrintMethod = 2, r.byMinWhite = 0, r.byChoke = 3; }

// In the default row 4 passes take 100, and bUniDirection doubles that to 200. White-only rows
// come to 22.5 a pass with the fraction dropped, so 5 passes give 112 and 8 give 180. Under the
// film rules the whiteness figures fit 50 plus 25 for each highlight step above 1: highlight 1
// gives 50, 5 gives 150 and 13 gives 350.
const std::vector<EstimateRow> kRows = {
    {"Default", nullptr, 4, 100, 400},
    {"Unidirectional", [](PrintOption& r) { r.bUniDirection = 1; }, 4, 200, 400},
    {"FastMode", [](PrintOption& r) { r.bFastMode = 1; }, 4, 90, 400},
    {"Enhance3ShiftsTwoColumns", [](PrintOption& r) { r.byWhiteEnhance = 3; }, 5, 125, 475},
    {"Enhance8ShiftsFourColumns", [](PrintOption& r) { r.byWhiteEnhance = 8; }, 6, 150, 600},
    {"DividedEnhance16", [](PrintOption& r) { r.bDivide = 1, r.byWhiteEnhance = 16; }, 8, 200, 800},
    {"Pause", [](PrintOption& r) { r.bPause = 1; }, 8, 200, 400},
    {"Divided", [](PrintOption& r) { r.bDivide = 1, r.byHighlight = 13; }, 8, 200, 800},
    {"DividedPause", [](PrintOption& r) { r.bDivide = 1, r.bPause = 1; }, 12, 300, 400},
    {"Multiple", [](PrintOption& r) { r.bMultiple = 1; }, 8, 200, 400},
    {"Highlight9", [](PrintOption& r) { r.byHighlight = 9; }, 6, 150, 600},
    {"WhiteOnly", [](PrintOption& r) { r.byInk = 1, r.byWhiteEnhance = 4, r.byHighlight = 7; }, 5, 112, 500},
    {"WhiteOnlyDivided", [](PrintOption& r) { r.byInk = 1, r.bDivide = 1; }, 8, 180, 400},
    {"WhiteOnlyMultipleFilmBit", [](PrintOption& r) { r.byInk = 1, r.bMultiple = 1, r.uiReserved1 = kFilmRulesBit; },
     8, 180, 150},
    {"ColourAndWhiteFilmBit", [](PrintOption& r) { r.uiReserved1 = kFilmRulesBit, r.byHighlight = 13; }, 4, 100, 350},
    {"Colour", [](PrintOption& r) { r.byInk = 0; }, 4, 100, 0},
    {"BlackMultiple", [](PrintOption& r) { r.byInk = 3, r.bMultiple = 1; }, 8, 200, 0},
    {"DtfResolution1", Dtf, 4, 150, 150},
    {"DtfResolution4", [](PrintOption& r) { Dtf(r), r.byResolution = 4; }, 8, 200, 150},
    {"DtfResolution5", [](PrintOption& r) { Dtf(r), r.byResolution = 5; }, 12, 300, 150},
    {"DtfResolution1Multiple", [](PrintOption& r) { Dtf(r), r.bMultiple = 1; }, 16, 400, 150},
    {"DtfResolution4Multiple", [](PrintOption& r) { Dtf(r), r.byResolution = 4, r.bMultiple = 1; }, 16, 400, 150},
    {"DtfResolution5Multiple", [](PrintOption& r) { Dtf(r), r.byResolution = 5, r.bMultiple = 1; }, 16, 400, 150},
    {"DtfUnidirectional", [](PrintOption& r) { Dtf(r), r.bUniDirection = 1, r.byHighlight = 1; }, 4, 300, 50},
};

// Tests the three estimates one by one on a normalised copy, then the whole calculation on the
// record as given. A disagreement between the two halves points at how CalcOptionImpl joins the
// steps, not at the estimates.
TEST(Vok500OptionEstimates, NormalisedRecordsGiveTheirEstimates) {
  platform::TestConfigDirectory config;
  for (const EstimateRow& row : kRows) {
    SCOPED_TRACE(row.name);
    const PrintOption record = Record(row.change);
    // The estimates are meant for records that pass the check. ASSERT leaves the test at once, so
    // one bad row also hides the rows after it.
    ASSERT_EQ(CheckOptionRecord(record), 0);
    // A copy, because CalcOptionImpl below must get the record before normalisation and still
    // reach the same figures.
    PrintOption normalized = record;
    NormalizeOptionRecord(normalized);
    EXPECT_EQ(CountPasses(normalized), row.passes);
    EXPECT_EQ(EstimatePrintTime(normalized), row.time);
    EXPECT_EQ(EstimateWhiteness(normalized), row.whiteness);
    // No row expects this value, so an output that was not written shows up as a mismatch.
    int32_t time = -7777, whiteness = -7777;
    EXPECT_EQ(CalcOptionImpl(record, &time, &whiteness), 0);
    EXPECT_EQ(time, row.time);
    EXPECT_EQ(whiteness, row.whiteness);
  }
}

// The rows of the shared pass tables this model reaches (resolution 1 after normalisation),
// pinned here so that a change of the shared tables cannot pass unnoticed.
TEST(Vok500OptionEstimates, SharedPassTableRowsOfResolution1) {
  // Columns count from 0, so highlight 1 is column 0. Highlight 9 reads column 8 and gets 6
  // passes, as in "Highlight9". An enhancement of 3 moves highlight 5 from column 4 to column 6,
  // which gives the 5 passes of "Enhance3ShiftsTwoColumns".
  const std::array<int32_t, 14> white = {4, 4, 4, 4, 4, 4, 5, 5, 6, 6, 8, 8, 8, 8};
  for (size_t column = 0; column < white.size(); ++column) {
    EXPECT_EQ(printoptions::kWhitePasses[1][column], white[column]) << column;
  }
  EXPECT_EQ(printoptions::kColourPasses[1], 4);
}

TEST(Vok500OptionEstimates, FailedCheckWritesNothing) {
  platform::TestConfigDirectory config;
  int32_t time = -7777, whiteness = -7777;
  // The starting highlight of 5 allows an enhancement up to 8 without bDivide, so 9 is the
  // smallest value that fails.
  EXPECT_EQ(CalcOptionImpl(Record([](PrintOption& r) { r.byWhiteEnhance = 9; }), &time, &whiteness), -1147);
  EXPECT_EQ(time, -7777);
  EXPECT_EQ(whiteness, -7777);
  // Null outputs are left alone.
  EXPECT_EQ(CalcOptionImpl(DefaultPrintOption(), nullptr, nullptr), 0);
}

}  // namespace
}  // namespace vok500
