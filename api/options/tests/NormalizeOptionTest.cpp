// Normalisation, one row per branch of its four steps. Each row starts from a record with every
// setting the steps may clear switched on, and names the fields it expects changed; every other
// byte must stay as it was.
#include <gtest/gtest.h>

#include <cstring>

#include "OptionTestSupport.h"
#include "options/PrintOptions.h"

namespace printoptions_test {
namespace {

using printoptions::NormalizeOption;

// Every field a step may change, set to a value no step writes.
PrintOption Busy(const Change& change) {
  PrintOption r = Record();
  r.byChoke = 5;
  r.bEcoMode = 7;
  r.bPause = 7;
  r.bFastMode = 7;
  r.bMultiple = 7;
  r.byInkVolume = 3;
  r.byDoublePrint = 2;
  r.bTransColor = 7;
  r.colorTrans = 0x123456;
  r.bDivide = 7;
  r.bMaterialBlack = 7;
  r.byResolution = 5;
  r.byQuality = 3;
  change(r);
  return r;
}

struct NormalizeRow {
  const char* name;
  Change start;
  Change expectedChanges;
};

const NormalizeRow kRows[] = {
    // Step 1 clears the colour-and-white settings of the other inks; step 2 by ink; step 4: DTG.
    {"DtgColour", [](PrintOption& r) { r.byInk = 0; },
     [](PrintOption& r) {
       r.byChoke = 0, r.bEcoMode = 0, r.bPause = 0, r.bFastMode = 0;
       r.bTransColor = 0, r.colorTrans = 0xFFFFFF, r.bDivide = 0;
       r.byResolution = 1;
     }},
    {"DtgBlack", [](PrintOption& r) { r.byInk = 3; },
     [](PrintOption& r) {
       r.byChoke = 0, r.bEcoMode = 0, r.bPause = 0, r.bFastMode = 0;
       r.bTransColor = 0, r.colorTrans = 0xFFFFFF, r.bDivide = 0;
       r.byResolution = 1;
     }},
    {"DtgWhite", [](PrintOption& r) { r.byInk = 1; },
     [](PrintOption& r) {
       r.byChoke = 0, r.bEcoMode = 0, r.bPause = 0, r.bFastMode = 1;
       r.bMultiple = 0, r.byInkVolume = 10, r.byDoublePrint = 0;
       r.byResolution = 1;
     }},
    {"DtgBoth", [](PrintOption&) {},
     [](PrintOption& r) {
       r.byInkVolume = 10, r.byDoublePrint = 0;
       r.byResolution = 1;
     }},
    // A DTG film print through the film-print bit keeps its step-2 settings; step 4 still applies.
    {"FilmBitBoth", [](PrintOption& r) { r.uiReserved1 = 0x20000; }, [](PrintOption& r) { r.byResolution = 1; }},
    {"FilmBitWhite", [](PrintOption& r) { r.uiReserved1 = 0x20000, r.byInk = 1; },
     [](PrintOption& r) {
       r.byChoke = 0, r.bEcoMode = 0, r.bPause = 0, r.bFastMode = 1;
       r.byResolution = 1;
     }},
    // Film methods: white settings of film printing; the roll's multiple pass follows its quality.
    {"RollWhite", [](PrintOption& r) { r.byPrintMethod = 1, r.byPlatenSize = 0, r.byInk = 1; },
     [](PrintOption& r) {
       r.byChoke = 0, r.bEcoMode = 0, r.bPause = 0;
       r.byInkVolume = 10, r.byDoublePrint = 0, r.bFastMode = 1, r.bDivide = 0;
       r.byResolution = 1, r.bMultiple = 0;
     }},
    {"RollBothQ2", [](PrintOption& r) { r.byPrintMethod = 1, r.byPlatenSize = 0, r.byQuality = 2, r.bMultiple = 0; },
     [](PrintOption& r) {
       r.byDoublePrint = 0, r.bFastMode = 1, r.bDivide = 0, r.bPause = 0;
       r.byResolution = 1, r.bEcoMode = 0, r.bMultiple = 1;
     }},
    {"SheetBoth", [](PrintOption& r) { r.byPrintMethod = 2; },
     [](PrintOption& r) {
       r.byDoublePrint = 0, r.bFastMode = 1, r.bDivide = 0, r.bPause = 0;
       r.bMaterialBlack = 0;
     }},
    {"SheetWhite", [](PrintOption& r) { r.byPrintMethod = 2, r.byInk = 1; },
     [](PrintOption& r) {
       r.byChoke = 0, r.bEcoMode = 0, r.bPause = 0;
       r.byInkVolume = 10, r.byDoublePrint = 0, r.bFastMode = 1, r.bDivide = 0;
       r.bMaterialBlack = 0;
     }},
};

class Normalize : public ::testing::TestWithParam<NormalizeRow> {};

TEST_P(Normalize, Row) {
  const NormalizeRow& row = GetParam();
  PrintOption record = Busy(row.start);
  PrintOption expected = record;
  row.expectedChanges(expected);
  NormalizeOption(record);
  const auto* got = reinterpret_cast<const uint8_t*>(&record);
  const auto* want = reinterpret_cast<const uint8_t*>(&expected);
  for (size_t i = 0; i < sizeof record; ++i) EXPECT_EQ(got[i], want[i]) << "byte " << i;
}

INSTANTIATE_TEST_SUITE_P(Branches, Normalize, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<NormalizeRow>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace printoptions_test
