// The temporary streams of a job: how many a set keeps, what a stream beyond them answers, and
// that a flushed stream reaches the job whole whatever the copy block.
#include "job/TempStreams.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "RecordingSpooler.h"
#include "access/JobChannel.h"
#include "platform/TestConfigDirectory.h"

namespace apijob {
namespace {

// Every test gets a folder of its own and a channel opened on job.prn inside it, so file counts
// and job bytes can't mix between tests.
class TempStreamsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "tempstreams-XXXXXX").string();
    // mkdtemp overwrites the six X characters in place, so it needs the writable buffer, and
    // folder_ can take the real name only after this call.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    output_ = folder_ / "job.prn";
    ASSERT_EQ(printeraccess::OpenJobPort(channel_, u"", u"", output_.u16string()), 0);
  }
  void TearDown() override {
    // This runs also after a test has closed the port through CommittedJob. It comes before the
    // removal, so the channel is finished with its output file when the folder goes.
    printeraccess::AbortJobPort(channel_);
    std::filesystem::remove_all(folder_);
  }

  // The streams are made beside the job's output file.
  std::u16string Hint() const { return output_.u16string(); }

  // The port is closed before the file is read, so the comparison sees what the finished job left
  // behind. The call ends the job; a test that needs another must open the port again.
  std::vector<uint8_t> CommittedJob() {
    EXPECT_EQ(printeraccess::CloseJobPort(channel_), 0);
    std::ifstream in(output_, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  // A default-built directory_iterator is the end marker, so the distance is the number of
  // entries. Other files may lie in the folder too, which is why the caller compares with an
  // earlier count.
  size_t FilesInFolder() const {
    return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(folder_), {}));
  }

  std::filesystem::path folder_;
  std::filesystem::path output_;
  printeraccess::JobChannelHolder channel_;
};

// Byte i is seed + 7 * i modulo 256: seed 3 gives 3, 10, 17. As 7 is odd, the values repeat only
// after 256 bytes, so a shift by a few bytes shows in the comparison.
std::vector<uint8_t> Pattern(size_t length, uint8_t seed) {
  std::vector<uint8_t> bytes(length);
  for (size_t i = 0; i < length; ++i) bytes[i] = static_cast<uint8_t>(seed + i * 7);
  return bytes;
}

TEST_F(TempStreamsTest, FourStreamSetFlushesItsFourthAndRefusesAFifth) {
  std::unique_ptr<TempStreamSet> set;
  ASSERT_EQ(CreateTempStreams(&channel_, Hint(), 4, set), 0);
  EXPECT_EQ(set->streamCount, 4);
  const std::vector<uint8_t> bytes = Pattern(5000, 3);
  // In these calls the fifth argument is the stream number, counted from 1, and a last argument of
  // 1 asks for a flush instead of a write.
  ASSERT_EQ(ImgWriteCallback(bytes.data(), bytes.size(), set.get(), 0, 4, 0), 0);

  EXPECT_EQ(ImgWriteCallback(bytes.data(), 16, set.get(), 0, 5, 0), kTempStreamNotOpen);
  EXPECT_EQ(ImgWriteCallback(nullptr, 0, set.get(), 0, 5, 1), kFlushBadStream);
  EXPECT_EQ(ImgWriteCallback(nullptr, 0, set.get(), 0, 4, 1), 0);
  // A flushed stream is gone: it takes no more bytes and cannot be flushed again.
  EXPECT_EQ(ImgWriteCallback(bytes.data(), 16, set.get(), 0, 4, 0), kTempStreamNotOpen);
  EXPECT_EQ(ImgWriteCallback(nullptr, 0, set.get(), 0, 4, 1), kFlushStreamNotOpen);
  // The write to stream 5 was the first call refused. The flush errors that followed have other
  // codes and must not replace it.
  EXPECT_EQ(set->firstFailure, kTempStreamNotOpen);

  // Refused calls don't make the close fail, and they add nothing to the job: it holds just the
  // 5000 bytes flushed from stream 4.
  EXPECT_EQ(CloseTempStreams(set), 0);
  EXPECT_EQ(CommittedJob(), bytes);
}

// With three streams the valid numbers are 1 to 3, so both 0 and 4 must be refused, with one code
// for writing and another for flushing. Stream 3 is left unflushed, and closing still returns 0.
TEST_F(TempStreamsTest, ThreeStreamSetKeepsTheLandedRangeOfStreams) {
  std::unique_ptr<TempStreamSet> set;
  ASSERT_EQ(CreateTempStreams(&channel_, Hint(), 3, set), 0);
  const uint8_t bytes[4] = {1, 2, 3, 4};
  EXPECT_EQ(WriteTempStream(*set, 3, bytes, sizeof bytes, false), 0);
  EXPECT_EQ(WriteTempStream(*set, 4, bytes, sizeof bytes, false), kTempStreamNotOpen);
  EXPECT_EQ(WriteTempStream(*set, 0, bytes, sizeof bytes, false), kTempStreamNotOpen);
  EXPECT_EQ(FlushTempStream(*set, 4), kFlushBadStream);
  EXPECT_EQ(FlushTempStream(*set, 0), kFlushBadStream);
  EXPECT_EQ(CloseTempStreams(set), 0);
}

