// The Vok2 option check: one table of records and "SetupMode" values against the first failing
// code, the record left as it was.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "OptionCheck.h"
#include "Vok2TestRecords.h"
#include "platform/Registry.h"
#include "platform/TestConfigDirectory.h"

namespace {

using vok2_test::Record;
using Change = void (*)(PrintOption&);

// The test writes SetupMode under this key. The value widens what passes: minimum whiteness 0
// gives -1117 without it or with 1, and 0 with 2.
constexpr char kToolsKey[] = "SOFTWARE\\Quorvel\\Vok-2 Tools";

// None leaves the record's transfer fields as they are, and Missing names a path with no file
// behind it. The others write a file that equals Matching except for one detail, so a failing row
// points to one test in the check.
enum class Transfer { None, Missing, Short, WrongHeader, At600, At1200Platen0, Matching };

struct CheckCase {
  const char* name;
  // A plain function pointer, so a row's lambda cannot capture anything. nullptr takes the base
  // record, which the Passing row shows to give 0.
  Change change;
  int32_t expected;
  uint32_t setupMode = 0;  // 0: no value
  Transfer transfer = Transfer::None;
  bool fileNameIsFolder = false;
};

// Rows start from a record that passes, so their own change decides the result. Zeros also has ink
// 0 with resolution 0 and ink volume 0, which give -1107 and -1110 in rows of their own; its -1102
// fixes that copies are tested before them. A row that expects 0 for an out-of-range value shows
// that the setting is not looked at in that combination. In uiReserved1, 0x20000 is bit 17 and
// 0x10000 is bit 16; with bit 16, choke 14 passes but 2 does not.
const CheckCase kCases[] = {
    {"Passing", nullptr, 0},
    {"Zeros", [](PrintOption& r) { std::memset(&r, 0, sizeof r); }, -1102},
    {"FileNameNamesFolder", nullptr, -1101, 0, Transfer::None, true},
    {"NoCopies", [](PrintOption& r) { r.uiCopies = 0; }, -1102},
    {"Copies999", [](PrintOption& r) { r.uiCopies = 999; }, 0},
    {"Copies1000", [](PrintOption& r) { r.uiCopies = 1000; }, -1102},
    {"MachineMode1", [](PrintOption& r) { r.byMachineMode = 1; }, -1103},
    {"Platen5", [](PrintOption& r) { r.byPlatenSize = 5; }, -1105},
    {"Ink4", [](PrintOption& r) { r.byInk = 4; }, -1106},
    // The colour branch: colour or black only, or any ink with bit 17.
    {"ColourAt600WithoutBit0", [](PrintOption& r) { r.byInk = 0, r.byResolution = 0; }, -1107},
    {"ColourAt600WithBit0", [](PrintOption& r) { r.byInk = 0, r.byResolution = 0; }, 0, 1},
    {"BlackResolution2", [](PrintOption& r) { r.byInk = 3, r.byResolution = 2; }, -1107, 1},
    {"ColourInkVolume0", [](PrintOption& r) { r.byInk = 0, r.byInkVolume = 0; }, -1110},
    {"ColourInkVolume11", [](PrintOption& r) { r.byInk = 0, r.byInkVolume = 11; }, -1110},
    {"ColourDoublePrint4", [](PrintOption& r) { r.byInk = 0, r.byDoublePrint = 4; }, -1111},
    // Colour and white without bit 17 skips the colour branch.
    {"BothSkipsInkVolume", [](PrintOption& r) { r.byInkVolume = 0, r.byDoublePrint = 9; }, 0},
    {"BothBit17ChecksInkVolume", [](PrintOption& r) { r.byInkVolume = 0, r.uiReserved1 = 0x20000; }, -1110},
    {"WhiteSkipsDoublePrint", [](PrintOption& r) { r.byInk = 1, r.byDoublePrint = 9; }, 0},
    {"WhiteBit17ChecksDoublePrint", [](PrintOption& r) { r.byInk = 1, r.byDoublePrint = 9, r.uiReserved1 = 0x20000; },
     -1111},
    // White used.
    {"WhiteInkVersion2", [](PrintOption& r) { r.byWhiteInkVer = 2; }, -1151},
    {"WhiteAt600", [](PrintOption& r) { r.byInk = 1, r.byResolution = 0; }, -1107, 1},
    {"ColourIgnoresWhiteInkVersion", [](PrintOption& r) { r.byInk = 0, r.byWhiteInkVer = 7, r.byHighlight = 0; }, 0},
    {"Highlight0", [](PrintOption& r) { r.byHighlight = 0; }, -1108},
    {"Highlight10", [](PrintOption& r) { r.byHighlight = 10; }, -1108},
    {"Highlight13Divided", [](PrintOption& r) { r.byHighlight = 13, r.bDivide = 1; }, 0},
    {"Highlight13Bit17", [](PrintOption& r) { r.byHighlight = 13, r.uiReserved1 = 0x20000; }, 0},
    {"Highlight14Bit17", [](PrintOption& r) { r.byHighlight = 14, r.uiReserved1 = 0x20000; }, -1108},
    {"Mask0", [](PrintOption& r) { r.byMask = 0; }, -1109},
    {"Mask6", [](PrintOption& r) { r.byMask = 6; }, -1109},
    // Spans, tolerance: each only where its setting is used.
    {"PauseSpan61", [](PrintOption& r) { r.bPause = 1, r.byPauseSpan = 61; }, -1135},
    {"PauseSpan61WhiteOnly", [](PrintOption& r) { r.byInk = 1, r.bPause = 1, r.byPauseSpan = 61; }, 0},
    {"PauseSpan61Bit17", [](PrintOption& r) { r.bPause = 1, r.byPauseSpan = 61, r.uiReserved1 = 0x20000; }, -1135},
    {"DivideSpan61", [](PrintOption& r) { r.bDivide = 1, r.byDivideSpan = 61; }, -1137},
    {"DivideSpan61Colour", [](PrintOption& r) { r.byInk = 0, r.bDivide = 1, r.byDivideSpan = 61; }, 0},
    {"Tolerance51", [](PrintOption& r) { r.bTransColor = 1, r.byTolerance = 51; }, -1116},
    {"Tolerance51Unused", [](PrintOption& r) { r.byTolerance = 51; }, 0},
    // Minimum whiteness and choke with colour and white.
    {"MinWhite7", [](PrintOption& r) { r.byMinWhite = 7; }, -1117},
    {"MinWhite0", [](PrintOption& r) { r.byMinWhite = 0; }, -1117},
    {"MinWhite0SetupBit1", [](PrintOption& r) { r.byMinWhite = 0; }, 0, 2},
    {"MinWhite0SetupBit0Only", [](PrintOption& r) { r.byMinWhite = 0; }, -1117, 1},
    {"MinWhite0Bit17", [](PrintOption& r) { r.byMinWhite = 0, r.uiReserved1 = 0x20000; }, 0},
    {"MinWhite0WhiteOnly", [](PrintOption& r) { r.byInk = 1, r.byMinWhite = 0; }, 0},
    {"Choke11", [](PrintOption& r) { r.byChoke = 11; }, -1118},
    {"Choke2WideChoke", [](PrintOption& r) { r.byChoke = 2, r.uiReserved1 = 0x10000; }, -1118},
    {"Choke14WideChoke", [](PrintOption& r) { r.byChoke = 14, r.uiReserved1 = 0x10000; }, 0},
    {"Choke15WideChoke", [](PrintOption& r) { r.byChoke = 15, r.uiReserved1 = 0x10000; }, -1118},
    // Picture settings for every ink; colour balances only with colour.
    {"Saturation41", [](PrintOption& r) { r.bySaturation = 41; }, -1120},
    {"Brightness41", [](PrintOption& r) { r.byBrightness = 41; }, -1121},
    {"Contrast41", [](PrintOption& r) { r.byContrast = 41; }, -1122},
    {"Cyan6", [](PrintOption& r) { r.iCyanBalance = 6; }, -1123},
    {"MagentaMinus6", [](PrintOption& r) { r.iMagentaBalance = -6; }, -1124},
    {"Yellow6", [](PrintOption& r) { r.iYellowBalance = 6; }, -1125},
    {"Cyan6WhiteOnly", [](PrintOption& r) { r.byInk = 1, r.iCyanBalance = 6; }, 0},
    {"Black6WhiteOnly", [](PrintOption& r) { r.byInk = 1, r.iBlackBalance = 6; }, -1133},
    {"BlackMinus5", [](PrintOption& r) { r.iBlackBalance = -5; }, 0},
    {"TransferLayer3", [](PrintOption& r) { r.byTransLayer = 3; }, -1127},
    // The transfer file, last.
    {"TransferMissing", nullptr, -1128, 0, Transfer::Missing},
    {"TransferShort", nullptr, -1129, 0, Transfer::Short},
    {"TransferWrongHeader", nullptr, -1130, 0, Transfer::WrongHeader},
    {"TransferAt600For1200", nullptr, -1131, 0, Transfer::At600},
    {"TransferOtherPlaten", nullptr, -1132, 0, Transfer::At1200Platen0},
    {"TransferMatching", nullptr, 0, 0, Transfer::Matching},
    {"TransferLayer1NotRead", [](PrintOption& r) { r.byTransLayer = 1; }, 0, 0, Transfer::Missing},
    // An earlier field's code comes before the file's.
    {"TransferAfterFields", [](PrintOption& r) { r.iBlackBalance = 9; }, -1133, 0, Transfer::Missing},
};

// GoogleTest makes a new fixture for each row, so config_ exists before the row's body writes its
// setting or transfer file, and it is destroyed after the body ends.
class OptionCheck : public ::testing::TestWithParam<CheckCase> {
 protected:
  // A transfer file's 16-byte head: "##", code 0, length 8, then the resolution and platen bytes.
  std::string WriteTransfer(const std::string& name, std::vector<uint8_t> head) {
    const std::string path = (config_.Path() / name).string();
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before its path goes to the check. The vector is written at whatever length it has, which
    // lets Short produce a 15-byte file.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(head.data()), head.size());
    return path;
  }

