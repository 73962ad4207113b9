// The job end: the escape with t = 32 n + 152 (plus the padded thumbnail record in
// thumbnailMode 2), then 2048 zero bytes and 10240 - r more when r = (S + 2048) mod 10240 > 0, S being
// the sum of size B of every writer, the escape included.
#include <gtest/gtest.h>

#include "Bytes.h"
#include "JobStreamWalker.h"
#include "ReferenceJobs.h"
#include "TestEnvironment.h"

namespace imgproc::test {
namespace {

struct JobEndCase {
  std::string job;
  ReferenceJob (*make)();
  int t;  // without the thumbnail record
};

void PrintTo(const JobEndCase& c, std::ostream* os) { *os << "job " << c.job; }

class JobEndTest : public ::testing::TestWithParam<JobEndCase> {
 protected:
  FixedClock clock_;
  TempDataDir data_;
};

TEST_P(JobEndTest, EscapeAndPadding) {
  const JobEndCase& c = GetParam();
  const ReferenceJob referenceJob = c.make();
  JobRun run = RunJob(referenceJob);
  ASSERT_EQ(run.close, 0);
  const std::vector<uint8_t>& job = run.capture.Job();
  WalkResult walk = WalkJobStream(job);
  ASSERT_TRUE(walk.ok()) << walk.error;
  ASSERT_GE(walk.items.size(), 2u);
  const StreamItem& escape = walk.items[walk.items.size() - 2];
  const StreamItem& padding = walk.items.back();
  ASSERT_EQ(escape.kind, StreamItem::Kind::JobEnd);
  ASSERT_EQ(padding.kind, StreamItem::Kind::Zeros);
  // In thumbnailMode 2 t counts the thumbnail record with its padding as well.
  int expectedT = c.t;
  if (referenceJob.params.thumbnailMode == 2) {
    for (const StreamItem* thumbnail : FindRecords(walk.items, 0x65)) expectedT += static_cast<int>(thumbnail->size);
  }
  char t[8];
  std::snprintf(t, sizeof t, "%02X %02X", expectedT >> 8, expectedT & 0xFF);
  EXPECT_EQ(ToHex(escape.bytes), ToHex(Hex(std::string("1B 7C 31 30 24 00 00 00 2D 3C 0B 6A 00 00 ") + t)));

  // Every byte before the padding came through some writer, so S is the escape's end.
  uint64_t s = escape.offset + escape.size;
  uint64_t r = (s + 2048) % 10240;
  EXPECT_EQ(padding.size, 2048 + (r > 0 ? 10240 - r : 0));
  EXPECT_EQ(job.size() % 10240, 0u);
}

INSTANTIATE_TEST_SUITE_P(ReferenceJobs, JobEndTest,
                         ::testing::Values(JobEndCase{"A", ReferenceJobA, 32 * 1 + 152},
                                           JobEndCase{"B", ReferenceJobB, 32 * 2 + 152},
                                           JobEndCase{"C", ReferenceJobC, 32 * 3 + 152}),
                         [](const ::testing::TestParamInfo<JobEndCase>& info) { return info.param.job; });

// t is the byte size of what follows the group data on stream 0: record 0x54 with its summaries and
// record 0x53 (and the thumbnail record in mode 2).
TEST(JobEnd, TEqualsTheBytesBetweenTheGroupDataAndTheEscape) {
  FixedClock clock;
  TempDataDir data;
  for (auto make : {ReferenceJobA, ReferenceJobB, ReferenceJobC}) {
    JobRun run = RunJob(make());
    WalkResult walk = WalkJobStream(run.capture.Job());
    ASSERT_TRUE(walk.ok());
    auto summaries = FindRecords(walk.items, 0x54);
    ASSERT_EQ(summaries.size(), 1u);
    const StreamItem& escape = walk.items[walk.items.size() - 2];
    size_t between = escape.offset - summaries[0]->offset;
    EXPECT_EQ(between, LoadBe16(&escape.bytes[14]));
  }
}

TEST(JobEnd, FailedPaddingIsReported) {
  FixedClock clock;
  TempDataDir data;
  ReferenceJob job = ReferenceJobA();
  CaptureStreams capture;
  int error = 1;
  ZkImgProcessHandle context = OpenZkImgProcessParam(job.descriptor, &job.params, job.pageWidth, &capture,
                                                     &CaptureStreams::Callback, &error);
  ASSERT_EQ(error, 0);
  ASSERT_EQ(ZkEndPage(context, 0), 0);
  capture.failWhen = [](const CapturedCall& call) { return call.data.size() == 2048; };
  EXPECT_EQ(CloseZkImgProcessParam(context), -416);
}

TEST(JobEnd, FailedEscapeIsReported) {
  FixedClock clock;
  TempDataDir data;
  ReferenceJob job = ReferenceJobA();
  CaptureStreams capture;
  int error = 1;
  ZkImgProcessHandle context = OpenZkImgProcessParam(job.descriptor, &job.params, job.pageWidth, &capture,
                                                     &CaptureStreams::Callback, &error);
  ASSERT_EQ(error, 0);
  ASSERT_EQ(ZkEndPage(context, 0), 0);
  size_t before = capture.calls.size();
  capture.failWhen = [](const CapturedCall& call) { return !call.data.empty() && call.data[0] == 0x1B; };
  EXPECT_EQ(CloseZkImgProcessParam(context), -470);
  EXPECT_EQ(capture.calls.size(), before + 1);  // no padding after a failed escape
}

}  // namespace
}  // namespace imgproc::test
