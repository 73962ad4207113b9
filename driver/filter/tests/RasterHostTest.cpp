// The raster host with the real plug-in (libDuviduUni.so) and the real image-processing library in
// a test driver directory: the job it produces read back by the print-file reader, its failures,
// and what it leaves behind.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "File.h"
#include "ZkpFile.h"
#include "driver/OemPrivateDevmode.h"
#include "filter/RasterHost.h"
#include "support/JobOpenFixtures.h"

namespace {

using driver_test::TestDriverDirectory;
using raster_host::MemoryPageSource;

// Fixture for jobs run through the host with the plug-in of a test driver directory. Run feeds the
// pages in and the sink gathers the job's bytes in job_, each attempted write's size in writes_
// and the shown messages in lines_, which the tests then compare.
class RasterHost : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.Ready());
    settings_.devmode = driver::DefaultOemDevmode();
    settings_.title = "Garment 1";
    settings_.copies = 2;
    settings_.report = [this](std::string_view line) { lines_.emplace_back(line); };
  }
  // Runs after every test, so a failed, refused or stopped job must also leave no temporary file
  // behind.
  void TearDown() override { EXPECT_EQ(dir_.TemporaryFiles(), 0u); }

  // Nothing is reset here: a test that runs several jobs clears job_, writes_ and lines_ itself,
  // or the next job is appended to the last.
  raster_host::RunResult Run(std::vector<MemoryPageSource::Page> pages) {
    MemoryPageSource source(std::move(pages));
    return raster_host::Run(source, settings_, [this](const void* data, size_t size) {
      // Counted before the refusal, so writes_ also shows a write that was attempted and refused.
      writes_.push_back(size);
      if (refuse_) return false;
      job_.append(static_cast<const char*>(data), size);
      return true;
    });
  }

  TestDriverDirectory dir_{DUVIDU_BUILD_DRIVER_DIR, ""};
  raster_host::JobSettings settings_;
  std::vector<std::string> lines_;
  std::string job_;
  std::vector<size_t> writes_;
  bool refuse_ = false;
};

// A page with a dark square on white, `width` × `height`.
MemoryPageSource::Page Picture(uint32_t width, uint32_t height, std::optional<int> platen) {
  MemoryPageSource::Page page = MemoryPageSource::Solid(width, height, 0xFF, 0xFF, 0xFF, platen);
  for (uint32_t y = height / 4; y < height / 2; ++y) {
    for (uint32_t x = width / 4; x < width / 2; ++x) {
      uint8_t* pixel = page.rgb.data() + (static_cast<size_t>(y) * width + x) * 3;
      pixel[0] = 0x20;
      pixel[1] = 0x80;
      pixel[2] = 0xC0;
    }
  }
  return page;
}

// The source gives both pages but only the first prints, so pagesRead is 2 and pagesPrinted 1. At
// 600 lines a band, the 1300 lines go out as 600, 600 and 100.
TEST_F(RasterHost, TwoPagesGiveTheFirstPagesJob) {
  const auto result = Run({Picture(96, 1300, 3), Picture(96, 700, 1)});
  ASSERT_TRUE(result.ok) << result.error;
  EXPECT_EQ(result.pagesRead, 2u);
  EXPECT_EQ(result.pagesPrinted, 1u);
  EXPECT_TRUE(lines_.empty());

  printfile::MemoryFile file(reinterpret_cast<const uint8_t*>(job_.data()), job_.size());
  printfile::CZkpFile reader(u"");
  char16_t error[256] = {};
  uint32_t background = 0;
  ASSERT_GE(reader.ParseOpenedFile(file, error, 256, 0, &background, 0, 0), 0);
  EXPECT_EQ(reader.GetImageCount(), 1);
  EXPECT_STREQ(reader.jobName, "Garment 1");
  EXPECT_STREQ(reader.platenName, "10x12");  // index 3: identifier 203

  // The same job with its second page alone in front gives the other platen: the first page's
  // index decides.
  job_.clear();
  ASSERT_TRUE(Run({Picture(96, 700, 1)}).ok);
  printfile::MemoryFile second(reinterpret_cast<const uint8_t*>(job_.data()), job_.size());
  printfile::CZkpFile reread(u"");
  ASSERT_GE(reread.ParseOpenedFile(second, error, 256, 0, &background, 0, 0), 0);
  EXPECT_STREQ(reread.platenName, "16x18");
}

TEST_F(RasterHost, MissingTransferFileFailsWithItsMessage) {
  settings_.devmode.iTransMode = 2;
  const std::string missing = (dir_.Tmp() / "absent.zktr").string();
  // The extra byte copies the terminating null along with the path.
  std::memcpy(settings_.devmode.szTransFile, missing.c_str(), missing.size() + 1);
  // Three bands: the first fails, the other two are not sent, the page end finds nothing open.
  const auto result = Run({Picture(64, 1300, 0), Picture(64, 64, 0)});
  EXPECT_FALSE(result.ok);
  // The second page is never asked for once the first has failed.
  EXPECT_EQ(result.pagesRead, 1u);
  EXPECT_EQ(result.pagesPrinted, 0u);
  EXPECT_FALSE(result.error.empty());
  // Comparing the whole list also proves that the message appears once and not again for each
  // band.
  EXPECT_EQ(lines_, (std::vector<std::string>{"ZKTR file is not found.(-496)"}));
  EXPECT_TRUE(job_.empty());
}

TEST_F(RasterHost, RefusedBytesShowTheSpoolerError) {
  refuse_ = true;
  const auto result = Run({Picture(64, 64, 0)});
  EXPECT_FALSE(result.ok);
  // Stops the test when no message came, since front() on an empty vector is undefined.
  ASSERT_FALSE(lines_.empty());
  EXPECT_EQ(lines_.front(), "Spooler Error(-401)");
}