  std::string TransferPath(Transfer kind) {
    // Bytes 4 to 7 hold the length 8, most significant byte first. The payload starts at byte 8,
    // with resolution 1 at byte 10 and platen 4 at byte 11. Both must agree with the base record,
    // or the Matching row would fail with -1131 or -1132.
    const std::vector<uint8_t> head = {'#', '#', 0, 0, 0, 0, 0, 8, 0, 0, 1, 4, 0, 0, 0, 0};
    std::vector<uint8_t> bytes = head;
    switch (kind) {
      case Transfer::None:
        return {};
      // Returns before WriteTransfer, so no file is made and the check gives -1128.
      case Transfer::Missing:
        return (config_.Path() / "missing.zktr").string();
      case Transfer::Short:
        // Leaves 15 bytes, one too few for the head: -1129.
        bytes.pop_back();
        break;
      case Transfer::WrongHeader:
        // The low byte of the length goes from 8 to 9. The file keeps its 16 bytes, so it gets
        // past the size test and fails on the head with -1130.
        bytes[7] = 9;
        break;
      case Transfer::At600:
        bytes[10] = 0;
        break;
      case Transfer::At1200Platen0:
        // The resolution byte stays 1, so the check gets as far as the platen and gives -1132.
        bytes[11] = 0;
        break;
      case Transfer::Matching:
        break;
    }
    return WriteTransfer("transfer.zktr", bytes);
  }

