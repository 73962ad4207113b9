// A page through the band exports: band boundaries do not show in the output, the choke delay and
// its drain, 1200 dpi down the page, bands without pixels, refused bands, failing stages, and the
// masks of the RGBA form and of the transfer file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include "JobStreamWalker.h"
#include "ReferenceJobs.h"
#include "SyntheticPages.h"
#include "TestEnvironment.h"
#include "context/ContextLifecycle.h"
#include "context/ImageContext.h"
#include "pipeline/BandWorkers.h"
#include "pipeline/ContextStages.h"

namespace imgproc::test {
namespace {

constexpr int kWidth = 240;
constexpr int kLines = 72;

// Job B (white, a choke of 3, two groups, thumbnail first) on a small page.
ReferenceJob SmallWhiteJob() {
  ReferenceJob job = ReferenceJobB();
  job.descriptor.debugCopy = 0;
  job.pageWidth = kWidth;
  return job;
}

ReferenceJob SmallColourJob() {
  ReferenceJob job = ReferenceJobA();
  job.pageWidth = kWidth;
  return job;
}

// Raster records: 0x57-0x5E and 0x63, 0x64.
int RasterRecords(const std::vector<uint8_t>& job) {
  WalkResult walk = WalkJobStream(job);
  EXPECT_TRUE(walk.ok()) << walk.error;
  int count = 0;
  for (const auto& item : walk.items) {
    if (item.kind == StreamItem::Kind::Record &&
        ((item.code >= 0x57 && item.code <= 0x5E) || item.code == 0x63 || item.code == 0x64)) {
      ++count;
    }
  }
  return count;
}

struct Closer {
  void operator()(ImageContext* c) const { CloseContext(std::unique_ptr<ImageContext>(c)); }
};
using Context = std::unique_ptr<ImageContext, Closer>;

class BandPipeline : public ::testing::Test {
 protected:
  // Opens `job` through the internal life cycle, to look at the raster outputs afterwards.
  Context Open(const ReferenceJob& job) {
    std::unique_ptr<ImageContext> context;
    EXPECT_EQ(OpenContext(job.descriptor, &job.params, job.pageWidth, &capture_, &CaptureStreams::Callback, context),
              0);
    return Context(context.release());
  }
  int Band(ImageContext& c, const uint8_t* rgb, int first, int lines, PixelFormat format = PixelFormat::Rgb,
           int width = kWidth) {
    const ZkBandInfo band{0, width, lines};
    return ProcessBandCall(c, BandCall{rgb, format, &band, first, 0, 0});
  }

