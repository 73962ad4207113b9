/*
 * Feeds small hand-made setting files to the loaders and checks the code each one returns for
 * good, damaged and absent input, as well as the values it hands back. A test builds the bytes
 * with the fixture helpers, writes them into its temporary driver directory and then calls the
 * loader. Some loaders get the path, while the gamma, chroma and white factor loaders find their
 * file in that directory by a fixed or derived name, so the file must be written under that name
 * first. Blocks start at distinct values, which shows in the result which block or blend was used.
 */
#include <gtest/gtest.h>

#include <functional>

#include "SettingFileFixtures.h"
#include "settings/CalibrationFile.h"
#include "settings/ChromaFile.h"
#include "settings/ImprovementFile.h"
#include "settings/LookUpTableFile.h"
#include "settings/SettingFileCodes.h"
#include "settings/WhiteFactorFile.h"

namespace {

using namespace imgproc;
using settings_test::Bytes;
using settings_test::Header;
using settings_test::PutBlock;
using settings_test::Ramp;

// One line per level from -5 to 5, each with a gamma of 1 in both columns. Since a gamma of 1
// leaves a block untouched, calibration results can be compared with the raw blocks of the file.
constexpr const char* kNeutralGamma =
    "-5,1,1\n-4,1,1\n-3,1,1\n-2,1,1\n-1,1,1\n0,1,1\n1,1,1\n2,1,1\n3,1,1\n4,1,1\n5,1,1\n";

// Works on its own copy, so the caller's bytes stay whole.
Bytes Truncated(Bytes bytes, size_t size) {
  bytes.resize(size);
  return bytes;
}

// Block i starts at i, so its first entry tells where it came from. A file takes 116 + 512 bytes
// per block: 2164 for the four inks, 4724 with the five white blocks.
Bytes Calibration(int32_t kind, int32_t second, size_t blocks) {
  Bytes out = Header(kCalibrationKindText, kind, second);
  for (size_t i = 0; i < blocks; ++i) PutBlock(out, Ramp(static_cast<uint16_t>(i), 256));
  return out;
}

// Each test starts with an empty directory; a file is absent until the test itself writes it.
class SettingFileLoaders : public settings_test::DriverDirectoryTest {};

// The gamma file comes first because the calibration loaders need it too; with a neutral one in
// place, a failure in the table comes from the calibration file alone.
TEST_F(SettingFileLoaders, CalibrationCodes) {
  Write(kGammaFileName, std::string(kNeutralGamma));
  Bytes shortBlock = Calibration(6, 16, 4);
  shortBlock.pop_back();
  Bytes wrongText = Calibration(6, 16, 4);
  wrongText[0] = 'z';
  struct Case {
    const char* name;
    Bytes content;
    bool white;
    int code;
  };
  // Kind 6 with four blocks belongs to the loader without white, kind 10 with nine blocks to the
  // one with white. The kind6WithWhite case has all nine blocks, so the kind itself is what gets
  // refused.
  const Case cases[] = {
      {"good6", Calibration(6, 16, 4), false, 0},
      {"good10", Calibration(10, 16, 9), true, 0},
      {"kind10WithoutWhite", Calibration(10, 16, 9), false, kCalibrationHeaderInvalid},
      {"kind6WithWhite", Calibration(6, 16, 9), true, kCalibrationHeaderInvalid},
      {"secondCode", Calibration(6, 15, 4), false, kCalibrationHeaderInvalid},
      {"wrongText", wrongText, false, kCalibrationHeaderInvalid},
      {"shortHeader", Truncated(Calibration(6, 16, 0), 115), false,
       kCalibrationHeaderInvalid},
      {"shortBlock", shortBlock, false, kCalibrationDataInvalid},
      {"missingWhiteBlocks", Calibration(10, 16, 8), true, kCalibrationDataInvalid},
  };
  for (const Case& c : cases) {
    // The files stay in the directory under their case names; good6 and good10 are used again
    // below.
    const std::string path = Write(c.name, c.content);
    const auto loaded = c.white ? LoadCalibrationCurvesWithWhite(path, {}, 20) : LoadCalibrationCurves(path, {});
    EXPECT_EQ(loaded.code, c.code) << c.name;
    EXPECT_EQ(loaded.value != nullptr, c.code == 0) << c.name;
  }
  EXPECT_EQ(LoadCalibrationCurves(PathOf("absent"), {}).code, kCalibrationFileMissing);
  // The file is good, so the level outside 0 to 40 is the reason for the refusal.
  for (int32_t level : {-1, 41}) {
    EXPECT_EQ(LoadCalibrationCurvesWithWhite(PathOf("good10"), {}, level).code, kWhiteCurveLevelInvalid);
  }
  // Has to come last: without the gamma file even good6 fails, with the same code as an absent
  // calibration file.
  std::filesystem::remove(PathOf(kGammaFileName));
  EXPECT_EQ(LoadCalibrationCurves(PathOf("good6"), {}).code, kCalibrationFileMissing);
}

TEST_F(SettingFileLoaders, CalibrationFillsTheCurveTableInPlaneOrder) {
  Write(kGammaFileName, std::string(kNeutralGamma));
  // Blocks C, M, Y, K start at 0, 1, 2, 3; white blocks of levels 0..40 at 4..8·(+1000).
  Bytes file = Header(kCalibrationKindText, 10, 16);
  // The file holds the inks in the order C, M, Y, K, while the table is indexed by the kCurve
  // constants; the start values 0 to 3 show that each block reached its own curve.
  for (uint16_t i = 0; i < 4; ++i) PutBlock(file, Ramp(i, 256));
  for (uint16_t i = 0; i < 5; ++i) PutBlock(file, Ramp(static_cast<uint16_t>(1000 * i), 1));
  // The white blocks stand for levels 0, 10, 20, 30 and 40. Level 25 is half-way between the
  // blocks starting at 2000 and 3000, so entry 0 becomes 2500.
  const auto loaded = LoadCalibrationCurvesWithWhite(Write("cal", file), {}, 25);
  ASSERT_EQ(loaded.code, 0);
  const InkCurveTable& table = *loaded.value;
  EXPECT_EQ(table.curves[kCurveC][0], 0);
  EXPECT_EQ(table.curves[kCurveM][0], 1);
  EXPECT_EQ(table.curves[kCurveY][0], 2);
  EXPECT_EQ(table.curves[kCurveK][0], 3);
  // The last expanded entry equals the last block entry: 3 + 65280 = 65283, still within 16 bits.
  EXPECT_EQ(table.curves[kCurveK][4080], 3 + 255 * 256);
  EXPECT_TRUE(table.withWhite);
  EXPECT_EQ(table.whiteBlock[0], (5 * 3000 + 5 * 2000) / 10);
}

TEST_F(SettingFileLoaders, GammaLevelsPickTheirLinesAndClampAtTheEnds) {
  std::string gamma;
  for (int level = -5; level <= 5; ++level) {
    // Labels such as L2 are not numbers, so the line's position must pick the level. Level 2
    // differs from 1 in the first column and level -5 in the second, which K uses, so a mix-up of
    // lines or columns would change the result.
    gamma += "L" + std::to_string(level) + (level == 2 ? ",2.0,1\n" : level == -5 ? ",1,0.5\n" : ",1,1\n");
  }
  Write(kGammaFileName, gamma);
  std::array<CurveBlock, 4> blocks{Ramp(0, 256), Ramp(0, 256), Ramp(0, 256), Ramp(0, 256)};
  const CalibrationLevels levels{2, 0, 0, -9};  // C at level 2, K below −5 counts as −5
  ASSERT_EQ(ApplyGammaFile(blocks, levels), 0);
  // The expected curves go through ApplyGamma directly, so this test checks the choice of the
  // gamma value and not the remapping itself.
  CurveBlock expectedC = Ramp(0, 256), expectedK = Ramp(0, 256);
  ApplyGamma(expectedC, 2.0f);
  ApplyGamma(expectedK, 0.5f);
  EXPECT_EQ(blocks[0], expectedC);
  // M and Y are at level 0, whose line holds ones, so their blocks must come back unchanged.
  EXPECT_EQ(blocks[1], Ramp(0, 256));
  EXPECT_EQ(blocks[2], Ramp(0, 256));
  EXPECT_EQ(blocks[3], expectedK);
}

TEST_F(SettingFileLoaders, GammaFileFaults) {
  const std::string good = kNeutralGamma;
  // Builds eleven neutral lines with line n, counted from 0, replaced; the rest of the file cannot
  // be the cause of a fault.
  auto withLine = [&](int n, const std::string& line) {
    std::string text;
    for (int i = 0; i < 11; ++i) text += i == n ? line : "x,1,1\n";
    return text;
  };
  struct Case {
    const char* what;
    std::string content;
    int code;
  };
  // Magnitudes from 0.1 to 10 pass, with either sign. The two long lines differ by a single zero,
  // which takes the line from 31 characters to the refused 32. The ten-line case cuts the good
  // text before its last line; rfind is needed because -5,1,1 at the start contains the same text.
  const Case cases[] = {
      {"good", good, 0},
      {"values at the limits", withLine(3, "a,0.1,-10\n"), 0},
      {"label ignored, blanks and plus sign", withLine(0, "a label, +1.5, 2 \r\n"), 0},
      {"31 characters", withLine(10, "x,1.000000000000000000000000,1\n"), 0},
      {"32 characters", withLine(10, "x,1.0000000000000000000000000,1\n"), kCalibrationDataInvalid},
      {"0.09 on an unused line", withLine(9, "x,0.09,1\n"), kCalibrationDataInvalid},
      {"10.5 as K value", withLine(1, "x,1,10.5\n"), kCalibrationDataInvalid},
      {"zero", withLine(4, "x,0,1\n"), kCalibrationDataInvalid},
      {"no second value", withLine(5, "x,1,\n"), kCalibrationDataInvalid},
      {"one value", withLine(5, "x,1\n"), kCalibrationDataInvalid},
      {"no comma", withLine(5, "x\n"), kCalibrationDataInvalid},
      {"text", withLine(5, "x,abc,1\n"), kCalibrationDataInvalid},
      {"ten lines", good.substr(0, good.rfind("5,1,1")), kCalibrationDataInvalid},
      {"empty", "", kCalibrationDataInvalid},
  };
  for (const Case& c : cases) {
    GammaTable table;
    // ReadGammaFile takes no level: it checks the whole table, so a bad value on one line refuses
    // the file.
    EXPECT_EQ(ReadGammaFile(Write("gamma", c.content), table), c.code) << c.what;
  }
  GammaTable table;
  EXPECT_EQ(ReadGammaFile(PathOf("absent"), table), kCalibrationFileMissing);
}

TEST_F(SettingFileLoaders, ImprovementCurveCodesAndLevels) {
  // Kind 7 and second code 10 are both required. The five blocks start at 0, 100, 200, 300 and 400
  // for levels 0 to 40 in steps of ten.
  Bytes good = Header(kImprovementKindText, 7, 10);
  for (uint16_t i = 0; i < 5; ++i) PutBlock(good, Ramp(static_cast<uint16_t>(100 * i), 1));
  const std::string path = Write("good.zkia", good);
  CurveBlock curve;
  ASSERT_EQ(LoadImprovementCurve(path, 10, curve), 0);
  EXPECT_EQ(curve, Ramp(100, 1));
  ASSERT_EQ(LoadImprovementCurve(path, 15, curve), 0);
  EXPECT_EQ(curve, Ramp(150, 1));  // the integer mean of blocks 2 and 3 (levels 10 and 20)
  ASSERT_EQ(LoadImprovementCurve(path, 40, curve), 0);
  EXPECT_EQ(curve, Ramp(400, 1));

  // The first three files have a header and no blocks, yet report the header, so it is checked
  // before the data. The last one lacks the final byte of the fifth block and is refused although
  // level 10 needs the second block alone.
  const std::pair<Bytes, int> faults[] = {
      {Header(kImprovementKindText, 6, 10), kImprovementHeaderInvalid},
      {Header(kImprovementKindText, 7, 11), kImprovementHeaderInvalid},
      {Header("Zokuna Improve", 7, 10), kImprovementHeaderInvalid},
      {Bytes(good.begin(), good.begin() + 100), kImprovementHeaderInvalid},
      {Bytes(good.begin(), good.end() - 1), kImprovementDataShort},
  };
  for (const auto& [content, code] : faults) EXPECT_EQ(LoadImprovementCurve(Write("bad", content), 10, curve), code);
  EXPECT_EQ(LoadImprovementCurve(PathOf("absent"), 10, curve), kImprovementFileMissing);
  for (int32_t level : {-1, 41}) EXPECT_EQ(LoadImprovementCurve(path, level, curve), kImprovementLevelInvalid);
}

TEST_F(SettingFileLoaders, ChromaCurveCodesAndLevels) {
  CurveBlock curve;
  // Must run before the file is written below.
  EXPECT_EQ(LoadChromaCurve(10, curve), kChromaFileMissing);
  Bytes good = Header(kChromaKindText, 1, 12345);  // the second code is not checked
  // Four constant blocks, 1000 to 4000, for levels 10 to 40; level 0 has no block and stands for
  // the identity curve.
  for (uint16_t i = 1; i <= 4; ++i) PutBlock(good, Ramp(static_cast<uint16_t>(1000 * i), 0));
  Write(kChromaFileName, good);
  ASSERT_EQ(LoadChromaCurve(0, curve), 0);
  EXPECT_EQ(curve, IdentityPositionCurve());
  ASSERT_EQ(LoadChromaCurve(30, curve), 0);
  EXPECT_EQ(curve, Ramp(3000, 0));
  ASSERT_EQ(LoadChromaCurve(3, curve), 0);
  // Level 3 blends the identity curve, 4·100 = 400 at this entry, with the first block: (3000 +
  // 2800) / 10 = 580.
  EXPECT_EQ(curve[100], (3 * 1000 + 7 * 400) / 10);
  for (int32_t level : {-1, 41}) EXPECT_EQ(LoadChromaCurve(level, curve), kChromaLevelInvalid);

  const std::pair<Bytes, int> faults[] = {
      {Header(kChromaKindText, 2, 0), kChromaHeaderInvalid},
      {Header("Zokuna Chroma", 1, 0), kChromaHeaderInvalid},
      {Bytes(good.begin(), good.begin() + 115), kChromaHeaderInvalid},
      {Bytes(good.begin(), good.end() - 2), kChromaDataShort},
  };
  for (const auto& [content, code] : faults) {
    // The loader takes no path, so each fault replaces the file under its fixed name. In the last
    // case the block for level 20 is complete, but the file as a whole is short.
    Write(kChromaFileName, content);
    EXPECT_EQ(LoadChromaCurve(20, curve), code);
  }
}

// Gives the nodes one same value. With 4913 nodes, four values per node take 39304 data bytes and
// five take 49130.
Bytes LookUpTable(int32_t kind, size_t valuesPerNode, uint16_t value) {
  Bytes out = Header(kLookUpTableKindText, kind, 12);
  for (size_t i = 0; i < kLookUpTableNodes * valuesPerNode; ++i) settings_test::PutUint16(out, value);
  return out;
}

TEST_F(SettingFileLoaders, LookUpTableCodes) {
  Bytes tooLarge = LookUpTable(3, 5, 4080);
  settings_test::PutUint16(tooLarge, 0);
  // Values are stored low byte first, so 4080 is F0 0F and changing the low byte to F1 makes 4081.
  // Value 777 lies inside the table, at node 155, so the range check has to look beyond the first
  // and last values.
  tooLarge[116 + 2 * 777] = 0xF1;  // 4081
  tooLarge.resize(tooLarge.size() - 2);
  struct Case {
    const char* name;
    Bytes content;
    bool white;
    int code;
  };
  // The short case is one byte below the 39304 that are needed. The fourAsFive case passes the
  // header check as kind 3 but has data for four values per node, so it fails on the data.
  const Case cases[] = {
      {"four", LookUpTable(2, 4, 4080), false, 0},
      {"five", LookUpTable(3, 5, 0), true, 0},
      {"fourWithWhite", LookUpTable(2, 4, 0), true, kLookUpTableHeaderInvalid},
      {"fiveWithoutWhite", LookUpTable(3, 5, 0), false, kLookUpTableHeaderInvalid},
      {"text", Header("Zokuna LUT", 2, 12), false, kLookUpTableHeaderInvalid},
      {"short", Truncated(LookUpTable(2, 4, 1), 116 + 39303), false, kLookUpTableDataInvalid},
      {"fourAsFive", LookUpTable(3, 4, 0), true, kLookUpTableDataInvalid},
      {"above4080", tooLarge, true, kLookUpTableDataInvalid},
  };
  for (const Case& c : cases) {
    const auto loaded = LoadLookUpTable(Write(c.name, c.content), c.white);
    EXPECT_EQ(loaded.code, c.code) << c.name;
    EXPECT_EQ(loaded.value != nullptr, c.code == 0) << c.name;
  }
  EXPECT_EQ(LoadLookUpTable(PathOf("absent"), false).code, kLookUpTableFileMissing);
  // Reads the file that the first case left behind. Its values are 4080, the largest that is
  // accepted, and 4913·4 = 19652 of them are expected.
  const auto four = LoadLookUpTable(PathOf("four"), false);
  ASSERT_EQ(four.code, 0);
  EXPECT_EQ(four.value->bitDepth, 12);
  EXPECT_EQ(four.value->values.size(), 19652u);
  EXPECT_EQ(four.value->values.back(), 4080);
}

// Fourteen fields: the breakpoint, then f + breakpoint % 7. For 15 the remainder is 1, so the line
// runs 15,2,3 up to 14.
std::string WhiteFactorLine(int breakpoint) {
  std::string line = std::to_string(breakpoint);
  for (int f = 1; f < 14; ++f) line += "," + std::to_string(f + breakpoint % 7);
  return line + "\n";
}

TEST_F(SettingFileLoaders, WhiteFactorTableKeepsAtMost64Lines) {
  std::string text = "header,which,is,skipped\n";
  // Breakpoints rise in steps of 3. Lines past the 64th are dropped without an error, so the last
  // one kept is 63·3 = 189.
  for (int i = 0; i < 70; ++i) text += WhiteFactorLine(i * 3);
  Write("Duvidu_HR_ECO.zkw2", text);
  const auto loaded = LoadWhiteFactorTable(3, 1, 2);
  ASSERT_EQ(loaded.code, 0);
  const WhiteFactorTable& table = *loaded.value;
  EXPECT_EQ(table.lineCount, 64u);
  EXPECT_EQ(table.fields[0][63], 189);
  EXPECT_EQ(table.fields[13][5], 13 + 15 % 7);
  // A line in the file ends at field 13; field 14 of the table repeats field 2, here 2 + 1 = 3.
  EXPECT_EQ(table.fields[14][5], table.fields[2][5]);

  Write("Duvidu.zkw9", "only a header\n");
  // For these arguments the loader opens the file ending in 9, so the number in the name is not
  // simply the level. A file with a header and no lines is valid and gives an empty table.
  const auto empty = LoadWhiteFactorTable(0, 1, 11);
  ASSERT_EQ(empty.code, 0);
  EXPECT_EQ(empty.value->lineCount, 0u);
}

TEST_F(SettingFileLoaders, WhiteFactorFieldsAreReadLikeAtoi) {
  // A leading comma belongs to field 0; missing fields are 0; 300 keeps its low 8 bits.
  Write("Duvidu.zkw6", "h\n,5,300, 7,x\n10,1,2,3,4,5,6,7,8,9,10,11,12,13,99,98\n");
  const auto loaded = LoadWhiteFactorTable(0, 0, 6);
  ASSERT_EQ(loaded.code, 0);
  const WhiteFactorTable& table = *loaded.value;
  ASSERT_EQ(table.lineCount, 2u);
  // The text of field 0 is the comma and the 5 together, which reads as 0. If the comma had ended
  // an empty field, the 5 would turn up in field 1 instead of 300.
  EXPECT_EQ(table.fields[0][0], 0);
  // 300 is 256 + 44, so 44 is stored.
  EXPECT_EQ(table.fields[1][0], 300 & 0xFF);
  EXPECT_EQ(table.fields[2][0], 7);
  EXPECT_EQ(table.fields[3][0], 0);
  EXPECT_EQ(table.fields[13][0], 0);
  EXPECT_EQ(table.fields[12][1], 12);
  // Reading stops at the first comma, so the surplus numbers have no effect.
  EXPECT_EQ(table.fields[13][1], 13);  // the rest of the line: "13,99,98"
}

TEST_F(SettingFileLoaders, WhiteFactorFaults) {
  EXPECT_EQ(LoadWhiteFactorTable(0, 0, 7).code, kWhiteFactorFileMissing);
  // A level outside 1 to 13 names no file and gives the same code as an absent one.
  for (int32_t level : {0, 14}) EXPECT_EQ(LoadWhiteFactorTable(0, 0, level).code, kWhiteFactorFileMissing);
  // A breakpoint that repeats the one before makes the file invalid.
  Write("Duvidu.zkw7", "h\n" + WhiteFactorLine(10) + WhiteFactorLine(10));
  EXPECT_EQ(LoadWhiteFactorTable(0, 0, 7).code, kWhiteFactorFileInvalid);
  // The second breakpoint does rise here; the fault is the length, 2 + 96 + 2 = 100 characters
  // before the line end.
  Write("Duvidu.zkw7", "h\n" + WhiteFactorLine(10) + "20" + std::string(96, ' ') + ",1\n");
  EXPECT_EQ(LoadWhiteFactorTable(0, 0, 7).code, kWhiteFactorFileInvalid);
  // 98 characters and the line end fit; a blank line is passed over.
  Write("Duvidu.zkw7", "h\n" + WhiteFactorLine(10) + "\n" + "20" + std::string(92, ' ') + ",1,2\n");
  const auto loaded = LoadWhiteFactorTable(0, 0, 7);
  ASSERT_EQ(loaded.code, 0);
  // The blank line is not counted, so the line with breakpoint 20 has index 1.
  EXPECT_EQ(loaded.value->lineCount, 2u);
  EXPECT_EQ(loaded.value->fields[2][1], 2);
}

}  // namespace