TEST_F(RasterHost, NarrowPageIsPaddedToFourPixels) {
  // In transfer mode the stream starts with the transfer header, whose bytes 8-9 are the width.
  settings_.devmode.iTransMode = 1;
  settings_.devmode.iResolution = 1;
  settings_.devmode.iPlatenForm = 2;
  const auto result = Run({Picture(4201, 40, std::nullopt)});
  ASSERT_TRUE(result.ok) << result.error;
  // The length is given because the literal holds null bytes, at which a plain C string would end.
  // 4201 rounds up to 4204, the next multiple of four, stored high byte first as 10 6C.
  const std::string header("##\0\0\0\0\0\x08\x10\x6C\x01\x02", 12);  // 4204 = 0x106C
  EXPECT_NE(job_.find(header), std::string::npos);
}

TEST_F(RasterHost, FailuresOfTheSourceAndThePageAreReported) {
  struct Case {
    const char* name;
    MemoryPageSource::Page page;
  };
  MemoryPageSource::Page shortPage = Picture(64, 64, 0);
  // A 64 × 64 page needs 12288 bytes, and 100 do not even fill the first row of 192.
  shortPage.rgb.resize(100);
  Case cases[] = {
      {"no width", MemoryPageSource::Solid(0, 10, 0, 0, 0)},
      {"too wide", MemoryPageSource::Solid(70000, 1, 0, 0, 0)},
      {"bytes missing", shortPage},
  };
  for (Case& c : cases) {
    const auto result = Run({c.page});
    EXPECT_FALSE(result.ok) << c.name;
    EXPECT_FALSE(result.error.empty()) << c.name;
    EXPECT_EQ(result.pagesPrinted, 0u) << c.name;
    // Checked in each round, so that a leftover file is reported under the case that made it.
    EXPECT_EQ(dir_.TemporaryFiles(), 0u) << c.name;
  }
}

TEST_F(RasterHost, APageWiderThanItsPlatenIsRefusedBeforeAnythingIsSent) {
  // Platen widths are in hundredths of an inch, the raster has 600 pixels an inch: "Narrow" is
  // 600 pixels wide, "Wide" 1200. Without a platen command the device mode's own platen (16 x 21
  // inches, 9600 pixels) holds.
  dir_.WritePlatenTable("platens\nNum:2\n200,Narrow,100,120,0,0\n201,Wide,200,240,0,0\n");
  struct Case {
    std::optional<int> platen;
    uint32_t width;
    bool prints;
    const char* platenName;
  };
  // Each platen is tried at or just over its limit: 601 pixels fail on the 600 of "Narrow" but
  // print on "Wide", and 1201 fail on "Wide" but fit the device mode's own platen.
  const Case cases[] = {
      {0, 600, true, "Narrow"},   {0, 601, false, "Narrow"}, {1, 601, true, "Wide"},
      {1, 1201, false, "Wide"},   {std::nullopt, 1201, true, "16x21"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " on " + c.platenName);
    job_.clear();
    writes_.clear();
    lines_.clear();
    const auto result = Run({Picture(c.width, 8, c.platen)});
    EXPECT_EQ(result.ok, c.prints) << result.error;
    // Holds for refused pages too: the host gives this refusal in result.error and not as a
    // plug-in message.
    EXPECT_TRUE(lines_.empty());
    if (!c.prints) {
      EXPECT_NE(result.error.find(std::to_string(c.width) + " pixels wide"), std::string::npos) << result.error;
      // Refused cases are exactly one pixel too wide, so the width less one is the platen's own:
      // 601 gives 600 and 1201 gives 1200.
      EXPECT_NE(result.error.find(std::string(c.platenName) + "\" of " + std::to_string(c.width - 1) + " pixels"),
                std::string::npos)
          << result.error;
      EXPECT_TRUE(writes_.empty());
      continue;
    }
    printfile::MemoryFile file(reinterpret_cast<const uint8_t*>(job_.data()), job_.size());
    printfile::CZkpFile reader(u"");
    char16_t error[256] = {};
    uint32_t background = 0;
    ASSERT_GE(reader.ParseOpenedFile(file, error, 256, 0, &background, 0, 0), 0);
    EXPECT_STREQ(reader.platenName, c.platenName);
  }
}

TEST_F(RasterHost, StopRequestEndsThePageAndLeavesNoFiles) {
  int asked = 0;
  // Says no the first time and yes the second. The page's 1800 lines make three bands, so the stop
  // comes before the page is complete.
  settings_.stopRequested = [&asked] { return ++asked > 1; };
  const auto result = Run({Picture(64, 1800, 0)});
  EXPECT_FALSE(result.ok);
  EXPECT_TRUE(result.stopped);
  // Exactly two calls show that the host does not ask again once it has been told to stop.
  EXPECT_EQ(asked, 2);
  EXPECT_TRUE(lines_.empty());
}

TEST_F(RasterHost, NoPluginInTheDirectory) {
  // Overrides the default driver directory with a folder that holds no plug-in, so loading fails
  // and the error must name the library.
  settings_.driverDirectory = dir_.Tmp();
  const auto result = Run({Picture(64, 64, 0)});
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.error.find("libDuviduUni.so"), std::string::npos) << result.error;
}

// An empty source is a success and not an error, and not a single byte reaches the sink.
TEST_F(RasterHost, JobWithoutPagesStillClosesTheDocument) {
  const auto result = Run({});
  EXPECT_TRUE(result.ok) << result.error;
  EXPECT_EQ(result.pagesRead, 0u);
  EXPECT_TRUE(job_.empty());
}

}  // namespace
