// The job-information body: the record and picture of a print file on disk, and its codes.
#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "ExtractData.h"
#include "JobPicture.h"
#include "ReaderTestSupport.h"
#include "platform/TextConversion.h"

namespace printfile::test {
namespace {

// Saves small built jobs in a directory of the test's own, calls ExtractDataImpl on them and
// checks the returned code, the record and the PNG. Expected records and preview sizes come from
// parsing the same bytes in memory, so the route through the file is compared with the reader
// itself. A picture request is one 64-bit value with the height in the upper half and the width in
// the lower, so a width of 40 with the height left open is simply 40.
uint64_t Request(uint32_t width, uint32_t height) { return uint64_t{height} << 32 | width; }

struct PngSize {
  bool read = false;
  uint32_t width = 0, height = 0;
};

// Reads only the PNG header. A file that is absent or is no PNG gives read = false with zero
// sizes, and after a successful start the image has to be freed here because no finishing read
// does it.
PngSize ReadPngSize(const std::filesystem::path& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  PngSize size;
  if (png_image_begin_read_from_file(&image, path.c_str()) == 0) return size;
  size = {true, image.width, image.height};
  png_image_free(&image);
  return size;
}

// Every field of the record that a file can set, with a value of its own.
PrintFileBuilder RecordJob(uint8_t inkSet, uint8_t depth, bool withSection = true, uint8_t settingsByte12 = 0) {
  PrintFileBuilder job = SmallJob(inkSet);
  DriverSettings settings;
  // Distinct values let the tests tell which setting reached which record byte: byte 6 is set to
  // 11 and is looked for at record offset 210.
  settings.JobTime(1700000000).Set(6, 11).Set(7, 12).Set(8, 3).Set(12, settingsByte12).Set(13, 4).Set(15, 2);
  job.JobName("Extract \xc3\xa9").PlatenName("2x1").PrintCount(7).DriverSettingsRecord(settings);
  if (withSection) {
    job.GraphicsStartRecord({.color = 1, .white = static_cast<uint8_t>(inkSet == 16 ? 0 : 1), .depth = depth})
        .Compress(0);
    job.Lf(0).RasterRaw(kCodeRasterC, std::vector<uint8_t>(40, 0xF0));
    // Ink set 16 is used as the one without white, so its job gets neither the white flag in the
    // graphics start nor a white raster record.
    if (inkSet != 16) job.RasterRaw(kCodeRasterW4chNormal, std::vector<uint8_t>(60, 0xFF));
    job.GraphicsEnd();
  }
  job.DotCount136({{0, {10, 20, 30}}, {4, {1, 2, 3}}}, 4321, 8765);
  job.End();
  return job;
}

class ExtractData : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("extract_data_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // Opening the stream truncates an existing file, so a test can write several jobs under the same
  // default name and each call reads just the latest one.
  std::u16string Write(const std::vector<uint8_t>& bytes, const char* leaf = "job.zkxp") {
    std::ofstream(dir_ / leaf, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                        static_cast<std::streamsize>(bytes.size()));
    return Name(leaf);
  }
  std::u16string Name(const char* leaf) const { return platform::Utf8ToUtf16Lossy((dir_ / leaf).string()); }
  size_t FilesInDir() const {
    return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(dir_), {}));
  }

  std::filesystem::path dir_;
};

TEST_F(ExtractData, RecordFromTheFileWithoutPicture) {
  const PrintFileBuilder job = RecordJob(20, 0);
  const std::u16string file = Write(job.bytes);
  JobInfoRecord record;
  // The pattern keeps bytes that happened to be zero beforehand from passing for values the call
  // should have written.
  std::memset(&record, 0xEE, sizeof record);
  // A null picture name asks for the record alone; the directory then still holds just the job
  // file.
  ASSERT_EQ(ExtractDataImpl(file.c_str(), &record, nullptr, 0), 0);
  EXPECT_EQ(FilesInDir(), 1u) << "no picture written";

  // The record is the one the parsed reader fills.
  const ParseOutcome outcome = Parse(job.bytes);
  ASSERT_EQ(outcome.result, 0) << outcome.text;
  JobInfoRecord expected;
  FillJobInfoRecord(*outcome.reader, expected);
  EXPECT_EQ(std::memcmp(&record, &expected, sizeof record), 0);
  const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
  EXPECT_STREQ(reinterpret_cast<const char*>(bytes), "Extract \xc3\xa9");
  EXPECT_STREQ(reinterpret_cast<const char*>(bytes + 149), "2x1");
  EXPECT_NE(bytes[128], 0) << "a date";
  EXPECT_EQ(bytes[157], 2) << "colour and white";
  EXPECT_EQ(bytes[210], 11);
  // Two bytes are enough for these amounts: 4321 is 0x10E1, stored as 0xE1 then 0x10, and 8765 is
  // 0x223D, stored as 0x3D then 0x22.
  EXPECT_EQ(bytes[237] | bytes[238] << 8, 4321) << "white ink amount";
  EXPECT_EQ(bytes[233] | bytes[234] << 8, 8765) << "colour ink amount";
  EXPECT_EQ(bytes[241], 7);
}

