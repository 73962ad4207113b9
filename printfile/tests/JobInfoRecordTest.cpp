// The job-information record: its byte layout, its derived fields and the print-time factor.
#include <gtest/gtest.h>

#include <cstring>
#include <ctime>
#include <string>

#include "JobInfoRecord.h"
#include "ZkpFile.h"

namespace printfile {
namespace {

// Builds the value from single bytes because four-byte fields start at odd offsets such as 159.
// The top byte is widened first so that its shift cannot run into the sign bit of an int.
uint32_t Le32(const uint8_t* bytes, size_t at) {
  return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | static_cast<uint32_t>(bytes[at + 3]) << 24;
}

// A reader whose every field the record shows holds a value of its own.
void FillDistinct(CZkpFile& r, std::tm& time) {
  std::strcpy(r.jobName, "job \xc3\xa9");
  std::strcpy(r.platenName, "16x21");
  time = {};
  time.tm_mday = 7;
  // Months count from 0 and years from 1900, so 2 and 124 are March 2024.
  time.tm_mon = 2;
  time.tm_year = 124;
  time.tm_hour = 9;
  time.tm_min = 5;
  // The reader keeps a pointer to the caller's time, which must therefore live until the record
  // has been filled.
  r.jobTime = &time;
  r.cutSheetKind = 0;
  r.rollKind = 0;
  r.inkSet = 0x12;  // colour and white
  r.whiteInkVersion = 3;
  // Values above 1 are used on purpose for fields shown as flags: ecoMode 5, twoLayerWhite 2,
  // whiteColorPause 3 and transColorOn 4 must all appear as 1.
  r.ecoMode = 5;
  r.printQualityCode = 0;
  r.resolutionCode = 4;
  r.highlight = 6;
  r.mask = 7;
  r.colorInkVolume = 8;
  r.doublePrinting = 9;
  r.printTimeBase = 20;
  r.whiteness = 650;
  r.fastWhitePrintMode = 1;
  r.twoLayerWhite = 2;
  r.twoLayerWhiteInterval = 11;
  r.whiteColorPause = 3;
  r.whiteColorPauseInterval = 12;
  // The sense is reversed in the record: 0 here is shown as 1 at offset 191, and 1 as 0.
  r.blackBackground = 0;
  r.multiPass = 2;
  r.transColorOn = 4;
  r.transColor = 0x00A1B2C3;
  r.tolerance = 13;
  r.minWhiteness = 14;
  r.chokeWidth = 15;
  r.saturation = 16;
  r.brightness = 17;
  r.contrast = 18;
  // Negative balances check that the sign survives in the four-byte fields.
  r.cyanBalance = -19;
  r.magentaBalance = 20;
  r.yellowBalance = -21;
  r.blackBalance = 22;
  r.uniDirection = 0;
  r.colorInkAmount = 123456;
  r.whiteInkAmount = 654321;
  r.printCount = 77;
  r.densityIndex = 35;
}

TEST(JobInfoRecord, EveryFieldAtItsOffset) {
  CZkpFile reader(u"job.zkp");
  std::tm time;
  FillDistinct(reader, time);
  JobInfoRecord record;
  // Filled with 0xEE so that a byte the fill leaves alone cannot pass for a cleared one.
  std::memset(&record, 0xEE, sizeof record);
  FillJobInfoRecord(reader, record);
  const auto* b = reinterpret_cast<const uint8_t*>(&record);

  EXPECT_EQ(std::string(reinterpret_cast<const char*>(b)), "job \xc3\xa9");
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(b + 128)), "07/03/2024 09:05");
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(b + 149)), "16x21");
  // Factor: not roll, density 35 gives 12; multi-pass 12 x (20 - 8) + 80 = 224; fast white
  // 201.6 -> 201; x 10 / 4 = 502.
  const struct {
    size_t offset;
    int size;
    // Signed fields are compared by bit pattern, so -19 is listed as its unsigned 32-bit
    // equivalent.
    uint32_t value;
  } fields[] = {
      {148, 1, 0}, {157, 1, 2}, {158, 1, 3}, {159, 4, 1}, {163, 1, 1}, {164, 1, 4}, {165, 1, 6},
      {166, 1, 7}, {167, 1, 8}, {168, 1, 9}, {169, 4, 502}, {173, 4, 650}, {177, 4, 1}, {181, 4, 1},
      {185, 1, 11}, {186, 4, 1}, {190, 1, 12}, {191, 4, 1}, {195, 4, 1}, {199, 4, 1},
      {203, 4, 0x00A1B2C3}, {207, 1, 13}, {208, 1, 14}, {209, 1, 15}, {210, 1, 16}, {211, 1, 17},
      {212, 1, 18}, {213, 4, static_cast<uint32_t>(-19)}, {217, 4, 20}, {221, 4, static_cast<uint32_t>(-21)},
      {225, 4, 22}, {229, 4, 0}, {233, 4, 123456}, {237, 4, 654321}, {241, 4, 77},
  };
  for (const auto& f : fields) {
    EXPECT_EQ(f.size == 1 ? b[f.offset] : Le32(b, f.offset), f.value) << "offset " << f.offset;
  }
  // Every byte not named is cleared: the rest of the name, the date and the platen fields.
  for (size_t i = 7; i < 128; ++i) ASSERT_EQ(b[i], 0) << i;
  // The date takes 16 characters of its 20 bytes, which leaves 144 to 147 to be zero; the platen
  // name below takes 5 of its 8.
  for (size_t i = 128 + 16; i < 148; ++i) ASSERT_EQ(b[i], 0) << i;
  for (size_t i = 149 + 5; i < 157; ++i) ASSERT_EQ(b[i], 0) << i;
}

