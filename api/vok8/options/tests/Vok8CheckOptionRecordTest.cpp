// The Vok8 option check as one table: each row changes the Default record and names the code the
// check gives. Every row also proves the check leaves the record's bytes alone.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "HostilePaths.h"
#include "Vok8OptionTestSupport.h"
#include "platform/TestConfigDirectory.h"

namespace vok8family_test {
namespace {

using vok8family::Vok8CheckOptionRecord;

// What the row's szTransFile names: a file the test writes from header bytes, or nothing.
enum class Transfer { None, Missing, FifteenBytes, WrongHeader, Resolution1Platen2, Resolution4Platen2,
                      // The digits in a name are the header's resolution and platen. The Default
                      // record has resolution 1 and platen 2, so Resolution1Platen2 is the file
                      // that fits it.
                      Resolution4Platen3, Resolution1Platen3 };

// One case of the table. The later members have defaults, so a row lists only what it needs, in
// this order.
struct CheckRow {
  const char* name;
  // Null leaves the Default record as it is, for rows whose case lies in the setup mode or the
  // files.
  Change change;
  int32_t expected;
  // Zero means the test does not write SetupMode, so the check runs with the value absent.
  uint32_t setupMode = 0;
  Transfer transfer = Transfer::None;
  // Makes the test put its scratch folder's path in szFileName, which the table cannot know in
  // advance.
  bool outputIsFolder = false;
};

// These helpers give byInk 0, 1 and 3. The value 2, colour and white, is the Default's own, so a
// row that calls none of them tests that case.
void Colour(Vok8PrintOption& r) { r.byInk = 0; }
void WhiteOnly(Vok8PrintOption& r) { r.byInk = 1; }
void Black(Vok8PrintOption& r) { r.byInk = 3; }
// Changes the method only, so byInk stays 2 and the row tests DTF with colour and white. Inks 0
// and 3 are refused for this method with -1106.
void Dtf(Vok8PrintOption& r) { r.byPrintMethod = 2; }
// ORed in so that other bits of uiReserved1 survive. byPrintMethod stays 0, yet the record meets
// DTF limits: double print 4 gives -1111 and ink volume 0 gives -1110, where the same values pass
// without the bit.
void WhiteAsDtf(Vok8PrintOption& r) { r.uiReserved1 |= 0x20000; }
// Moves the accepted choke up: 10 is the highest without this bit, while with it 4 to 14 pass and
// 3 and 15 give -1118. The Default's choke of 2 lies below that range, so a row using this must
// set byChoke too.
void WideChoke(Vok8PrintOption& r) { r.uiReserved1 |= 0x10000; }

// Most limits are pinned from both sides, such as 999 copies giving 0 and 1000 giving -1102. Names
// with "Before" break two rules at once and expect the code of the one checked first:
// CopiesBeforeMethod has 0 copies and method 1 and expects -1102, not -1148. Reordering the checks
// therefore fails these rows even if each limit is kept. A new row must leave its other fields
// valid, or an earlier rule answers instead.
const CheckRow kRows[] = {
    {"Default", nullptr, 0},
    // output file
    {"OutputIsFolder", nullptr, -1101, 0, Transfer::None, true},
    {"OutputFileMissing", [](auto& r) { SetText(r.szFileName, "/nonexistent-vok8/out.zkp"); }, 0},
    // copies
    {"Copies0", [](auto& r) { r.uiCopies = 0; }, -1102},
    {"Copies1", [](auto& r) { r.uiCopies = 1; }, 0},
    {"Copies999", [](auto& r) { r.uiCopies = 999; }, 0},
    {"Copies1000", [](auto& r) { r.uiCopies = 1000; }, -1102},
    // print method
    {"Method1", [](auto& r) { r.byPrintMethod = 1; }, -1148},
    {"Method3", [](auto& r) { r.byPrintMethod = 3; }, -1148},
    {"CopiesBeforeMethod", [](auto& r) { r.uiCopies = 0; r.byPrintMethod = 1; }, -1102},
    // platen
    {"Platen0", [](auto& r) { r.byPlatenSize = 0; }, -1105},
    {"Platen1", [](auto& r) { r.byPlatenSize = 1; }, 0},
    {"Platen7", [](auto& r) { r.byPlatenSize = 7; }, 0},
    {"Platen8", [](auto& r) { r.byPlatenSize = 8; }, -1105},
    {"MethodBeforePlaten", [](auto& r) { r.byPrintMethod = 1; r.byPlatenSize = 0; }, -1148},
    // platen height
    {"DtgHeight18", [](auto& r) { r.bPlatenHeight = 1; r.byPlatenHeight = 18; }, -1139},
    {"DtgHeight8", [](auto& r) { r.bPlatenHeight = 1; r.byPlatenHeight = 8; }, -1139},
    {"DtgHeight7", [](auto& r) { r.bPlatenHeight = 1; r.byPlatenHeight = 7; }, 0},
    {"DtfHeight18", [](auto& r) { Dtf(r); r.bPlatenHeight = 1; r.byPlatenHeight = 18; }, 0},
    {"HeightNotGiven18", [](auto& r) { r.byPlatenHeight = 18; }, 0},
    {"HeightBeforeInk", [](auto& r) { r.bPlatenHeight = 1; r.byPlatenHeight = 18; r.byInk = 4; }, -1139},
    // ink
    {"DtgInk3", Black, 0},
    {"DtgInk4", [](auto& r) { r.byInk = 4; }, -1106},
    {"DtfInk0", [](auto& r) { Dtf(r); Colour(r); }, -1106},
    {"DtfInk1", [](auto& r) { Dtf(r); WhiteOnly(r); }, 0},
    {"DtfInk3", [](auto& r) { Dtf(r); Black(r); }, -1106},
    // white ink version
    {"WhiteVersion2", [](auto& r) { r.byWhiteInkVer = 2; }, -1151},
    {"WhiteVersion0", [](auto& r) { r.byWhiteInkVer = 0; }, 0},
    {"ColourOnlyWhiteVersion2", [](auto& r) { Colour(r); r.byWhiteInkVer = 2; }, 0},
    {"InkBeforeWhiteVersion", [](auto& r) { Dtf(r); Colour(r); r.byWhiteInkVer = 2; }, -1106},
    // resolution
    {"DtgWhiteRes4", [](auto& r) { WhiteOnly(r); r.byResolution = 4; }, 0},
    {"DtgWhiteRes5", [](auto& r) { WhiteOnly(r); r.byResolution = 5; }, -1107},
    {"DtgColourRes3", [](auto& r) { Colour(r); r.byResolution = 3; }, 0},
    {"DtgColourRes4", [](auto& r) { Colour(r); r.byResolution = 4; }, -1107},
    {"DtgRes0", [](auto& r) { r.byResolution = 0; r.byHighlight = 1; }, -1107},
    {"DtgRes0SetupBit0", [](auto& r) { r.byResolution = 0; r.byHighlight = 1; }, 0, 0x1},
    {"DtgRes0OtherSetupBits", [](auto& r) { r.byResolution = 0; r.byHighlight = 1; }, -1107, 0x6},
    {"DtfRes5", [](auto& r) { Dtf(r); r.byResolution = 5; }, 0},
    {"DtfRes2", [](auto& r) { Dtf(r); r.byResolution = 2; }, -1107},
    {"DtfRes0SetupBit0", [](auto& r) { Dtf(r); r.byResolution = 0; }, -1107, 0x1},
    // colour ink volume and double printing
    {"ColourInkVolume0", [](auto& r) { Colour(r); r.byInkVolume = 0; }, -1110},
    {"ColourInkVolume1", [](auto& r) { Colour(r); r.byInkVolume = 1; }, 0},
    {"ColourInkVolume11", [](auto& r) { Colour(r); r.byInkVolume = 11; }, -1110},
    {"DtgBothInkVolume0", [](auto& r) { r.byInkVolume = 0; }, 0},
    {"DtfBothInkVolume0", [](auto& r) { Dtf(r); r.byInkVolume = 0; }, -1110},
    {"DtfWhiteInkVolume0", [](auto& r) { Dtf(r); WhiteOnly(r); r.byInkVolume = 0; }, 0},
    {"WhiteAsDtfInkVolume0", [](auto& r) { WhiteAsDtf(r); r.byInkVolume = 0; }, -1110},
    {"ColourDoublePrint3", [](auto& r) { Colour(r); r.byDoublePrint = 3; }, 0},
    {"ColourDoublePrint4", [](auto& r) { Colour(r); r.byDoublePrint = 4; }, -1111},
    {"DtgBothDoublePrint4", [](auto& r) { r.byDoublePrint = 4; }, 0},
    {"WhiteAsDtfDoublePrint4", [](auto& r) { WhiteAsDtf(r); r.byDoublePrint = 4; }, -1111},
    // highlight maximum by resolution
    {"Highlight0", [](auto& r) { r.byHighlight = 0; }, -1108},
    {"Res1Highlight9", [](auto& r) { r.byHighlight = 9; }, 0},
    {"Res1Highlight10", [](auto& r) { r.byHighlight = 10; }, -1108},
    {"Res1Highlight10Divide", [](auto& r) { r.byHighlight = 10; r.bDivide = 1; }, 0},
    {"Res1Highlight13Divide", [](auto& r) { r.byHighlight = 13; r.bDivide = 1; }, 0},
    {"Res1Highlight14Divide", [](auto& r) { r.byHighlight = 14; r.bDivide = 1; }, -1108},
    {"Res4Highlight6", [](auto& r) { r.byResolution = 4; r.byHighlight = 6; }, -1108},
    {"Res2Highlight3", [](auto& r) { r.byResolution = 2; r.byHighlight = 3; }, 0},
    {"Res2Highlight4", [](auto& r) { r.byResolution = 2; r.byHighlight = 4; }, -1108},
    {"Res3Highlight1", [](auto& r) { r.byResolution = 3; r.byHighlight = 1; }, 0},
    {"Res3Highlight2", [](auto& r) { r.byResolution = 3; r.byHighlight = 2; }, -1108},
    {"DtfRes5Highlight9", [](auto& r) { Dtf(r); r.byResolution = 5; r.byHighlight = 9; }, 0},
    {"DtfHighlight10", [](auto& r) { Dtf(r); r.byHighlight = 10; }, -1108},
    {"WhiteAsDtfDivideHighlight10",
     [](auto& r) { WhiteAsDtf(r); r.bDivide = 1; r.byHighlight = 10; r.byInkVolume = 10; }, -1108},
    // mask
    {"Mask0", [](auto& r) { r.byMask = 0; }, -1109},
    {"Mask5", [](auto& r) { r.byMask = 5; }, 0},
    {"Mask6", [](auto& r) { r.byMask = 6; }, -1109},
    {"HighlightBeforeMask", [](auto& r) { r.byHighlight = 0; r.byMask = 0; }, -1108},
    // spans and tolerance
    {"PauseSpan60", [](auto& r) { r.bPause = 1; r.byPauseSpan = 60; }, 0},
    {"PauseSpan61", [](auto& r) { r.bPause = 1; r.byPauseSpan = 61; }, -1135},
    {"PauseOffSpan61", [](auto& r) { r.byPauseSpan = 61; }, 0},
    {"WhiteOnlyPauseSpan61", [](auto& r) { WhiteOnly(r); r.bPause = 1; r.byPauseSpan = 61; }, 0},
    {"DivideSpan60", [](auto& r) { r.bDivide = 1; r.byDivideSpan = 60; }, 0},
    {"DivideSpan61", [](auto& r) { r.bDivide = 1; r.byDivideSpan = 61; }, -1137},
    {"PauseBeforeDivide", [](auto& r) { r.bPause = 1; r.byPauseSpan = 61; r.bDivide = 1; r.byDivideSpan = 61; },
     -1135},
    {"Tolerance50", [](auto& r) { r.bTransColor = 1; r.byTolerance = 50; }, 0},
    {"Tolerance51", [](auto& r) { r.bTransColor = 1; r.byTolerance = 51; }, -1116},
    {"ToleranceUnused51", [](auto& r) { r.byTolerance = 51; }, 0},
    // minimum whiteness and choke (colour and white)
    {"DtgMinWhite0", [](auto& r) { r.byMinWhite = 0; }, -1117},
    {"DtgMinWhite6", [](auto& r) { r.byMinWhite = 6; }, 0},
    {"DtgMinWhite7", [](auto& r) { r.byMinWhite = 7; }, -1117},
    {"DtgMinWhite0SetupBit1", [](auto& r) { r.byMinWhite = 0; }, 0, 0x2},
    {"WhiteAsDtfMinWhite0", [](auto& r) { WhiteAsDtf(r); r.byMinWhite = 0; }, 0},
    {"DtfMinWhite0", [](auto& r) { Dtf(r); r.byMinWhite = 0; }, 0},
    {"DtfMinWhite2", [](auto& r) { Dtf(r); r.byMinWhite = 2; }, 0},
    {"DtfMinWhite3", [](auto& r) { Dtf(r); r.byMinWhite = 3; }, -1117},
    {"WhiteOnlyMinWhite9", [](auto& r) { WhiteOnly(r); r.byMinWhite = 9; r.byChoke = 99; }, 0},
    {"Choke10", [](auto& r) { r.byChoke = 10; }, 0},
    {"Choke11", [](auto& r) { r.byChoke = 11; }, -1118},
    {"WideChoke3", [](auto& r) { WideChoke(r); r.byChoke = 3; }, -1118},
    {"WideChoke4", [](auto& r) { WideChoke(r); r.byChoke = 4; }, 0},
    {"WideChoke14", [](auto& r) { WideChoke(r); r.byChoke = 14; }, 0},
    {"WideChoke15", [](auto& r) { WideChoke(r); r.byChoke = 15; }, -1118},
    {"MinWhiteBeforeChoke", [](auto& r) { r.byMinWhite = 7; r.byChoke = 11; }, -1117},
    // saturation, brightness, contrast
    {"Saturation40", [](auto& r) { r.bySaturation = 40; }, 0},
    {"Saturation41", [](auto& r) { r.bySaturation = 41; }, -1120},
    {"Brightness41", [](auto& r) { r.byBrightness = 41; }, -1121},
    {"Contrast41", [](auto& r) { r.byContrast = 41; }, -1122},
    {"SaturationBeforeContrast", [](auto& r) { r.bySaturation = 41; r.byContrast = 41; }, -1120},
    // balances
    {"Cyan5", [](auto& r) { r.iCyanBalance = 5; }, 0},
    {"CyanMinus5", [](auto& r) { r.iCyanBalance = -5; }, 0},
    {"Cyan6", [](auto& r) { r.iCyanBalance = 6; }, -1123},
    {"CyanMinus6", [](auto& r) { r.iCyanBalance = -6; }, -1123},
    {"Magenta6", [](auto& r) { r.iMagentaBalance = 6; }, -1124},
    {"YellowMinus6", [](auto& r) { r.iYellowBalance = -6; }, -1125},
    {"Black6", [](auto& r) { r.iBlackBalance = 6; }, -1133},
    {"CyanBeforeMagenta", [](auto& r) { r.iCyanBalance = 6; r.iMagentaBalance = 6; }, -1123},
    {"YellowBeforeBlack", [](auto& r) { r.iYellowBalance = 6; r.iBlackBalance = 6; }, -1125},
    {"BalanceHuge", [](auto& r) { r.iCyanBalance = INT32_MIN; }, -1123},
    // colour only: the white settings are not checked, the balances are
    {"ColourOnlyWhiteSettingsUnchecked",
     [](auto& r) {
       // With the Default's ink 2, these values would break the limits tested above: highlight 200
       // exceeds 13 even with bDivide on, mask 9 exceeds 5, minimum white 9 exceeds 6 and choke 99
       // exceeds 10. The result 0 thus comes from the ink alone.
       Colour(r);
       r.byHighlight = 200;
       r.byMask = 9;
       // The switch has to be on, because tolerance 51 passes without it and the row would then
       // prove nothing about the ink.
       r.bTransColor = 1;
       r.byTolerance = 51;
       // Needed for the same reason: a pause span of 61 is ignored while bPause is 0.
       r.bPause = 1;
       r.byPauseSpan = 61;
       r.bDivide = 1;
       r.byDivideSpan = 61;
       r.byMinWhite = 9;
       r.byChoke = 99;
     },
     0},
    {"ColourOnlyCyan6", [](auto& r) { Colour(r); r.iCyanBalance = 6; }, -1123},
    {"ColourOnlyBlack6", [](auto& r) { Colour(r); r.iBlackBalance = 6; }, -1133},
    // white only: no balance; black only: the black balance alone
    {"WhiteOnlyBalancesUnchecked",
     [](auto& r) { WhiteOnly(r); r.iCyanBalance = r.iMagentaBalance = r.iYellowBalance = r.iBlackBalance = 9; }, 0},
    {"BlackOnlyColourBalancesUnchecked",
     [](auto& r) { Black(r); r.iCyanBalance = r.iMagentaBalance = r.iYellowBalance = 9; }, 0},
    {"BlackOnlyBlack6", [](auto& r) { Black(r); r.iBlackBalance = 6; }, -1133},
    // transfer layer
    {"TransLayer1", [](auto& r) { r.byTransLayer = 1; }, 0},
    {"TransLayer3", [](auto& r) { r.byTransLayer = 3; }, -1127},
    {"BlackBeforeTransLayer", [](auto& r) { r.iBlackBalance = 6; r.byTransLayer = 3; }, -1133},
    {"TransFileMissing", nullptr, -1128, 0, Transfer::Missing},
    {"TransFile15Bytes", nullptr, -1129, 0, Transfer::FifteenBytes},
    {"TransFileWrongHeader", nullptr, -1130, 0, Transfer::WrongHeader},
    {"TransFileMatches", nullptr, 0, 0, Transfer::Resolution1Platen2},
    {"TransFileOtherResolution", nullptr, -1131, 0, Transfer::Resolution4Platen2},
    {"TransFileOtherResolutionAndPlaten", nullptr, -1131, 0, Transfer::Resolution4Platen3},
    {"TransFileOtherPlaten", nullptr, -1132, 0, Transfer::Resolution1Platen3},
    {"TransFileAtRes4", [](auto& r) { r.byResolution = 4; }, 0, 0, Transfer::Resolution4Platen2},
};

// Builds a 16-byte header with the resolution at offset 10 and the platen at offset 11, the two
// bytes that the transfer rows vary to fit or contradict the record.
std::vector<uint8_t> TransferHeader(uint8_t resolution, uint8_t platen) {
  return {'#', '#', 0, 0, 0, 0, 0, 8, 0x12, 0x34, resolution, platen, 0, 0, 0, 0};
}

class Vok8Check : public ::testing::TestWithParam<CheckRow> {
 protected:
  // Writes the file for one kind and returns its path for szTransFile. Each broken kind starts
  // from the header that fits the Default record and spoils one thing, so the code can come from
  // that fault only.
  std::string WriteTransfer(Transfer kind) {
    std::vector<uint8_t> bytes;
    switch (kind) {
      case Transfer::None:
        // The test does not call this for None; the case keeps the switch complete.
        return {};
      case Transfer::Missing:
        // Returns a path without creating a file there, which is what the -1128 row needs.
        return (folder_.Path() / "missing.zktr").string();
      case Transfer::FifteenBytes:
        bytes = TransferHeader(1, 2);
        // Leaves 15 bytes, one short of a whole header, for -1129.
        bytes.pop_back();
        break;
      case Transfer::WrongHeader:
        bytes = TransferHeader(1, 2);
        // Changes byte 7 from 8 to 9. Resolution and platen still fit, so -1130 can come only from
        // the header test.
        bytes[7] = 9;
        break;
      case Transfer::Resolution1Platen2:
        bytes = TransferHeader(1, 2);
        break;
      case Transfer::Resolution4Platen2:
        // Refused with -1131 against the Default's resolution 1, but accepted in TransFileAtRes4,
        // which sets the record to 4. The comparison is therefore with the record and not with a
        // fixed number.
        bytes = TransferHeader(4, 2);
        break;
      case Transfer::Resolution4Platen3:
        // Both values differ from the Default record, and the expected -1131 shows that resolution
        // is compared before platen.
        bytes = TransferHeader(4, 3);
        break;
      case Transfer::Resolution1Platen3:
        // Only the platen differs, which gives -1132.
        bytes = TransferHeader(1, 3);
        break;
    }
    // A longer file than the header: only the first 16 bytes count.
    bytes.resize(bytes.size() < 16 ? bytes.size() : 64, 0xAA);
    const auto path = folder_.Path() / "layer.zktr";
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the check opens the file.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path.string();
  }