TEST_F(ExtractData, PictureSizes) {
  // With a 300 x 150 single-level preview, asking for 5000 x 5000 changes nothing, while a width
  // of 40 gives 40 x 20. Two-bit colour doubles the preview's width, so the picture starts from
  // half of it and, unlike one-bit data, may also grow: from 300 x 150, a request of 600 x 600
  // gives 600 x 300.
  const struct {
    const char* name;
    uint8_t depth;  // non-zero: 2-bit colour
    uint64_t request;
    bool halfWidth, scaled;
  } cases[] = {
      {"own size", 0, 0, false, false},
      {"no enlargement", 0, Request(5000, 5000), false, false},
      {"2-bit own size halved", 1, 0, true, true},
      {"2-bit enlarged", 1, Request(600, 600), false, true},
      {"smaller", 0, Request(40, 0), false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const PrintFileBuilder job = RecordJob(20, c.depth);
    const std::u16string file = Write(job.bytes);
    const ParseOutcome outcome = Parse(job.bytes);
    const CZkpFile& r = *outcome.reader;
    JobInfoRecord record;
    ASSERT_EQ(ExtractDataImpl(file.c_str(), &record, Name("pic.png").c_str(), c.request), 0);
    const PngSize size = ReadPngSize(dir_ / "pic.png");
    ASSERT_TRUE(size.read);
    if (!c.scaled) {
      EXPECT_EQ(size.width, static_cast<uint32_t>(r.previewWidth));
      EXPECT_EQ(size.height, static_cast<uint32_t>(r.previewHeight));
    } else if (c.halfWidth) {
      EXPECT_EQ(size.width, static_cast<uint32_t>(r.previewWidth / 2));
      EXPECT_EQ(size.height, static_cast<uint32_t>(r.previewHeight));
    } else {
      const uint64_t w0 = static_cast<uint64_t>(r.previewWidth) / (c.depth != 0 ? 2 : 1);
      const uint64_t h0 = static_cast<uint64_t>(r.previewHeight);
      // Both cases that get here name a width, so only an open height needs to fall back to the
      // preview's.
      const uint64_t W = c.request & 0xFFFFFFFF, H = (c.request >> 32) != 0 ? c.request >> 32 : h0;
      if (H * w0 > h0 * W) {
        EXPECT_EQ(size.width, W);
        EXPECT_EQ(size.height, h0 * W / w0);
      } else {
        EXPECT_EQ(size.width, H * w0 / h0);
        EXPECT_EQ(size.height, H);
      }
    }
    // Without the removal, a case that wrote no picture would find and measure the one from the
    // case before.
    std::filesystem::remove(dir_ / "pic.png");
  }
}

TEST_F(ExtractData, PictureNames) {
  const std::u16string file = Write(RecordJob(20, 0).bytes);
  // The extension is matched without regard to case, and the file keeps the spelling it was given.
  JobInfoRecord record{};
  EXPECT_EQ(ExtractDataImpl(file.c_str(), &record, Name("upper.PNG").c_str(), 0), 0);
  EXPECT_TRUE(ReadPngSize(dir_ / "upper.PNG").read);

  // Clearing the record first shows that the job name found below comes from the refused call and
  // not from the successful one above.
  std::memset(&record, 0, sizeof record);
  EXPECT_EQ(ExtractDataImpl(file.c_str(), &record, Name("pic.jpg").c_str(), 0), kJobPictureNotPng);
  EXPECT_STREQ(record.jobName, "Extract \xc3\xa9") << "filled before the name was refused";
  EXPECT_FALSE(std::filesystem::exists(dir_ / "pic.jpg"));
  // A leaf name that is just the letters png has no dot before them and does not count as having
  // the extension.
  EXPECT_EQ(ExtractDataImpl(file.c_str(), &record, Name("png").c_str(), 0), kJobPictureNotPng);

  // The name itself is acceptable here, but its folder does not exist and is not created, so the
  // failure comes from writing the file.
  const std::u16string missingFolder = Name("missing/pic.png");
  EXPECT_EQ(ExtractDataImpl(file.c_str(), &record, missingFolder.c_str(), 0), kJobPictureWriteFailed);
}

TEST_F(ExtractData, ColourOnlyInkSelection) {
  JobInfoRecord record{};
  ASSERT_EQ(ExtractDataImpl(Write(RecordJob(16, 0).bytes).c_str(), &record, nullptr, 0), 0);
  EXPECT_EQ(record.inkSelection, 0);
  // The same job with settings byte 12 set to 2 instead of 0 moves the selection from 0 to 3, so
  // the value depends on the driver settings and not on the ink set alone.
  ASSERT_EQ(ExtractDataImpl(Write(RecordJob(16, 0, true, 2).bytes).c_str(), &record, nullptr, 0), 0);
  EXPECT_EQ(record.inkSelection, 3) << "black only";
}

TEST_F(ExtractData, Failures) {
  JobInfoRecord record{};
  // A job cut in half, an absent file and bytes that are no command all give the same code; only
  // the optional text tells such causes apart.
  std::vector<uint8_t> broken = RecordJob(20, 0).bytes;
  broken.resize(broken.size() / 2);
  EXPECT_EQ(ExtractDataImpl(Write(broken).c_str(), &record, nullptr, 0), kExtractUnreadable);
  EXPECT_EQ(ExtractDataImpl(Name("absent.zkxp").c_str(), &record, nullptr, 0), kExtractUnreadable);
  EXPECT_EQ(ExtractDataImpl(Write({0x41, 0x42}).c_str(), &record, nullptr, 0), kExtractUnreadable);

  // The reader's error text reaches a caller that asks for it.
  char16_t text[64] = {};
  EXPECT_EQ(ExtractDataImpl(Write({0x41}).c_str(), &record, nullptr, 0, text, 64), kExtractUnreadable);
  // The text gives the offending byte in hexadecimal: 0x41 appears as 41.
  EXPECT_EQ(std::u16string(text), u"illegal command 41");

  // Without any graphics section nothing can be rendered.
  EXPECT_EQ(ExtractDataImpl(Write(RecordJob(20, 0, false).bytes).c_str(), &record, Name("x.png").c_str(), 0),
            kExtractNoPicture);
  EXPECT_FALSE(std::filesystem::exists(dir_ / "x.png"));
  // The job is readable here; the null record alone makes the call fail.
  EXPECT_EQ(ExtractDataImpl(Write(RecordJob(20, 0).bytes).c_str(), nullptr, nullptr, 0), kExtractUnreadable);
}

TEST_F(ExtractData, APathTooLongForTheReaderIsRefusedNotCut) {
  // A job saved where the path's first 259 characters lead, and a path that goes on to 356.
  const std::string folder = dir_.string() + "/";
  // The leaf fills the path up to exactly 259 characters, the longest that leaves room for a
  // terminator in the reader's buffer. The temporary directory's path has to be shorter than that
  // for the subtraction to hold.
  const std::string leaf(CZkpFile::kPathLength - 1 - folder.size(), 'j');
  const std::u16string cut = Write(RecordJob(20, 0).bytes, leaf.c_str());
  ASSERT_EQ(cut.size(), CZkpFile::kPathLength - 1);
  JobInfoRecord record{};
  ASSERT_EQ(ExtractDataImpl(cut.c_str(), &record, nullptr, 0), 0);

  // The long path starts with the name of a job that exists, so a reader that cut it to 259
  // characters would succeed. Only a refusal gives the expected code and leaves the 0xEE pattern
  // whole.
  const std::u16string longPath = cut + std::u16string(356 - cut.size(), u'x');
  JobInfoRecord untouched;
  std::memset(&untouched, 0xEE, sizeof untouched);
  record = untouched;
  EXPECT_EQ(ExtractDataImpl(longPath.c_str(), &record, nullptr, 0), kExtractUnreadable);
  EXPECT_EQ(std::memcmp(&record, &untouched, sizeof record), 0) << "the job at the first 259 characters was read";
}

}  // namespace
}  // namespace printfile::test