  FixedClock clock_;
  TempDataDir data_;
  CaptureStreams capture_;
};

TEST_F(BandPipeline, BandBoundariesDoNotShowInTheJobStream) {
  for (PageKind kind : {PageKind::Photo, PageKind::Shapes}) {
    const std::vector<uint8_t> page = MakePage(kind, kWidth, kLines);
    const JobRun whole = RunPage(SmallWhiteJob(), page.data(), kLines, 64);
    ASSERT_EQ(whole.close, 0);
    EXPECT_GT(RasterRecords(whole.capture.Job()), 0);
    for (int bandLines : {1, 2, 7}) {
      const JobRun cut = RunPage(SmallWhiteJob(), page.data(), kLines, bandLines);
      EXPECT_TRUE(cut.capture.Job() == whole.capture.Job()) << "bands of " << bandLines;
    }
  }
}

// On any number of workers each call hands over every line that left the choke delay, writes
// through the callback on the calling thread only, and no longer reads its band once it returns (the
// band is freed at once, so a late read shows under the address sanitizer). A callback failing in
// the middle of a band gives the same calls and result on every number of workers.
TEST_F(BandPipeline, EachCallHandsOverItsLinesOnTheCallingThreadOnAnyNumberOfWorkers) {
  const std::vector<uint8_t> page = MakePage(PageKind::Photo, kWidth, kLines);
  const JobRun whole = RunPage(SmallWhiteJob(), page.data(), kLines, 64);
  ASSERT_EQ(whole.close, 0);
  const ReferenceJob job = SmallWhiteJob();
  auto open = [&](CaptureStreams& capture) {
    std::unique_ptr<ImageContext> opened;
    EXPECT_EQ(OpenContext(job.descriptor, &job.params, kWidth, &capture, &CaptureStreams::Callback, opened), 0);
    return Context(opened.release());
  };
  std::vector<CapturedCall> failedCalls;
  int failedResult = 0;
  for (int workers : {1, 3, 8}) {
    SCOPED_TRACE(testing::Message() << workers << " workers");
    SetBandWorkerCount(workers);
    const std::thread::id caller = std::this_thread::get_id();
    int otherThreads = 0;
    {
      CaptureStreams capture;
      capture.failWhen = [&](const CapturedCall&) {
        if (std::this_thread::get_id() != caller) ++otherThreads;
        return false;
      };
      Context c = open(capture);
      ASSERT_TRUE(c);
      int fed = 0;
      for (int first = 0; first < kLines; first += 7) {
        const int lines = std::min(7, kLines - first);
        auto band = std::make_unique<std::vector<uint8_t>>(page.begin() + first * kWidth * 3,
                                                           page.begin() + (first + lines) * kWidth * 3);
        ASSERT_EQ(Band(*c, band->data(), first, lines), 0);
        band.reset();
        fed += lines;
        EXPECT_EQ(c->rasterOutputs[0]->lineCounter, std::max(0, fed - 3)) << "after line " << fed;
      }
      ASSERT_EQ(EndPage(*c, 0), 0);
      c.reset();
      EXPECT_TRUE(capture.Job() == whole.capture.Job());
    }
    EXPECT_EQ(otherThreads, 0);

    // The callback fails its 40th call, in the middle of a band.
    CaptureStreams capture;
    int calls = 0;
    capture.failWhen = [&](const CapturedCall&) { return ++calls == 40; };
    Context c = open(capture);
    ASSERT_TRUE(c);
    int result = 0;
    for (int first = 0; first < kLines && result == 0; first += 36) {
      result = Band(*c, page.data() + first * kWidth * 3, first, 36);
    }
    EXPECT_LT(result, 0);
    if (workers == 1) {
      failedCalls = capture.calls;
      failedResult = result;
    }
    EXPECT_EQ(result, failedResult);
    ASSERT_EQ(capture.calls.size(), failedCalls.size());
    for (size_t i = 0; i < failedCalls.size(); ++i) EXPECT_EQ(capture.calls[i].data, failedCalls[i].data) << i;
  }
  SetBandWorkerCount(0);
}

TEST_F(BandPipeline, ChokeDelaysLinesByItsRadiusAndThePageEndDrainsThem) {
  const std::vector<uint8_t> page = MakePage(PageKind::Shapes, kWidth, 10);
  auto c = Open(SmallWhiteJob());
  ASSERT_EQ(c->pipeline->ringSize, 7);
  ASSERT_EQ(Band(*c, page.data(), 0, 10), 0);
  // Ten lines in, three held back as the choke's delay.
  EXPECT_EQ(c->rasterOutputs[0]->lineCounter, 7);
  EXPECT_EQ(EndPage(*c, 0), 0);
  EXPECT_EQ(c->rasterOutputs[0]->lineCounter, 10);

  // Without a choke nothing is held back and nothing drained.
  ReferenceJob job = SmallWhiteJob();
  job.params.chokeWidth = 0;
  c = Open(job);
  ASSERT_EQ(Band(*c, page.data(), 0, 10), 0);
  EXPECT_EQ(c->rasterOutputs[0]->lineCounter, 10);
  EXPECT_EQ(EndPage(*c, 0), 0);
  EXPECT_EQ(c->rasterOutputs[0]->lineCounter, 10);
}

TEST_F(BandPipeline, TwelveHundredDpiDownThePageDoublesTheLines) {
  const std::vector<uint8_t> page = MakePage(PageKind::Photo, kWidth, 10);
  for (int vertical : {0, 3}) {
    ReferenceJob job = SmallColourJob();
    job.params.verticalResolution = vertical;
    auto c = Open(job);
    ASSERT_EQ(Band(*c, page.data(), 0, 10), 0);
    EXPECT_EQ(c->rasterOutputs[0]->lineCounter, vertical == 3 ? 20 : 10);
  }
}

TEST_F(BandPipeline, BandsWithoutPixelsAreBlankButKeepTheChokeInStep) {
  auto c = Open(SmallWhiteJob());
  ASSERT_EQ(Band(*c, nullptr, 0, 10), 0);
  EXPECT_EQ(c->rasterOutputs[0]->lineCounter, 7);
  EXPECT_EQ(DrainPage(*c, 0), 0);
  EXPECT_EQ(c->rasterOutputs[0]->lineCounter, 10);
  EXPECT_EQ(RasterRecords(capture_.Job()), 0);
}

TEST_F(BandPipeline, RefusedBandsAndAFailingStageFailTheContext) {
  const std::vector<uint8_t> page = MakePage(PageKind::Shapes, kWidth + 8, 4);
  // A band wider than the page given at open is refused, not overrun.
  auto c = Open(SmallColourJob());
  EXPECT_EQ(Band(*c, page.data(), 0, 4, PixelFormat::Rgb, kWidth + 8), -41);
  EXPECT_TRUE(c->failed);

  // The transfer file of another width: the mask stage fails the band with the reader's code, and the
  // page end and the job end write nothing.
  const std::filesystem::path file = data_.path() / "narrow.zktr";
  {
    JobRun made = RunJob(
        [] {
          ReferenceJob job = SmallColourJob();
          job.params.transferMode = 1;
          job.params.thumbnailMode = 0;
          return job;
        }(),
        [](ZkImgProcessHandle context) {
          int error = 1;
          ZkTransferHandle transfer = OpenZkMakeTransFileParam(context, 16, 0, 0, &error);
          ASSERT_EQ(error, 0);
          EXPECT_EQ(CloseZkMakeTransFileParam(transfer), 0);
        });
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(made.capture.Job().data()),
               static_cast<std::streamsize>(made.capture.Job().size()));
  }
  ReferenceJob job = SmallColourJob();
  job.params.transferMode = 2;
  SetText(job.params.transferPath, file.string());
  JobRun run = RunJob(job, [&](ZkImgProcessHandle context) {
    const ZkBandInfo band{0, kWidth, 4};
    EXPECT_EQ(ZkImgProcess(context, page.data(), &band, 0, 0, 0), -860);
  });
  EXPECT_EQ(run.endPage, 0);
  EXPECT_EQ(run.close, 0);
  WalkResult walk = WalkJobStream(run.capture.Job());
  ASSERT_TRUE(walk.ok()) << walk.error;
  EXPECT_TRUE(FindRecords(walk.items, 0x51).empty());
  for (const auto& item : walk.items) EXPECT_NE(item.kind, StreamItem::Kind::JobEnd);
}

// The mask decides what prints: alpha 0 (or a transfer mask of 0) leaves no dot, 255 keeps every one.
TEST_F(BandPipeline, RgbaAlphaAndTransferMasksDecideWhatPrints) {
  constexpr int lines = 6;
  const std::vector<uint8_t> rgb = MakePage(PageKind::Shapes, kWidth, lines);
  auto dots = [](const ImageContext& c) {
    uint64_t sum = 0;
    for (const auto& output : c.rasterOutputs) {
      for (const auto& plane : output->dots) sum += plane[0] + plane[1] + plane[2];
    }
    return sum;
  };
  auto withAlpha = [&](uint8_t alpha) {
    std::vector<uint8_t> rgba;
    for (size_t i = 0; i < rgb.size(); i += 3) rgba.insert(rgba.end(), {rgb[i], rgb[i + 1], rgb[i + 2], alpha});
    return rgba;
  };
  auto c = Open(SmallColourJob());
  ASSERT_EQ(Band(*c, rgb.data(), 0, lines), 0);
  const uint64_t plain = dots(*c);
  ASSERT_GT(plain, 0u);
  for (auto [alpha, expected] : {std::pair<uint8_t, uint64_t>{255, plain}, {0, 0}}) {
    c = Open(SmallColourJob());
    ASSERT_EQ(Band(*c, withAlpha(alpha).data(), 0, lines, PixelFormat::Rgba), 0);
    EXPECT_EQ(dots(*c), expected) << "alpha " << int(alpha);
  }
  // A null RGBA band: zero colour under a zero mask, so no ink.
  c = Open(SmallColourJob());
  ASSERT_EQ(Band(*c, nullptr, 0, lines, PixelFormat::Rgba), 0);
  EXPECT_EQ(dots(*c), 0u);

  // Transfer masks made from a black page (mask 0) and from a white page (no records: 255).
  for (const auto& [shadeOfPage, expected] : {std::pair<uint8_t, uint64_t>{0, 0}, {255, plain}}) {
    // A plain copy: clang 14 cannot capture a structured binding in the lambda below.
    const uint8_t shade = shadeOfPage;
    const std::filesystem::path file = data_.path() / "page.zktr";
    ReferenceJob making = SmallColourJob();
    making.params.transferMode = 1;
    making.params.thumbnailMode = 0;
    JobRun made = RunJob(making, [&](ZkImgProcessHandle context) {
      int error = 1;
      ZkTransferHandle transfer = OpenZkMakeTransFileParam(context, kWidth, 0, 0, &error);
      ASSERT_EQ(error, 0);
      const size_t stride = (kWidth * 3 + 3) & ~size_t{3};
      std::vector<uint8_t> band(stride * lines, shade);
      const ZkBandInfo info{0, kWidth, lines};
      EXPECT_EQ(ZkMakeTransFile(transfer, band.data(), &info, 0), 0);
      EXPECT_EQ(CloseZkMakeTransFileParam(transfer), 0);
    });
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(made.capture.Job().data()),
               static_cast<std::streamsize>(made.capture.Job().size()));
    ReferenceJob printing = SmallColourJob();
    printing.params.transferMode = 2;
    SetText(printing.params.transferPath, file.string());
    c = Open(printing);
    ASSERT_EQ(Band(*c, rgb.data(), 0, lines), 0);
    EXPECT_EQ(dots(*c), expected) << "transfer shade " << int(shade);
  }
}

