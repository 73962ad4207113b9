// The job-stream output: stream 0 into the spool file with its padding, the temporary streams
// and their flush into the spool file, and every failure code. The core driver is a small double
// that keeps what was spooled.
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <type_traits>
#include <vector>

#include "TempFileRecord.h"
#include "lumimgproc.h"
#include "support/JobOpenFixtures.h"

namespace {

namespace fs = std::filesystem;
using zokununi::TempFileRecord;
using zokununi::WriteCallback;

static_assert(std::is_same_v<decltype(&WriteCallback), ZkWriteCallback>);

using SpoolDouble = driver_test::CoreDriverDouble;

class TempFileRecordTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "duvidu-tmp-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    tmp_ = pattern;
    const char* previous = std::getenv("TMPDIR");
    if (previous != nullptr) previous_ = previous;
    ::setenv("TMPDIR", tmp_.c_str(), 1);
    ASSERT_EQ(TempFileRecord::Create(nullptr, &spool_, record_), 0);
    ASSERT_NE(record_, nullptr);
  }
  void TearDown() override {
    record_.reset();
    if (previous_.empty()) {
      ::unsetenv("TMPDIR");
    } else {
      ::setenv("TMPDIR", previous_.c_str(), 1);
    }
    fs::remove_all(tmp_);
  }

  int Write(int stream, const std::string& bytes, bool pad) {
    return WriteCallback(bytes.data(), bytes.size(), record_.get(), pad ? 1 : 0, stream, 0);
  }
  int Flush(int stream) { return WriteCallback(nullptr, 0, record_.get(), 0, stream, 1); }
  size_t FilesInTmp() const { return static_cast<size_t>(std::distance(fs::directory_iterator(tmp_), fs::directory_iterator())); }

  fs::path tmp_;
  std::string previous_;
  SpoolDouble spool_;
  std::unique_ptr<TempFileRecord> record_;
};