  // Built before the test body, so it is in place when SetSetupMode runs. GoogleTest makes a new
  // fixture for each row.
  platform::TestConfigDirectory config_;
  test_support::ScratchFolder folder_;
};

// Builds the row's record in steps: setup mode, field changes, then the paths that exist only at
// run time. The check runs last, on the finished record.
TEST_P(Vok8Check, GivesTheRowsCodeAndLeavesTheRecord) {
  const CheckRow& row = GetParam();
  if (row.setupMode != 0) SetSetupMode(row.setupMode);
  Vok8PrintOption record = Record(row.change);
  if (row.outputIsFolder) SetText(record.szFileName, folder_.Path().string());
  if (row.transfer != Transfer::None) {
    // Layer 2 is the value that makes the check read szTransFile; layer 1 passes in the table with
    // no file named.
    record.byTransLayer = 2;
    SetText(record.szTransFile, WriteTransfer(row.transfer));
  }
  // Copied after the last change, so a later difference can come only from the check.
  const Vok8PrintOption before = record;
  EXPECT_EQ(Vok8CheckOptionRecord(record), row.expected);
  // Compares the whole record, including fields that the row did not touch.
  EXPECT_EQ(std::memcmp(&before, &record, sizeof record), 0);
}

// The row's name becomes part of the test's name, so names must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Rows, Vok8Check, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

// SetupMode is read at every call: absent, each bit, a value of another size, and a change
// between two calls.
TEST(Vok8CheckSetupMode, IsReadAtEveryCall) {
  platform::TestConfigDirectory config;
  // Each record breaks one rule that one SetupMode bit lifts: bit 0 lifts -1107 here, bit 1 lifts
  // -1117 for the next. Checking both after each change shows that the bits act separately.
  const Vok8PrintOption resolution0 = Record([](auto& r) { r.byResolution = 0; r.byHighlight = 1; });
  const Vok8PrintOption minWhite0 = Record([](auto& r) { r.byMinWhite = 0; });

  // Nothing has been written yet, so an absent value counts as no bits set.
  EXPECT_EQ(Vok8CheckOptionRecord(resolution0), -1107);
  EXPECT_EQ(Vok8CheckOptionRecord(minWhite0), -1117);

  SetSetupMode(0x1);
  EXPECT_EQ(Vok8CheckOptionRecord(resolution0), 0);
  EXPECT_EQ(Vok8CheckOptionRecord(minWhite0), -1117);

  // 0x2 replaces 0x1, so the first record must fail again at once. A value remembered from the
  // previous call would still give 0.
  SetSetupMode(0x2);
  EXPECT_EQ(Vok8CheckOptionRecord(resolution0), -1107);
  EXPECT_EQ(Vok8CheckOptionRecord(minWhite0), 0);

  // A set bit other than these two lifts neither rule.
  SetSetupMode(0x4);
  EXPECT_EQ(Vok8CheckOptionRecord(resolution0), -1107);
  EXPECT_EQ(Vok8CheckOptionRecord(minWhite0), -1117);

  // Eight bytes with every bit set read as 0.
  platform::Registry().SetValue(kVok8ToolsKey, "SetupMode",
                                {platform::RegistryType::Qword, std::vector<uint8_t>(8, 0xFF)});
  // Had the eight bytes been used, or cut down to four, bits 0 and 1 would be set and both checks
  // would give 0.
  EXPECT_EQ(Vok8CheckOptionRecord(resolution0), -1107);
  EXPECT_EQ(Vok8CheckOptionRecord(minWhite0), -1117);

  // Another model's key does not count.
  platform::Registry().SetDword("SOFTWARE\\Quorvel\\Duvidu Tools", "SetupMode", 0x3);
  // 0x3 holds both bits, so reading that other key would give 0 here. The Vok8 key still holds the
  // eight-byte value from above, which counts as 0.
  EXPECT_EQ(Vok8CheckOptionRecord(resolution0), -1107);
}

}  // namespace
}  // namespace vok8family_test
