// The job channel's three forms: into a file, through the local spooler (watched by the recording
// wrapper around its document calls), and buffered for the printer's port 48000 (a loopback
// listener of the test's own, and the printer simulator).
#include "access/JobChannel.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

#include "ChannelTestBytes.h"
#include "HostilePaths.h"
#include "RecordingSpooler.h"
#include "platform/LocalSpooler.h"
#include "platform/Reachability.h"
#include "platform/TcpListener.h"
#include "platform/TestAddresses.h"
#include "platform/TestConfigDirectory.h"
#include "platform/TextConversion.h"
#include "printer_sim/PrinterSimulator.h"

namespace {

using printeraccess::JobChannelHolder;
using printeraccess_test::Bytes;
using printeraccess_test::Pattern;
using printeraccess_test::PrintJobBytes;
using printeraccess_test::ReadFile;
using printeraccess_test::WaitUntil;
using std::chrono::milliseconds;

// Drives job channels from opening to delivery and checks the return codes, the spooler calls and
// the bytes that arrive. The fixture tests share a recording spooler and a config with three
// printers, while the TCP tests need only a loopback address. One pattern runs through them: a
// write that is merely buffered returns 0, so a failure to deliver shows up at a later write or at
// the close. Delivered bytes are therefore compared only after CloseJobPort has returned 0.
std::u16string U16(const std::string& text) { return platform::Utf8ToUtf16Lossy(text); }

class JobChannelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    portFile_ = config_.Path() / "port.out";
    simulatorAddress_ = platform::UniqueLoopbackAddress();
    deniedAddress_ = platform::UniqueLoopbackAddress();
    // Three printers with different routes: one prints into portFile_, one to port 9100 of the
    // simulator's address, and one has a network address as its name and denies administration.
    // SetUp only reserves the simulator's address; the test that prints to it must start a
    // simulator there first.
    config_.WriteFile("printers.conf",
                      "[File printer]\ndriver = Quorvel Vok pro\nport = " + portFile_.string() +
                          "\n[Socket printer]\ndriver = Quorvel Vok pro\nport = socket://" +
                          simulatorAddress_.ToText() + ":9100\n[" + deniedAddress_.ToText() +
                          "]\ndriver = Quorvel Vok pro\nport = " + portFile_.string() + "\ndeny = admin\n");
  }

  platform::TestConfigDirectory config_;
  std::filesystem::path portFile_;
  platform::Ipv4Address simulatorAddress_;
  platform::Ipv4Address deniedAddress_;
  test_support::RecordingSpooler spooler_;
};

TEST_F(JobChannelTest, FileFormReplacesTheOutputAtCloseAndAbortLeavesItAsItWas) {
  test_support::ScratchFolder folder;
  const auto path = folder.Path() / "job.prn";
  JobChannelHolder channel;
  // With an output path the printer name does not decide the result: no printer section is called
  // "ignored", yet the open returns 0 and yields the file form.
  ASSERT_EQ(printeraccess::OpenJobPort(channel, u"ignored", u"doc", U16(path.string()), spooler_), 0);
  ASSERT_TRUE(channel && channel->IsFileForm());
  const Bytes job = Pattern(5000);
  EXPECT_EQ(printeraccess::WriteJobPort(channel.get(), job.data(), 3000), 0);
  EXPECT_EQ(printeraccess::WriteJobPort(channel.get(), job.data() + 3000, 2000), 0);
  EXPECT_FALSE(std::filesystem::exists(path));  // a reader never meets half a job
  EXPECT_EQ(printeraccess::CloseJobPort(channel), 0);
  EXPECT_FALSE(channel);
  EXPECT_EQ(ReadFile(path), job);
  // The file form bypasses the spooler, so no document was started.
  EXPECT_TRUE(spooler_.log.documents.empty());

  // An aborted job over that output leaves the finished one, and nothing beside it.
  ASSERT_EQ(printeraccess::OpenJobPort(channel, u"", u"", U16(path.string()), spooler_), 0);
  EXPECT_EQ(printeraccess::WriteJobPort(channel.get(), job.data(), 10), 0);
  printeraccess::AbortJobPort(channel);
  EXPECT_FALSE(channel);
  EXPECT_EQ(ReadFile(path), job);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);

  // A missing folder: -2, and the holder still holds a channel to close.
  ASSERT_EQ(printeraccess::OpenJobPort(channel, u"", u"", U16((config_.Path() / "no/such.prn").string()), spooler_),
            printeraccess::kJobPortNotOpened);
  // The failed open leaves a channel in the holder. Closing it returns 0 and empties the holder,
  // which is why the second close below meets an empty one.
  EXPECT_TRUE(channel);
  EXPECT_EQ(printeraccess::CloseJobPort(channel), 0);
  EXPECT_EQ(printeraccess::CloseJobPort(channel), 0);  // an empty holder
  // A null channel is accepted and the write counts as done, although there is nowhere for the
  // byte to go.
  EXPECT_EQ(printeraccess::WriteJobPort(nullptr, job.data(), 1), 0);
}

