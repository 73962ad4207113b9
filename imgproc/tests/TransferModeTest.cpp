// transferMode 1 (setup step 6): n becomes 0 after the writers exist and before the job
// headers, so no group writes a page header, page end or job end.
#include <gtest/gtest.h>

#include "Bytes.h"
#include "JobStreamWalker.h"
#include "ReferenceJobs.h"
#include "TestEnvironment.h"

namespace imgproc::test {
namespace {

class TransferModeOne : public ::testing::Test {
 protected:
  FixedClock clock_;
  TempDataDir data_;
};

TEST_F(TransferModeOne, WithoutThumbnailNothingIsWritten) {
  for (auto make : {ReferenceJobA, ReferenceJobC}) {
    ReferenceJob job = make();
    job.params.transferMode = 1;
    job.params.thumbnailMode = 0;
    JobRun run = RunJob(job);
    EXPECT_EQ(run.openError, 0);
    EXPECT_EQ(run.endPage, 0);
    EXPECT_EQ(run.close, 0);
    EXPECT_TRUE(run.capture.calls.empty());
  }
}

TEST_F(TransferModeOne, WithThumbnailModeOneOnlyTheStreamZeroHeaderWithNoGroups) {
  ReferenceJob job = ReferenceJobB();
  job.params.transferMode = 1;
  JobRun run = RunJob(job);
  EXPECT_EQ(run.openError, 0);
  EXPECT_EQ(run.close, 0);
  for (const CapturedCall& call : run.capture.calls) EXPECT_EQ(call.stream, 0);
  EXPECT_TRUE(run.capture.flushes.empty());
  WalkResult walk = WalkJobStream(run.capture.Job());
  ASSERT_TRUE(walk.ok()) << walk.error;
  auto items = WithoutCheckRecords(walk.items);
  ASSERT_GE(items.size(), 2u);
  ASSERT_EQ(items[1].kind, StreamItem::Kind::JobStart);
  EXPECT_EQ(items[1].bytes[13], 0);    // n
  EXPECT_EQ(items[1].bytes[14], 2);    // c keeps the lookup's count
  EXPECT_EQ(items.back().code, 0x08);  // the job records end the stream: no page header, page end, job end
  EXPECT_TRUE(FindRecords(items, 0x50).empty());
  EXPECT_TRUE(FindRecords(items, 0x65).empty());
}

}  // namespace
}  // namespace imgproc::test
