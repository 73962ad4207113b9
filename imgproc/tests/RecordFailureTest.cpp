// Failing callback results: each record reports its own code; a failing job-header
// record does not stop the following ones; the open returns the first failure.
#include <gtest/gtest.h>

#include <memory>

#include "Bytes.h"
#include "JobStreamWalker.h"
#include "ReferenceJobs.h"
#include "TestEnvironment.h"

namespace imgproc::test {
namespace {

// One call to fail and the error the open must then return. The codes 0x1000 and 0x2000 are
// markers for calls that are not records, and the test recognises these by their content or
// length.
struct FailureCase {
  std::string name;
  ReferenceJob (*make)();
  int code;      // record code whose call fails; 0x1000 the job-start escape, 0x2000 the 2432 zeros
  bool payload;  // fail the payload call of a two-call record instead of its header
  int expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FailureCase; failures then show the case name instead of raw bytes.
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

// A header starts with two '#' and holds the code high byte first, so 00 05 in bytes 2 and 3 is
// record 0x05. Shorter calls are ruled out before any byte is read.
bool IsHeaderOf(const CapturedCall& call, int code) {
  return call.data.size() >= 8 && call.data[0] == '#' && call.data[1] == '#' &&
         ((call.data[2] << 8) | call.data[3]) == code;
}

class RecordFailure : public ::testing::TestWithParam<FailureCase> {
 protected:
  FixedClock clock_;
  TempDataDir data_;
};

TEST_P(RecordFailure, OpenReportsTheRecordsCodeAndWritesTheRest) {
  const FailureCase& c = GetParam();
  ReferenceJob job = c.make();
  CaptureStreams capture;
  // Shared rather than captured by value, since the predicate's call operator is const and copies
  // of the std::function must see the same flag.
  auto armed = std::make_shared<bool>(false);
  capture.failWhen = [c, armed](const CapturedCall& call) {
    // The block of leading zeros has no code to look for, so its length of 2432 bytes identifies
    // it.
    if (c.code == 0x2000) return call.data.size() == 2432;
    if (c.code == 0x1000) return !call.data.empty() && call.data[0] == 0x1B;
    if (!c.payload) return IsHeaderOf(call, c.code);
    if (*armed) {
      *armed = false;
      // The call straight after the matching header is the payload, and it fails whatever it
      // contains. The flag is cleared first, so later calls pass again.
      return true;
    }
    *armed = IsHeaderOf(call, c.code);
    return false;
  };
  int error = 0;
  ZkImgProcessHandle context = OpenZkImgProcessParam(job.descriptor, &job.params, job.pageWidth, &capture,
                                                     &CaptureStreams::Callback, &error);
  EXPECT_EQ(context, ZK_INVALID_HANDLE);
  EXPECT_EQ(error, c.expected);
  // Record 0x08 closes the stream-0 records: it is written after any failure before it.
  bool wrote08 = false;
  // Looks through all captured calls to prove that the stream went on after the failure; the case
  // that fails 0x08 itself is exempt.
  for (const CapturedCall& call : capture.calls) wrote08 = wrote08 || IsHeaderOf(call, 0x08);
  EXPECT_TRUE(wrote08 || c.code == 0x08);
}

// Two-call records have a code for each part: 0x22 gives -432 for its header and -488 for its
// text. Record 0x0B depends on the job, -429 for job C with compression 0 and -428 for job B with
// compression 2. The case names become test names, so they must be unique and purely alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    JobHeader, RecordFailure,
    ::testing::Values(FailureCase{"LeadingZeros", ReferenceJobC, 0x2000, false, -416},
                      FailureCase{"JobStartEscape", ReferenceJobC, 0x1000, false, -415},
                      FailureCase{"Record6F", ReferenceJobC, 0x6F, false, -480},
                      FailureCase{"Record70", ReferenceJobC, 0x70, false, -481},
                      FailureCase{"Record71", ReferenceJobC, 0x71, false, -482},
                      FailureCase{"Record33", ReferenceJobC, 0x33, false, -452},
                      FailureCase{"Record2D", ReferenceJobC, 0x2D, false, -437},
                      FailureCase{"Record2C", ReferenceJobC, 0x2C, false, -437},
                      FailureCase{"Record04", ReferenceJobC, 0x04, false, -423},
                      FailureCase{"PlatenNameHeader", ReferenceJobC, 0x34, false, -443},
                      FailureCase{"PlatenNameText", ReferenceJobC, 0x34, true, -479},
                      FailureCase{"Record2B", ReferenceJobC, 0x2B, false, -476},
                      FailureCase{"Record24IsReported", ReferenceJobC, 0x24, false, -436},
                      FailureCase{"Record05", ReferenceJobC, 0x05, false, -475},
                      FailureCase{"JobNameHeader", ReferenceJobC, 0x22, false, -432},
                      FailureCase{"JobNameText", ReferenceJobC, 0x22, true, -488},
                      FailureCase{"Record90", ReferenceJobC, 0x90, false, -433},
                      FailureCase{"Record08", ReferenceJobC, 0x08, false, -427},
                      FailureCase{"PageHeader", ReferenceJobC, 0x50, false, -473},
                      FailureCase{"CompressionNone", ReferenceJobC, 0x0B, false, -429},
                      FailureCase{"CompressionDeflate", ReferenceJobB, 0x0B, false, -428}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

// Both 0x2B and 0x05 fail, and the result is -476, the code of 0x2B. It comes earlier in the
// stream, and the later -475 must not overwrite it. Plain tests have no fixture, hence the local
// clock and data directory.
TEST(RecordFailure, FirstOfSeveralFailuresIsReported) {
  FixedClock clock;
  TempDataDir data;
  ReferenceJob job = ReferenceJobC();
  CaptureStreams capture;
  capture.failWhen = [](const CapturedCall& call) {
    return IsHeaderOf(call, 0x05) || IsHeaderOf(call, 0x2B);
  };
  int error = 0;
  OpenZkImgProcessParam(job.descriptor, &job.params, job.pageWidth, &capture, &CaptureStreams::Callback,
                        &error);
  EXPECT_EQ(error, -476);
}

TEST(RecordFailure, LaterWriterFailureStillFailsTheOpen) {
  FixedClock clock;
  TempDataDir data;
  ReferenceJob job = ReferenceJobB();
  CaptureStreams capture;
  // Every call on stream 2 fails while the records on stream 0 succeed. The open must still return
  // no handle, with the same -473 that a failing 0x50 record gives above.
  capture.failWhen = [](const CapturedCall& call) { return call.stream == 2; };
  int error = 0;
  ZkImgProcessHandle context = OpenZkImgProcessParam(job.descriptor, &job.params, job.pageWidth, &capture,
                                                     &CaptureStreams::Callback, &error);
  EXPECT_EQ(context, ZK_INVALID_HANDLE);
  EXPECT_EQ(error, -473);
}

}  // namespace
}  // namespace imgproc::test
