// The option check, one step failing per row with every earlier step passing, in the check's
// order; "SetupMode" comes from a configuration directory of the test's own.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "OptionRules.h"
#include "OptionTestSupport.h"
#include "platform/TestConfigDirectory.h"
#include "HostilePaths.h"

namespace vok500 {
namespace {

using testing::Change;
using testing::Record;

// Kinds of transfer file a row can ask for. Apart from kNone and kMatching, each kind departs from
// a matching file in one respect, so the code a row expects can be traced to that respect.
// kOtherResolution is expected to pass with 0, while kOtherPlaten is refused with -1132.
enum class Transfer { kNone, kMissing, kShort, kWrongHead, kOtherPlaten, kOtherResolution, kMatching };

// One case of the table: a change to the starting record, the surroundings it is checked in and
// the code expected. The last two members have defaults, so a row that needs neither a setup mode
// nor a transfer file stops after the code.
struct CheckRow {
  const char* name;
  // Null where the row needs no change to the record, as for "Default" and the transfer file rows.
  Change change;
  // Code of the first step that fails, or 0 when every step passes. Where a row breaks several
  // steps, this is the code of the earliest one.
  int32_t expected;
  // Zero means that nothing is written to the configuration. In the rows for a minimum whiteness
  // of 0, mode 2 lifts the refusal and mode 1 does not, so it is that bit that counts and not just
  // a value other than zero.
  uint32_t setupMode = 0;
  // Any value but kNone also makes the test body set byTransLayer to 2, over whatever the row's
  // change left there.
  Transfer transfer = Transfer::kNone;
};

// Changes the method alone. Rows built on it keep the starting minimum whiteness and choke, and a
// row that needs another platen, ink or resolution sets it after this call.
void Dtf(PrintOption& r) { r.byPrintMethod = 2; }

// Rows expecting 0 mark the accepted side of a limit and their neighbours the refused side. In
// step 17 a highlight of 5 takes an enhancement of 8 and refuses 9; with bDivide set the same
// highlight takes 16 and refuses 17. Some rows break later steps on purpose to pin the order:
// "MethodRoll" also has a wrong platen, ink and saturation, yet must give -1148. When a limit
// changes, move both rows of its pair.
const std::vector<CheckRow> kRows = {
    {"Default", nullptr, 0},
    // 2: copies (the folder test of step 1 has its own case below).
    {"Copies0", [](PrintOption& r) { r.uiCopies = 0; }, -1102},
    {"Copies1000", [](PrintOption& r) { r.uiCopies = 1000; }, -1102},
    {"Copies0BeforeMethod", [](PrintOption& r) { r.uiCopies = 0, r.byPrintMethod = 1; }, -1102},
    {"Copies999", [](PrintOption& r) { r.uiCopies = 999; }, 0},
    // 3: print method, before anything but the file name and the copies.
    {"MethodRoll", [](PrintOption& r) { r.byPrintMethod = 1, r.byPlatenSize = 9, r.byInk = 9, r.bySaturation = 99; },
     -1148},
    {"Method3", [](PrintOption& r) { r.byPrintMethod = 3; }, -1148},
    // 4: platen by print method.
    {"DtgPlaten5", [](PrintOption& r) { r.byPlatenSize = 5; }, -1105},
    {"DtgPlaten6", [](PrintOption& r) { r.byPlatenSize = 6; }, -1105},
    {"DtgPlaten8", [](PrintOption& r) { r.byPlatenSize = 8; }, -1105},
    {"DtgPlaten4", [](PrintOption& r) { r.byPlatenSize = 4; }, 0},
    {"DtfPlaten2", [](PrintOption& r) { Dtf(r), r.byPlatenSize = 2; }, -1105},
    {"DtfPlaten7", Dtf, 0},
    {"DtfPlaten0", [](PrintOption& r) { Dtf(r), r.byPlatenSize = 0; }, 0},
    // 5: ink by print method.
    {"DtgInk4", [](PrintOption& r) { r.byInk = 4; }, -1106},
    {"DtfInk0", [](PrintOption& r) { Dtf(r), r.byInk = 0; }, -1106},
    {"DtfInk3", [](PrintOption& r) { Dtf(r), r.byInk = 3; }, -1106},
    {"DtfInk1", [](PrintOption& r) { Dtf(r), r.byInk = 1; }, 0},
    // 6: DTF resolution.
    {"DtfResolution2", [](PrintOption& r) { Dtf(r), r.byResolution = 2; }, -1107},
    {"DtfResolution5", [](PrintOption& r) { Dtf(r), r.byResolution = 5; }, 0},
    {"DtgResolution2", [](PrintOption& r) { r.byResolution = 2; }, 0},
    // 7: ink volume and double printing for colour-only inks or the film-rules bit.
    {"ColourVolume0", [](PrintOption& r) { r.byInk = 0, r.byInkVolume = 0; }, -1110},
    {"BlackVolume11", [](PrintOption& r) { r.byInk = 3, r.byInkVolume = 11; }, -1110},
    {"ColourDouble4", [](PrintOption& r) { r.byInk = 0, r.byDoublePrint = 4; }, -1111},
    {"FilmBitVolume0", [](PrintOption& r) { r.uiReserved1 = kFilmRulesBit, r.byInkVolume = 0; }, -1110},
    {"DtgWhiteVolume0", [](PrintOption& r) { r.byInkVolume = 0, r.byDoublePrint = 9; }, 0},
    // 8: DTF colour and white.
    {"DtfVolume0", [](PrintOption& r) { Dtf(r), r.byInkVolume = 0; }, -1110},
    {"DtfWhiteOnlyVolume0", [](PrintOption& r) { Dtf(r), r.byInk = 1, r.byInkVolume = 0; }, 0},
    // 9: highlight and mask with white.
    {"Highlight0", [](PrintOption& r) { r.byHighlight = 0; }, -1108},
    {"Highlight10", [](PrintOption& r) { r.byHighlight = 10; }, -1108},
    {"Highlight13Divided", [](PrintOption& r) { r.byHighlight = 13, r.bDivide = 1; }, 0},
    {"Highlight14Divided", [](PrintOption& r) { r.byHighlight = 14, r.bDivide = 1; }, -1108},
    {"Highlight13FilmBit", [](PrintOption& r) { r.byHighlight = 13, r.uiReserved1 = kFilmRulesBit; }, 0},
    {"Highlight13Dtf", [](PrintOption& r) { Dtf(r), r.byHighlight = 13; }, 0},
    {"ColourHighlight0", [](PrintOption& r) { r.byInk = 0, r.byHighlight = 0, r.byMask = 0; }, 0},
    {"Mask0", [](PrintOption& r) { r.byMask = 0; }, -1109},
    {"Mask6", [](PrintOption& r) { r.byInk = 1, r.byMask = 6; }, -1109},
    // 10: pause length.
    {"Pause61", [](PrintOption& r) { r.bPause = 1, r.byPauseSpan = 61; }, -1135},
    {"Pause61Off", [](PrintOption& r) { r.byPauseSpan = 61; }, 0},
    {"Pause61Film", [](PrintOption& r) { r.bPause = 1, r.byPauseSpan = 61, r.uiReserved1 = kFilmRulesBit; }, 0},
    {"Pause61WhiteOnly", [](PrintOption& r) { r.byInk = 1, r.bPause = 1, r.byPauseSpan = 61; }, 0},
    // 11: two-layer interval.
    {"Divide61", [](PrintOption& r) { r.byInk = 1, r.bDivide = 1, r.byDivideSpan = 61; }, -1137},
    {"Divide61Film", [](PrintOption& r) { Dtf(r), r.bDivide = 1, r.byDivideSpan = 61; }, 0},
    // 12: tolerance of the transparent colour.
    {"Tolerance51", [](PrintOption& r) { r.bTransColor = 1, r.byTolerance = 51; }, -1116},
    {"Tolerance51Colour", [](PrintOption& r) { r.byInk = 0, r.bTransColor = 1, r.byTolerance = 51; }, 0},
    // 13: minimum whiteness and choke for colour and white.
    {"MinWhite0", [](PrintOption& r) { r.byMinWhite = 0; }, -1117},
    {"MinWhite0Relaxed", [](PrintOption& r) { r.byMinWhite = 0; }, 0, 2},
    {"MinWhite0OtherBit", [](PrintOption& r) { r.byMinWhite = 0; }, -1117, 1},
    {"MinWhite7", [](PrintOption& r) { r.byMinWhite = 7; }, -1117},
    {"MinWhite6", [](PrintOption& r) { r.byMinWhite = 6; }, 0},
    {"MinWhite3Film", [](PrintOption& r) { Dtf(r), r.byMinWhite = 3; }, -1117},
    {"MinWhite0Film", [](PrintOption& r) { r.uiReserved1 = kFilmRulesBit, r.byMinWhite = 0; }, 0},
    {"MinWhite0WhiteOnly", [](PrintOption& r) { r.byInk = 1, r.byMinWhite = 0; }, 0},
    {"Choke11", [](PrintOption& r) { r.byChoke = 11; }, -1118},
    {"WideChoke3", [](PrintOption& r) { r.uiReserved1 = kWideChokeBit, r.byChoke = 3; }, -1118},
    {"WideChoke14", [](PrintOption& r) { r.uiReserved1 = kWideChokeBit, r.byChoke = 14; }, 0},
    {"WideChoke15", [](PrintOption& r) { r.uiReserved1 = kWideChokeBit, r.byChoke = 15; }, -1118},
    // 14: colour adjustments.
    {"Saturation41", [](PrintOption& r) { r.bySaturation = 41; }, -1120},
    {"Brightness41", [](PrintOption& r) { r.byBrightness = 41; }, -1121},
    {"Contrast41", [](PrintOption& r) { r.byContrast = 41; }, -1122},
    // 15, 16: balances by ink.
    {"Cyan6", [](PrintOption& r) { r.iCyanBalance = 6; }, -1123},
    {"MagentaMinus6", [](PrintOption& r) { r.iMagentaBalance = -6; }, -1124},
    {"Yellow6", [](PrintOption& r) { r.iYellowBalance = 6; }, -1125},
    {"Cyan6Black", [](PrintOption& r) { r.byInk = 3, r.iCyanBalance = 6; }, 0},
    {"Black6", [](PrintOption& r) { r.iBlackBalance = 6; }, -1133},
    {"BlackMinus6BlackInk", [](PrintOption& r) { r.byInk = 3, r.iBlackBalance = -6; }, -1133},
    {"Balances6WhiteOnly", [](PrintOption& r) { r.byInk = 1, r.iCyanBalance = 6, r.iBlackBalance = 6; }, 0},
    // 17: white enhancement against its limit.
    {"Highlight9Enhance1", [](PrintOption& r) { r.byHighlight = 9, r.byWhiteEnhance = 1; }, -1147},
    {"Highlight5Enhance8", [](PrintOption& r) { r.byWhiteEnhance = 8; }, 0},
    {"Highlight5Enhance9", [](PrintOption& r) { r.byWhiteEnhance = 9; }, -1147},
    {"DividedHighlight5Enhance16", [](PrintOption& r) { r.bDivide = 1, r.byWhiteEnhance = 16; }, 0},
    {"DividedHighlight5Enhance17", [](PrintOption& r) { r.bDivide = 1, r.byWhiteEnhance = 17; }, -1147},
    {"DividedHighlight1Enhance24", [](PrintOption& r) { r.bDivide = 1, r.byHighlight = 1, r.byWhiteEnhance = 24; }, 0},
    {"DividedHighlight1Enhance25", [](PrintOption& r) { r.bDivide = 1, r.byHighlight = 1, r.byWhiteEnhance = 25; },
     -1147},
    {"Pq6Enhance1", [](PrintOption& r) { r.byResolution = 5, r.byHighlight = 6, r.byWhiteEnhance = 1; }, -1147},
    {"Hq4Enhance2", [](PrintOption& r) { r.byResolution = 4, r.byHighlight = 4, r.byWhiteEnhance = 2; }, 0},
    {"Resolution2Enhance3", [](PrintOption& r) { r.byResolution = 2, r.byHighlight = 2, r.byWhiteEnhance = 3; },
     -1147},
    {"Resolution0Enhance1", [](PrintOption& r) { r.byResolution = 0, r.byHighlight = 1, r.byWhiteEnhance = 1; }, -1147},
    {"FilmEnhance24", [](PrintOption& r) { r.uiReserved1 = kFilmRulesBit, r.byWhiteEnhance = 24; }, 0},
    {"WhiteOnlyEnhance24", [](PrintOption& r) { r.byInk = 1, r.byWhiteEnhance = 24; }, 0},
    {"NonBleed1Enhance0", [](PrintOption& r) { r.byWhiteEnhanceNonBleed = 1; }, -1149},
    {"NonBleed3Enhance8", [](PrintOption& r) { r.byWhiteEnhance = 8, r.byWhiteEnhanceNonBleed = 3; }, 0},
    {"NonBleed4Enhance8", [](PrintOption& r) { r.byWhiteEnhance = 8, r.byWhiteEnhanceNonBleed = 4; }, -1149},
    {"NonBleed3Enhance2", [](PrintOption& r) { r.byWhiteEnhance = 2, r.byWhiteEnhanceNonBleed = 3; }, -1149},
    // 18, 19: transfer layer and file.
    {"Layer3", [](PrintOption& r) { r.byTransLayer = 3; }, -1127},
    {"Layer1NoFile", [](PrintOption& r) { r.byTransLayer = 1; }, 0},
    {"TransferMissing", nullptr, -1128, 0, Transfer::kMissing},
    {"TransferShort", nullptr, -1129, 0, Transfer::kShort},
    {"TransferWrongHead", nullptr, -1130, 0, Transfer::kWrongHead},
    {"TransferOtherPlaten", nullptr, -1132, 0, Transfer::kOtherPlaten},
    {"TransferOtherResolution", nullptr, 0, 0, Transfer::kOtherResolution},
    {"TransferMatching", nullptr, 0, 0, Transfer::kMatching},
};

// GoogleTest builds a new fixture for each row, so a setup mode or transfer file written for one
// row does not carry over to the next.
class Vok500OptionCheck : public ::testing::TestWithParam<CheckRow> {
 protected:
  // Held for its lifetime; the test body does not name it. It has to exist before SetSetupMode and
  // the check run, which a member ensures.
  platform::TestConfigDirectory config_;
  // A member and not a local of TransferPath, because the check looks at the file after that
  // function has returned.
  test_support::ScratchFolder folder_;

