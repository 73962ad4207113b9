// Debug mode: every accounted record is followed on its stream by a check record 0x31
// whose sequence number counts from 1 per writer and which carries the record's word sum; the debug
// copy "Quorvel/prndata.dat" in the common application-data folder holds every byte string written
// since the last writer's job header began, each padded to 4 bytes. Shared-folder rules of D4.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "Bytes.h"
#include "JobStreamWalker.h"
#include "ReferenceJobs.h"
#include "TestEnvironment.h"
#include "jobstream/WireBytes.h"

namespace imgproc::test {
namespace {

namespace fs = std::filesystem;

std::vector<uint8_t> ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool IsCheckRecord(const std::vector<uint8_t>& bytes) {
  return bytes.size() == 16 && bytes[0] == '#' && bytes[2] == 0 && bytes[3] == 0x31;
}

class DebugCopyTest : public ::testing::Test {
 protected:
  FixedClock clock_;
  TempDataDir data_;
};

TEST_F(DebugCopyTest, CheckRecordsFollowEveryAccountedRecordWithSequenceAndWordSum) {
  JobRun run = RunJob(ReferenceJobB());
  ASSERT_EQ(run.close, 0);
  // Per stream, in call order: group the calls into byte strings (a string ends with a pad-1 call).
  std::map<int, std::vector<std::vector<uint8_t>>> strings;
  std::map<int, std::vector<uint8_t>> open;
  for (const CapturedCall& call : run.capture.calls) {
    if (call.flush != 0) continue;
    auto& pending = open[call.stream];
    pending.insert(pending.end(), call.data.begin(), call.data.end());
    if (call.pad != 0) {
      strings[call.stream].push_back(pending);
      pending.clear();
    }
  }
  // Strings that are not accounted records: padding (zeros), job-end escape, 0x54 and its summaries,
  // 0x53. Every other string is followed by its check record.
  int checked = 0;
  for (auto& [stream, list] : strings) {
    uint32_t sequence = 0;
    for (size_t i = 0; i < list.size(); ++i) {
      const auto& s = list[i];
      if (IsCheckRecord(s)) continue;
      bool zeros = std::all_of(s.begin(), s.end(), [](uint8_t b) { return b == 0; });
      bool jobEnd = s.size() == 16 && s[0] == 0x1B && s[4] == 0x24;
      bool summaries = s.size() == 8 + 32 && s[0] == '#' && s[3] == 0x54;  // 0x54 header, then summary 0
      bool summaryOnly = stream == 0 && s.size() == 32 && s[0] <= 1;       // starts with the colour flag
      bool ink = s.size() == 144 && s[3] == 0x53;
      if (zeros || jobEnd || summaries || summaryOnly || ink) {
        EXPECT_TRUE(i + 1 >= list.size() || !IsCheckRecord(list[i + 1]))
            << "stream " << stream << " string " << i;
        continue;
      }
      ASSERT_LT(i + 1, list.size()) << "stream " << stream << ": no check record after the last string";
      const auto& check = list[i + 1];
      ASSERT_TRUE(IsCheckRecord(check)) << "stream " << stream << " string " << i << ": " << ToHex(s);
      EXPECT_EQ(LoadBe32(&check[4]), 8u);
      EXPECT_EQ(LoadBe32(&check[8]), ++sequence);
      EXPECT_EQ(LoadBe32(&check[12]), ReferenceWordSum(s));
      ++checked;
    }
  }
  // Stream 0: the escape, 12 job records, the thumbnail; streams 1 and 2: page header, 0x0B, 0x51;
  // stream 1 (white only) also the empty-page line 0x56 and 0x63.
  EXPECT_EQ(checked, 14 + 5 + 3);
}

TEST_F(DebugCopyTest, WordSumIsTheSumOfBigEndianWords) {
  std::vector<uint8_t> bytes = Hex("01 02 03 04 10 20 30 40 FF");
  EXPECT_EQ(WordSum(bytes.data(), bytes.size()), 0x01020304u + 0x10203040u + 0xFF000000u);
  EXPECT_EQ(AddWordSum(WordSum(bytes.data(), 5), 5, bytes.data() + 5, 4), WordSum(bytes.data(), 9));
  EXPECT_EQ(WordSum(bytes.data(), 0), 0u);
}

TEST_F(DebugCopyTest, TheCopyHoldsWhatWasWrittenSinceTheLastJobHeaderBegan) {
  fs::create_directory(data_.DebugFolder());
  JobRun run = RunJob(ReferenceJobB());
  ASSERT_EQ(run.close, 0);
  // Writer 2's job header is the last to begin: from its first call on, every byte string of every
  // stream, in write order, each padded to 4 bytes.
  std::vector<uint8_t> expected;
  bool started = false;
  std::vector<uint8_t> pending;
  for (const CapturedCall& call : run.capture.calls) {
    if (call.stream == 2) started = true;
    if (!started || call.flush != 0) continue;
    pending.insert(pending.end(), call.data.begin(), call.data.end());
    if (call.pad != 0) {
      pending.resize((pending.size() + 3) / 4 * 4, 0);
      expected.insert(expected.end(), pending.begin(), pending.end());
      pending.clear();
    }
  }
  std::vector<uint8_t> copy = ReadFile(data_.DebugFile());
  EXPECT_EQ(copy.size(), expected.size());
  EXPECT_TRUE(copy == expected);
  struct stat st {};
  ASSERT_EQ(::stat(data_.DebugFile().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0022, 0u);
}

TEST_F(DebugCopyTest, MissingFolderIsNotCreatedAndTheJobStillSucceeds) {
  JobRun run = RunJob(ReferenceJobB());
  EXPECT_EQ(run.openError, 0);
  EXPECT_EQ(run.close, 0);
  EXPECT_FALSE(fs::exists(data_.DebugFolder()));
}

TEST_F(DebugCopyTest, APlantedLinkIsNotFollowed) {
  fs::create_directory(data_.DebugFolder());
  fs::path target = data_.path() / "victim";
  { std::ofstream(target) << "keep"; }
  fs::create_symlink(target, data_.DebugFile());
  JobRun run = RunJob(ReferenceJobB());
  EXPECT_EQ(run.close, 0);
  EXPECT_EQ(ReadFile(target), (std::vector<uint8_t>{'k', 'e', 'e', 'p'}));
  EXPECT_FALSE(fs::is_symlink(data_.DebugFile()));
}

TEST_F(DebugCopyTest, WithoutTheDebugFlagThereAreNoCheckRecordsAndNoCopy) {
  fs::create_directory(data_.DebugFolder());
  JobRun run = RunJob(ReferenceJobA());
  WalkResult walk = WalkJobStream(run.capture.Job());
  ASSERT_TRUE(walk.ok());
  EXPECT_TRUE(FindRecords(walk.items, 0x31).empty());
  EXPECT_FALSE(fs::exists(data_.DebugFile()));
}

TEST_F(DebugCopyTest, FailedCheckRecordFailsTheOpen) {
  ReferenceJob job = ReferenceJobB();
  CaptureStreams capture;
  capture.failWhen = [](const CapturedCall& call) { return IsCheckRecord(call.data); };
  int error = 0;
  ZkImgProcessHandle context = OpenZkImgProcessParam(job.descriptor, &job.params, job.pageWidth, &capture,
                                                     &CaptureStreams::Callback, &error);
  EXPECT_EQ(context, ZK_INVALID_HANDLE);
  EXPECT_EQ(error, -444);
}

}  // namespace
}  // namespace imgproc::test