TEST_F(JobChannelTest, FileFormRefusesAnOutputThatIsNoRegularFileAndLeavesItAlone) {
  test_support::ScratchFolder folder;
  for (const auto& hostile : test_support::MakeNonRegularOutputs(folder.Path())) {
    SCOPED_TRACE(hostile.kind);
    const std::string before = test_support::DescribePath(hostile.path);
    // Counted before the open, so that a temporary file left behind by the refusal would show as a
    // difference afterwards.
    const auto entries = std::distance(std::filesystem::directory_iterator(folder.Path()), {});
    JobChannelHolder channel;
    EXPECT_EQ(printeraccess::OpenJobPort(channel, u"", u"", U16(hostile.path.string()), spooler_),
              printeraccess::kJobPortNotOpened);
    ASSERT_TRUE(channel);
    // The refused channel exists but did not become a file form, so its close has nothing to put
    // in place and must not touch the path.
    EXPECT_FALSE(channel->IsFileForm());
    EXPECT_EQ(printeraccess::CloseJobPort(channel), 0);
    EXPECT_EQ(test_support::DescribePath(hostile.path), before);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), entries);
  }
  EXPECT_TRUE(spooler_.log.documents.empty());
}

// Blocks are 2048 bytes. A job of 2047 stays buffered until the close; one of 2048 goes out during
// the write, and the close adds no empty write; one of 5000 gives two blocks at once and 5000 -
// 4096 = 904 bytes at the close.
TEST_F(JobChannelTest, SpoolerFormWritesWholeBlocksAndTheRestAtClose) {
  struct Case {
    size_t length;
    std::u16string document;
    std::vector<size_t> writesBeforeClose;
    std::vector<size_t> writesAfterClose;
    std::string documentSeen;
  };
  const Case cases[] = {
      {2047, u"My job", {}, {2047}, "My job"},
      {2048, u"", {2048}, {2048}, "Zub DATA"},
      {5000, u"Third", {2048, 2048}, {2048, 2048, 904}, "Third"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    std::filesystem::remove(portFile_);
    // The log and the port file outlive a case; without clearing both, a case would be compared
    // with the writes or the job of the one before.
    spooler_.log = {};
    JobChannelHolder channel;
    ASSERT_EQ(printeraccess::OpenJobPort(channel, u"File printer", c.document, u"", spooler_), 0);
    EXPECT_FALSE(channel->IsFileForm() || channel->IsTcpForm());
    const Bytes job = Pattern(c.length);
    EXPECT_EQ(printeraccess::WriteJobPort(channel.get(), job.data(), job.size()), 0);
    EXPECT_EQ(spooler_.log.writes, c.writesBeforeClose);
    EXPECT_EQ(printeraccess::CloseJobPort(channel), 0);
    EXPECT_EQ(spooler_.log.writes, c.writesAfterClose);
    EXPECT_EQ(spooler_.log.documents, std::vector<std::string>{c.documentSeen});
    EXPECT_EQ(ReadFile(portFile_), job);
  }
}

TEST_F(JobChannelTest, SpoolerFormDeliversToASocketPortOrNothingWhenAborted) {
  printer_sim::PrinterSimulator simulator({.address = simulatorAddress_, .rawJobPort = 9100});
  std::string error;
  ASSERT_TRUE(simulator.Start(error)) << error;

  JobChannelHolder channel;
  ASSERT_EQ(printeraccess::OpenJobPort(channel, u"Socket printer", u"first", u"", spooler_), 0);
  // At 3000 bytes the job is longer than one 2048-byte block, so the abort comes when part of it
  // has already been handed to the spooler, the harder case for delivering nothing.
  const Bytes aborted = Pattern(3000, 9);
  EXPECT_EQ(printeraccess::WriteJobPort(channel.get(), aborted.data(), aborted.size()), 0);
  printeraccess::AbortJobPort(channel);
  EXPECT_EQ(spooler_.log.aborted, 1);

  // The same holder is used again after the abort; no close is needed in between.
  ASSERT_EQ(printeraccess::OpenJobPort(channel, u"Socket printer", u"second", u"", spooler_), 0);
  const Bytes job = PrintJobBytes(70000);
  EXPECT_EQ(printeraccess::WriteJobPort(channel.get(), job.data(), job.size()), 0);
  EXPECT_EQ(printeraccess::CloseJobPort(channel), 0);
  ASSERT_TRUE(WaitUntil([&] { return !simulator.Snapshot().rawJobs.empty(); }));
  EXPECT_EQ(simulator.Snapshot().rawJobs, std::vector<Bytes>{job});  // the aborted job never came
}

TEST_F(JobChannelTest, NamesThatAreNoAdministrablePrinterGoToTheirAddressOrNowhere) {
  // Use only: the name is taken as a network address.
  JobChannelHolder channel;
  ASSERT_EQ(printeraccess::OpenJobPort(channel, U16(deniedAddress_.ToText()), u"", u"", spooler_), 0);
  // Opening does not connect: nothing in this test listens at the address, and the open still
  // returned 0. The channel is aborted below, not closed, because a close would try to reach the
  // printer.
  EXPECT_TRUE(channel->IsTcpForm());
  EXPECT_EQ(channel->printerAddress, deniedAddress_);
  EXPECT_EQ(channel->capacity, printeraccess::kTcpBufferStep);
  printeraccess::AbortJobPort(channel);
  EXPECT_TRUE(spooler_.log.documents.empty());

  // Neither printer nor host: opens, fails at the first full block; the lost block stays lost:
  // later writes and the close report it.
  const Bytes block = Pattern(printeraccess::kSpoolBlockSize);
  ASSERT_EQ(printeraccess::OpenJobPort(channel, u"no-such-printer.invalid", u"", u"", spooler_), 0);
  EXPECT_FALSE(channel->IsTcpForm());
  // 100 bytes do not fill a block, so they are only buffered and the missing printer goes
  // unnoticed. The next write completes a block, which cannot be delivered. The 10 bytes after
  // that would fit in the buffer but are refused all the same, since the job already has a gap.
  EXPECT_EQ(printeraccess::WriteJobPort(channel.get(), block.data(), 100), 0);
  EXPECT_EQ(printeraccess::WriteJobPort(channel.get(), block.data(), block.size()), printeraccess::kJobPortWriteFailed);
  EXPECT_EQ(printeraccess::WriteJobPort(channel.get(), block.data(), 10), printeraccess::kJobPortWriteFailed);
  EXPECT_EQ(printeraccess::CloseJobPort(channel), printeraccess::kJobPortWriteFailed);
  // Closed with nothing written, it reports nothing.
  ASSERT_EQ(printeraccess::OpenJobPort(channel, u"no-such-printer.invalid", u"", u"", spooler_), 0);
  EXPECT_EQ(printeraccess::CloseJobPort(channel), 0);
  ASSERT_EQ(printeraccess::OpenJobPort(channel, u"no-such-printer.invalid", u"", u"", spooler_), 0);
  // Too short to fill a block, so here the close is the first call that tries to deliver and the
  // first that can fail.
  EXPECT_EQ(printeraccess::WriteJobPort(channel.get(), block.data(), 10), 0);
  EXPECT_EQ(printeraccess::CloseJobPort(channel), printeraccess::kJobPortWriteFailed);
}

// Accepts one connection on port 48000 of its own address and keeps everything sent on it.
class RawJobListener {
 public:
  // The port is listening before the thread starts, so a channel may connect as soon as the
  // constructor returns. The thread uses this object's members, so the object has to stay where it
  // is until the thread is joined.
  RawJobListener() : address_(platform::UniqueLoopbackAddress()) {
    auto listened = platform::TcpListener::Listen(address_, printeraccess::kRawJobPort);
    EXPECT_TRUE(listened.listener) << listened.error;
    listener_ = std::move(listened.listener);
    thread_ = std::thread([this] {
      // The time limit lets the thread end, and the joins return, even when no sender ever
      // connects.
      auto accepted = listener_->Accept(milliseconds(60'000));
      if (!accepted.connection) return;
      uint8_t buffer[65536];
      for (;;) {
        auto got = accepted.connection->Receive(buffer, milliseconds(60'000));
        // A closed connection, a timeout and an error all end the collection; what came before is
        // kept.
        if (got.outcome != platform::ReceiveOutcome::Received) break;
        received_.insert(received_.end(), buffer, buffer + got.count);
      }
    });
  }
  // Everything received once the sender has closed.
  const Bytes& Received() {
    // The join is what makes received_ readable without a lock: the thread is its only writer.
    // Call this after closing the channel, or it waits until the receive times out. A second call
    // finds the thread joined and returns the same bytes.
    if (thread_.joinable()) thread_.join();
    return received_;
  }
  // Destroying a joinable std::thread terminates the program, and the thread still uses the other
  // members, so a test that never called Received must be joined here.
  ~RawJobListener() {
    if (thread_.joinable()) thread_.join();
  }
  const platform::Ipv4Address& Address() const { return address_; }

 private:
  platform::Ipv4Address address_;
  std::optional<platform::TcpListener> listener_;
  std::thread thread_;
  Bytes received_;
};

TEST(JobChannelTcp, AnEmptyJobStillSendsItsHeader) {
  RawJobListener listener;
  JobChannelHolder channel;
  ASSERT_EQ(printeraccess::OpenJobPort(channel, U16(listener.Address().ToText()), u"", u""), 0);
  ASSERT_TRUE(channel->IsTcpForm());
  EXPECT_EQ(printeraccess::CloseJobPort(channel), 0);
  // Nothing was written, so these eight bytes, two '@' and six zeros, are all that the close
  // sends.
  EXPECT_EQ(listener.Received(), (Bytes{'@', '@', 0, 0, 0, 0, 0, 0}));
}

TEST(JobChannelTcp, LargeJobsArriveWholeAtTheSimulator) {
  const platform::Ipv4Address address = platform::UniqueLoopbackAddress();
  printer_sim::PrinterSimulator simulator({.address = address});
  std::string error;
  ASSERT_TRUE(simulator.Start(error)) << error;

  // Over 16 MiB in pieces, and 40 MiB in one write.
  const Bytes pieces = PrintJobBytes(printeraccess::kTcpBufferStep + 123457);
  const Bytes single = PrintJobBytes(40u << 20);
  for (int form = 0; form < 2; ++form) {
    JobChannelHolder channel;
    ASSERT_EQ(printeraccess::OpenJobPort(channel, U16(address.ToText()), u"", u""), 0);
    if (form == 0) {
      for (size_t at = 0; at < pieces.size(); at += 1000000) {
        // With a 16 MiB step the job has 16777216 + 123457 = 16900673 bytes: sixteen full pieces
        // and a last one of 900673. The explicit size_t is needed because the two arguments have
        // different types.
        const size_t part = std::min<size_t>(1000000, pieces.size() - at);
        ASSERT_EQ(printeraccess::WriteJobPort(channel.get(), pieces.data() + at, part), 0);
      }
      // Capacity grows in whole steps: just over one step of data needs two.
      EXPECT_EQ(channel->capacity, 2 * printeraccess::kTcpBufferStep);
    } else {
      ASSERT_EQ(printeraccess::WriteJobPort(channel.get(), single.data(), single.size()), 0);
      // One write may grow the buffer by several steps: 40 MiB exceeds two steps (32 MiB), so
      // three (48 MiB) are held.
      EXPECT_EQ(channel->capacity, 3 * printeraccess::kTcpBufferStep);
    }
    EXPECT_EQ(printeraccess::CloseJobPort(channel), 0);
    // Waiting for each job before sending the next fixes the order that the final comparison
    // expects.
    ASSERT_TRUE(WaitUntil([&] { return simulator.Snapshot().printJobs.size() == static_cast<size_t>(form + 1); }));
  }
  const auto state = simulator.Snapshot();
  EXPECT_EQ(state.printJobs, (std::vector<Bytes>{pieces, single}));
  EXPECT_EQ(state.requestJobs, 0u);
}

TEST(JobChannelTcp, CloseReportsASilentPrinterAndARefusedPort) {
  const platform::Ipv4Address silent = platform::UniqueLoopbackAddress();
  platform::SetReachabilityForTesting({{silent}, true, true});
  JobChannelHolder channel;
  ASSERT_EQ(printeraccess::OpenJobPort(channel, U16(silent.ToText()), u"", u""), 0);
  // Returns 0 because the three bytes are only buffered; the unreachable printer is reported by
  // the close.
  EXPECT_EQ(printeraccess::WriteJobPort(channel.get(), "job", 3), 0);
  EXPECT_EQ(printeraccess::CloseJobPort(channel), printeraccess::kConnectNoEcho);
  // The override is taken back before the second half, which expects a different code from a fresh
  // address where nothing listens.
  platform::ResetReachabilityForTesting();

  ASSERT_EQ(printeraccess::OpenJobPort(channel, U16(platform::UniqueLoopbackAddress().ToText()), u"", u""), 0);
  EXPECT_EQ(printeraccess::CloseJobPort(channel), printeraccess::kConnectFailed);
}

}  // namespace
