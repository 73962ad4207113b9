// The exports' contract: the interface version, invalid handles of every export, the
// open's failure codes and what a failed context skips.
#include <gtest/gtest.h>

#include <string>

#include "JobStreamWalker.h"
#include "ReferenceJobs.h"
#include "TestEnvironment.h"

namespace imgproc::test {
namespace {

TEST(Exports, GetInfoVersionIsFour) { EXPECT_EQ(GetInfoVersion(), 4); }

// The parameter is a void pointer, so that one value can be cast to both handle types.
class InvalidHandles : public ::testing::TestWithParam<void*> {};

TEST_P(InvalidHandles, EveryExportRefusesIt) {
  auto image = static_cast<ZkImgProcessHandle>(GetParam());
  auto transfer = static_cast<ZkTransferHandle>(GetParam());
  uint8_t pixels[12] = {};
  ZkBandInfo band{0, 4, 1};
  // The codes differ by export, except that the two band calls share -21. Pixels and band are real
  // objects, which leaves the handle as the cause.
  EXPECT_EQ(ZkImgProcess(image, pixels, &band, 0, 0, 0), -21);
  EXPECT_EQ(ZkImgProcess_RGBA(image, pixels, &band, 0, 0, 0), -21);
  EXPECT_EQ(ZkEndPage(image, 0), -23);
  EXPECT_EQ(CloseZkImgProcessParam(image), -20);
  // This open takes an image handle and reports a bad one twice: by the handle it returns and
  // through error.
  int error = 0;
  EXPECT_EQ(OpenZkMakeTransFileParam(image, 4, 0, 0, &error), ZK_INVALID_HANDLE);
  EXPECT_EQ(error, -871);
  EXPECT_EQ(ZkMakeTransFile(transfer, pixels, &band, 0), -876);
  EXPECT_EQ(CloseZkMakeTransFileParam(transfer), -874);
}

INSTANTIATE_TEST_SUITE_P(NullAndAllOnes, InvalidHandles, ::testing::Values(nullptr, ZK_INVALID_HANDLE),
                         [](const ::testing::TestParamInfo<void*>& info) {
                           // Test names may hold only letters, digits and underscores and must be
                           // unique, so the values get fixed names instead of their pointer text.
                           return info.param == nullptr ? std::string("Null") : std::string("AllOnes");
                         });

// Fixture for opens that must fail. Its clock and data folder are not read by the tests; they are
// held for as long as a test runs.
class OpenFailures : public ::testing::Test {
 protected:
  // Opens the job and expects the open to fail with `code`, return -1 and leave a stream that
  // the walker reads.
  void ExpectOpenFails(const ReferenceJob& job, int code) {
    JobRun run = RunJob(job);
    EXPECT_FALSE(run.opened);
    EXPECT_EQ(run.openError, code);
    EXPECT_TRUE(WalkJobStream(run.capture.Job()).ok());
  }
  FixedClock clock_;
  TempDataDir data_;
};

TEST_F(OpenFailures, Option08ValueOtherThanZeroOrOne) {
  ReferenceJob job = ReferenceJobA();
  job.descriptor.option08Value = 2;
  ExpectOpenFails(job, -426);
}

// One character more than the 32 that the PlatenName test below sees accepted.
TEST_F(OpenFailures, PlatenNameOf33Characters) {
  ReferenceJob job = ReferenceJobA();
  SetText(job.descriptor.platenName, std::string(33, 'P'));
  ExpectOpenFails(job, -443);
}

TEST_F(OpenFailures, PlatenNameWithoutNulInItsField) {
  ReferenceJob job = ReferenceJobA();
  // No NUL ends the text here, so its length has to be limited by the field itself; the code is
  // the same as for 33 characters.
  SetText(job.descriptor.platenName, std::string(36, 'P'));
  ExpectOpenFails(job, -443);
}

TEST_F(OpenFailures, NoPlaneConfigurationRowReportsMinus25) {
  ReferenceJob job = ReferenceJobA();
  job.params.horizontalResolution = 1;  // the table has rows for 0 and 3 only
  ExpectOpenFails(job, -25);
}

TEST_F(OpenFailures, NoWriteCallbackReportsMinus25) {
  ReferenceJob job = ReferenceJobA();
  int error = 0;
  // With no callback there is no stream to walk, so the handle and the code are all there is to
  // check.
  ZkImgProcessHandle context =
      OpenZkImgProcessParam(job.descriptor, &job.params, job.pageWidth, nullptr, nullptr, &error);
  EXPECT_EQ(context, ZK_INVALID_HANDLE);
  EXPECT_EQ(error, -25);
}

TEST_F(OpenFailures, NoParameterBlockReportsMinus25) {
  ReferenceJob job = ReferenceJobA();
  CaptureStreams capture;
  int error = 0;
  ZkImgProcessHandle context = OpenZkImgProcessParam(job.descriptor, nullptr, job.pageWidth, &capture,
                                                     &CaptureStreams::Callback, &error);
  EXPECT_EQ(context, ZK_INVALID_HANDLE);
  EXPECT_EQ(error, -25);
  // The missing block is found before anything is written.
  EXPECT_TRUE(capture.calls.empty());
}

TEST_F(OpenFailures, UnknownCompressionMethod) {
  ReferenceJob job = ReferenceJobA();
  job.descriptor.compression = 3;
  ExpectOpenFails(job, -460);
}

TEST(PlatenName, ThirtyTwoCharactersAreWrittenWhole) {
  FixedClock clock;
  TempDataDir data;
  ReferenceJob job = ReferenceJobA();
  SetText(job.descriptor.platenName, std::string(32, 'P'));
  JobRun run = RunJob(job);
  ASSERT_EQ(run.openError, 0);
  WalkResult walk = WalkJobStream(run.capture.Job());
  auto records = FindRecords(walk.items, 0x34);
  // ASSERT, because records[0] below would be out of range for an empty list. The payload is the
  // 32 characters with no terminating NUL.
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0]->payload, std::vector<uint8_t>(32, 'P'));
}

