// What the open and the band calls do until the later issues fill their seams (pipeline/Seams.h).
// Each issue that builds a stage replaces the test of that stage here with its own.
#include <gtest/gtest.h>

#include "JobStreamWalker.h"
#include "ReferenceJobs.h"
#include "TestEnvironment.h"

namespace imgproc::test {
namespace {

class InterimSeams : public ::testing::Test {
 protected:
  FixedClock clock_;
  TempDataDir data_;
};

// Until the band-pipeline issue: a band finds no pipeline, returns -41 and the context fails, so the
// page end writes nothing and the close writes no job end.
TEST_F(InterimSeams, BandCallsReturnMinus41AndTheFailedContextSkipsPageEndAndJobEnd) {
  for (bool rgba : {false, true}) {
    ReferenceJob job = ReferenceJobA();
    CaptureStreams capture;
    int error = 1;
    ZkImgProcessHandle context = OpenZkImgProcessParam(job.descriptor, &job.params, job.pageWidth, &capture,
                                                       &CaptureStreams::Callback, &error);
    ASSERT_EQ(error, 0);
    size_t callsAfterOpen = capture.calls.size();
    std::vector<uint8_t> pixels(static_cast<size_t>(job.pageWidth) * 4 * 2, 255);
    ZkBandInfo band{0, job.pageWidth, 2};
    auto process = rgba ? ZkImgProcess_RGBA : ZkImgProcess;
    EXPECT_EQ(process(context, pixels.data(), &band, 0, 0, 0), -41);
    EXPECT_EQ(process(context, nullptr, &band, 2, 0, 0), -41);  // later bands still reach the pipeline
    EXPECT_EQ(ZkEndPage(context, 0), 0);
    EXPECT_EQ(CloseZkImgProcessParam(context), 0);
    EXPECT_EQ(capture.calls.size(), callsAfterOpen) << (rgba ? "RGBA" : "RGB");
    WalkResult walk = WalkJobStream(capture.Job());
    ASSERT_TRUE(walk.ok()) << walk.error;
    for (const auto& item : walk.items) EXPECT_NE(item.kind, StreamItem::Kind::JobEnd);
    EXPECT_TRUE(FindRecords(walk.items, 0x51).empty());
  }
}

}  // namespace
}  // namespace imgproc::test
