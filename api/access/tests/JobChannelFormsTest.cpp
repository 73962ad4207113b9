// The channel forms that open on the printer before anything else: HostFirst (a name that is a
// host goes to its port 48000, here the printer simulator's raw listener) and SpoolerPassThrough
// (no host step, every write handed to the spooler as it comes), on the local spooler behind the
// recording wrapper.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "ChannelTestBytes.h"
#include "RecordingSpooler.h"
#include "access/JobChannel.h"
#include "platform/TestAddresses.h"
#include "platform/TestConfigDirectory.h"
#include "platform/TextConversion.h"
#include "printer_sim/PrinterSimulator.h"

namespace {

using printeraccess::JobChannelForm;
using printeraccess::JobChannelHolder;
using printeraccess_test::Bytes;
using printeraccess_test::Pattern;
using printeraccess_test::PrintJobBytes;
using printeraccess_test::ReadFile;
using printeraccess_test::WaitUntil;

class JobChannelForms : public ::testing::Test {
 protected:
  void SetUp() override {
    portFile_ = config_.Path() / "port.out";
    addressPrinter_ = platform::UniqueLoopbackAddress();
    simulator_.emplace(printer_sim::PrinterSimulator::Options{.address = addressPrinter_});
    std::string error;
    ASSERT_TRUE(simulator_->Start(error)) << error;
    // A printer whose name is also a host address: the forms tell the two apart.
    config_.WriteFile("printers.conf", "[File printer]\ndriver = Quorvel Vok pro\nport = " + portFile_.string() +
                                           "\n[" + addressPrinter_.ToText() +
                                           "]\ndriver = Quorvel Vok pro\nport = " + portFile_.string() + "\n");
  }

  std::u16string AddressName() const { return platform::Utf8ToUtf16Lossy(addressPrinter_.ToText()); }

  platform::TestConfigDirectory config_;
  std::filesystem::path portFile_;
  platform::Ipv4Address addressPrinter_;
  test_support::RecordingSpooler spooler_;
  // Listens at the address that is also a printer's name.
  std::optional<printer_sim::PrinterSimulator> simulator_;
};

TEST_F(JobChannelForms, OpenOnAHostAPrinterOrAnOutputFile) {
  enum class Expect { Tcp, Spooler, File };
  struct Case {
    const char* name;
    JobChannelForm form;
    bool addressName;
    bool outputFile;
    int32_t opened;
    Expect form_;
    std::vector<std::string> documents;
    int pages;
  };
  const Case cases[] = {
      {"HostFirstAddress", JobChannelForm::HostFirst, true, false, 0, Expect::Tcp, {}, 0},
      {"HostFirstAddressWithOutput", JobChannelForm::HostFirst, true, true, 0, Expect::Tcp, {}, 0},
      {"HostFirstPrinter", JobChannelForm::HostFirst, false, false, 0, Expect::Spooler, {"Job"}, 1},
      {"HostFirstPrinterWithOutput", JobChannelForm::HostFirst, false, true, 0, Expect::File, {}, 0},
      // Without the host step an address that names a printer is that printer.
      {"PassThroughAddress", JobChannelForm::SpoolerPassThrough, true, false, 0, Expect::Spooler, {"Job"}, 1},
      {"PassThroughPrinterWithOutput", JobChannelForm::SpoolerPassThrough, false, true, 0, Expect::File, {}, 0},
  };
  size_t tcpJobs = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    spooler_.log.Clear();
    std::filesystem::remove(portFile_);
    const std::filesystem::path output = config_.Path() / "job.prn";
    std::filesystem::remove(output);
    JobChannelHolder channel;
    ASSERT_EQ(printeraccess::OpenJobPort(channel, c.addressName ? AddressName() : u"File printer", u"Job",
                                         c.outputFile ? output.u16string() : u"", spooler_, c.form),
              c.opened);
    EXPECT_EQ(channel->IsTcpForm(), c.form_ == Expect::Tcp);
    EXPECT_EQ(channel->IsFileForm(), c.form_ == Expect::File);
    EXPECT_EQ(spooler_.log.documents, c.documents);
    EXPECT_EQ(spooler_.log.pages, c.pages);
    const Bytes job = PrintJobBytes(3000);
    ASSERT_EQ(printeraccess::WriteJobPort(channel.get(), job.data(), job.size()), 0);
    if (c.form_ == Expect::Tcp) {
      EXPECT_EQ(channel->printerAddress, addressPrinter_);
      EXPECT_EQ(channel->capacity, printeraccess::kTcpBufferStep);
      // The job goes to the host's raw job port, neither to the spooler nor into the output file.
      ASSERT_EQ(printeraccess::CloseJobPort(channel), 0);
      ++tcpJobs;
      ASSERT_TRUE(WaitUntil([&] { return simulator_->Snapshot().printJobs.size() == tcpJobs; }));
      EXPECT_EQ(simulator_->Snapshot().printJobs.back(), job);
      EXPECT_TRUE(spooler_.log.writes.empty());
      EXPECT_FALSE(std::filesystem::exists(output));
      continue;
    }
    ASSERT_EQ(printeraccess::CloseJobPort(channel), 0);
    EXPECT_EQ(ReadFile(c.form_ == Expect::File ? output : portFile_), job);
    // A job written to its output file never reaches the printer.
    if (c.form_ == Expect::File) {
      EXPECT_FALSE(std::filesystem::exists(portFile_));
    }
  }
  EXPECT_EQ(simulator_->Snapshot().printJobs.size(), 2u);
}

