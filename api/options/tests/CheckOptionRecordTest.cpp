// The option check as one table: a row for each rule and each boundary of its sixteen tests, run
// on a copy of the default record that the row changes. Every row also proves the check leaves
// the record's bytes alone.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>

#include "OptionTestSupport.h"
#include "options/PrintOptions.h"
#include "platform/Registry.h"
#include "platform/TestConfigDirectory.h"

namespace printoptions_test {
namespace {

using printoptions::CheckOptionRecord;

// The key SetSetupMode writes to. The check has to read the same one, or the row MinWhite0Mode2,
// which expects 0, fails.
constexpr const char* kToolsKey = "SOFTWARE\\Quorvel\\Duvidu Tools";

// How the row's registry holds "SetupMode".
enum class SetupMode { Missing, Relaxed, RelaxedAsQword, OtherBit };

// The row whose output file is the test's own folder.
constexpr std::string_view kFolderRow = "FileIsFolder";

// What the transfer file named by the row is.
enum class TransferFile { None, Missing, Short, WrongHeader, Platen0, Folder, Fifo, Device };

// Rows fill this struct by position, so the field order is part of the table: in MinWhite0Flag the
// trailing "0, 1" is the expected code and then the relaxation. The last three fields have
// defaults, which lets most rows stop after the expected code. A new field belongs at the end,
// with a default of its own.
struct CheckRow {
  const char* name;
  // Edits the default record before the check; nullptr leaves it as it is.
  Change change;
  int32_t expected;
  // Handed straight to CheckOptionRecord. Non-zero accepts a byMinWhite of 0 without help from the
  // registry.
  int32_t relaxation = 0;
  SetupMode setupMode = SetupMode::Missing;
  TransferFile transfer = TransferFile::None;
};

// A DTF-Roll record the check accepts, and a DTF Cut Sheet one.
void Roll(PrintOption& r) {
  // The default platen is 2, so changing the method is not enough: the roll rows expect platen 0
  // to pass and platen 1 to give -1105.
  r.byPrintMethod = 1;
  r.byPlatenSize = 0;
}
// The method alone is enough here, because the default platen 2, resolution 1 and colour-and-white
// ink also suit a cut sheet.
void CutSheet(PrintOption& r) { r.byPrintMethod = 2; }

// Limits come in pairs, the last accepted value beside the first refused one: 999 copies give 0,
// 1000 give -1102. The check stops at its first failure, so a row must satisfy the tests before
// the one it aims at; FirstFailureWins breaks copies and method together and expects the copies
// code. Some limits depend on other fields: with bDivide set, highlight 13 passes on a DTG print,
// while a cut sheet already fails at 10. The names become test names, so they must be unique and
// made of letters and digits.
const CheckRow kRows[] = {
    {"Default", nullptr, 0},
    // 1: the output file
    {kFolderRow.data(), nullptr, -1101},  // szFileName is set to the test's folder
    {"FileMissing", [](PrintOption& r) { SetText(r.szFileName, "/nonexistent-duvidu/out.zkp"); }, 0},
    // 2: copies
    {"Copies0", [](PrintOption& r) { r.uiCopies = 0; }, -1102},
    {"Copies1", [](PrintOption& r) { r.uiCopies = 1; }, 0},
    {"Copies999", [](PrintOption& r) { r.uiCopies = 999; }, 0},
    {"Copies1000", [](PrintOption& r) { r.uiCopies = 1000; }, -1102},
    {"CopiesHuge", [](PrintOption& r) { r.uiCopies = 0x80000000u; }, -1102},
    // 3: method
    {"Method3", [](PrintOption& r) { r.byPrintMethod = 3; }, -1148},
    {"FirstFailureWins", [](PrintOption& r) { r.uiCopies = 0; r.byPrintMethod = 3; }, -1102},
    // 4: platen
    {"RollPlaten0", Roll, 0},
    {"RollPlaten1", [](PrintOption& r) { Roll(r); r.byPlatenSize = 1; }, -1105},
    {"DtgPlaten4", [](PrintOption& r) { r.byPlatenSize = 4; }, 0},
    {"DtgPlaten5", [](PrintOption& r) { r.byPlatenSize = 5; }, -1105},
    {"SheetPlaten5", [](PrintOption& r) { CutSheet(r); r.byPlatenSize = 5; }, -1105},
    // 5: ink
    {"DtgInk3", [](PrintOption& r) { r.byInk = 3; }, 0},
    {"DtgInk4", [](PrintOption& r) { r.byInk = 4; }, -1106},
    {"SheetInk3", [](PrintOption& r) { CutSheet(r); r.byInk = 3; }, -1106},
    {"RollInk0", [](PrintOption& r) { Roll(r); r.byInk = 0; }, -1106},
    {"SheetInk1", [](PrintOption& r) { CutSheet(r); r.byInk = 1; }, 0},
    // 6: white ink version
    {"WhiteVer2", [](PrintOption& r) { r.byWhiteInkVer = 2; }, -1151},
    {"ColourVer2", [](PrintOption& r) { r.byInk = 0; r.byWhiteInkVer = 2; }, 0},
    // 7: roll quality, sheet resolution
    {"RollQuality4", [](PrintOption& r) { Roll(r); r.byQuality = 4; }, 0},
    {"RollQuality5", [](PrintOption& r) { Roll(r); r.byQuality = 5; }, -1145},
    {"DtgQuality9", [](PrintOption& r) { r.byQuality = 9; }, 0},
    {"SheetRes2", [](PrintOption& r) { CutSheet(r); r.byResolution = 2; }, -1107},
    {"SheetRes4", [](PrintOption& r) { CutSheet(r); r.byResolution = 4; }, 0},
    {"SheetRes5", [](PrintOption& r) { CutSheet(r); r.byResolution = 5; }, 0},
    {"DtgRes2", [](PrintOption& r) { r.byResolution = 2; }, 0},
    {"DtgRes9", [](PrintOption& r) { r.byResolution = 9; }, 0},
    // 8: volume and double printing of colour-only prints and film-bit prints
    {"ColourVolume0", [](PrintOption& r) { r.byInk = 0; r.byInkVolume = 0; }, -1110},
    {"ColourVolume11", [](PrintOption& r) { r.byInk = 0; r.byInkVolume = 11; }, -1110},
    {"BlackVolume1", [](PrintOption& r) { r.byInk = 3; r.byInkVolume = 1; }, 0},
    {"ColourDouble3", [](PrintOption& r) { r.byInk = 0; r.byDoublePrint = 3; }, 0},
    {"ColourDouble4", [](PrintOption& r) { r.byInk = 0; r.byDoublePrint = 4; }, -1111},
    {"DtgBothVolume0", [](PrintOption& r) { r.byInkVolume = 0; }, 0},
    {"DtgBothDouble9", [](PrintOption& r) { r.byDoublePrint = 9; }, 0},
    {"FilmBitVolume0", [](PrintOption& r) { r.uiReserved1 = 0x20000; r.byInkVolume = 0; }, -1110},
    {"FilmBitDouble4", [](PrintOption& r) { r.uiReserved1 = 0x20000; r.byDoublePrint = 4; }, -1111},
    // 9: volume of film colour and white prints
    {"RollVolume0", [](PrintOption& r) { Roll(r); r.byInkVolume = 0; }, -1110},
    {"SheetVolume11", [](PrintOption& r) { CutSheet(r); r.byInkVolume = 11; }, -1110},
    {"RollWhiteVolume0", [](PrintOption& r) { Roll(r); r.byInk = 1; r.byInkVolume = 0; }, 0},
    // 10: highlight and mask where white is used
    {"Highlight0", [](PrintOption& r) { r.byHighlight = 0; }, -1108},
    {"Highlight9", [](PrintOption& r) { r.byHighlight = 9; }, 0},
    {"Highlight10", [](PrintOption& r) { r.byHighlight = 10; }, -1108},
    {"DivideHl13", [](PrintOption& r) { r.bDivide = 1; r.byHighlight = 13; }, 0},
    {"DivideHl14", [](PrintOption& r) { r.bDivide = 1; r.byHighlight = 14; }, -1108},
    {"FilmDivideHl10", [](PrintOption& r) { CutSheet(r); r.bDivide = 1; r.byHighlight = 10; }, -1108},
    {"ColourHl0", [](PrintOption& r) { r.byInk = 0; r.byHighlight = 0; r.byMask = 0; }, 0},
    {"Mask0", [](PrintOption& r) { r.byMask = 0; }, -1109},
    {"Mask5", [](PrintOption& r) { r.byMask = 5; }, 0},
    {"Mask6", [](PrintOption& r) { r.byMask = 6; }, -1109},
    // 11: pause span
    {"Pause60", [](PrintOption& r) { r.bPause = 1; r.byPauseSpan = 60; }, 0},
    {"Pause61", [](PrintOption& r) { r.bPause = 1; r.byPauseSpan = 61; }, -1135},
    {"NoPause61", [](PrintOption& r) { r.byPauseSpan = 61; }, 0},
    {"FilmPause61", [](PrintOption& r) { CutSheet(r); r.bPause = 1; r.byPauseSpan = 61; }, 0},
    // 12: divide span and tolerance
    {"Divide60", [](PrintOption& r) { r.bDivide = 1; r.byDivideSpan = 60; }, 0},
    {"Divide61", [](PrintOption& r) { r.bDivide = 1; r.byDivideSpan = 61; }, -1137},
    {"WhiteDivide61", [](PrintOption& r) { r.byInk = 1; r.bDivide = 1; r.byDivideSpan = 61; }, -1137},
    {"FilmDivide61", [](PrintOption& r) { Roll(r); r.bDivide = 1; r.byDivideSpan = 61; }, 0},
    {"Tolerance50", [](PrintOption& r) { r.bTransColor = 1; r.byTolerance = 50; }, 0},
    {"Tolerance51", [](PrintOption& r) { r.bTransColor = 1; r.byTolerance = 51; }, -1116},
    {"NoTrans51", [](PrintOption& r) { r.byTolerance = 51; }, 0},
    // 13: minimum whiteness and choke of colour and white prints
    {"MinWhite0", [](PrintOption& r) { r.byMinWhite = 0; }, -1117},
    {"MinWhite0Flag", [](PrintOption& r) { r.byMinWhite = 0; }, 0, 1},
    {"MinWhite0Mode2", [](PrintOption& r) { r.byMinWhite = 0; }, 0, 0, SetupMode::Relaxed},
    {"MinWhite0Qword", [](PrintOption& r) { r.byMinWhite = 0; }, -1117, 0, SetupMode::RelaxedAsQword},
    {"MinWhite0Mode1", [](PrintOption& r) { r.byMinWhite = 0; }, -1117, 0, SetupMode::OtherBit},
    {"MinWhite6", [](PrintOption& r) { r.byMinWhite = 6; }, 0},
    {"MinWhite7", [](PrintOption& r) { r.byMinWhite = 7; }, -1117},
    {"FilmMinWhite0", [](PrintOption& r) { CutSheet(r); r.byMinWhite = 0; }, 0},
    {"FilmMinWhite2", [](PrintOption& r) { Roll(r); r.byMinWhite = 2; }, 0},
    {"FilmMinWhite3", [](PrintOption& r) { Roll(r); r.byMinWhite = 3; }, -1117},
    {"WhiteMinWhite9", [](PrintOption& r) { r.byInk = 1; r.byMinWhite = 9; r.byChoke = 99; }, 0},
    {"Choke10", [](PrintOption& r) { r.byChoke = 10; }, 0},
    {"Choke11", [](PrintOption& r) { r.byChoke = 11; }, -1118},
    {"WideChoke3", [](PrintOption& r) { r.uiReserved1 = 0x10000; r.byChoke = 3; }, -1118},
    {"WideChoke4", [](PrintOption& r) { r.uiReserved1 = 0x10000; r.byChoke = 4; }, 0},
    {"WideChoke14", [](PrintOption& r) { r.uiReserved1 = 0x10000; r.byChoke = 14; }, 0},
    {"WideChoke15", [](PrintOption& r) { r.uiReserved1 = 0x10000; r.byChoke = 15; }, -1118},
    // 14: saturation, brightness, contrast
    {"Saturation40", [](PrintOption& r) { r.bySaturation = 40; }, 0},
    {"Saturation41", [](PrintOption& r) { r.bySaturation = 41; }, -1120},
    {"Brightness41", [](PrintOption& r) { r.byBrightness = 41; }, -1121},
    {"Contrast41", [](PrintOption& r) { r.byContrast = 41; }, -1122},
    // 15: balances
    {"CyanMinus5", [](PrintOption& r) { r.iCyanBalance = -5; }, 0},
    {"CyanMinus6", [](PrintOption& r) { r.iCyanBalance = -6; }, -1123},
    {"Magenta6", [](PrintOption& r) { r.iMagentaBalance = 6; }, -1124},
    {"YellowMinus6", [](PrintOption& r) { r.iYellowBalance = -6; }, -1125},
    {"Black5", [](PrintOption& r) { r.iBlackBalance = 5; }, 0},
    {"Black6", [](PrintOption& r) { r.iBlackBalance = 6; }, -1133},
    {"WhiteCyan6", [](PrintOption& r) { r.byInk = 1; r.iCyanBalance = 6; r.iBlackBalance = 6; }, 0},
    {"BlackInkCyan6", [](PrintOption& r) { r.byInk = 3; r.iCyanBalance = 6; }, 0},
    {"BlackInkBlack6", [](PrintOption& r) { r.byInk = 3; r.iBlackBalance = -6; }, -1133},
    // 16: transfer layer and file
    {"Layer1", [](PrintOption& r) { r.byTransLayer = 1; }, 0},
    {"Layer3", [](PrintOption& r) { r.byTransLayer = 3; }, -1127},
    {"TransMissing", nullptr, -1128, 0, SetupMode::Missing, TransferFile::Missing},
    {"TransFolder", nullptr, -1128, 0, SetupMode::Missing, TransferFile::Folder},
    // Neither waited on nor read: only a regular file can be a transfer file.
    {"TransFifo", nullptr, -1128, 0, SetupMode::Missing, TransferFile::Fifo},
    {"TransDevZero", nullptr, -1128, 0, SetupMode::Missing, TransferFile::Device},
    {"Trans15Bytes", nullptr, -1129, 0, SetupMode::Missing, TransferFile::Short},
    {"TransHeader", nullptr, -1130, 0, SetupMode::Missing, TransferFile::WrongHeader},
    {"TransPlaten2", nullptr, -1132, 0, SetupMode::Missing, TransferFile::Platen0},
    {"TransPlaten0", [](PrintOption& r) { r.byPlatenSize = 0; }, 0, 0, SetupMode::Missing, TransferFile::Platen0},
    {"TransLayer1", [](PrintOption& r) { r.byTransLayer = 1; }, 0, 0, SetupMode::Missing, TransferFile::Missing},
};

// GoogleTest builds a new fixture for each row, so the folder and the files one row makes are not
// shared with the next.
class CheckOption : public ::testing::TestWithParam<CheckRow> {
 protected:
  // Held only for its lifetime: the tests never call it, but it is built before SetSetupMode opens
  // a registry.
  platform::TestConfigDirectory config_;
  // Holds the transfer files a row creates, and is itself the folder that kFolderRow and
  // TransFolder name.
  TempFolder folder_;

