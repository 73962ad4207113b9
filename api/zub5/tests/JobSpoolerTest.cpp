// A job at the spooler, through the recording spooler: the document's name, steps the spooler
// refuses at the open and at the close, and the stream files flushed into the job in blocks of
// 1024 bytes, one spooler write each.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordingSpooler.h"
#include "StandInJob.h"

namespace {

using namespace zub5_test;
using test_support::SpoolerStep;

class Zub5JobSpooler : public ::testing::Test {
 protected:
  LocalPrinter printer_;
  AttachedStandIn standIn_;
  test_support::RecordingSpooler spooler_;
};

TEST_F(Zub5JobSpooler, TheDocumentIsNamedAfterTheJob) {
  struct NameCase {
    std::string jobName;  // the record's field, all 64 bytes used when this long
    std::string document;
  };
  const std::string full(64, 'N');
  const std::vector<NameCase> cases = {
      {"", "No Name"},
      {"Shirt 12", "Shirt 12"},
      {full, full},
      {"T\xE3\x82\xB7\xE3\x83\xA3\xE3\x83\x84", "T\xE3\x82\xB7\xE3\x83\xA3\xE3\x83\x84"},
  };
  for (const NameCase& c : cases) {
    spooler_.log.Clear();
    Zub5PrintOption option = SmallPlatenOption();
    std::memset(option.szJobName, 0, sizeof option.szJobName);
    std::memcpy(option.szJobName, c.jobName.data(), std::min(c.jobName.size(), sizeof option.szJobName));
    Zub5JobHandle* job = nullptr;
    ASSERT_EQ(zub5::OpenPrinter(&job, u"Zub", option, spooler_), 0) << c.document;
    EXPECT_EQ(zub5::ClosePrinter(job), 0);
    ASSERT_EQ(spooler_.log.documents.size(), 1u);
    EXPECT_EQ(spooler_.log.documents[0], c.document);
    EXPECT_EQ(spooler_.log.ended, 1);
    EXPECT_EQ(spooler_.log.openPrinters, 0);
  }
}

TEST_F(Zub5JobSpooler, RefusedStepsAtTheOpenLeaveNothing) {
  for (const auto& [step, expected] : {std::pair{SpoolerStep::StartDocument, ZUB5_E_OPEN_NO_DOCUMENT},
                                       std::pair{SpoolerStep::StartPage, ZUB5_E_OPEN_NO_PAGE}}) {
    spooler_.log.Clear();
    spooler_.log.Refuse(step);
    Zub5JobHandle* job = nullptr;
    EXPECT_EQ(zub5::OpenPrinter(&job, u"Zub", SmallPlatenOption(), spooler_), expected);
    EXPECT_EQ(job, nullptr);
    EXPECT_EQ(spooler_.log.ended, 0);
    EXPECT_TRUE(spooler_.log.writes.empty());
    EXPECT_EQ(spooler_.log.openPrinters, 0);
    EXPECT_EQ(standIn_.Control().OpenContexts(), 0);
    EXPECT_FALSE(std::filesystem::exists(printer_.Port()));
  }
}

TEST_F(Zub5JobSpooler, RefusedEndsAtTheCloseGiveTheirCodes) {
  for (const auto& [step, expected] : {std::pair{SpoolerStep::EndPage, ZUB5_E_CLOSE_END_PAGE},
                                       std::pair{SpoolerStep::EndDocument, ZUB5_E_CLOSE_END_DOCUMENT}}) {
    spooler_.log.Clear();
    Zub5JobHandle* job = nullptr;
    ASSERT_EQ(zub5::OpenPrinter(&job, u"Zub", SmallPlatenOption(), spooler_), 0);
    // The library's own failure comes earlier in the close: the spooler's wins.
    standIn_.Control().SetFault("CloseZkImgProcessParam", -20);
    spooler_.log.Refuse(step);
    EXPECT_EQ(zub5::ClosePrinter(job), expected);
    EXPECT_EQ(spooler_.log.openPrinters, 0);
  }
}

// A job's stream sets on a pass-through channel of the recording spooler.
class Zub5FlushBlocks : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(printeraccess::OpenJobPort(channel_, u"Zub", u"blocks", u"", spooler_,
                                         printeraccess::JobChannelForm::SpoolerPassThrough),
              0);
    ASSERT_EQ(apijob::CreateTempStreams(&channel_, (printer_.Folder() / "hint").u16string(), 3, streams_,
                                        zub5::kFlushBlockSize),
              0);
    spooler_.log.Clear();
  }
  void TearDown() override {
    apijob::CloseTempStreams(streams_);
    printeraccess::AbortJobPort(channel_);
  }

  LocalPrinter printer_;
  test_support::RecordingSpooler spooler_;
  printeraccess::JobChannelHolder channel_;
  std::unique_ptr<apijob::TempStreamSet> streams_;
};

TEST_F(Zub5FlushBlocks, AFlushCopiesInBlocksOf1024) {
  const Bytes data(2500, 0x42);
  EXPECT_EQ(zub5::WriteCallback(data.data(), 2500, streams_.get(), 0, 1, 0), 0);
  EXPECT_EQ(zub5::WriteCallback(nullptr, 0, streams_.get(), 0, 1, 1), 0);
  EXPECT_EQ(spooler_.log.writes, (std::vector<size_t>{1024, 1024, 452}));
  EXPECT_EQ(printeraccess::CloseJobPort(channel_), 0);
  EXPECT_EQ(ReadBytes(printer_.Port()), data);
}

TEST_F(Zub5FlushBlocks, ARefusedBlockFailsTheFlushButTheCopyGoesOn) {
  const Bytes data(3000, 0x42);
  EXPECT_EQ(zub5::WriteCallback(data.data(), 3000, streams_.get(), 0, 2, 0), 0);
  spooler_.log.Refuse(SpoolerStep::Write, 2);
  EXPECT_EQ(zub5::WriteCallback(nullptr, 0, streams_.get(), 0, 2, 1), ZUB5_E_FLUSH_COPY);
  // The stream was read to its end and is gone.
  EXPECT_EQ(zub5::WriteCallback(nullptr, 0, streams_.get(), 0, 2, 1), ZUB5_E_FLUSH_STREAM_NOT_OPEN);
  EXPECT_TRUE(TempFilesIn(printer_.Folder()).size() == 2u);
  // A job with a gap is never delivered.
  EXPECT_LT(printeraccess::CloseJobPort(channel_), 0);
  EXPECT_EQ(spooler_.log.aborted, 1);
  EXPECT_FALSE(std::filesystem::exists(printer_.Port()));
}

}  // namespace