TEST_F(TempFileRecordTest, TheFilesAreTheJobsOwn) {
  ASSERT_EQ(FilesInTmp(), 3u);
  for (int stream = 1; stream <= 3; ++stream) {
    const fs::path path = record_->PathOf(stream);
    EXPECT_EQ(path.parent_path(), tmp_);
    EXPECT_EQ(path.filename().string().substr(0, 3), "QVA");
    struct stat st {};
    ASSERT_EQ(::lstat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
  }
  ASSERT_EQ(Flush(2), 0);
  EXPECT_EQ(FilesInTmp(), 2u);
  record_.reset();  // the page end: the files never flushed go too
  EXPECT_EQ(FilesInTmp(), 0u);
}

TEST_F(TempFileRecordTest, StreamZeroIsPaddedToFourBytes) {
  ASSERT_EQ(Write(0, "AAAAA", true), 0);
  ASSERT_EQ(Write(0, "BBBBBB", true), 0);
  ASSERT_EQ(Write(0, "CCCCCCC", true), 0);
  EXPECT_EQ(spool_.spooled, std::string("AAAAA\0\0\0BBBBBB\0\0CCCCCCC\0", 24));
  // Without the flag the count carries over to the next padded write.
  spool_.spooled.clear();
  ASSERT_EQ(Write(0, "DDDDD", false), 0);
  ASSERT_EQ(Write(0, "EE", false), 0);
  EXPECT_EQ(record_->Remainder(), 3);
  ASSERT_EQ(Write(0, "", true), 0);
  EXPECT_EQ(spool_.spooled, std::string("DDDDDEE\0", 8));
  EXPECT_EQ(record_->Remainder(), 0);
}

TEST_F(TempFileRecordTest, TemporaryStreamsArriveWhereTheyAreFlushed) {
  ASSERT_EQ(Write(0, "head", false), 0);
  ASSERT_EQ(Write(2, "two", true), 0);
  ASSERT_EQ(Write(1, "one!", false), 0);
  ASSERT_EQ(Write(0, "mid.", false), 0);
  ASSERT_EQ(Flush(1), 0);
  ASSERT_EQ(Flush(2), 0);
  ASSERT_EQ(Flush(3), 0);  // never written: nothing is sent
  EXPECT_EQ(spool_.spooled, std::string("headmid.one!two\0", 16));
  EXPECT_EQ(FilesInTmp(), 0u);
  // The count is shared by all streams and a flush leaves it alone.
  ASSERT_EQ(record_->Remainder(), 0);
}

TEST_F(TempFileRecordTest, TheCountIsSharedByAllStreams) {
  ASSERT_EQ(Write(1, "abc", false), 0);
  spool_.calls.clear();
  ASSERT_EQ(Write(0, "d", true), 0);  // 3 + 1: nothing to pad
  EXPECT_EQ(spool_.calls, std::vector<uint32_t>{1});
  ASSERT_EQ(Write(3, "xy", false), 0);
  ASSERT_EQ(Flush(3), 0);
  EXPECT_EQ(record_->Remainder(), 2);
}

TEST_F(TempFileRecordTest, FilesAreCopiedInPiecesOf1024) {
  const std::string data(2048, 'z');
  ASSERT_EQ(Write(1, data, false), 0);
  spool_.calls.clear();
  ASSERT_EQ(Flush(1), 0);
  EXPECT_EQ(spool_.calls, (std::vector<uint32_t>{1024, 1024}));
  ASSERT_EQ(Write(2, std::string(1500, 'y'), false), 0);
  spool_.calls.clear();
  ASSERT_EQ(Flush(2), 0);
  EXPECT_EQ(spool_.calls, (std::vector<uint32_t>{1024, 476}));
}

TEST_F(TempFileRecordTest, FailureCodes) {
  EXPECT_EQ(Write(4, "x", false), -494);
  EXPECT_EQ(Write(-1, "x", false), -494);
  EXPECT_EQ(Flush(0), -495);
  EXPECT_EQ(Flush(4), -495);
  ASSERT_EQ(Flush(1), 0);
  ASSERT_EQ(Flush(3), 0);
  EXPECT_EQ(Flush(1), -490);
  EXPECT_EQ(Flush(3), -491);
  EXPECT_EQ(Write(1, "x", false), -494);
  // The first failure of the job is kept for its report.
  EXPECT_EQ(record_->FirstFailure(), -494);
  EXPECT_EQ(WriteCallback("x", 1, nullptr, 0, 0, 0), -494);
}

TEST_F(TempFileRecordTest, SpoolFailures) {
  spool_.failWhen = [](size_t call) { return call == 1; };
  EXPECT_EQ(Write(0, "abcde", true), -401);  // the data
  spool_.calls.clear();
  spool_.failWhen = [](size_t call) { return call == 2; };
  EXPECT_EQ(Write(0, "abcde", true), -401);  // the padding
  EXPECT_EQ(record_->Remainder(), 0);
  // A failed piece of a flush is reported, and the copy goes on.
  ASSERT_EQ(Write(1, std::string(1024, 'p') + std::string(1024, 'q'), false), 0);
  spool_.calls.clear();
  spool_.spooled.clear();
  spool_.failWhen = [](size_t call) { return call == 1; };
  EXPECT_EQ(Flush(1), -493);
  EXPECT_EQ(spool_.spooled, std::string(1024, 'q'));
  EXPECT_TRUE(record_->PathOf(1).empty());
  EXPECT_EQ(record_->FirstFailure(), -401);
}

TEST_F(TempFileRecordTest, AReopenFailureDeletesTheFile) {
  ASSERT_EQ(Write(2, "lost", false), 0);
  const std::string path = record_->PathOf(2);
  ASSERT_EQ(::unlink(path.c_str()), 0);  // gone before the flush reads it
  EXPECT_EQ(Flush(2), -492);
  EXPECT_TRUE(record_->PathOf(2).empty());
}

// A temporary stream that cannot take the data: the job would miss it, so the write fails.
TEST_F(TempFileRecordTest, ALostTemporaryWriteIsReported) {
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{8, 8};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(90);
    if (Write(1, "1234", false) != 0) ::_exit(91);
    if (Write(1, "567890", false) != -497) ::_exit(92);  // cut at 8 bytes
    if (Write(2, "123456", false) != 0) ::_exit(93);
    if (Write(2, "7", true) != -497) ::_exit(94);  // the data fits, its padding no longer
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(TempFileRecordCreation, FailsWithoutLeavingFiles) {
  const char* previous = std::getenv("TMPDIR");
  const std::string kept = previous != nullptr ? previous : "";
  ::setenv("TMPDIR", "/nonexistent/duvidu-tmp", 1);
  SpoolDouble spool;
  std::unique_ptr<TempFileRecord> record;
  EXPECT_EQ(TempFileRecord::Create(nullptr, &spool, record), -4);
  EXPECT_EQ(record, nullptr);
  if (previous != nullptr) {
    ::setenv("TMPDIR", kept.c_str(), 1);
  } else {
    ::unsetenv("TMPDIR");
  }
}

}  // namespace
