// A page with white printed through the image-processing library at 600 and at 1200 dpi, saved as
// a print file and read back through the job-information body.
#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "ExtractData.h"
#include "JobStreamWalker.h"
#include "ReaderTestSupport.h"
#include "ReferenceJobs.h"
#include "SyntheticPages.h"
#include "TestEnvironment.h"
#include "platform/ByteOrder.h"
#include "platform/TextConversion.h"

namespace printfile::test {
namespace {

// Runs a synthetic page through the print pipeline, stores the captured stream on disk and has
// ExtractDataImpl read it back, once per resolution. The ink amounts in the resulting record are
// held against the stream's own dot-count record, and the picture's size against one worked out
// again from a separate parse. Each stage uses the result of the one before, so fatal assertions
// stop the test before a failed run, walk, parse or PNG read is used. The byte-wise little-endian
// helper is needed because the record's amounts sit at odd offsets.
uint32_t Le32(const uint8_t* p) {
  return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

constexpr int kPageWidth = 480;

struct ResolutionCase {
  const char* name;
  int resolution;     // 3: 1200 dpi, 0: 600 dpi, both ways
  uint64_t request;   // low 32 bits width, high 32 bits height
  const char* hash;   // of the decoded picture's pixels; changes only when the rendering does
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ResolutionCase; failure messages then show the case's name.
void PrintTo(const ResolutionCase& c, std::ostream* os) { *os << c.name; }

class ExtractDataEndToEnd : public ::testing::TestWithParam<ResolutionCase> {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time out of each other's
    // directories.
    dir_ = std::filesystem::temp_directory_path() / ("extract_e2e_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  imgproc::test::FixedClock clock_;
  imgproc::test::TempDataDir data_;
  std::filesystem::path dir_;
};

TEST_P(ExtractDataEndToEnd, RecordAndPictureOfAPrintedPage) {
  const ResolutionCase& c = GetParam();
  imgproc::test::ReferenceJob job = imgproc::test::ReferenceJobB();
  job.params.horizontalResolution = c.resolution;
  job.params.verticalResolution = c.resolution;
  // A narrow page keeps the pipeline quick; the preview still spans the whole platen.
  job.pageWidth = kPageWidth;
  constexpr int kLines = 96;
  const std::vector<uint8_t> page = imgproc::test::MakePage(imgproc::test::PageKind::Shapes, job.pageWidth, kLines);
  const imgproc::test::JobRun run = imgproc::test::RunPage(job, page.data(), kLines, 32);
  ASSERT_TRUE(run.opened) << run.openError;
  ASSERT_EQ(run.close, 0);
  const std::vector<uint8_t>& stream = run.capture.Job();

  const std::filesystem::path printFile = dir_ / "job.zkxp";
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before ExtractDataImpl opens it.
  std::ofstream(printFile, std::ios::binary)
      .write(reinterpret_cast<const char*>(stream.data()), static_cast<std::streamsize>(stream.size()));
  const std::u16string printName = platform::Utf8ToUtf16Lossy(printFile.string());
  const std::u16string pngName = platform::Utf8ToUtf16Lossy((dir_ / "job.png").string());

  JobInfoRecord record;
  char16_t text[256] = {};
  ASSERT_EQ(ExtractDataImpl(printName.c_str(), &record, pngName.c_str(), c.request, text, 256), 0)
      << platform::Utf16ToUtf8Lossy(text);

  // The ink amounts are those of the stream's dot-count record (83).
  const imgproc::test::WalkResult walk = imgproc::test::WalkJobStream(stream);
  ASSERT_TRUE(walk.ok()) << walk.error;
  const auto dots = imgproc::test::FindRecords(walk.items, 0x53);
  ASSERT_EQ(dots.size(), 1u);
  ASSERT_EQ(dots[0]->payload.size(), 136u);
  const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
  // The stream stores the amounts big-endian in the last eight of the 136 payload bytes, the
  // record little-endian and in swapped order: payload offset 128 goes to record offset 237, and
  // 132 to 233.
  EXPECT_EQ(Le32(bytes + 237), platform::LoadBe32(dots[0]->payload.data() + 128));
  EXPECT_EQ(Le32(bytes + 233), platform::LoadBe32(dots[0]->payload.data() + 132));
  EXPECT_GT(Le32(bytes + 237), 0u);
  EXPECT_EQ(bytes[157], 2) << "colour and white";

  // The picture's size follows the preview's and the request.
  const ParseOutcome outcome = Parse(stream);
  ASSERT_EQ(outcome.result, 0) << outcome.text;
  const CZkpFile& r = *outcome.reader;
  const bool multiLevel = r.whiteMultiLevel != 0 || r.colorMultiLevel != 0;
  const uint64_t w0 = static_cast<uint64_t>(r.previewWidth) / (multiLevel ? 2 : 1);
  const uint64_t h0 = static_cast<uint64_t>(r.previewHeight);
  const uint64_t W = (c.request & 0xFFFFFFFF) != 0 ? c.request & 0xFFFFFFFF : w0;
  const uint64_t H = (c.request >> 32) != 0 ? c.request >> 32 : h0;
  uint64_t width = w0, height = h0;
  // A preview that fits the request keeps its size, except that multi-level data always takes the
  // scaling path. The side that limits the fit is found by cross-multiplying, without fractions: a
  // 1200 x 600 preview asked for as 700 x 300 gives 300 * 1200 = 360,000 against 600 * 700 =
  // 420,000, so the height limits and the picture is 600 x 300.
  if (w0 > W || h0 > H || multiLevel) {
    if (H * w0 > h0 * W) {
      width = W;
      height = h0 * W / w0;
    } else {
      width = H * w0 / h0;
      height = H;
    }
  }

  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_file(&image, (dir_ / "job.png").c_str()));
  EXPECT_EQ(image.width, width);
  EXPECT_EQ(image.height, height);
  // The format has to be set before PNG_IMAGE_SIZE is used, as the size depends on it. RGBA gives
  // four bytes a pixel, so the alpha values are at 3, 7, 11 and so on.
  image.format = PNG_FORMAT_RGBA;
  std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
  ASSERT_TRUE(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr));
  // Something was drawn: not every pixel is transparent.
  bool drawn = false;
  for (size_t i = 3; i < pixels.size(); i += 4) drawn = drawn || pixels[i] != 0;
  EXPECT_TRUE(drawn);
  char hash[17];
  std::snprintf(hash, sizeof hash, "%016llx",
                static_cast<unsigned long long>(imgproc::test::HashBytes(pixels)));
  EXPECT_STREQ(hash, c.hash);
}

// The first case leaves the width open and asks for a height of 400; the second bounds both sides,
// 700 wide and 300 high.
INSTANTIATE_TEST_SUITE_P(Resolutions, ExtractDataEndToEnd,
                         ::testing::Values(ResolutionCase{"dpi600", 0, uint64_t{400} << 32, "f8ed673f9462c7e0"},
                                           ResolutionCase{"dpi1200", 3, uint64_t{300} << 32 | 700, "602faab53b0b1815"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace printfile::test
