// Whole-picture printing over a fake job and a small record of the test's own: which code a print
// returns when the close fails or a step before it did, and that the temporary layer file of a
// picture with alpha is gone after the print, whichever pass failed.
#include "job/PrintPicture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "HostilePaths.h"
#include "job/TempStreams.h"
#include "platform/PngWriter.h"
#include "platform/TextConversion.h"

namespace apijob {
namespace {

namespace fs = std::filesystem;

constexpr int32_t kPageWidth = 16;
constexpr int32_t kPageHeight = 1300;

// A record with short name fields, so that a long name does not fit.
struct TestRecord {
  char fileName[64] = {};
  char transFile[64] = {};
  uint8_t layer = 9;
};

bool PutName(char (&field)[64], const std::string& name) {
  if (name.size() >= sizeof field) return false;
  std::memcpy(field, name.c_str(), name.size() + 1);
  return true;
}

class TestRecordCalls : public PictureRecordCalls {
 public:
  size_t Size() const override { return sizeof(TestRecord); }
  std::u16string OutputFileName(const void* record) const override {
    return platform::Utf8ToUtf16Lossy(static_cast<const TestRecord*>(record)->fileName);
  }
  bool SetTransferPass(void* record, uint8_t layer, const std::string* fileName,
                       const std::string* transFile) const override {
    auto& r = *static_cast<TestRecord*>(record);
    r.layer = layer;
    if (fileName != nullptr && !PutName(r.fileName, *fileName)) return false;
    if (transFile != nullptr && !PutName(r.transFile, *transFile)) return false;
    return true;
  }
};

// One job as the fake saw it.
struct SeenJob {
  TestRecord record;
  int bands = 0;
  bool closed = false;
  int32_t closeFailure = 0;
  // Colour pass: whether the layer file named by the record was there with the first pass's data.
  bool layerFileThere = false;
};

// A job whose steps give the codes a test sets per job (counted from 0). A job of layer 1 writes
// its data into the output file its record names, as the spooler writes a transfer file.
class FakeJob : public PictureJobCalls {
 public:
  struct Codes {
    int32_t open = 0;
    int32_t feed = 0;
    int failingBand = 0;  // the band (counted from 0) that gets `feed`
    int32_t close = 0;
  };

  int32_t Open(std::u16string_view, const void* record, int32_t& pageWidth, int32_t& pageHeight) override {
    SeenJob job;
    job.record = *static_cast<const TestRecord*>(record);
    if (job.record.layer == 2) {
      std::ifstream layer(job.record.transFile, std::ios::binary);
      std::string text((std::istreambuf_iterator<char>(layer)), {});
      job.layerFileThere = text == "layer data";
    }
    jobs.push_back(job);
    const int32_t opened = CodesOfJob().open;
    if (opened < 0) return opened;
    pageWidth = kPageWidth;
    pageHeight = kPageHeight;
    return 0;
  }

  int32_t FeedBand(const std::optional<platform::Dib>& band, int32_t firstLine) override {
    SeenJob& job = jobs.back();
    EXPECT_TRUE(band.has_value());
    EXPECT_EQ(band->Width(), kPageWidth);
    EXPECT_EQ(firstLine, job.bands * kBandLines);
    const Codes codes = CodesOfJob();
    return job.bands++ == codes.failingBand ? codes.feed : 0;
  }

  int32_t Close(int32_t failure) override {
    SeenJob& job = jobs.back();
    job.closed = true;
    job.closeFailure = failure;
    if (job.record.layer == 1 && failure == 0) {
      std::ofstream(job.record.fileName, std::ios::binary | std::ios::trunc) << "layer data";
    }
    return CodesOfJob().close;
  }

  std::vector<Codes> codes;
  std::vector<SeenJob> jobs;

 private:
  Codes CodesOfJob() const { return jobs.size() <= codes.size() ? codes[jobs.size() - 1] : Codes{}; }
};

std::optional<platform::Dib> Picture(int width, int height) {
  auto picture = platform::Dib::Create(width, height, 24);
  if (picture) picture->FillWhite();
  return picture;
}

bool WritePicturePng(const fs::path& path, bool alpha) {
  const int channels = alpha ? 4 : 3;
  std::vector<uint8_t> pixels(static_cast<size_t>(8 * 8 * channels), 0x80);
  platform::PngPicture png;
  png.width = 8;
  png.height = 8;
  png.channels = channels;
  png.top = pixels.data();
  png.stride = 8 * channels;
  return platform::WritePng(path, png);
}

std::vector<fs::path> LayerFilesIn(const fs::path& folder) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().filename().string().starts_with("QVA")) found.push_back(entry.path());
  }
  return found;
}