TEST_F(BandPipeline, AutomaticSettingFilesWithAPrintMethodHalftoneWithTypeFive) {
  ReferenceJob job = SmallWhiteJob();
  job.params.autoSettingFiles = 1;
  job.params.halftoneMode = 6;
  job.descriptor.printMethod = 1;
  auto c = Open(job);
  ASSERT_TRUE(c);
  EXPECT_EQ(c->params.halftoneMode, 5);
  // Two bits a pixel.
  EXPECT_EQ(c->pipeline->halftonedBytes, 2u * kWidth / 8);
  const std::vector<uint8_t> page = MakePage(PageKind::Photo, kWidth, 8);
  EXPECT_EQ(Band(*c, page.data(), 0, 8), 0);
}

TEST_F(BandPipeline, GreyImageWithWhiteIsSeparatedAsGrey) {
  ReferenceJob job = SmallWhiteJob();
  job.params.colourMode = 3;
  auto c = Open(job);
  ASSERT_TRUE(c);
  EXPECT_TRUE(c->pipeline->greyConversion);
  EXPECT_EQ(c->params.colourMode, 1);
  // Red and its grey, (3 × 255) / 10 = 76 in every channel, give the same colour inks.
  std::vector<uint8_t> red(kWidth * 3), grey(kWidth * 3, 76);
  for (size_t i = 0; i < red.size(); i += 3) red[i] = 255;
  ReferenceJob plain = SmallWhiteJob();
  plain.params.colourMode = 1;
  plain.params.chokeWidth = 0;
  job.params.chokeWidth = 0;
  auto converted = Open(job);
  auto reference = Open(plain);
  ASSERT_EQ(Band(*converted, red.data(), 0, 1), 0);
  ASSERT_EQ(Band(*reference, grey.data(), 0, 1), 0);
  for (int plane = 0; plane < 4; ++plane) {
    EXPECT_EQ(converted->pipeline->chokedLines[0].samplePlanes[static_cast<size_t>(plane)],
              reference->pipeline->chokedLines[0].samplePlanes[static_cast<size_t>(plane)])
        << "plane " << plane;
  }
}

}  // namespace
}  // namespace imgproc::test