  // Has to run before the check, which consults the value. A failed write marks the test failed
  // but returns from this helper only, so the row's body still runs.
  void SetSetupMode(SetupMode mode) {
    platform::Registry registry;
    switch (mode) {
      case SetupMode::Missing:
        break;
      case SetupMode::Relaxed:
        // The value 2 is bit 1 alone, the bit that lowers the minimum whiteness bound to 0.
        ASSERT_TRUE(registry.SetDword(kToolsKey, "SetupMode", 2));
        break;
      case SetupMode::RelaxedAsQword:
        // The same number 2, stored as eight little-endian bytes. The row still expects -1117, so
        // the value's type counts as well as its bits.
        ASSERT_TRUE(registry.SetValue(kToolsKey, "SetupMode", {platform::RegistryType::Qword, {2, 0, 0, 0, 0, 0, 0, 0}}));
        break;
      case SetupMode::OtherBit:
        // The value 1 sets bit 0 and leaves bit 1 clear, which shows that a non-zero value is not
        // enough.
        ASSERT_TRUE(registry.SetDword(kToolsKey, "SetupMode", 1));
        break;
    }
  }

  // The transfer file of the row, written by hand for the broken ones.
  std::string TransferPath(TransferFile kind) {
    // A complete 16-byte header that suits the default record: byte 10 holds resolution 1 and byte
    // 11 platen 2. Each broken file below spoils one thing in it, so the expected code can come
    // from that change alone.
    std::vector<uint8_t> header = {'#', '#', 0, 0, 0, 0, 0, 8, 0x25, 0x80, 1, 2, 0, 0, 0, 0};
    switch (kind) {
      case TransferFile::None:
        return {};
      case TransferFile::Missing:
        return (folder_.Path() / "missing.zktr").string();
      case TransferFile::Folder:
        return folder_.Path().string();
      case TransferFile::Fifo:
        // Nothing opens the writing end, so a plain blocking open for reading would hang the test
        // rather than fail it. EXPECT is used because the ASSERT macros need a function that
        // returns void.
        EXPECT_EQ(::mkfifo((folder_.Path() / "pipe.zktr").c_str(), 0600), 0);
        return (folder_.Path() / "pipe.zktr").string();
      case TransferFile::Device:
        // This device opens and yields zero bytes without end. If it were read, 16 zeros would
        // give the bad-header code -1130; the row expects -1128, refused before reading.
        return "/dev/zero";
      case TransferFile::Short:
        // Leaves 15 bytes, one fewer than kTransferHeaderSize.
        header.pop_back();
        return folder_.Write("short.zktr", header).string();
      case TransferFile::WrongHeader:
        // Changes the last of the eight bytes compared with kTransferHeaderStart, 8 to 9, and
        // keeps the full length, so the file gets past the length test and fails on its header.
        header[7] = 9;
        return folder_.Write("header.zktr", header).string();
      case TransferFile::Platen0:
        // Serves two rows: against the default platen 2 it gives -1132, and with byPlatenSize set
        // to 0 it is accepted.
        return MakeTransferFile(folder_, 0).string();
    }
    // Each enumerator returns above, so this is reached only by a value outside the enum.
    return {};
  }
};

// The order matters: the registry value and the files must exist before the check runs, and the
// row's change must be applied before the transfer layer is looked at.
TEST_P(CheckOption, Row) {
  const CheckRow& row = GetParam();
  SetSetupMode(row.setupMode);
  PrintOption record = Record(row.change);
  // Compares the text of the names, not their pointers. The folder's path is known only at run
  // time, so the table cannot hold it.
  if (row.name == kFolderRow) SetText(record.szFileName, folder_.Path().string());
  if (row.transfer != TransferFile::None) {
    const std::string path = TransferPath(row.transfer);
    ASSERT_FALSE(path.empty());
    // Fills in a layer only where the row chose none. With layer 2 the named file is examined;
    // TransLayer1 keeps its 1 and expects 0 although its file is missing.
    if (record.byTransLayer == 0) record.byTransLayer = 2;
    SetText(record.szTransFile, path);
  }
  // Taken after the last edit, so a difference found below can only come from the check.
  const PrintOption before = record;
  EXPECT_EQ(CheckOptionRecord(record, row.relaxation), row.expected);
  // Comparing whole bytes covers a field added to the record later without a change here.
  EXPECT_EQ(std::memcmp(&before, &record, sizeof record), 0);
}

// Uses the row's name in place of an index, so a failure reads as Rules/CheckOption.Row/Copies0.
INSTANTIATE_TEST_SUITE_P(Rules, CheckOption, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<CheckRow>& info) { return std::string(info.param.name); });

// The check reads a text field up to its first NUL, or the whole field when it has none.
TEST(CheckOptionText, FileNameFillingItsFieldIsReadWhole) {
  // A plain TEST has no fixture, so it makes its own configuration directory and folder.
  platform::TestConfigDirectory config;
  TempFolder folder;
  PrintOption record = Record();
  // 260 bytes of path with no NUL, naming a folder: read exactly to the end of the field.
  std::string path = folder.Path().string() + "/";
  // Pads the path to 259 characters: a folder path of 21 with its slash gets 238 more. The
  // temporary path must stay below 259, since the subtraction is unsigned and would wrap.
  path += std::string(259 - path.size(), 'd');
  // The folder must really exist, because a name that leads nowhere is accepted, as in
  // FileMissing.
  std::filesystem::create_directory(path);
  // The added slash is the 260th character and fills the field. A raw copy is used so that no
  // terminating NUL is needed.
  std::memcpy(record.szFileName, (path + "/").data(), sizeof record.szFileName);
  EXPECT_EQ(CheckOptionRecord(record, 0), -1101);
  // Its last byte is part of the name.
  record.szFileName[259] = 'x';
  // The name now ends in "dx" and leads nowhere, so it passes. A reader that dropped the last byte
  // would still find the folder and return -1101.
  EXPECT_EQ(CheckOptionRecord(record, 0), 0);
}

}  // namespace
}  // namespace printoptions_test
