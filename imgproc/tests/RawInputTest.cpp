// Raw input: the page comes from a file of ink planes at open; a line wider than the pipeline is cut
// to it; a file that cannot be opened produces nothing; bands are ignored.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "ReferenceJobs.h"
#include "TestEnvironment.h"
#include "context/ContextLifecycle.h"
#include "context/ImageContext.h"

namespace imgproc::test {
namespace {

class RawInput : public ::testing::Test {
 protected:
  struct Result {
    int lines = 0;
    uint64_t dots = 0;
  };
  // A colour job of page width 40 printing `lines` raw lines of `width` pixels, every plane `value`.
  Result Run(int width, int lines, uint8_t value, bool fileExists = true) {
    const std::filesystem::path path = data_.path() / "page.raw";
    std::filesystem::remove(path);
    if (fileExists) {
      std::ofstream file(path, std::ios::binary);
      const std::vector<char> bytes(static_cast<size_t>(width) * 4 * static_cast<size_t>(lines),
                                    static_cast<char>(value));
      file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    ReferenceJob job = ReferenceJobA();
    job.pageWidth = 40;
    job.params.rawInputOn = 1;
    job.params.rawInputWidth = width;
    job.params.rawInputLines = lines;
    SetText(job.params.rawInputPath, path.string());
    std::unique_ptr<ImageContext> c;
    EXPECT_EQ(OpenContext(job.descriptor, &job.params, job.pageWidth, &capture_, &CaptureStreams::Callback, c), 0);
    Result result;
    if (!c) return result;
    const std::vector<uint8_t> rgb(40 * 3 * 4, 0);
    const ZkBandInfo band{0, 40, 4};
    EXPECT_EQ(ProcessBandCall(*c, BandCall{rgb.data(), PixelFormat::Rgb, &band, 0, 0, 0}), 0);
    result.lines = c->rasterOutputs[0]->lineCounter;
    for (const auto& plane : c->rasterOutputs[0]->dots) result.dots += plane[0] + plane[1] + plane[2];
    EXPECT_EQ(CloseContext(std::move(c)), 0);
    return result;
  }

  FixedClock clock_;
  TempDataDir data_;
  CaptureStreams capture_;
};

TEST_F(RawInput, ThePageIsPrintedAtOpenAndBandsAreIgnored) {
  const Result inked = Run(16, 3, 0);
  EXPECT_EQ(inked.lines, 25200);
  EXPECT_GT(inked.dots, 0u);
  // No ink in the file: every line prints nothing.
  EXPECT_EQ(Run(16, 3, 255).dots, 0u);
  // A line wider than the pipeline keeps its middle 40 pixels: more ink than 16, nothing outside.
  const Result wide = Run(100, 3, 0);
  EXPECT_EQ(wide.lines, 25200);
  EXPECT_GT(wide.dots, inked.dots);
  // No file: nothing is produced, and the band is still ignored.
  EXPECT_EQ(Run(16, 3, 0, false).lines, 0);
}

}  // namespace
}  // namespace imgproc::test