TEST(PrintPicture, TheCloseCodeCountsOnlyWhenEveryEarlierStepSucceeded) {
  struct Case {
    const char* name;
    FakeJob::Codes codes;
    int32_t result;
    int bands;
    bool closed;
    int32_t closeFailure;
  };
  const Case cases[] = {
      {"every step succeeds", {}, 0, 3, true, 0},
      {"the close fails", {.close = -6}, -6, 3, true, 0},
      {"a band fails, then the close", {.feed = -1603, .failingBand = 1, .close = -6}, -1603, 2, true, -1603},
      {"the open fails", {.open = -1405}, -1405, 0, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeJob job;
    job.codes = {c.codes};
    TestRecord record;
    const std::optional<platform::Dib> picture = Picture(4, 4);
    EXPECT_EQ(PrintPicture(job, u"Printer", &record, {0, -5, kPageWidth - 1, kPageHeight + 100}, picture), c.result);
    ASSERT_EQ(job.jobs.size(), 1u);
    EXPECT_EQ(job.jobs[0].bands, c.bands);
    EXPECT_EQ(job.jobs[0].closed, c.closed);
    EXPECT_EQ(job.jobs[0].closeFailure, c.closeFailure);
  }
  FakeJob job;
  TestRecord record;
  EXPECT_EQ(PrintPicture(job, u"Printer", &record, {0, 0, 3, 3}, std::nullopt), kPrintBitmapNotBitmap);
  EXPECT_TRUE(job.jobs.empty());
}

class PrintPictureFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    output_ = folder_.Path() / "out.prn";
    ASSERT_TRUE(PutName(record_.fileName, output_.string()));
  }

  int32_t Print(FakeJob& job, const fs::path& png) {
    return PrintPictureFile(job, calls_, u"Printer", &record_, {0, 0, kPageWidth - 1, 99},
                            platform::Utf8ToUtf16Lossy(png.string()), 0);
  }

  test_support::ScratchFolder folder_;
  fs::path output_;
  TestRecord record_;
  TestRecordCalls calls_;
};

TEST_F(PrintPictureFileTest, TheLayerFileIsGoneAfterThePrintWhicheverPassFailed) {
  const fs::path png = folder_.Path() / "alpha.png";
  ASSERT_TRUE(WritePicturePng(png, true));
  struct Case {
    const char* name;
    std::vector<FakeJob::Codes> codes;
    int32_t result;
    size_t jobs;
  };
  const Case cases[] = {
      {"both passes print", {}, 0, 2},
      {"the first pass fails", {{.feed = -1603}}, -1603, 1},
      {"the second pass does not open", {{}, {.open = -1405}}, -1405, 2},
      {"the second pass fails at its band", {{}, {.feed = -1603}}, -1603, 2},
      {"the second pass fails at its close", {{}, {.close = -6}}, -6, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeJob job;
    job.codes = c.codes;
    EXPECT_EQ(Print(job, png), c.result);
    ASSERT_EQ(job.jobs.size(), c.jobs);
    // The mask pass writes the layer file beside the output file.
    const TestRecord& mask = job.jobs[0].record;
    EXPECT_EQ(mask.layer, 1);
    EXPECT_EQ(fs::path(mask.fileName).parent_path(), folder_.Path());
    if (c.jobs == 2) {
      const TestRecord& colour = job.jobs[1].record;
      EXPECT_EQ(colour.layer, 2);
      EXPECT_STREQ(colour.fileName, output_.c_str());
      EXPECT_STREQ(colour.transFile, mask.fileName);
      EXPECT_TRUE(job.jobs[1].layerFileThere);
    }
    EXPECT_FALSE(fs::exists(mask.fileName));
    EXPECT_TRUE(LayerFilesIn(folder_.Path()).empty());
  }
}

TEST_F(PrintPictureFileTest, APictureWithoutAlphaPrintsOnceWithoutALayer) {
  const fs::path png = folder_.Path() / "plain.PNG";
  ASSERT_TRUE(WritePicturePng(png, false));
  FakeJob job;
  job.codes = {{.close = -6}};
  EXPECT_EQ(Print(job, png), -6);
  ASSERT_EQ(job.jobs.size(), 1u);
  EXPECT_EQ(job.jobs[0].record.layer, 0);
  EXPECT_STREQ(job.jobs[0].record.fileName, output_.c_str());
  EXPECT_TRUE(LayerFilesIn(folder_.Path()).empty());
}

TEST_F(PrintPictureFileTest, ALayerNameThatDoesNotFitTheRecordGives402) {
  const fs::path png = folder_.Path() / "alpha.png";
  ASSERT_TRUE(WritePicturePng(png, true));
  // The output file's name fits the record, the layer file's longer name beside it does not.
  ASSERT_LT(folder_.Path().string().size(), 50u);
  const fs::path deep = folder_.Path() / std::string(60 - folder_.Path().string().size() - 2, 'd');
  fs::create_directory(deep);
  const fs::path output = deep / "o";
  ASSERT_TRUE(PutName(record_.fileName, output.string()));
  FakeJob job;
  EXPECT_EQ(Print(job, png), kTempFolderUnusable);
  EXPECT_TRUE(job.jobs.empty());
  EXPECT_TRUE(LayerFilesIn(deep).empty());
}

}  // namespace
}  // namespace apijob