TEST_F(TempStreamsTest, FlushCopiesTheWholeStreamWithAnyBlockSize) {
  // Lengths around the block size: a flush must neither stop after one block nor drop a tail.
  for (const size_t blockSize : {size_t{1024}, kFlushBlockSize}) {
    // For the block of 1024 the lengths are 1023, 1024, 1025 and 3524, which cover a short block,
    // an exact one, a tail of one byte and several blocks with a tail.
    for (const size_t length : {blockSize - 1, blockSize, blockSize + 1, 3 * blockSize + 452}) {
      SCOPED_TRACE(::testing::Message() << "block " << blockSize << ", length " << length);
      // CommittedJob closes the port at the end of each round, so each round opens it again on the
      // same output file.
      ASSERT_EQ(printeraccess::OpenJobPort(channel_, u"", u"", output_.u16string()), 0);
      std::unique_ptr<TempStreamSet> set;
      ASSERT_EQ(CreateTempStreams(&channel_, Hint(), 2, set, blockSize), 0);
      EXPECT_EQ(set->flushBlockSize, blockSize);
      // The seed follows the length (1023 gives 255, 1024 gives 0), so output left from the
      // previous round would not match.
      const std::vector<uint8_t> bytes = Pattern(length, static_cast<uint8_t>(length));
      ASSERT_EQ(WriteTempStream(*set, 2, bytes.data(), bytes.size(), false), 0);
      ASSERT_EQ(FlushTempStream(*set, 2), 0);
      EXPECT_EQ(CloseTempStreams(set), 0);
      EXPECT_EQ(CommittedJob(), bytes);
    }
  }
}

// A channel that hands every write to the spooler shows the blocks of a flush.
TEST(TempStreamFlushBlocks, AStreamReachesTheJobInBlocksOfTheSetsSize) {
  // The printer entry has to be written before the port is opened by its name.
  platform::TestConfigDirectory config;
  const auto portFile = config.Path() / "port.out";
  config.WriteFile("printers.conf", "[File printer]\ndriver = Quorvel Vok pro\nport = " + portFile.string() + "\n");
  test_support::RecordingSpooler spooler;
  printeraccess::JobChannelHolder channel;
  ASSERT_EQ(printeraccess::OpenJobPort(channel, u"File printer", u"", u"", spooler,
                                       printeraccess::JobChannelForm::SpoolerPassThrough),
            0);
  std::unique_ptr<TempStreamSet> set;
  ASSERT_EQ(CreateTempStreams(&channel, (config.Path() / "job").u16string(), 1, set, 1024), 0);
  const std::vector<uint8_t> bytes = Pattern(2500, 9);
  ASSERT_EQ(WriteTempStream(*set, 1, bytes.data(), bytes.size(), false), 0);
  ASSERT_EQ(FlushTempStream(*set, 1), 0);
  // 2500 bytes make two full blocks and a tail of 452. The sizes are checked before the port is
  // closed, so they show what the flush itself handed over.
  EXPECT_EQ(spooler.log.writes, (std::vector<size_t>{1024, 1024, 452}));
  EXPECT_EQ(CloseTempStreams(set), 0);
  ASSERT_EQ(printeraccess::CloseJobPort(channel), 0);
  std::ifstream in(portFile, std::ios::binary);
  EXPECT_EQ(std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), bytes);
}

TEST_F(TempStreamsTest, CloseDeletesEveryStreamStillOpen) {
  const size_t before = FilesInFolder();
  std::unique_ptr<TempStreamSet> set;
  ASSERT_EQ(CreateTempStreams(&channel_, Hint(), 4, set), 0);
  EXPECT_EQ(FilesInFolder(), before + 4);
  // A flush removes its stream's file at once, without waiting for the close, so the count falls
  // from four to three.
  ASSERT_EQ(FlushTempStream(*set, 1), 0);
  EXPECT_EQ(FilesInFolder(), before + 3);
  EXPECT_EQ(CloseTempStreams(set), 0);
  EXPECT_EQ(set, nullptr);
  EXPECT_EQ(FilesInFolder(), before);
  // The first close reset the pointer, and closing a null set answers -2.
  EXPECT_EQ(CloseTempStreams(set), -2);
}

// When the files can't be made the caller's pointer stays null, so there is no set to close.
TEST_F(TempStreamsTest, FolderThatTakesNoFileLeavesNoStreamBehind) {
  std::unique_ptr<TempStreamSet> set;
  EXPECT_EQ(CreateTempStreams(&channel_, u"/nonexistent-folder/job.prn", 4, set), kTempFolderUnusable);
  EXPECT_EQ(set, nullptr);
}

}  // namespace
}  // namespace apijob