  // Creates the file a kind stands for and returns its path. The matching file is written with 1
  // and 7, the byResolution and byPlatenSize of the default record, and the other kinds change one
  // thing from there. A change of those defaults must be followed here, or kMatching stops
  // matching.
  std::string TransferPath(Transfer kind) {
    const auto& dir = folder_.Path();
    switch (kind) {
      case Transfer::kNone:
        return {};
      case Transfer::kMissing:
        // Only the path is made up. Nothing creates the file, which is what the row for -1128
        // relies on.
        return (dir / "missing.zktr").string();
      case Transfer::kShort:
        // Resolution and platen agree with the record, so the length argument of 15 is the only
        // reason left for a refusal.
        return testing::WriteTransferFile(dir, "short.zktr", 1, 7, 15).string();
      case Transfer::kWrongHead: {
        const auto path = testing::WriteTransferFile(dir, "head.zktr", 1, 7);
        // Opening for both reading and writing keeps the existing content, where output alone
        // would empty the file and turn this into the short case. One byte, at offset 7, is
        // replaced by the value 9. The temporary stream closes at the end of the statement, so the
        // byte is on file before the path is returned.
        std::fstream(path, std::ios::in | std::ios::out | std::ios::binary).seekp(7).put(9);
        return path.string();
      }
      case Transfer::kOtherPlaten:
        // Platen 2 is a value of its own here, different from the record's 7, while the resolution
        // stays at 1.
        return testing::WriteTransferFile(dir, "platen.zktr", 1, 2).string();
      case Transfer::kOtherResolution:
        // Resolution 9 differs from the record's 1 and the row still expects 0, which pins that
        // this difference is no reason to refuse.
        return testing::WriteTransferFile(dir, "resolution.zktr", 9, 7).string();
      case Transfer::kMatching:
        return testing::WriteTransferFile(dir, "match.zktr", 1, 7).string();
    }
    // Every enumerator returns inside the switch; this line gives the function a result on the
    // path the compiler still sees after it.
    return {};
  }
};

// Puts the surroundings in place first, then runs the check once. The setup mode has to be written
// before the check, which reads it during the call.
TEST_P(Vok500OptionCheck, Row) {
  const CheckRow& row = GetParam();
  if (row.setupMode != 0) testing::SetSetupMode(row.setupMode);
  PrintOption record = Record(row.change);
  if (row.transfer != Transfer::kNone) {
    // Layer 2 is what brings the file into play: "Layer1NoFile" passes with layer 1 and no file
    // named. It is set after the row's change so that the change cannot undo it.
    record.byTransLayer = 2;
    testing::SetText(record.szTransFile, TransferPath(row.transfer));
  }
  // Taken after the last edit of the record, so any difference found below comes from the check
  // itself.
  const PrintOption before = record;
  EXPECT_EQ(CheckOptionRecord(record), row.expected);
  // The check must leave the record as it was, whether it passes or fails. Comparing raw bytes
  // covers every field, including the text behind a terminator.
  EXPECT_EQ(std::memcmp(&before, &record, sizeof record), 0);
}

// The row's name becomes the last part of the test name, so a single row can be picked with a
// filter. GoogleTest needs these names to be unique and made of letters, digits and underscores,
// which holds for row names added later too.
INSTANTIATE_TEST_SUITE_P(Steps, Vok500OptionCheck, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<CheckRow>& info) { return std::string(info.param.name); });

// The record is wrong in three ways at first: the file name is a folder, the copies are 0 and the
// method is 1. Mending only the name moves the result from -1101 to -1102, which shows the folder
// test comes first and the copies test second.
TEST(Vok500OptionCheckFileName, FolderIsRefusedBeforeEverythingElse) {
  test_support::ScratchFolder folder;
  PrintOption record = Record([](PrintOption& r) { r.uiCopies = 0, r.byPrintMethod = 1; });
  testing::SetText(record.szFileName, folder.Path().string());
  EXPECT_EQ(CheckOptionRecord(record), -1101);
  // The file is not created, so a name whose file does not exist yet gets past step 1.
  testing::SetText(record.szFileName, (folder.Path() / "job.zkx").string());
  EXPECT_EQ(CheckOptionRecord(record), -1102);
}

// "SetupMode" is read at every check, not once.
TEST(Vok500OptionCheckSetupMode, ChangesTakeEffectAtTheNextCheck) {
  platform::TestConfigDirectory config;
  // Constant across the three checks, so that only the setting can account for the different
  // results.
  const PrintOption record = Record([](PrintOption& r) { r.byMinWhite = 0; });
  EXPECT_EQ(CheckOptionRecord(record), -1117);
  // The same value "MinWhite0Relaxed" uses. The record is refused before this call and accepted
  // after it.
  testing::SetSetupMode(2);
  EXPECT_EQ(CheckOptionRecord(record), 0);
  // Going back matters as much as going forward: a check that kept the first relaxed value it saw
  // would still give 0 here.
  testing::SetSetupMode(0);
  EXPECT_EQ(CheckOptionRecord(record), -1117);
}

}  // namespace
}  // namespace vok500
