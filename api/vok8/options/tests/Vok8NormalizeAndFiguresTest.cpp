// The Vok8 normalisation, one row per step with a record that shows it, and the figures: pass
// count, print-time factor and whiteness.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Vok8OptionTestSupport.h"
#include "platform/TestConfigDirectory.h"

namespace vok8family_test {
namespace {

using namespace vok8family;

struct NormalizeRow {
  const char* name;
  Change input;
  Change expectedChanges;  // applied to the input to give the expected record
};

// Both functions of a row work on a record that starts from Default, so a row may clear byChoke or
// byDoublePrint without having set it. A field missing from expectedChanges must come through
// normalisation as the input had it.
const NormalizeRow kNormalizeRows[] = {
    {"NotBothInksClearsChokeAndEco",
     [](auto& r) {
       r.byInk = 1;
       r.bEcoMode = 1;
       r.byChoke = 3;
     },
     [](auto& r) {
       r.bEcoMode = 0;
       r.byChoke = 0;
       r.byDoublePrint = 0;  // step 4: DTG with white
     }},
    {"DtgWhiteOnlyDropsMultiple",
     [](auto& r) {
       r.byInk = 1;
       r.bMultiple = 1;
       r.byInkVolume = 4;
     },
     [](auto& r) {
       r.byChoke = 0;
       r.bMultiple = 0;
       r.byInkVolume = 10;
       r.byDoublePrint = 0;
     }},
    {"WhiteAsDtfKeepsMultipleInkVolumeAndDoublePrint",
     [](auto& r) {
       // With bit 0x20000 a DTG white-only record keeps what the row above loses: multiple stays
       // 1, ink volume 4 and double print 2, and only the choke is cleared.
       r.uiReserved1 = 0x20000;
       r.byInk = 1;
       r.bMultiple = 1;
       r.byInkVolume = 4;
       r.byDoublePrint = 2;
     },
     [](auto& r) { r.byChoke = 0; }},
    {"DtfSetsResolutionAndClearsLayers",
     [](auto& r) {
       // bMultiple and bUniDirection are set here but missing from the expected changes, so the
       // row also pins that DTF leaves both at 1 while resolution 2 becomes 1 and ink volume 4
       // becomes 10.
       r.byPrintMethod = 2;
       r.byInk = 1;
       r.byResolution = 2;
       r.byInkVolume = 4;
       r.bPause = 1;
       r.byDoublePrint = 2;
       r.bDivide = 1;
       r.bMaterialBlack = 1;
       r.bMultiple = 1;
       r.bUniDirection = 1;
     },
     [](auto& r) {
       r.byChoke = 0;
       r.byResolution = 1;
       r.byInkVolume = 10;
       r.bPause = 0;
       r.byDoublePrint = 0;
       r.bDivide = 0;
       r.bMaterialBlack = 0;
     }},
    {"DtfBothInksKeepsInkVolume",
     [](auto& r) {
       // Resolution 5 and ink volume 4 both survive, so DTF does not replace every resolution by
       // 1, and the volume of 10 goes with white alone, not with both inks.
       r.byPrintMethod = 2;
       r.byResolution = 5;
       r.byInkVolume = 4;
       r.bPause = 1;
     },
     [](auto& r) {
       r.bPause = 0;
       r.byDoublePrint = 0;
     }},
    {"ColourOnlyClearsTransparency",
     [](auto& r) {
       r.byInk = 0;
       r.bTransColor = 1;
       r.colorTrans = 0x00123456;
       // Without white the volume of 4 stays, where DTG with both inks gets 10.
       r.byInkVolume = 4;
     },
     [](auto& r) {
       r.byChoke = 0;
       r.bTransColor = 0;
       r.colorTrans = 0xFFFFFF;
     }},
    {"DtgBothInksSetsInkVolume",
     [](auto& r) {
       r.byInkVolume = 4;
       r.bTransColor = 1;
     },
     [](auto& r) {
       r.byInkVolume = 10;
       r.byDoublePrint = 0;
     }},
    {"LowResolutionClearsLayersAndDirection",
     [](auto& r) {
       r.byInk = 0;
       // Resolution 3 also takes away bUniDirection, which the DTF row keeps at resolution 1.
       r.byResolution = 3;
       r.bDivide = 1;
       r.bPause = 1;
       r.bMultiple = 1;
       r.bUniDirection = 1;
       r.byDoublePrint = 2;
     },
     [](auto& r) {
       r.byChoke = 0;
       r.bDivide = 0;
       r.bPause = 0;
       r.bMultiple = 0;
       r.bUniDirection = 0;
       r.byDoublePrint = 0;
     }},
};

class Vok8Normalize : public ::testing::TestWithParam<NormalizeRow> {};

TEST_P(Vok8Normalize, ChangesWhatTheRowNames) {
  const NormalizeRow& row = GetParam();
  Vok8PrintOption record = Record(row.input);
  // The copy is taken before the record is normalised, and the comparison covers the whole record,
  // so a change to a field the row does not name fails the test too.
  Vok8PrintOption expected = record;
  row.expectedChanges(expected);
  Vok8NormalizeOptionRecord(record);
  EXPECT_EQ(std::memcmp(&record, &expected, sizeof record), 0);
  // A normalised record is a fixed point.
  Vok8PrintOption again = record;
  Vok8NormalizeOptionRecord(again);
  EXPECT_EQ(std::memcmp(&record, &again, sizeof record), 0);
}

// The generator puts the row name into the test name, so names must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Steps, Vok8Normalize, ::testing::ValuesIn(kNormalizeRows),
                         [](const auto& info) { return std::string(info.param.name); });

struct FigureRow {
  const char* name;
  Change change;
  int32_t passes;
  int32_t factor;
  // 0 leaves SetupMode unwritten, so a row cannot ask for an explicit 0.
  uint32_t setupMode = 0;
};

// DTG colour and white at R = 1, highlight 9, no pause, no divide, no multiple.
void Worked(Vok8PrintOption& r) { r.byHighlight = 9; }

// In the rows built on Worked the factor is 25 for each pass: 6 passes give 150, 8 give 200 and 12
// give 300. That ratio is not general: one-direction printing doubles 100 to 200 with the passes
// still at 4, and DTG at resolution 4 gives 140 for 4 passes, or 150 with SetupMode 0x4.
const FigureRow kFigureRows[] = {
    {"Worked", Worked, 6, 150},
    {"WorkedMultiple", [](auto& r) { Worked(r); r.bMultiple = 1; }, 8, 200},
    {"WorkedDivide", [](auto& r) { Worked(r); r.bDivide = 1; }, 8, 200},
    {"WorkedPauseAndDivide", [](auto& r) { Worked(r); r.bDivide = 1; r.bPause = 1; }, 12, 300},
    {"DtgColourOnlyRes1", [](auto& r) { r.byInk = 0; }, 4, 100},
    {"DtgColourOnlyUniDirection", [](auto& r) { r.byInk = 0; r.bUniDirection = 1; }, 4, 200},
    {"DtgWhiteOnlyDivide", [](auto& r) { r.byInk = 1; r.bDivide = 1; }, 8, 200},
    {"DtfRes5", [](auto& r) { r.byPrintMethod = 2; r.byResolution = 5; }, 12, 300},
    {"DtfRes4", [](auto& r) { r.byPrintMethod = 2; r.byResolution = 4; }, 8, 200},
    {"DtfRes1", [](auto& r) { r.byPrintMethod = 2; }, 4, 150},
    {"DtfMultiple", [](auto& r) { r.byPrintMethod = 2; r.bMultiple = 1; }, 16, 400},
    {"DtgRes4", [](auto& r) { r.byResolution = 4; }, 4, 140},
    {"DtgRes4SlowHq", [](auto& r) { r.byResolution = 4; }, 4, 150, 0x4},
    // (125 - 200) x 15 / 10 = -112.5, truncated toward zero to -112.
    {"NegativeMultipleTruncatesTowardZero",
     [](auto& r) {
       // Added to 200 this gives 88; rounding down to -113 would give 87, so the row tells the two
       // roundings apart.
       r.byInk = 1;
       r.byResolution = 4;
       r.byHighlight = 6;
       r.bMultiple = 1;
     },
     5, 88, 0x4},
    {"WhiteAsDtfRowsAreColourPasses", [](auto& r) { r.uiReserved1 = 0x20000; r.byHighlight = 13; }, 4, 100},
    {"WhiteAsDtfMultipleWhiteOnly", [](auto& r) { r.uiReserved1 = 0x20000; r.byInk = 1; r.bMultiple = 1; }, 8, 200},
    {"WhiteAsDtfMultipleWhiteOnlyDivide",
     [](auto& r) { r.uiReserved1 = 0x20000; r.byInk = 1; r.bMultiple = 1; r.bDivide = 1; }, 16, 400},
    // Indexes outside the tables read 0: a colour-only record with any highlight counts its
    // colour passes only, and a white record with one counts no white passes.
    {"ColourOnlyHighlight200", [](auto& r) { r.byInk = 0; r.byHighlight = 200; }, 4, 100},
    {"WhiteOnlyHighlight200", [](auto& r) { r.byInk = 1; r.byHighlight = 200; }, 0, 0},
    {"Resolution9", [](auto& r) { r.byInk = 0; r.byResolution = 9; }, 0, 0},
};

class Vok8Figures : public ::testing::TestWithParam<FigureRow> {
 protected:
  // Built anew for each test before its body runs, because SetSetupMode needs the directory in
  // place.
  platform::TestConfigDirectory config_;
};

TEST_P(Vok8Figures, PassesAndPrintTimeFactor) {
  const FigureRow& row = GetParam();
  if (row.setupMode != 0) SetSetupMode(row.setupMode);
  const Vok8PrintOption record = Record(row.change);
  EXPECT_EQ(Vok8CountPrintPasses(record), row.passes);
  EXPECT_EQ(Vok8CalcPrintTimeFactor(record), row.factor);
}

INSTANTIATE_TEST_SUITE_P(Rows, Vok8Figures, ::testing::ValuesIn(kFigureRows),
                         [](const auto& info) { return std::string(info.param.name); });

// TEST derives from the plain gtest base, not from the fixture of the same name, so no
// configuration directory is set up here. The parameterised suite runs as Rows/Vok8Figures, which
// keeps the two suite names apart.
TEST(Vok8Figures, PassCountWorksOnACopy) {
  const Vok8PrintOption record = Record([](auto& r) { r.bDivide = 1; r.byHighlight = 9; });
  const Vok8PrintOption before = record;
  Vok8CountPrintPasses(record);
  EXPECT_EQ(std::memcmp(&before, &record, sizeof record), 0);
}

// The highlight picks the percentage and the kind of print picks the table: 5 gives 400 for DTG
// but 150 for DTF and for DTG with bit 0x20000, and 13 gives 800 or 350.
TEST(Vok8Figures, WhitenessByTableAndInk) {
  const struct {
    Change change;
    int32_t percent;
  } cases[] = {
      {[](auto&) {}, 400},                                             // DTG, highlight 5
      {[](auto& r) { r.byPrintMethod = 2; }, 150},                      // DTF, highlight 5
      {[](auto& r) { r.uiReserved1 = 0x20000; }, 150},                   // white as DTF
      {[](auto& r) { r.byInk = 0; }, 0},                                // colour only
      {[](auto& r) { r.byInk = 3; }, 0},                                // black only
      {[](auto& r) { r.byInk = 1; r.byHighlight = 13; }, 800},
      {[](auto& r) { r.byPrintMethod = 2; r.byHighlight = 13; }, 350},
      {[](auto& r) { r.byHighlight = 0; }, 0},
      {[](auto& r) { r.byHighlight = 14; }, 0},  // past the table
  };
  for (const auto& c : cases) EXPECT_EQ(Vok8CalcWhitenessPercent(Record(c.change)), c.percent);
}

}  // namespace
}  // namespace vok8family_test