// Each case changes one or two inputs of the distinct reader and looks at the one byte they
// decide. Quality codes 0 and 1 trade places in the record while 2, 3 and 4 pass unchanged, a cut
// sheet kind outranks a roll kind, and the multi-pass flag needs more than one pass.
TEST(JobInfoRecord, DerivedFields) {
  struct Case {
    const char* name;
    void (*set)(CZkpFile&);
    size_t offset;
    // For the four-byte flags at 177, 191 and 195 this is the lowest byte, which comes first.
    uint8_t expected;
  } cases[] = {
      {"white only", [](CZkpFile& r) { r.inkSet = 0x0F; }, 157, 1},
      {"colour only", [](CZkpFile& r) { r.inkSet = 0x10; }, 157, 0},
      {"black only", [](CZkpFile& r) { r.inkSet = 0x10; r.blackOnly = 1; }, 157, 3},
      {"quality 4", [](CZkpFile& r) { r.printQualityCode = 4; }, 163, 4},
      {"quality 3", [](CZkpFile& r) { r.printQualityCode = 3; }, 163, 3},
      {"quality 2", [](CZkpFile& r) { r.printQualityCode = 2; }, 163, 2},
      {"quality 1", [](CZkpFile& r) { r.printQualityCode = 1; }, 163, 0},
      {"sheet method", [](CZkpFile& r) { r.cutSheetKind = 2; r.rollKind = 1; }, 148, 2},
      {"roll method", [](CZkpFile& r) { r.rollKind = 1; }, 148, 1},
      {"fast white on roll", [](CZkpFile& r) { r.rollKind = 1; }, 177, 0},
      {"fast white roll 254", [](CZkpFile& r) { r.rollKind = 254; }, 177, 1},
      {"fast white cut sheet", [](CZkpFile& r) { r.cutSheetKind = 1; }, 177, 0},
      {"multi-pass of one", [](CZkpFile& r) { r.multiPass = 1; }, 195, 0},
      {"multi-pass on roll", [](CZkpFile& r) { r.rollKind = 3; }, 195, 0},
      {"no black background", [](CZkpFile& r) { r.blackBackground = 1; }, 191, 0},
  };
  for (const Case& c : cases) {
    CZkpFile reader(u"job.zkp");
    std::tm time;
    FillDistinct(reader, time);
    // Must follow FillDistinct, which would otherwise overwrite the case's values.
    c.set(reader);
    JobInfoRecord record;
    FillJobInfoRecord(reader, record);
    EXPECT_EQ(reinterpret_cast<const uint8_t*>(&record)[c.offset], c.expected) << c.name;
  }
}

