// A model build's reader profile against DuviduApi's: skipped codes, length checks, the file-name
// mark, the graphics rules, and the command bytes every profile keeps.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "ReaderTestSupport.h"

namespace printfile::test {
namespace {

struct ProfileOutcome {
  int result = 0;
  std::string text;
  std::unique_ptr<CZkpFile> reader;
};

ProfileOutcome ParseWith(const std::vector<uint8_t>& bytes, const ReaderProfile& profile,
                         const char16_t* path = u"job.zkp") {
  ProfileOutcome outcome;
  outcome.reader = std::make_unique<CZkpFile>(path, ApiPreviewRenderers(), profile);
  MemoryFile file(bytes);
  char16_t text[256] = {};
  uint32_t background = 0;
  outcome.result = outcome.reader->ParseOpenedFile(file, text, 256, 0, &background, 0, 0);
  for (const char16_t* c = text; *c != u'\0'; ++c) outcome.text.push_back(static_cast<char>(*c));
  return outcome;
}

// A build that does not know the roll command, calls a wrong print count by another text and
// marks ".zkxt" files.
constexpr std::array<uint16_t, 1> kSkipped{kCodeWithRoll};
std::vector<CommandCheck> ChecksWithOtherPrintCountText() {
  std::vector<CommandCheck> checks(DuviduCommandChecks().begin(), DuviduCommandChecks().end());
  for (CommandCheck& check : checks) {
    if (check.code == kCodePrintCount) check.illegalText = "bad count record";
  }
  return checks;
}

TEST(ReaderProfile, CommandRulesDifferFromTheDefault) {
  const std::vector<CommandCheck> checks = ChecksWithOtherPrintCountText();
  ReaderProfile profile;
  profile.unknownCodes = kSkipped;
  profile.commandChecks = checks;

  // A roll command of the wrong length fails the default reader and is stepped over by the build.
  PrintFileBuilder roll;
  roll.Start().Record(kCodeWithRoll, std::vector<uint8_t>(12, 1)).End();
  const ProfileOutcome rollDefault = ParseWith(roll.bytes, DuviduReaderProfile());
  EXPECT_EQ(rollDefault.result, -102);
  EXPECT_EQ(rollDefault.text, "illegal with roll command");
  const ProfileOutcome rollBuild = ParseWith(roll.bytes, profile);
  EXPECT_EQ(rollBuild.result, 0) << rollBuild.text;
  // A well-formed one changes the default reader's roll mode and not the build's.
  PrintFileBuilder goodRoll;
  goodRoll.Start().Record(kCodeWithRoll, {1, 1, 0, 0, 0, 0, 0, 0}).End();
  EXPECT_EQ(ParseWith(goodRoll.bytes, DuviduReaderProfile()).reader->rollMode, 2);
  EXPECT_EQ(ParseWith(goodRoll.bytes, profile).reader->rollMode, 0);

  PrintFileBuilder count;
  count.Start().Record(kCodePrintCount, std::vector<uint8_t>(12, 0)).End();
  const ProfileOutcome countDefault = ParseWith(count.bytes, DuviduReaderProfile());
  const ProfileOutcome countBuild = ParseWith(count.bytes, profile);
  EXPECT_EQ(countDefault.result, -40);
  EXPECT_EQ(countDefault.text, "illegal print count command");
  EXPECT_EQ(countBuild.result, -40);
  EXPECT_EQ(countBuild.text, "bad count record");
}

TEST(ReaderProfile, FileNameMark) {
  ReaderProfile marked;
  marked.markExtension = u".zkxt";
  ReaderProfile unmarked;
  unmarked.markExtension = nullptr;
  struct Case {
    const char16_t* path;
    int byDefault, byBuild, byNone;
  } cases[] = {
      {u"a.zkx2", 1, 0, 0}, {u"a.ZKXT", 0, 1, 0}, {u"a.zkxt.zkp", 0, 0, 0}, {u"zkxt", 0, 0, 0}, {u"a.zkx", 0, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CZkpFile(c.path).isZkx2, c.byDefault);
    EXPECT_EQ(CZkpFile(c.path, ApiPreviewRenderers(), marked).isZkx2, c.byBuild);
    EXPECT_EQ(CZkpFile(c.path, ApiPreviewRenderers(), unmarked).isZkx2, c.byNone);
  }
}

// A 1-inch job of one white-and-colour section: one full white byte over 8 lines at the first
// column gives 8 x 2048 = 16384 in the white plane's bottom row.
std::vector<uint8_t> WhiteJob(uint8_t density, uint8_t settings30) {
  PrintFileBuilder job;
  StartCommand start;
  start.inkSet = 20;
  job.Start(start).Platen(1230, 600).HeadMoveMode(0);
  job.DriverSettingsRecord(DriverSettings().Set(30, settings30));
  GraphicsStart section;
  section.white = 1;
  section.density = density;
  job.GraphicsStartRecord(section).Compress(0);
  for (uint16_t line = 0; line < 8; ++line) job.Lf(line).RasterRaw(kCodeRasterW4chNormal, {0x80});
  job.GraphicsEnd().End();
  return job.bytes;
}

uint16_t FirstWhiteSample(const CZkpFile& reader) {
  const size_t row = static_cast<size_t>(reader.previewHeight - 1);
  return reader.whitePlanes[0][row * static_cast<size_t>(reader.previewWidth)];
}

TEST(ReaderProfile, GraphicsEndWhiteRules) {
  // One 1-bit dot of weight 256 a line on 8 lines: 2048.
  const ProfileOutcome plain = ParseWith(WhiteJob(0, 0), DuviduReaderProfile());
  ASSERT_EQ(plain.result, 0) << plain.text;
  ASSERT_EQ(FirstWhiteSample(*plain.reader), 2048);

  ReaderProfile halved;
  halved.whiteFactor = [](int index) { return index == 3 ? 0.5 : 0.0; };
  halved.whiteBoostDivisor = [](const CZkpFile&) { return 0.88; };
  halved.whiteBoostSinglePrecision = true;
  struct Case {
    uint8_t density, settings30;
    uint16_t byDefault, byBuild;
  } cases[] = {
      {3, 0, 2048, 1024},  // index 3 is 1.0 by default, 0.5 in the build
      {9, 0, 3072, 2048},  // 1.5 by default, no factor in the build
      {0, 1, 2155, 2327},  // 2048 / 0.95 and 2048 / 0.88f
  };
  for (const Case& c : cases) {
    const std::vector<uint8_t> job = WhiteJob(c.density, c.settings30);
    EXPECT_EQ(FirstWhiteSample(*ParseWith(job, DuviduReaderProfile()).reader), c.byDefault) << int{c.density};
    EXPECT_EQ(FirstWhiteSample(*ParseWith(job, halved).reader), c.byBuild) << int{c.density};
  }
}

TEST(ReaderProfile, GraphicsStartAndResetRules) {
  // A colour section of byte 10 = 2 at quality mode 0 (settings2 byte 6), 600 dpi across.
  PrintFileBuilder job;
  StartCommand start;
  start.inkSet = 20;
  job.Start(start).PlatenInches(1, 1).HeadMoveMode(0).DriverSettings2(0);
  GraphicsStart section;
  section.multiPass = 2;
  section.xResolution = 600;
  job.GraphicsStartRecord(section).GraphicsEnd().End();

  const ProfileOutcome byDefault = ParseWith(job.bytes, DuviduReaderProfile());
  ASSERT_EQ(byDefault.result, 0) << byDefault.text;
  EXPECT_EQ(byDefault.reader->multiPass, 0);
  EXPECT_EQ(byDefault.reader->resolutionCode, 0);

  ReaderProfile build;
  build.byte10 = Byte10Rule::kColourSection;
  build.resolutionCodeFromResolution = false;
  build.qualityModeAtReset = 0;
  build.platenInFractions = true;
  const ProfileOutcome byBuild = ParseWith(job.bytes, build);
  ASSERT_EQ(byBuild.result, 0) << byBuild.text;
  EXPECT_EQ(byBuild.reader->multiPass, 2);

  // The resolution code stays what Reset left, and Reset's quality mode is the build's.
  PrintFileBuilder at1200;
  at1200.Start(start).Platen(9900, 600).HeadMoveMode(0);
  GraphicsStart fine;
  at1200.GraphicsStartRecord(fine).GraphicsEnd().End();
  const ProfileOutcome fineDefault = ParseWith(at1200.bytes, DuviduReaderProfile());
  const ProfileOutcome fineBuild = ParseWith(at1200.bytes, build);
  EXPECT_EQ(fineDefault.reader->resolutionCode, 1);
  EXPECT_EQ(fineBuild.reader->resolutionCode, 0);
  EXPECT_EQ(fineDefault.reader->qualityMode, 1);
  EXPECT_EQ(fineBuild.reader->qualityMode, 0);
  // 9900 / 600: whole inches by default, fractions in the build.
  EXPECT_FLOAT_EQ(fineDefault.reader->pageWidth, 16.0f);
  EXPECT_FLOAT_EQ(fineBuild.reader->pageWidth, 16.5f);
}

TEST(ReaderProfile, HeaderOnlyReadMakesPlanesWhenTheBuildAsks) {
  PrintFileBuilder job = SmallJob();
  job.GraphicsStartRecord({}).GraphicsEnd().End();
  ParseOptions headerOnly;
  headerOnly.headerOnly = true;
  EXPECT_EQ(Parse(job.bytes, headerOnly).reader->previewImage, nullptr);

  ReaderProfile build;
  build.planesInHeaderOnlyRead = true;
  CZkpFile reader(u"job.zkp", ApiPreviewRenderers(), build);
  MemoryFile file(job.bytes);
  char16_t text[64] = {};
  EXPECT_EQ(reader.ParseOpenedFile(file, text, 64, 0, nullptr, 1, 0), 0);
  EXPECT_NE(reader.previewImage, nullptr);
  ASSERT_EQ(reader.colorPlanes.size(), 1u);
  EXPECT_NE(reader.colorPlanes[0], nullptr);
}

TEST(ReaderProfile, TotalPageCombinesWhiteOnlyInTheBuildsModes) {
  const std::vector<uint8_t> job = WhiteJob(0, 0);  // ink set 20: file mode 2
  const ProfileOutcome byDefault = ParseWith(job, DuviduReaderProfile());
  ASSERT_EQ(byDefault.result, 0);
  EXPECT_NE(byDefault.reader->whitePlanes[static_cast<size_t>(byDefault.reader->pageCount - 1)], nullptr);

  ReaderProfile build;
  build.whiteModes = 1u << 3;
  const ProfileOutcome byBuild = ParseWith(job, build);
  ASSERT_EQ(byBuild.result, 0);
  EXPECT_EQ(byBuild.reader->whitePlanes[static_cast<size_t>(byBuild.reader->pageCount - 1)], nullptr);
}

TEST(ReaderProfile, KeptCommandBytesAreReadableAfterAParse) {
  PrintFileBuilder job;
  StartCommand start;
  start.inkSet = 0x14;
  job.Start(start).PlatenInches(1, 1).HeadMoveMode(0);
  DriverSettings settings;
  for (size_t i = 0; i < 32; ++i) settings.Set(i, static_cast<uint8_t>(i + 100));
  job.DriverSettings2(2, 0, 7, 3, 9);
  job.DriverSettingsRecord(DriverSettings()).DriverSettingsRecord(settings);  // the last one is kept
  GraphicsStart white;
  white.color = 0;
  white.white = 1;
  GraphicsStart colour;
  colour.byte11 = 5;
  colour.byte12 = 60;
  colour.flags = 1;
  job.GraphicsStartRecord(white).GraphicsEnd().GraphicsStartRecord(colour).GraphicsEnd().End();

  ReaderProfile skipping;
  skipping.unknownCodes = kSkipped;
  for (const ReaderProfile* profile : {&DuviduReaderProfile(), static_cast<const ReaderProfile*>(&skipping)}) {
    const ProfileOutcome outcome = ParseWith(job.bytes, *profile);
    ASSERT_EQ(outcome.result, 0) << outcome.text;
    const CZkpFile::KeptCommands& kept = outcome.reader->kept;
    EXPECT_TRUE(kept.driverSettingsRead);
    EXPECT_TRUE(kept.driverSettings2Read);
    EXPECT_EQ(kept.startByte7, 0x14);
    for (size_t i = 0; i < 32; ++i) EXPECT_EQ(kept.driverSettings[i], i + 100) << i;
    EXPECT_EQ(kept.driverSettings2[6], 2);
    EXPECT_EQ(kept.driverSettings2[16], 7);
    EXPECT_EQ(kept.driverSettings2[21], 9);
    // The colour section after a white one: the pause pair, and its level.
    EXPECT_EQ(outcome.reader->whiteColorPause, 5);
    EXPECT_EQ(outcome.reader->whiteColorPauseInterval, 60);
    EXPECT_EQ(outcome.reader->doublePrinting, 3);
  }
  // A job without settings records keeps nothing.
  const ProfileOutcome bare = ParseWith(SmallJob().End().bytes, DuviduReaderProfile());
  EXPECT_FALSE(bare.reader->kept.driverSettingsRead);
  EXPECT_FALSE(bare.reader->kept.driverSettings2Read);
}

}  // namespace
}  // namespace printfile::test