TEST_F(JobChannelForms, OpeningStepsFailWithTheirCodes) {
  const std::filesystem::path noFolder = config_.Path() / "missing" / "job.prn";
  for (const JobChannelForm form : {JobChannelForm::HostFirst, JobChannelForm::SpoolerPassThrough}) {
    JobChannelHolder channel;
    EXPECT_EQ(printeraccess::OpenJobPort(channel, u"no-such-printer.invalid", u"", u"", spooler_, form),
              printeraccess::kJobPortNotOpened);
    printeraccess::AbortJobPort(channel);
    // The printer is opened before the output file is made.
    EXPECT_EQ(printeraccess::OpenJobPort(channel, u"no-such-printer.invalid", u"", noFolder.u16string(), spooler_, form),
              printeraccess::kJobPortNotOpened);
    printeraccess::AbortJobPort(channel);
    EXPECT_EQ(printeraccess::OpenJobPort(channel, u"File printer", u"", noFolder.u16string(), spooler_, form),
              printeraccess::kJobPortNoDocument);
    printeraccess::AbortJobPort(channel);
  }
  EXPECT_TRUE(spooler_.log.documents.empty());
}

TEST_F(JobChannelForms, PassThroughHandsEachWriteToTheSpoolerAtOnce) {
  JobChannelHolder channel;
  ASSERT_EQ(printeraccess::OpenJobPort(channel, u"File printer", u"", u"", spooler_, JobChannelForm::SpoolerPassThrough),
            0);
  const Bytes job = Pattern(5000);
  ASSERT_EQ(printeraccess::WriteJobPort(channel.get(), job.data(), 10), 0);
  ASSERT_EQ(printeraccess::WriteJobPort(channel.get(), job.data() + 10, 4000), 0);
  ASSERT_EQ(printeraccess::WriteJobPort(channel.get(), job.data() + 4010, 0), 0);
  ASSERT_EQ(printeraccess::WriteJobPort(channel.get(), job.data() + 4010, 990), 0);
  EXPECT_EQ(spooler_.log.writes, (std::vector<size_t>{10, 4000, 990}));
  EXPECT_EQ(printeraccess::CloseJobPort(channel), 0);
  EXPECT_EQ(spooler_.log.writes, (std::vector<size_t>{10, 4000, 990}));
  EXPECT_EQ(spooler_.log.documents, std::vector<std::string>{"Zub DATA"});
  EXPECT_EQ(ReadFile(portFile_), job);
}

TEST_F(JobChannelForms, PassThroughReturnsARefusalFromTheWriteThatCausedIt) {
  JobChannelHolder channel;
  ASSERT_EQ(printeraccess::OpenJobPort(channel, u"File printer", u"", u"", spooler_, JobChannelForm::SpoolerPassThrough),
            0);
  spooler_.log.Refuse(test_support::SpoolerStep::Write, 2);
  const Bytes job = Pattern(100);
  EXPECT_EQ(printeraccess::WriteJobPort(channel.get(), job.data(), 10), 0);
  EXPECT_EQ(printeraccess::WriteJobPort(channel.get(), job.data(), 10), printeraccess::kJobPortWriteFailed);
  // The job has a gap: it takes nothing more and is aborted at its close.
  EXPECT_EQ(printeraccess::WriteJobPort(channel.get(), job.data(), 10), printeraccess::kJobPortWriteFailed);
  EXPECT_EQ(spooler_.log.writes.size(), 2u);
  EXPECT_EQ(printeraccess::CloseJobPort(channel), printeraccess::kJobPortWriteFailed);
  EXPECT_EQ(spooler_.log.aborted, 1);
  EXPECT_EQ(spooler_.log.ended, 0);
}

}  // namespace
