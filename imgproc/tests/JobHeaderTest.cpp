// Byte-exact job headers of the three reference jobs, with a fixed clock: the 2432 leading zero
// bytes, the job-start escape, every job record in its order and condition, the page headers and
// the compression record of every plane-group writer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Bytes.h"
#include "JobStreamWalker.h"
#include "ReferenceJobs.h"
#include "TestEnvironment.h"

namespace imgproc::test {
namespace {

constexpr char kTime[] = "2D 3C 0B 6A";  // kFixedUnixSeconds, little-endian

// Splices the clock bytes between two runs of hex, so both items that carry the time, the
// job-start escape and record 0x2D, take it from kTime. The spaces keep the neighbouring bytes
// apart.
std::string T(const std::string& before, const std::string& after = "") {
  return before + " " + kTime + " " + after;
}

// In this notation 00*3 stands for three 00 bytes. Bytes 4 to 7 of a record give its payload
// length, high byte first, and must agree with what is written after them: here 4, then four
// bytes.
const std::string k6FOff = "23 23 00 6F 00 00 00 04 00 00 00 00";
const std::string k6FOn = "23 23 00 6F 00 00 00 04 01 00 00 00";
const std::string k70 = "23 23 00 70 00 00 00 10 04 00*3 01 02 03 04 05 06 07 08 09 0A 0B 0C";
// The length 0x40 is 64 bytes: 4 + 8 + 40 zeros + 6 + 1 + 5 zeros. Lengthening one run means
// shortening another, or changing the length too.
const std::string k71 =
    "23 23 00 71 00 00 00 40 0A 00 00 00 54 65 73 74 20 43 50 55 00*40 12 34 56 78 9A BC 01 00*5";
const std::string k33 = "23 23 00 33 00 00 00 20 00 01 01 00*29";
// Five payload bytes and the 8-byte header make 13, which the stream pads to 16. The three padding
// zeros are not written here because StreamItem::bytes leaves them out.
const std::string k34 = "23 23 00 34 00 00 00 05 31 34 78 31 36";
const std::string k08 = "23 23 00 08 00 00 00 08 01 00*7";

// The index into groupHeaders is the plane group's number, so a group with nothing to check there
// still needs an empty entry to keep the later ones in place.
struct HeaderCase {
  std::string job;
  ReferenceJob (*make)();
  std::vector<std::string> streamZeroHeader;           // items after the 2432 zeros, check records left out
  std::vector<std::vector<std::string>> groupHeaders;  // page header and 0x0B of each group writer
};

// The order of the strings is part of the expectation. Job A has its 0x50 and 0x0B on stream zero
// and so lists no groups, job B has them on its group streams only, and job C has group 0 on
// stream zero and the others on their own.
std::vector<HeaderCase> Cases() {
  // The length 0x10 counts the closing NUL: 15 name bytes and one 00.
  std::string jobNameA = "23 23 00 22 00 00 00 10 52 65 66 65 72 65 6E 63 65 20 6A 6F 62 20 41 00";
  std::string jobNameB = "23 23 00 22 00 00 00 10 52 65 66 65 72 65 6E 63 65 20 6A 6F 62 20 42 00";
  return {
      {"A",
       ReferenceJobA,
       {
           T("1B 7C 31 30 40 0C 50 00", "10 01 01 00 00*16"),
           k6FOff,
           k70,
           k71,
           k33,
           T("23 23 00 2D 00 00 00 20 00 07",
             "05 07 07 00 00 01 00 00 00 00 00 00 00 00 00 00 02 00 00 00 00 00 06 00 01 00"),
           "23 23 00 2C 00 00 00 20 00 00 00 00 00 00 01 FE FE 00 02 58 02 58 00 FE 00 FE FE FE FE 00 FE*10",
           "23 23 00 04 00 00 00 20 01 00 20 D0 25 80 00 00 00 96 00*22",
           k34,
           "23 23 00 05 00 00 00 08 00 01 00*6",
           jobNameA,
           k08,
           "23 23 00 50 00 00 00 10 01 00 00 01 01 00 02 58 02 58 00 00 00 00 00 00",
           "23 23 00 0B 00 00 00 08 01 00*7",
       },
       {}},
      {"B",
       ReferenceJobB,
       {
           T("1B 7C 31 30 40 0C 50 00", "14 02 02 01 00*16"),
           k6FOn,
           k70,
           k71,
           k33,
           T("23 23 00 2D 00 00 00 20 00 07",
             "05 07 07 00 00 01 00 00 00 05 00 00 00 00 00 03 02 03 20 00 00 00 06 02 01 00"),
           "23 23 00 2C 00 00 00 20 01 07 00 00 00 00 01 FE FE 00 02 58 02 58 00 FE 00 FE FE FE FE 00 FE*10",
           "23 23 00 04 00 00 00 20 01 00 20 D0 25 80 00 00 00 96 00*22",
           k34,
           "23 23 00 05 00 00 00 08 00 01 00*6",
           jobNameB,
           "23 23 00 90 00 00 00 08 00*8",
           k08,
       },
       {
           {"23 23 00 50 00 00 00 10 00 01 08 01 00 00 02 58 02 58 00 00 00 01 00 00",
            "23 23 00 0B 00 00 00 08 02 00*7"},
           {"23 23 00 50 00 00 00 10 01 01 08 01 00 00 02 58 02 58 00 01 07 01 00 00",
            "23 23 00 0B 00 00 00 08 02 00*7"},
       }},
      {"C",
       ReferenceJobC,
       {
           T("1B 7C 31 30 40 0C 50 00", "14 03 03 02 00*16"),
           k6FOff,
           k70,
           k71,
           k33,
           T("23 23 00 2D 00 00 00 20 00 07",
             "05 07 07 00 00 01 00 00 00 07 00 00 00 00 00 00 02 03 E8 00 00 00 06 09 01 00"),
           "23 23 00 2C 00 00 00 20 00 00 01 09 00 00 01 FE FE 00 02 58 04 B0 FE FE 02 03 FE FE FE 02 FE*10",
           "23 23 00 04 00 00 00 20 01 00 20 D0 25 80 FF D4 00 96 00*22",
           k34,
           "23 23 00 2B 00 00 00 08 01 01 00*6",
           "23 23 00 24 00 00 00 02 04 02",
           "23 23 00 05 00 00 00 08 03 E7 00*6",
           "23 23 00 22 00 00 00 7F 4A*126 00",
           "23 23 00 90 00 00 00 08 01 00*7",
           k08,
           "23 23 00 50 00 00 00 10 00 02 00 01 00 00 02 58 04 B0 0A 00 00 05 00 00",
           "23 23 00 0B 00 00 00 08 00 00*7",
       },
       {
           {},  // group 0 writes on stream 0, above
           {"23 23 00 50 00 00 00 10 00 01 00 01 00 00 02 58 04 B0 0A 00 00 05 00 00",
            "23 23 00 0B 00 00 00 08 00 00*7"},
           {"23 23 00 50 00 00 00 10 01 00 00 01 00 00 02 58 04 B0 0A 01 09 05 00 00",
            "23 23 00 0B 00 00 00 08 00 00*7"},
       }},
  };
}

// googletest finds this by argument-dependent lookup; without it a failing case would be printed
// as a raw byte dump of the struct.
void PrintTo(const HeaderCase& c, std::ostream* os) { *os << "job " << c.job; }

// The clock and the data directory are members so that both are in place before the test body
// opens a job, and are released after it ends.
class JobHeaderTest : public ::testing::TestWithParam<HeaderCase> {
 protected:
  FixedClock clock_;
  TempDataDir data_;
};

// Compares only the start of the stream: whatever follows the listed items is left to other tests.
TEST_P(JobHeaderTest, StreamZeroHeaderIsByteExact) {
  const HeaderCase& c = GetParam();
  JobRun run = RunJob(c.make());
  ASSERT_EQ(run.openError, 0);
  ASSERT_TRUE(run.capture.protocolError.empty()) << run.capture.protocolError;
  WalkResult walk = WalkJobStream(run.capture.Job());
  ASSERT_TRUE(walk.ok()) << walk.error;
  // A job in debug mode has check records between the others; dropping them keeps the positions in
  // line with the expected list.
  std::vector<StreamItem> items = WithoutCheckRecords(walk.items);
  // Strictly greater, because the leading zero run takes index 0 and the last expected string is
  // compared with items[size].
  ASSERT_GT(items.size(), c.streamZeroHeader.size());
  EXPECT_EQ(items[0].kind, StreamItem::Kind::Zeros);
  EXPECT_EQ(items[0].size, 2432u);
  for (size_t i = 0; i < c.streamZeroHeader.size(); ++i) {
    EXPECT_EQ(ToHex(items[i + 1].bytes), ToHex(Hex(c.streamZeroHeader[i])))
        << "job " << c.job << " item " << i + 1;
  }
}

TEST_P(JobHeaderTest, EveryGroupWriterOpensItsStreamWithPageHeaderAndCompression) {
  const HeaderCase& c = GetParam();
  JobRun run = RunJob(c.make());
  ASSERT_EQ(run.openError, 0);
  // The calls on each temporary stream, in order, before the page end.
  for (size_t group = 0; group < c.groupHeaders.size(); ++group) {
    const auto& expected = c.groupHeaders[group];
    if (expected.empty()) continue;
    // With thumbnailMode 1 the group streams start one higher: group 0 is on stream 1 and group 1
    // on stream 2. In the other modes group 0 is on stream 0.
    int stream = static_cast<int>(group) + (c.make().params.thumbnailMode == 1 ? 1 : 0);
    std::vector<std::vector<uint8_t>> records;
    for (const CapturedCall& call : run.capture.calls) {
      // The size alone cannot pick out check records, since record 0x0B also takes 8 + 8 = 16
      // bytes; the low byte of the code decides. Testing the size first also keeps data[3] within
      // the buffer.
      if (call.stream == stream && call.flush == 0 && !call.data.empty() &&
          !(call.data.size() == 16 && call.data[3] == 0x31)) {
        records.push_back(call.data);
      }
    }
    // Stops here when calls are missing, as the loop below indexes records without a check of its
    // own.
    ASSERT_GE(records.size(), expected.size()) << "job " << c.job << " stream " << stream;
    // Whole calls are compared, padding included. That works because these records take 24 and 16
    // bytes, both multiples of 4, and so have no padding.
    for (size_t i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(ToHex(records[i]), ToHex(Hex(expected[i]))) << "job " << c.job << " stream " << stream;
    }
  }
}

// The job letter becomes the test name's suffix, so it must be unique and hold only characters
// googletest accepts in a name.
INSTANTIATE_TEST_SUITE_P(ReferenceJobs, JobHeaderTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<HeaderCase>& info) { return info.param.job; });

}  // namespace
}  // namespace imgproc::test