TEST(EmptyNames, WriteNoPlatenOrJobNameRecord) {
  FixedClock clock;
  TempDataDir data;
  ReferenceJob job = ReferenceJobA();
  SetText(job.descriptor.platenName, "");
  SetText(job.descriptor.jobName, "");
  JobRun run = RunJob(job);
  ASSERT_EQ(run.openError, 0);
  // An empty name leaves its record out instead of writing one with no payload.
  auto counts = CountRecords(WalkJobStream(run.capture.Job()).items);
  EXPECT_EQ(counts.count(0x34), 0u);
  EXPECT_EQ(counts.count(0x22), 0u);
}

TEST(Lifecycle, HandleIsUsableUntilClose) {
  FixedClock clock;
  TempDataDir data;
  ReferenceJob job = ReferenceJobA();
  CaptureStreams capture;
  // Starts nonzero, so the 0 checked below proves that a successful open sets it.
  int error = 1;
  ZkImgProcessHandle context = OpenZkImgProcessParam(job.descriptor, &job.params, job.pageWidth, &capture,
                                                     &CaptureStreams::Callback, &error);
  ASSERT_NE(context, ZK_INVALID_HANDLE);
  // Rules out the second value that the exports refuse as a handle.
  ASSERT_NE(context, nullptr);
  EXPECT_EQ(error, 0);
  // Ending a page for which no band was sent is accepted.
  EXPECT_EQ(ZkEndPage(context, 0), 0);
  EXPECT_EQ(CloseZkImgProcessParam(context), 0);
  // Read after the close, so that what the close writes is covered too.
  EXPECT_TRUE(capture.protocolError.empty()) << capture.protocolError;
}

TEST(Lifecycle, ErrorOutArgumentMayBeNull) {
  ReferenceJob job = ReferenceJobA();
  // 7 is refused just as 2 is above, so the failure path runs with no place to store its code.
  job.descriptor.option08Value = 7;
  CaptureStreams capture;
  EXPECT_EQ(OpenZkImgProcessParam(job.descriptor, &job.params, job.pageWidth, &capture,
                                  &CaptureStreams::Callback, nullptr),
            ZK_INVALID_HANDLE);
}

}  // namespace
}  // namespace imgproc::test
