// The page end of the reference jobs: thumbnail placement, record 0x51 per group
// writer, flush requests in order before 0x54, the plane-group summaries and the ink estimate.
#include <gtest/gtest.h>

#include <vector>

#include "Bytes.h"
#include "JobStreamWalker.h"
#include "ReferenceJobs.h"
#include "TestEnvironment.h"

namespace imgproc::test {
namespace {

using Kind = StreamItem::Kind;

// The sequence of items as "codes": records by code, escapes as 0x1000 (start) and 0x1001 (end),
// zero runs left out.
std::vector<int> Sequence(const std::vector<StreamItem>& items) {
  std::vector<int> out;
  // Items of other kinds add nothing. The two escape values lie above 0xFF, clear of the record
  // codes compared here.
  for (const auto& item : items) {
    if (item.kind == Kind::Record) out.push_back(item.code);
    if (item.kind == Kind::JobStart) out.push_back(0x1000);
    if (item.kind == Kind::JobEnd) out.push_back(0x1001);
  }
  return out;
}

class PageEndTest : public ::testing::Test {
 protected:
  // Runs the job through its close, walks the captured bytes and drops the check records, so the
  // tests compare only the rest. The checks are EXPECTs because a fatal gtest assertion needs a
  // void function; after a failed one the items are still returned. A test that also needs the
  // calls or flushes passes out.
  std::vector<StreamItem> RunAndWalk(const ReferenceJob& job, JobRun* out = nullptr) {
    JobRun run = RunJob(job);
    EXPECT_EQ(run.openError, 0);
    EXPECT_EQ(run.endPage, 0);
    EXPECT_EQ(run.close, 0);
    EXPECT_TRUE(run.capture.protocolError.empty()) << run.capture.protocolError;
    WalkResult walk = WalkJobStream(run.capture.Job());
    EXPECT_TRUE(walk.ok()) << walk.error;
    if (out != nullptr) *out = std::move(run);
    return WithoutCheckRecords(walk.items);
  }
  // Built before each test body and destroyed after it; the tests rely on their lifetime and never
  // name them.
  FixedClock clock_;
  TempDataDir data_;
};

TEST_F(PageEndTest, JobAWholeStreamInOrder) {
  auto items = RunAndWalk(ReferenceJobA());
  // One group gives one stretch from 0x50 to 0x51. The whole vector is compared, so an extra or
  // repeated record fails too.
  EXPECT_EQ(Sequence(items),
            (std::vector<int>{0x1000, 0x6F, 0x70, 0x71, 0x33, 0x2D, 0x2C, 0x04, 0x34, 0x05,
                              0x22,   0x08, 0x50, 0x0B, 0x56, 0x57, 0x51, 0x54, 0x53, 0x1001}));
}

TEST_F(PageEndTest, JobBFlushesStreamsOneAndTwoInOrderBeforeTheSummaries) {
  JobRun run;
  auto items = RunAndWalk(ReferenceJobB(), &run);
  EXPECT_EQ(run.capture.flushes, (std::vector<int>{1, 2}));
  // The flush requests come after the page-end records of both groups and before record 0x54.
  std::vector<std::pair<int, int>> order;  // (stream, code or -1 for a flush)
  for (const CapturedCall& call : run.capture.calls) {
    // A flush counts by its stream alone. A data call counts when it starts with '#' and has the
    // four bytes needed to read its code at byte 3; calls with 0x31 there are left out.
    if (call.flush != 0) {
      order.push_back({call.stream, -1});
    } else if (call.data.size() >= 4 && call.data[0] == '#' && call.data[3] != 0x31) {
      order.push_back({call.stream, call.data[3]});
    }
  }
  // Gives the index of the first match, or -1 when there is none, which is below any real index.
  auto position = [&](std::pair<int, int> what) {
    for (size_t i = 0; i < order.size(); ++i) {
      if (order[i] == what) return static_cast<int>(i);
    }
    return -1;
  };
  // The two 0x51 records are compared with the first flush but not with each other, so their own
  // order is left open.
  EXPECT_LT(position({1, 0x51}), position({1, -1}));
  EXPECT_LT(position({2, 0x51}), position({1, -1}));
  EXPECT_LT(position({1, -1}), position({2, -1}));
  EXPECT_LT(position({2, -1}), position({0, 0x54}));
  EXPECT_EQ(Sequence(items),
            (std::vector<int>{0x1000, 0x6F, 0x70, 0x71, 0x33, 0x2D, 0x2C, 0x04, 0x34, 0x05, 0x22, 0x90,  0x08,
                              0x65,   0x50, 0x0B, 0x56, 0x63, 0x51, 0x50, 0x0B, 0x51, 0x54, 0x53, 0x1001}));
}

TEST_F(PageEndTest, JobCPutsTheThumbnailLastAndFlushesTheStreamsAfterTheFirst) {
  JobRun run;
  auto items = RunAndWalk(ReferenceJobC(), &run);
  // Three stretches from 0x50 to 0x51 go with just two flush requests; stream 0 gets none.
  EXPECT_EQ(run.capture.flushes, (std::vector<int>{1, 2}));
  EXPECT_EQ(Sequence(items),
            (std::vector<int>{0x1000, 0x6F, 0x70, 0x71, 0x33, 0x2D, 0x2C, 0x04, 0x34, 0x2B,  0x24, 0x05,
                              0x22,   0x90, 0x08, 0x50, 0x0B, 0x56, 0x63, 0x51, 0x50, 0x0B,  0x56, 0x63,
                              0x51,   0x50, 0x0B, 0x56, 0x57, 0x51, 0x54, 0x53, 0x65, 0x1001}));
}

TEST_F(PageEndTest, PageEndRecordAndSummariesCarryEachGroupsState) {
  auto items = RunAndWalk(ReferenceJobC());
  auto pageHeaders = FindRecords(items, 0x50);
  auto summaries = FindRecords(items, 0x54);
  ASSERT_EQ(pageHeaders.size(), 3u);
  ASSERT_EQ(summaries.size(), 1u);
  for (const StreamItem* pageEnd : FindRecords(items, 0x51)) {
    // Eight header bytes, the last four holding the length 0x10, then 16 zero bytes: 24 in all and
    // the same for each group.
    EXPECT_EQ(ToHex(pageEnd->bytes), ToHex(Hex("23 23 00 51 00 00 00 10 00*16")));
  }
  const std::vector<uint8_t>& payload = summaries[0]->payload;
  ASSERT_EQ(payload.size(), 3u * 32);
  EXPECT_EQ(ToHex(std::vector<uint8_t>(summaries[0]->bytes.begin(), summaries[0]->bytes.begin() + 8)),
            "23 23 00 54 00 00 00 60");
  for (size_t g = 0; g < 3; ++g) {
    // Group 1, for example, takes bytes 32 to 63. The first half must repeat the page header
    // payload with the same index; in the second half size A is 24 + 16 + 16 + 12 + 24 = 92 =
    // 0x5C.
    std::vector<uint8_t> summary(payload.begin() + static_cast<long>(32 * g),
                                 payload.begin() + static_cast<long>(32 * g + 32));
    // The page header's payload, size A (page header 24 + 0x0B 16 + the empty-page line's 0x56 16 and
    // raster record 12 + 0x51 24 bytes), last band line 0, one band record.
    std::vector<uint8_t> expected =
        Concat({pageHeaders[g]->payload, Hex("00 00 00 5C 00 00 00 00 00 00 00 01 00 00 00 00")});
    EXPECT_EQ(ToHex(summary), ToHex(expected)) << "group " << g;
  }
}

TEST_F(PageEndTest, InkEstimateOfAnEmptyPage) {
  auto items = RunAndWalk(ReferenceJobA());
  auto ink = FindRecords(items, 0x53);
  ASSERT_EQ(ink.size(), 1u);
  std::string expected = "23 23 00 53 00 00 00 88";
  // Eight entries of 16 bytes, each opening with its index, and 8 closing zeros make 8 * 16 + 8 =
  // 136, the 0x88 of the header.
  for (int i = 0; i < 8; ++i) expected += " 0" + std::to_string(i) + " 00 00 00 00*12";
  expected += " 00*8";
  EXPECT_EQ(ToHex(ink[0]->bytes), ToHex(Hex(expected)));
}

TEST_F(PageEndTest, FailingPageEndRecordStopsThePageEnd) {
  ReferenceJob job = ReferenceJobA();
  CaptureStreams capture;
  // Starts non-zero so that the open has to write the 0 itself.
  int error = 1;
  ZkImgProcessHandle context = OpenZkImgProcessParam(job.descriptor, &job.params, job.pageWidth, &capture,
                                                     &CaptureStreams::Callback, &error);
  ASSERT_EQ(error, 0);
  // Set after the open, so the records written there pass; the size test guards the read of byte
  // 3.
  capture.failWhen = [](const CapturedCall& call) { return call.data.size() > 3 && call.data[3] == 0x51; };
  EXPECT_EQ(ZkEndPage(context, 0), -474);
  WalkResult walk = WalkJobStream(capture.Job());
  ASSERT_TRUE(walk.ok()) << walk.error;
  EXPECT_TRUE(FindRecords(walk.items, 0x54).empty());
  EXPECT_TRUE(FindRecords(walk.items, 0x53).empty());
  // A page-end failure does not fail the context: the close still writes the job end.
  capture.failWhen = nullptr;
  EXPECT_EQ(CloseZkImgProcessParam(context), 0);
  walk = WalkJobStream(capture.Job());
  ASSERT_TRUE(walk.ok()) << walk.error;
  // This walk is not filtered, and one more item follows the job end.
  EXPECT_EQ(walk.items[walk.items.size() - 2].kind, Kind::JobEnd);
}

TEST_F(PageEndTest, FailedFlushRequest) {
  ReferenceJob job = ReferenceJobB();
  JobRun run;
  CaptureStreams& capture = run.capture;
  int error = 1;
  ZkImgProcessHandle context = OpenZkImgProcessParam(job.descriptor, &job.params, job.pageWidth, &capture,
                                                     &CaptureStreams::Callback, &error);
  ASSERT_EQ(error, 0);
  capture.failWhen = [](const CapturedCall& call) { return call.flush != 0 && call.stream == 2; };
  EXPECT_EQ(ZkEndPage(context, 0), -483);
  // Stream 1 is flushed before the refused request for stream 2, and the refused one is not
  // listed. The predicate stays set through the close, which still returns 0.
  EXPECT_EQ(capture.flushes, (std::vector<int>{1}));
  EXPECT_EQ(CloseZkImgProcessParam(context), 0);
}

}  // namespace
}  // namespace imgproc::test