TEST(JobInfoRecord, TextsAreCutWholeAndDateMayBeEmpty) {
  CZkpFile reader(u"job.zkp");
  // 126 ASCII bytes and a two-byte character filling the whole field: the cut at 127 bytes falls
  // inside the character, which is dropped whole.
  std::string name(126, 'a');
  name += "\xc3\xa9";
  // Copied without a closing zero, as the 128 bytes fill the field. The fill has to stop at the
  // field's end and not search for a terminator.
  std::memcpy(reader.jobName, name.data(), sizeof reader.jobName);
  // The euro sign takes bytes 6 to 8, so a cut after 7 bytes would keep only its first one; the
  // text falls back to the 6 digits before it.
  std::strcpy(reader.platenName, "123456\xe2\x82\xac-long");  // euro sign across byte 7
  JobInfoRecord record;
  FillJobInfoRecord(reader, record);
  EXPECT_EQ(std::strlen(record.jobName), 126u);
  EXPECT_STREQ(record.platenName, "123456");
  // This reader was given no time, and the date is then an empty text.
  EXPECT_EQ(record.jobTime[0], '\0');

  std::strcpy(reader.platenName, "1234567890");  // plain ASCII is cut at 7 bytes
  FillJobInfoRecord(reader, record);
  EXPECT_STREQ(record.platenName, "1234567");
}

// A density weight times the base of 20, then x 10 / 4 for sheets or x 10 / 6 for roll. Density 35
// gives 12 x 20 x 10 / 4 = 600; roll ignores the density and gives 200 x 10 / 6 = 333.
TEST(JobInfoRecord, PrintTimeFactor) {
  struct Case {
    const char* name;
    int rollKind, cutSheetKind, densityIndex, multiPass, uniDirection, fastWhite;
    // Each expected value keeps the integer steps of the calculation, since the order of rounding
    // matters. In the last row 14 x 12 + 80 = 248, doubled 496, x 0.9 = 446.4, cut to 446, and x
    // 10 / 4 = 1115.
    int32_t expected;
  } cases[] = {
      // printTimeBase is 20 throughout.
      {"sheet plain", 0, 0, 0, 0, 0, 0, 10 * 20 * 10 / 4},
      {"density 35", 0, 0, 35, 0, 0, 0, 12 * 20 * 10 / 4},
      {"density 60", 0, 0, 60, 0, 0, 0, 14 * 20 * 10 / 4},
      {"density 59", 0, 0, 59, 0, 0, 0, 15 * 20 * 10 / 4},
      {"density other", 0, 0, 36, 0, 0, 0, 10 * 20 * 10 / 4},
      {"roll", 1, 0, 60, 0, 0, 0, 10 * 20 * 10 / 6},
      {"roll with sheet 2", 1, 2, 60, 0, 0, 0, 14 * 20 * 10 / 4},
      {"multi-pass", 0, 0, 0, 1, 0, 0, (10 * 12 + 80) * 10 / 4},
      {"unidirectional", 0, 0, 59, 0, 1, 0, 15 * 20 * 2 * 10 / 4},
      {"fast white", 0, 0, 35, 0, 0, 1, 216 * 10 / 4},
      {"fast white on roll", 1, 0, 35, 0, 0, 1, 10 * 20 * 10 / 6},
      {"fast white sheet 2", 0, 2, 35, 0, 0, 1, 12 * 20 * 10 / 4},
      {"all", 0, 0, 60, 1, 1, 1, static_cast<int32_t>((14 * 12 + 80) * 2 * 0.9) * 10 / 4},
  };
  for (const Case& c : cases) {
    CZkpFile reader(u"job.zkp");
    reader.printTimeBase = 20;
    reader.rollKind = c.rollKind;
    // Kind 2 makes the job count as a sheet even with a roll kind set, so density applies and the
    // divisor is 4. It also switches off the fast white reduction: 600 instead of 540 at density
    // 35.
    reader.cutSheetKind = c.cutSheetKind;
    reader.densityIndex = c.densityIndex;
    reader.multiPass = c.multiPass;
    reader.uniDirection = c.uniDirection;
    reader.fastWhitePrintMode = c.fastWhite;
    EXPECT_EQ(PrintTimeFactor(reader), c.expected) << c.name;
  }
}

}  // namespace
}  // namespace printfile