  platform::TestConfigDirectory config_;
};

TEST_P(OptionCheck, Case) {
  const CheckCase& c = GetParam();
  // A row's 0 writes nothing, so the check meets an absent value, not a stored 0.
  if (c.setupMode != 0) {
    ASSERT_TRUE(platform::Registry().SetDword(kToolsKey, "SetupMode", c.setupMode));
  }
  PrintOption record = Record(c.change);
  if (c.fileNameIsFolder) vok2_test::SetText(record.szFileName, config_.Path().string());
  if (c.transfer != Transfer::None) {
    // The file is expected to be read for layer 2 but not for layer 1. A record still at layer 0
    // gets 2 here, while TransferLayer1NotRead keeps its 1 and so passes with a missing file.
    if (record.byTransLayer == 0) record.byTransLayer = 2;
    vok2_test::SetText(record.szTransFile, TransferPath(c.transfer));
  }
  // Taken after the last change to the record, so the comparison below shows nothing but what the
  // check itself wrote.
  const PrintOption before = record;
  EXPECT_EQ(vok2::CheckOptionRecord(record), c.expected);
  EXPECT_EQ(std::memcmp(&before, &record, sizeof record), 0);
}

// The row name becomes part of the test name. GoogleTest refuses duplicates and names with spaces
// or punctuation, so a new row needs a unique name of letters and digits.
INSTANTIATE_TEST_SUITE_P(Table, OptionCheck, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
