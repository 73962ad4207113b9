// RGBA bands with an extra-ink image, over a fake image processing that keeps what each
// ZkImgProcess_RGBA_SP call was handed: the plane read out of the extra-ink image and the colour
// pixels blanked under it, with and without white ink; the band's place on the page for both
// images; the blank gap; the codes; and what a failing call costs the job.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "job/ApiJob.h"
#include "platform/Spooler.h"

namespace apijob {
namespace {

namespace fs = std::filesystem;

// One ZkImgProcess_RGBA_SP call as the fake saw it.
struct SpCall {
  std::optional<std::vector<uint8_t>> rows;   // empty for null rows
  std::optional<std::vector<uint8_t>> plane;  // empty for a null plane
  int width = 0;
  int lineCount = 0;
  int firstLine = 0;
};

struct Fake {
  bool loaded = true;
  int spResult = 0;
  int failAtCall = -1;  // the call (counted from 0) that returns spResult
  std::vector<SpCall> calls;
};
Fake fake;
int contextStandIn = 0;

void* Module() { return fake.loaded ? &contextStandIn : nullptr; }
ZkImgProcessHandle OpenContext(const void*, const JobFacts&, void*, ZkWriteCallback, int* error) {
  *error = 0;
  return reinterpret_cast<ZkImgProcessHandle>(&contextStandIn);
}
int Process(ZkImgProcessHandle, const uint8_t*, const ZkBandInfo*, int, int, int) { return 0; }
int ProcessSp(ZkImgProcessHandle, const uint8_t* rgba, const uint8_t* extraInk, const ZkBandInfo* band, int firstLine,
              int, int) {
  SpCall call{std::nullopt, std::nullopt, band->width, band->lineCount, firstLine};
  const size_t pixels = static_cast<size_t>(band->width) * static_cast<size_t>(band->lineCount);
  if (rgba != nullptr) call.rows.emplace(rgba, rgba + 4 * pixels);
  if (extraInk != nullptr) call.plane.emplace(extraInk, extraInk + 2 * pixels);
  const bool fail = static_cast<int>(fake.calls.size()) == fake.failAtCall;
  fake.calls.push_back(std::move(call));
  return fail ? fake.spResult : 0;
}
int EndPage(ZkImgProcessHandle, int) { return 0; }
int Close(ZkImgProcessHandle) { return 0; }
ZkTransferHandle OpenTransfer(ZkImgProcessHandle, int, int, int, int*) { return nullptr; }
int MakeTransfer(ZkTransferHandle, const uint8_t*, const ZkBandInfo*, int) { return 0; }
int CloseTransfer(ZkTransferHandle) { return 0; }

struct TestOption {
  std::u16string outputFile;
  bool white = false;
  int32_t pageWidth = 1;
  int32_t pageHeight = 6;
};

int32_t CheckOption(const void*) { return 0; }
void DescribeJob(const void* option, JobSetup& setup) {
  const auto& o = *static_cast<const TestOption*>(option);
  setup.fileName = o.outputFile;
  setup.whiteUsed = o.white;
  setup.pageWidth = o.pageWidth;
  setup.pageHeight = o.pageHeight;
}

JobProfile SpProfile() {
  JobProfile profile{
      {Module, OpenContext, Process, Process, EndPage, Close, OpenTransfer, MakeTransfer, CloseTransfer, ProcessSp},
      CheckOption,
      DescribeJob,
  };
  profile.optionSize = sizeof(TestOption);
  return profile;
}

using Pixel = std::array<uint8_t, 4>;

class RgbaSpBand : public ::testing::Test {
 protected:
  void SetUp() override {
    fake = {};
    std::string pattern = (fs::temp_directory_path() / "rgbasp-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  void TearDown() override { fs::remove_all(folder_); }

  ApiJobHandle* Open(bool white, int32_t width = 1, int32_t height = 6) {
    option_ = {(folder_ / "job.prn").u16string(), white, width, height};
    ApiJobHandle* handle = nullptr;
    EXPECT_EQ(OpenPrinterImpl(profile_, &handle, u"", &option_, platform::SystemSpooler()), 0);
    return handle;
  }

  const JobProfile profile_ = SpProfile();
  TestOption option_;
  fs::path folder_;
};

struct PixelCase {
  const char* name;
  bool white;
  int32_t flag;
  Pixel extra;
  Pixel colour;
  std::array<uint8_t, 2> plane;
  Pixel sent;
};

// Each case is one pixel of a one-pixel page.
const PixelCase kPixelCases[] = {
    {"FirstInkOpaqueNoWhite", false, 0, {255, 255, 55, 255}, {10, 20, 30, 255}, {200, 0}, {255, 255, 255, 255}},
    {"FirstInkOpaqueWhite", true, 0, {255, 255, 55, 255}, {10, 20, 30, 255}, {200, 0}, {254, 254, 254, 255}},
    // Without white the amount is scaled by the alpha and rounded down: 200 x 128 / 255 = 100.4.
    {"FirstInkHalfAlphaNoWhite", false, 0, {255, 255, 55, 128}, {10, 20, 30, 255}, {100, 0}, {255, 255, 255, 255}},
    // With white the amount is not scaled and the colour pixel takes the extra-ink pixel's alpha.
    {"FirstInkHalfAlphaWhite", true, 0, {255, 255, 55, 128}, {10, 20, 30, 255}, {200, 0}, {254, 254, 254, 128}},
    {"FirstInkAtThreshold", false, 0, {254, 254, 0, 255}, {1, 2, 3, 4}, {255, 0}, {255, 255, 255, 255}},
    {"SecondInkNoWhite", false, 0, {254, 100, 254, 255}, {10, 20, 30, 255}, {0, 155}, {255, 255, 255, 255}},
    // (255 - 55) x 51 / 255 = 40.
    {"SecondInkScaledNoWhite", false, 0, {255, 55, 255, 51}, {10, 20, 30, 255}, {0, 40}, {255, 255, 255, 255}},
    {"SecondInkWhite", true, 0, {255, 55, 255, 51}, {10, 20, 30, 255}, {0, 200}, {254, 254, 254, 51}},
    // Both tests pass: both amounts are 0, the colour pixel is still blanked.
    {"BothInksZeroNoWhite", false, 0, {255, 255, 255, 77}, {10, 20, 30, 255}, {0, 0}, {255, 255, 255, 255}},
    {"BothInksZeroWhite", true, 0, {255, 255, 255, 77}, {10, 20, 30, 255}, {0, 0}, {254, 254, 254, 77}},
    // Below the threshold: no extra ink; the colour is laid over white: 255 - (255 - v) x 128 / 255.
    {"NoExtraInkLaidOverWhite", false, 0, {253, 255, 255, 255}, {100, 50, 0, 128}, {0, 0}, {178, 153, 127, 255}},
    {"NoExtraInkWhiteKeepsAlpha", true, 0, {255, 253, 253, 255}, {100, 50, 0, 128}, {0, 0}, {100, 50, 0, 128}},
    {"FlagWithWhiteMakesPureWhite254", true, 1, {0, 0, 0, 0}, {255, 255, 255, 9}, {0, 0}, {254, 254, 254, 9}},
    {"NoFlagWithWhiteKeepsPureWhite", true, 0, {0, 0, 0, 0}, {255, 255, 255, 9}, {0, 0}, {255, 255, 255, 9}},
    {"FlagWithoutWhiteLaysOverWhite", false, 1, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0}, {255, 255, 255, 255}},
    {"FlagWithWhiteOverExtraInk", true, 1, {255, 255, 55, 255}, {255, 255, 255, 255}, {200, 0}, {254, 254, 254, 255}},
};

TEST_F(RgbaSpBand, ThePlaneAndTheColourPixelByTheExtraInkPixel) {
  for (const PixelCase& c : kPixelCases) {
    SCOPED_TRACE(c.name);
    fake = {};
    ApiJobHandle* job = Open(c.white);
    ASSERT_NE(job, nullptr);
    Pixel colour = c.colour;
    const Pixel extra = c.extra;
    ASSERT_EQ(ProcessImageRgbaSpImpl(profile_, job, 1, 1, colour.data(), extra.data(), 0, c.flag), 0);
    ASSERT_EQ(fake.calls.size(), 1u);
    ASSERT_TRUE(fake.calls[0].rows && fake.calls[0].plane);
    EXPECT_EQ(*fake.calls[0].plane, std::vector<uint8_t>(c.plane.begin(), c.plane.end()));
    EXPECT_EQ(*fake.calls[0].rows, std::vector<uint8_t>(c.sent.begin(), c.sent.end()));
    // The caller's colour pixel is the one sent; the extra-ink pixel is only read.
    EXPECT_EQ(colour, c.sent);
    EXPECT_EQ(extra, c.extra);
    EXPECT_EQ(ClosePrinterImpl(profile_, job), 0);
  }
}

// Row r of a page-wide image of one pixel a row: the colour rows carry r in every byte, the
// extra-ink rows give the first ink the amount 10 + r.
std::vector<uint8_t> ColourRows(int lines) {
  std::vector<uint8_t> rows;
  for (int r = 0; r < lines; ++r) rows.insert(rows.end(), {uint8_t(r), uint8_t(r), uint8_t(r), 255});
  return rows;
}
std::vector<uint8_t> ExtraRows(int lines) {
  std::vector<uint8_t> rows;
  for (int r = 0; r < lines; ++r) rows.insert(rows.end(), {255, 255, uint8_t(245 - r), 255});
  return rows;
}

TEST_F(RgbaSpBand, BothImagesArePlacedAlikeOnThePage) {
  struct Case {
    const char* name;
    int lines;
    int firstLine;
    int sentFrom;  // the first row of the images that is sent
    int sentLines;
    int sentAt;
  };
  // A page of six lines.
  const Case cases[] = {
      {"TwoLinesAbove", 4, -2, 2, 2, 0},
      {"PastTheBottom", 4, 4, 0, 2, 4},
      {"Inside", 3, 0, 0, 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fake = {};
    ApiJobHandle* job = Open(true);
    ASSERT_NE(job, nullptr);
    std::vector<uint8_t> colour = ColourRows(c.lines);
    const std::vector<uint8_t> extra = ExtraRows(c.lines);
    ASSERT_EQ(ProcessImageRgbaSpImpl(profile_, job, 1, c.lines, colour.data(), extra.data(), c.firstLine, 0), 0);
    const SpCall& band = fake.calls.back();
    EXPECT_EQ(band.firstLine, c.sentAt);
    EXPECT_EQ(band.lineCount, c.sentLines);
    std::vector<uint8_t> plane;
    for (int r = c.sentFrom; r < c.sentFrom + c.sentLines; ++r) plane.insert(plane.end(), {uint8_t(10 + r), 0});
    EXPECT_EQ(band.plane, plane);
    // Rows above and below the page are left as they were.
    const std::vector<uint8_t> original = ColourRows(c.lines);
    for (int r = 0; r < c.lines; ++r) {
      const bool sent = r >= c.sentFrom && r < c.sentFrom + c.sentLines;
      EXPECT_EQ(colour[4 * r] != original[4 * r], sent) << "row " << r;
    }
    EXPECT_EQ(ClosePrinterImpl(profile_, job), 0);
  }
}

TEST_F(RgbaSpBand, TheGapBeforeABandIsOneCallWithoutRowsOrPlane) {
  ApiJobHandle* job = Open(false, 2, 20);
  ASSERT_NE(job, nullptr);
  std::vector<uint8_t> colour(2 * 3 * 4, 0);
  const std::vector<uint8_t> extra(2 * 3 * 4, 0);
  ASSERT_EQ(ProcessImageRgbaSpImpl(profile_, job, 2, 3, colour.data(), extra.data(), 7, 0), 0);
  ASSERT_EQ(ProcessImageRgbaSpImpl(profile_, job, 2, 3, colour.data(), extra.data(), 10, 0), 0);
  ASSERT_EQ(fake.calls.size(), 3u);
  EXPECT_FALSE(fake.calls[0].rows);
  EXPECT_FALSE(fake.calls[0].plane);
  EXPECT_EQ(fake.calls[0].firstLine, 0);
  EXPECT_EQ(fake.calls[0].lineCount, 7);
  EXPECT_EQ(fake.calls[0].width, 2);
  // The second band follows the first without a gap.
  EXPECT_EQ(fake.calls[1].firstLine, 7);
  EXPECT_EQ(fake.calls[2].firstLine, 10);
  EXPECT_TRUE(fake.calls[2].rows && fake.calls[2].plane);
  EXPECT_EQ(ClosePrinterImpl(profile_, job), 0);
}

// The band's codes, and bands wholly off the page that are ignored without a call.
TEST_F(RgbaSpBand, CodesAndIgnoredBands) {
  ApiJobHandle* job = Open(false, 2, 6);
  ASSERT_NE(job, nullptr);
  std::vector<uint8_t> colour(2 * 6 * 4, 0);
  const std::vector<uint8_t> extra(2 * 6 * 4, 0);
  struct Case {
    const char* name;
    int32_t width;
    int32_t lines;
    int32_t firstLine;
    int32_t code;
  };
  const Case cases[] = {
      {"OtherWidth", 3, 2, 0, kBandBadSize}, {"NoLines", 2, 0, 0, kBandBadSize}, {"PageHigh", 2, 6, 0, kBandBadSize},
      {"EndsAtTheTop", 2, 2, -2, 0},         {"StartsBelowThePage", 2, 2, 6, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ProcessImageRgbaSpImpl(profile_, job, c.width, c.lines, colour.data(), extra.data(), c.firstLine, 0),
              c.code);
  }
  EXPECT_TRUE(fake.calls.empty());
  EXPECT_EQ(ProcessImageRgbaSpImpl(profile_, reinterpret_cast<ApiJobHandle*>(&colour), 2, 2, colour.data(),
                                   extra.data(), 0, 0),
            kBandBadHandle);
  // A library without the entry, or none loaded.
  JobProfile withoutEntry = profile_;
  withoutEntry.calls.processRgbaSp = nullptr;
  EXPECT_EQ(ProcessImageRgbaSpImpl(withoutEntry, job, 2, 2, colour.data(), extra.data(), 0, 0), kBandNotLoaded);
  fake.loaded = false;
  EXPECT_EQ(ProcessImageRgbaSpImpl(profile_, job, 2, 2, colour.data(), extra.data(), 0, 0), kBandNotLoaded);
  fake.loaded = true;
  EXPECT_TRUE(fake.calls.empty());
  EXPECT_EQ(ClosePrinterImpl(profile_, job), 0);
}

// A negative result of the gap or of the band is the call's result and the job's: its close
// aborts it with that code.
TEST_F(RgbaSpBand, AFailingCallIsReturnedAndLosesTheJob) {
  for (int failing : {0, 1}) {
    SCOPED_TRACE(failing == 0 ? "gap" : "band");
    fake = {};
    fake.failAtCall = failing;
    fake.spResult = -37;
    ApiJobHandle* job = Open(true, 1, 6);
    ASSERT_NE(job, nullptr);
    std::vector<uint8_t> colour = ColourRows(2);
    const std::vector<uint8_t> extra = ExtraRows(2);
    EXPECT_EQ(ProcessImageRgbaSpImpl(profile_, job, 1, 2, colour.data(), extra.data(), 3, 0), -37);
    EXPECT_EQ(fake.calls.size(), static_cast<size_t>(failing + 1));
    EXPECT_EQ(ClosePrinterImpl(profile_, job), -37);
    EXPECT_FALSE(fs::exists(folder_ / "job.prn"));
  }
}

}  // namespace
}  // namespace apijob
