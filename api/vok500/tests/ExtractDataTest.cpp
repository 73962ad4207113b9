// Vok500ExtractData and the Vok500 reader rules: the 250-byte record from print files, the
// ".zkxp" mark, the white boost, fractional platens and the message in the caller's path.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "JobInformation.h"
#include "PrintFileBuilder.h"
#include "Vok500Api.h"
#include "Vok500ReaderProfile.h"
#include "ZkpFile.h"
#include "platform/TextConversion.h"

namespace vok500_test {
namespace {

using namespace printfile::test;  // NOLINT: the builder's names
using Bytes = std::vector<uint8_t>;

// Builds small print files in memory, writes them to a scratch folder and checks what the Vok500
// reader makes of them. One path goes through Vok500ExtractData and compares the packed record
// byte by byte at literal offsets; the other parses with CZkpFile under the Vok500 profile and
// looks at the reader's own values. MakeJob and WhiteJob supply the jobs, with parameters for the
// bytes a test varies. Multi-byte fields are assembled from single bytes because offsets such as
// 211 are not aligned.
uint32_t Le32(const uint8_t* record, size_t at) {
  return uint32_t{record[at]} | uint32_t{record[at + 1]} << 8 | uint32_t{record[at + 2]} << 16 |
         uint32_t{record[at + 3]} << 24;
}

// The arguments go to the byte positions they are named after; the rest, byte 14 among them, stay
// 0 except for the fixed byte 21. Several tests rely on byte 14 being 0.
Bytes Settings2(uint8_t byte6, uint8_t byte16, uint8_t byte17, uint8_t byte19, uint8_t byte20, uint8_t byte23) {
  Bytes p(32);
  p[6] = byte6;
  p[16] = byte16;
  p[17] = byte17;
  p[19] = byte19;
  p[20] = byte20;
  p[21] = 0x35;  // kept by the reader, reported nowhere
  p[23] = byte23;
  return p;
}

// The defaults give the job whose record is checked offset by offset; other tests change single
// members.
struct JobShape {
  Bytes settings2 = Settings2(1, 0, 2, 0x33, 0x34, 0x37);
  uint16_t xResolution = 1200;
  uint8_t multiPass = 3;
  bool graphics = true;
};

PrintFileBuilder MakeJob(const JobShape& shape) {
  PrintFileBuilder job;
  StartCommand start;
  start.inkSet = 0x14;
  job.Start(start).PlatenInches(2, 1).HeadMoveMode(0);
  job.JobName("Vok500 job").PlatenName("LongPlatenName").PrintCount(7).FastMode(1);
  DriverSettings settings;
  // Each byte first gets 0x40 plus its own index, so a value in the record tells which byte it
  // came from: 0x48 is byte 8. The loop has to run before the calls below, which replace some of
  // these bytes.
  for (size_t at = 6; at < 32; ++at) settings.Set(at, static_cast<uint8_t>(0x40 + at));
  // Bytes 25, 26, 27 and 31 test sign extension: 0x85 must come out as -123, 0xFE as -2, 0x80 as
  // -128 and 0x7F as 127.
  settings.JobTime(1700000000).Set(11, 0).Set(25, 0x85).Set(26, 0xFE).Set(27, 0x80).Set(31, 0x7F);
  job.DriverSettingsRecord(settings).Record(kCodeDriverSettings2, shape.settings2);
  if (shape.graphics) {
    job.GraphicsStartRecord({.color = 1,
                             .white = 1,
                             .xResolution = shape.xResolution,
                             .yResolution = shape.xResolution,
                             .multiPass = shape.multiPass,
                             .byte12 = 50,
                             .flags = 1})
        .Compress(0);
    job.Lf(0).RasterRaw(kCodeRasterC, Bytes(40, 0xF0)).RasterRaw(kCodeRasterW4chNormal, Bytes(60, 0xFF));
    job.GraphicsEnd();
  }
  // The last two numbers differ so that a swap shows: the record holds 8765 at offset 238 and 4321
  // at 242.
  job.DotCount136({{0, {10, 20, 30}}, {4, {1, 2, 3}}}, 4321, 8765);
  job.End();
  return job;
}

class Vok500Extract : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's folder.
    dir_ = std::filesystem::temp_directory_path() / ("vok500_extract_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::u16string Write(const Bytes& bytes, const char* leaf = "job.zkx2") {
    // The stream is a temporary, closed at the end of this statement, so the bytes are on disk
    // before the path is handed to a reader.
    std::ofstream(dir_ / leaf, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return platform::Utf8ToUtf16Lossy((dir_ / leaf).string());
  }

  int Extract(const Bytes& file, Bytes& record, const char* leaf = "job.zkx2") {
    // The 0xEE fill makes untouched bytes visible; the failure test compares the whole record with
    // it.
    record.assign(sizeof(Vok500JobInfoRecord), 0xEE);
    // The path is a local, writable string because the call may put its message into the same
    // buffer.
    std::u16string path = Write(file, leaf);
    return Vok500ExtractData(path.data(), reinterpret_cast<JobInfoRecord*>(record.data()), nullptr, 0);
  }

  // A reader with the Vok500 rules over a file written under `leaf`.
  std::unique_ptr<printfile::CZkpFile> Parse(const Bytes& file, const char* leaf = "job.zkx2") {
    const std::u16string path = Write(file, leaf);
    auto reader = std::make_unique<printfile::CZkpFile>(path.c_str(), printfile::ApiPreviewRenderers(),
                                                        printfile::Vok500ReaderProfile());
    char16_t text[64] = {};
    uint32_t background = 0;
    // A failed parse is reported but does not stop here, so callers still get the reader.
    EXPECT_GE(reader->ParseJob(text, 64, background), 0) << leaf;
    return reader;
  }

  std::filesystem::path dir_;
};

TEST_F(Vok500Extract, EveryOffsetOfTheRecordFromADistinctValueJob) {
  const Bytes file = MakeJob(JobShape{}).bytes;
  Bytes r;
  ASSERT_EQ(Extract(file, r), 0);

  EXPECT_STREQ(reinterpret_cast<const char*>(&r[0]), "Vok500 job");
  // The expected text is formatted in the machine's own time zone, as the record's is, so the test
  // does not depend on where it runs.
  const std::time_t seconds = 1700000000;
  std::tm local{};
  ASSERT_NE(localtime_r(&seconds, &local), nullptr);
  char date[20] = {};
  ASSERT_GT(std::strftime(date, sizeof date, "%d/%m/%Y %H:%M", &local), 0u);
  EXPECT_STREQ(reinterpret_cast<const char*>(&r[128]), date);
  EXPECT_EQ(r[148], 0);  // settings2 bytes 14 and 16 are 0
  // The next field starts at 157, which leaves eight bytes here: seven characters and the NUL.
  EXPECT_STREQ(reinterpret_cast<const char*>(&r[149]), "LongPla");
  EXPECT_EQ(r[157], 2);  // start byte 7 0x14: high and low bits set
  EXPECT_EQ(Le32(r.data(), 158), 1u);  // settings byte 30 = 0x5E has bit 1
  EXPECT_EQ(r[162], 2);
  EXPECT_EQ(r[163], 1);  // 1200 dpi across, settings2 byte 6 = 1
  EXPECT_EQ(r[164], 0x40 + 8);
  EXPECT_EQ(r[165], 3);  // byte 12 = 50
  EXPECT_EQ(r[166], 0x40 + 15);
  EXPECT_EQ(r[167], 0x40 + 13);
  EXPECT_EQ(r[168], 0x34);
  EXPECT_EQ(r[169], 0x33);
  EXPECT_EQ(static_cast<int32_t>(Le32(r.data(), 170)), Parse(file)->ScaledSettingValue());
  // Without this check the comparison above would also pass if both sides were 0.
  EXPECT_NE(Le32(r.data(), 170), 0u);
  // Matches settings bytes 23 (0x57) and 24 (0x58) with the first one as the high byte.
  EXPECT_EQ(Le32(r.data(), 174), 0x5758u);
  EXPECT_EQ(Le32(r.data(), 178), 1u);  // FastMode 1, settings2 bytes 14 and 16 are 0
  for (size_t at : {182u, 186u, 187u, 191u}) EXPECT_EQ(r[at], 0) << at;  // one section: no pair
  EXPECT_EQ(Le32(r.data(), 192), 1u);  // settings byte 11 is 0
  EXPECT_EQ(Le32(r.data(), 196), 1u);  // byte 10 = 3
  EXPECT_EQ(Le32(r.data(), 200), 1u);
  // Matches settings bytes 17 to 19 (0x51, 0x52, 0x53) with the first one lowest, the opposite
  // order to the pair at 174.
  EXPECT_EQ(Le32(r.data(), 204), 0x535251u);
  EXPECT_EQ(r[208], 0x40 + 20);
  EXPECT_EQ(r[209], 0x40 + 29);
  EXPECT_EQ(r[210], 0x40 + 21);
  EXPECT_EQ(Le32(r.data(), 211), 1u);  // settings2 byte 23 = 0x37
  EXPECT_EQ(r[215], 0x40 + 6);
  EXPECT_EQ(r[216], 0x40 + 28);
  EXPECT_EQ(r[217], 0x40 + 7);
  EXPECT_EQ(static_cast<int32_t>(Le32(r.data(), 218)), -123);
  EXPECT_EQ(static_cast<int32_t>(Le32(r.data(), 222)), -2);
  EXPECT_EQ(static_cast<int32_t>(Le32(r.data(), 226)), -128);
  EXPECT_EQ(static_cast<int32_t>(Le32(r.data(), 230)), 127);
  EXPECT_EQ(Le32(r.data(), 234), 1u);
  EXPECT_EQ(Le32(r.data(), 238), 8765u);
  EXPECT_EQ(Le32(r.data(), 242), 4321u);
  EXPECT_EQ(Le32(r.data(), 246), 7u);
}

// Quality follows settings2 byte 17: 0 gives 1, 2 gives 2, while 3 and 4 give 0. The resolution
// kind depends on byte 6 and the dpi together: byte 6 = 0 gives 4 at 1200 dpi but 0 at 600. In the
// table, a is byte 20 and b is byte 19, the reverse of the argument order.
TEST_F(Vok500Extract, Settings2ValuesQualityAndResolutionKind) {
  struct Case {
    Bytes settings2;
    uint16_t xResolution;
    uint8_t quality, resolutionKind, a, b;
    uint32_t c;
  };
  const Case cases[] = {
      {Settings2(0, 0, 3, 0xFE, 0xFE, 0xFE), 1200, 0, 4, 0, 0, 0},  // 0xFE read as 0; 3 is no quality
      {Settings2(2, 0, 0, 1, 2, 1), 1200, 1, 5, 2, 1, 1},
      {Settings2(1, 0, 4, 9, 8, 0), 1200, 0, 1, 8, 9, 0},
      {Settings2(0, 0, 2, 0, 0, 0), 600, 2, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    JobShape shape;
    shape.settings2 = c.settings2;
    shape.xResolution = c.xResolution;
    Bytes r;
    ASSERT_EQ(Extract(MakeJob(shape).bytes, r), 0);
    EXPECT_EQ(r[162], c.quality) << int{c.settings2[17]};
    EXPECT_EQ(r[163], c.resolutionKind) << int{c.settings2[6]} << " " << c.xResolution;
    EXPECT_EQ(r[168], c.a);
    EXPECT_EQ(r[169], c.b);
    EXPECT_EQ(Le32(r.data(), 211), c.c);
  }
  // Before any graphics start the resolution kind is 1.
  JobShape noGraphics;
  noGraphics.graphics = false;
  noGraphics.settings2 = Settings2(0, 0, 0, 0, 0, 0);
  // Extraction refuses a job without graphics with -2202, so the record is filled straight from a
  // parsed reader.
  Vok500JobInfoRecord record;
  vok500::FillVok500JobInfo(*Parse(MakeJob(noGraphics).bytes), record);
  EXPECT_EQ(record.byResolutionKind, 1);
}

// The quality column here is settings2 byte 6, not byte 17, and roll is byte 16, where 0xFE counts
// as 0. Byte 10 = 3 sets the flag without a roll and roll 1 clears it; byte 10 = 2 needs quality 1
// as well.
TEST_F(Vok500Extract, MultiplePassFlagFollowsByte10QualityAndRoll) {
  struct Case {
    uint8_t byte10, quality, roll;
    uint32_t flag;
  };
  for (const Case& c : {Case{3, 1, 0, 1}, Case{3, 1, 0xFE, 1}, Case{3, 1, 1, 0}, Case{2, 0, 0, 0}, Case{2, 1, 0, 1},
                        Case{10, 2, 0, 0}, Case{1, 1, 0, 0}}) {
    JobShape shape;
    shape.multiPass = c.byte10;
    shape.settings2 = Settings2(c.quality, c.roll, 0, 0, 0, 0);
    Bytes r;
    ASSERT_EQ(Extract(MakeJob(shape).bytes, r), 0);
    EXPECT_EQ(Le32(r.data(), 196), c.flag) << int{c.byte10} << " " << int{c.quality} << " " << int{c.roll};
  }
}

// One white-and-colour section of one byte of white over 8 lines: a white sample of 2048.
Bytes WhiteJob(uint8_t density, uint8_t settings30, bool roll) {
  PrintFileBuilder job;
  StartCommand start;
  start.inkSet = 20;
  job.Start(start).Platen(1230, 600).HeadMoveMode(0);
  if (roll) job.WithRoll(1);
  // Settings byte 30 switches the white boost: with 0 the sample stays at 2048, with 1 it is
  // divided.
  job.DriverSettingsRecord(DriverSettings().Set(30, settings30));
  GraphicsStart section;
  section.white = 1;
  section.density = density;
  job.GraphicsStartRecord(section).Compress(0);
  for (uint16_t line = 0; line < 8; ++line) job.Lf(line).RasterRaw(kCodeRasterW4chNormal, {0x80});
  job.GraphicsEnd().End();
  return job.bytes;
}

uint16_t FirstWhiteSample(const printfile::CZkpFile& reader) {
  const size_t row = static_cast<size_t>(reader.previewHeight - 1);
  return reader.whitePlanes[0][row * static_cast<size_t>(reader.previewWidth)];
}

// The unboosted 2048 is checked first because the expected samples derive from it. Quotients are
// cut, not rounded: 2048 / 0.95 is 2155.8 and gives 2155. The mark is found whatever its case and
// only as the last extension, and a roll selects 0.95 even without it.
TEST_F(Vok500Extract, MarkAndRollPickTheWhiteBoostDivisor) {
  ASSERT_EQ(FirstWhiteSample(*Parse(WhiteJob(0, 0, false))), 2048);
  struct Case {
    const char* leaf;
    bool roll;
    bool marked;
    uint16_t sample;
  };
  for (const Case& c : {Case{"job.ZKXP", false, true, 2155},  // 2048 / 0.95f
                        Case{"job.zkx2", false, false, 2327},  // 2048 / 0.88f
                        Case{"job", false, false, 2327}, Case{"a.zkxp.zkx2", false, false, 2327},
                        Case{"job.zkx2", true, false, 2155}}) {
    const auto reader = Parse(WhiteJob(0, 1, c.roll), c.leaf);
    // The member is set for the ".ZKXP" leaf and clear for "job.zkx2", whatever its name suggests.
    EXPECT_EQ(reader->isZkx2 != 0, c.marked) << c.leaf;
    EXPECT_EQ(FirstWhiteSample(*reader), c.sample) << c.leaf << " " << c.roll;
  }
}

// Indexes 9 and 12 multiply by 1.5 (2048 to 3072) and index 1 by 1. The values 0, 13 and 59 lie
// outside the range and must leave the sample alone.
TEST_F(Vok500Extract, DensityFactorOnlyForIndexes1To12) {
  struct Case {
    uint8_t density;
    uint16_t sample;
  };
  for (const Case& c : {Case{0, 2048}, Case{1, 2048}, Case{9, 3072}, Case{12, 3072}, Case{13, 2048}, Case{59, 2048}}) {
    EXPECT_EQ(FirstWhiteSample(*Parse(WhiteJob(c.density, 0, false))), c.sample) << int{c.density};
  }
}

TEST_F(Vok500Extract, PlatenSizesKeepFractionsOfAnInch) {
  PrintFileBuilder job;
  // Platen units are 1/600 inch: 9900 / 600 = 16.5 and 7500 / 600 = 12.5. A whole-number division
  // would give 16 and 12.
  job.Start().Platen(9900, 7500).End();
  const auto reader = Parse(job.bytes);
  EXPECT_FLOAT_EQ(reader->pageWidth, 16.5f);
  EXPECT_FLOAT_EQ(reader->pageHeight, 12.5f);
}

TEST_F(Vok500Extract, FailuresKeepTheRecordAndTheMessageInsideThePath) {
  JobShape noGraphics;
  noGraphics.graphics = false;
  Bytes r;
  EXPECT_EQ(Extract(MakeJob(noGraphics).bytes, r), -2202);
  EXPECT_EQ(r, Bytes(sizeof(Vok500JobInfoRecord), 0xEE));

  Write({0x41}, "b.z");  // "illegal command 41"
  const auto previous = std::filesystem::current_path();
  // A relative path keeps the name at three characters, so the file has to be in the current
  // directory.
  std::filesystem::current_path(dir_);
  // The message is cut to the path's own length: three characters and the NUL. With an exact heap
  // allocation, a memory checker can catch a longer write.
  auto buffer = std::make_unique<char16_t[]>(4);  // "b.z" and its NUL, nothing more
  std::memcpy(buffer.get(), u"b.z", 4 * sizeof(char16_t));
  Vok500JobInfoRecord record;
  EXPECT_EQ(Vok500ExtractData(buffer.get(), &record, nullptr, 0), -2201);
  EXPECT_EQ(std::u16string(buffer.get()), u"ill");
  // The current directory belongs to the whole process and must be put back before TearDown
  // deletes the folder. The checks above are EXPECTs, so a failing one still reaches this line.
  std::filesystem::current_path(previous);
  EXPECT_EQ(Vok500ExtractData(nullptr, &record, nullptr, 0), -2201);
}

}  // namespace
}  // namespace vok500_test
