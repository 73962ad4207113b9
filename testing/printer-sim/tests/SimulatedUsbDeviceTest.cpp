// The simulated printer behind a USB device node: request jobs written to the node, replies read
// from it, its faults and its unplugging, seen as a client of the node sees them.
#include "printer_sim/SimulatedUsbDevice.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "RawClient.h"
#include "platform/Directories.h"
#include "platform/TestAddresses.h"
#include "platform/UsbDevices.h"
#include "printer_sim/FakeSysfs.h"

namespace {

using printer_sim::Fault;
using sim_test::Command;
using Bytes = std::vector<uint8_t>;

// Bounds every wait for bytes that should come; reaching it fails the test.
constexpr int kArrivalLimitMs = 20000;
// How long a node must stay quiet to count as silent. Only a wrong byte can fail such a check.
constexpr int kQuietMs = 200;

// Gives a test its own directory and removes it with everything inside at the end of the test. The
// path stays empty when the directory could not be made.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    std::string pattern = (platform::TempDirectory() / "duvidu-usb-sim-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so the pattern holds the real name afterwards.
    if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~TemporaryFolder() {
    std::error_code ignored;
    // The overload with an error code reports failure without throwing, which matters inside a
    // destructor.
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// A client's view of the device node: it holds one descriptor for its lifetime and puts a time
// limit on every wait, so a silent node fails a test instead of hanging it.
class UsbNode {
 public:
  // Non-blocking mode leaves all waiting to poll. A failed open leaves its reason in errno, which
  // the tests read right after construction.
  explicit UsbNode(const std::filesystem::path& path) : fd_(::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC)) {}
  ~UsbNode() {
    if (fd_ >= 0) ::close(fd_);
  }
  bool IsOpen() const { return fd_ >= 0; }
  int Fd() const { return fd_; }

  // Sends everything in as many writes as the node needs. False means a write error or no room for
  // kArrivalLimitMs.
  bool Write(const Bytes& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
      ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
      if (n > 0) {
        done += static_cast<size_t>(n);
        continue;
      }
      // A full buffer or an interrupted call is no failure; the loop waits for room and tries
      // again.
      if (n < 0 && errno != EAGAIN && errno != EINTR) return false;
      pollfd watched{fd_, POLLOUT, 0};
      if (::poll(&watched, 1, kArrivalLimitMs) <= 0) return false;
    }
    return true;
  }

  // Exactly `count` bytes, or what arrived before the node went quiet for `limitMs`.
  Bytes Read(size_t count, int limitMs = kArrivalLimitMs) {
    Bytes bytes;
    uint8_t chunk[4096];
    while (bytes.size() < count) {
      pollfd watched{fd_, POLLIN, 0};
      if (::poll(&watched, 1, limitMs) <= 0) break;
      // Never asks for more than is still missing, so the start of a following message stays in
      // the node for the next Read. With 100 wanted and 64 here, it asks for 36.
      ssize_t n = ::read(fd_, chunk, std::min(sizeof chunk, count - bytes.size()));
      // A hang-up or a read error ends the loop early, and the caller gets the shorter result.
      if (n <= 0) break;
      bytes.insert(bytes.end(), chunk, chunk + n);
    }
    return bytes;
  }

  // A hang-up wakes poll too, so an unplugged node does not count as quiet.
  bool StaysQuiet() {
    pollfd watched{fd_, POLLIN, 0};
    return ::poll(&watched, 1, kQuietMs) == 0;
  }

 private:
  int fd_;
};

class SimulatedUsb : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(simulator_.Start(error)) << error;
    ASSERT_TRUE(device_.Plug(error)) << error;
  }

  // The reply messages the network side sends for the job, out of their "@@" frames.
  Bytes NetworkReply(uint32_t transactionId, const std::vector<Command>& commands) {
    // The job goes to the same simulator as the jobs written to the node, so each call here also
    // raises requestJobs by one.
    auto received = sim_test::Exchange(address_, printer_sim::kRequestPort,
                                       sim_test::Frame(0, sim_test::RequestJobBytes(transactionId, commands)));
    Bytes messages;
    for (const auto& frame : sim_test::SplitFrames(received.bytes)) {
      messages.insert(messages.end(), frame.payload.begin(), frame.payload.end());
    }
    return messages;
  }

  // Waits until the simulator has taken `count` request jobs in all.
  bool JobsTaken(uint64_t count) {
    for (int i = 0; i < kArrivalLimitMs / 10; ++i) {
      if (simulator_.Snapshot().requestJobs >= count) return true;
      // With no descriptor to watch, poll is just a sleep of 10 ms; 2000 rounds make up the 20
      // seconds.
      pollfd none{-1, 0, 0};
      ::poll(&none, 1, 10);
    }
    return false;
  }

  // The order of the members matters: the device is built from the folder, the simulator and its
  // address, and is destroyed before them.
  TemporaryFolder folder_;
  platform::Ipv4Address address_ = platform::UniqueLoopbackAddress();
  printer_sim::PrinterSimulator simulator_{{.address = address_, .model = printer_sim::PrinterModel::Vok8}};
  printer_sim::SimulatedUsbDevice device_{simulator_, {.root = folder_.Path(), .serial = "USB42", .inPacketSize = 64}};
};

TEST_F(SimulatedUsb, AnswersEachJobWithTheMessagesTheNetworkSideFrames) {
  simulator_.Update([](printer_sim::PrinterState& state) {
    state.firmwareVersions = {{0x0601, 0x01020304}};
    state.printerLogLater = state.printerLog;
  });
  const std::vector<std::vector<Command>> requests = {
      {{0x4B, Bytes(8)}},
      {{0x1B, {5, 0, 0, 0, 0, 0, 0, 0}}, {0x4B, Bytes(8)}},
      {{0x23, Bytes(8)}},  // the log comes in two messages
      {{0xFE, {}}},        // nothing to answer
  };
  UsbNode node(device_.NodePath());
  ASSERT_TRUE(node.IsOpen()) << std::strerror(errno);
  // A new id for each round keeps a late reply from an earlier round from passing as the current
  // one.
  uint32_t transaction = 0x0A000000;
  for (const auto& commands : requests) {
    ++transaction;
    // Each request is asked twice, over the network and at the node, and the two answers must
    // agree byte for byte. For the unanswered command the expected bytes are empty, Read returns
    // at once and the quiet check does the work.
    Bytes expected = NetworkReply(transaction, commands);
    ASSERT_TRUE(node.Write(sim_test::RequestJobBytes(transaction, commands)));
    EXPECT_EQ(node.Read(expected.size()), expected) << "request " << commands[0].code;
    EXPECT_TRUE(node.StaysQuiet());
  }
  // Four requests asked on both sides make eight jobs, the unanswered ones included.
  EXPECT_TRUE(JobsTaken(2 * requests.size()));

  // Two jobs in one write, the second without any NUL padding: two replies, in order.
  Bytes both = sim_test::RequestJobBytes(1, {{0x4B, Bytes(8)}});
  Bytes second = sim_test::RequestJobBytes(2, {{0x1B, Bytes(8)}});
  auto secondEnd = printer_sim::WholeRequestJobLength(second);
  ASSERT_TRUE(secondEnd);
  // Drops the second job's 2432 leading NULs and everything after its trailer, so its header
  // directly follows the padding that ends the first job.
  both.insert(both.end(), second.begin() + 2432, second.begin() + static_cast<long>(*secondEnd));
  Bytes expected = NetworkReply(1, {{0x4B, Bytes(8)}});
  Bytes expectedSecond = NetworkReply(2, {{0x1B, Bytes(8)}});
  expected.insert(expected.end(), expectedSecond.begin(), expectedSecond.end());
  ASSERT_TRUE(node.Write(both));
  EXPECT_EQ(node.Read(expected.size()), expected);
}

TEST_F(SimulatedUsb, FaultsShowAtTheNode) {
  const std::vector<Command> request = {{0x4B, Bytes(8)}};
  // Taken before any fault is set, so it is the undamaged reply to compare with.
  const Bytes whole = NetworkReply(7, request);
  ASSERT_FALSE(whole.empty());
  UsbNode node(device_.NodePath());
  ASSERT_TRUE(node.IsOpen());
  // Starts at one because NetworkReply above has already used a job.
  uint64_t jobs = 1;

  simulator_.SetFault(Fault::Silence);
  ASSERT_TRUE(node.Write(sim_test::RequestJobBytes(7, request)));
  // Waiting for the job to be counted proves that the quiet that follows is the fault and not a
  // job still on its way.
  ASSERT_TRUE(JobsTaken(++jobs));
  EXPECT_TRUE(node.StaysQuiet());

  simulator_.SetFault(Fault::CloseMidReply);
  ASSERT_TRUE(node.Write(sim_test::RequestJobBytes(7, request)));
  // Half of the message arrives and then nothing. The 0x4B reply is 92 bytes (32 header, 8 frame
  // head, 36 data, 16 trailer), so 46 are expected.
  EXPECT_EQ(node.Read(whole.size() / 2), Bytes(whole.begin(), whole.begin() + static_cast<long>(whole.size() / 2)));
  EXPECT_TRUE(node.StaysQuiet());
  ++jobs;

  simulator_.SetFault(Fault::OneByteSegments);
  ASSERT_TRUE(node.Write(sim_test::RequestJobBytes(7, request)));
  EXPECT_EQ(node.Read(whole.size()), whole);
  ++jobs;

  simulator_.SetFault(Fault::StaleReplyFirst);
  ASSERT_TRUE(node.Write(sim_test::RequestJobBytes(7, request)));
  // The stale message is as long as the real one, so reading exactly that many bytes leaves the
  // real reply for the next Read.
  Bytes stale = node.Read(whole.size());
  auto staleMessage = sim_test::ReadReplyMessage(stale);
  ASSERT_TRUE(staleMessage);
  EXPECT_NE(staleMessage->transactionId, 7u);
  EXPECT_EQ(node.Read(whole.size()), whole);
  ++jobs;
  // One network job and four at the node make five; the stale reply must not be counted as a job.
  EXPECT_EQ(simulator_.Snapshot().requestJobs, jobs);
}

TEST_F(SimulatedUsb, IsPublishedInSysfsAndUnplugHangsUpTheNode) {
  // The device lister is pointed at the simulated directory trees instead of the system's own.
  platform::UsbDevices devices(device_.SysfsRoot(), device_.DeviceRoot());
  auto printers = devices.Printers();
  ASSERT_EQ(printers.size(), 1u);
  EXPECT_EQ(printers[0].node, device_.NodePath().string());
  EXPECT_EQ(printers[0].ieee1284Id, "MFG:Quorvel;MDL:Vok Simulated;CMD:ESCPL2;CLS:PRINTER;");
  ASSERT_TRUE(printers[0].device);
  EXPECT_EQ(printers[0].device->serial, "USB42");
  EXPECT_EQ(devices.PrinterInPacketSize(*printers[0].device), 64);

  // Opened before the unplugging, because only a descriptor already held can see the hang-up.
  UsbNode node(device_.NodePath());
  ASSERT_TRUE(node.IsOpen());
  device_.Unplug();
  pollfd watched{node.Fd(), POLLIN, 0};
  ASSERT_EQ(::poll(&watched, 1, kArrivalLimitMs), 1);
  // POLLHUP is reported although only POLLIN was asked for.
  EXPECT_NE(watched.revents & POLLHUP, 0);
  uint8_t byte = 0;
  // Zero is end of file: a reader sees the end of the device, not an error.
  EXPECT_EQ(::read(node.Fd(), &byte, 1), 0);
  UsbNode again(device_.NodePath());
  EXPECT_FALSE(again.IsOpen());
  // Checked before any other call that could overwrite what the failed open left in errno.
  EXPECT_EQ(errno, ENOENT);
  EXPECT_TRUE(devices.Printers().empty());
  EXPECT_TRUE(devices.Devices().empty());

  std::string error;
  // Plugging in again must bring back the node at the same path and answer jobs there.
  ASSERT_TRUE(device_.Plug(error)) << error;
  UsbNode replugged(device_.NodePath());
  ASSERT_TRUE(replugged.IsOpen());
  ASSERT_TRUE(replugged.Write(sim_test::RequestJobBytes(9, {{0x4B, Bytes(8)}})));
  // NetworkReply serves only to tell how many bytes to read from the node.
  EXPECT_TRUE(sim_test::ReadReplyMessage(replugged.Read(NetworkReply(9, {{0x4B, Bytes(8)}}).size())));
  EXPECT_EQ(devices.Printers().size(), 1u);
}

TEST(SimulatedUsbJob, LengthOfTheNextWholeJob) {
  const Bytes job = sim_test::RequestJobBytes(3, {{0x4B, Bytes(8)}, {0x1B, Bytes(8)}});
  // Comes to 2512. The NULs after the trailer are not part of the length.
  const size_t end = 2432 + 32 + 2 * (8 + 8) + 16;  // padding, header, two frames, trailer
  ASSERT_EQ(printer_sim::WholeRequestJobLength(job), end);
  // Zero means the bytes so far could still become a job. The cuts fall in the padding, in the
  // header, one byte before the end of the last frame and one byte before the end of the trailer.
  for (size_t cut : {size_t{0}, size_t{100}, size_t{2440}, end - 17, end - 1}) {
    EXPECT_EQ(printer_sim::WholeRequestJobLength(Bytes(job.begin(), job.begin() + static_cast<long>(cut))), 0u) << cut;
  }
  // No value means these bytes can never become a job; three bytes are enough to tell.
  Bytes garbage = {0, 0, 'x'};
  EXPECT_EQ(printer_sim::WholeRequestJobLength(garbage), std::nullopt);
  Bytes badTrailer(job.begin(), job.begin() + static_cast<long>(end));
  // Changes the fourth byte of the trailer's fixed opening, so a job of full length is still
  // refused.
  badTrailer[end - 16 + 3] = '9';
  EXPECT_EQ(printer_sim::WholeRequestJobLength(badTrailer), std::nullopt);
}

TEST(SimulatedUsbProgram, CreatesTheDeviceAndPrintsItsNode) {
  TemporaryFolder folder;
  int output[2];
  // Close-on-exec leaves the program with only the copy made as its standard output, so the pipe
  // ends when the program does.
  ASSERT_EQ(::pipe2(output, O_CLOEXEC), 0);
  pid_t child = fork();
  if (child == 0) {
    ::dup2(output[1], STDOUT_FILENO);
    std::string root = folder.Path().string();
    execl(PRINTER_SIM_PROGRAM, PRINTER_SIM_PROGRAM, "--usb-root", root.c_str(), "--usb-packet-size", "512",
          static_cast<char*>(nullptr));
    // Reached only when the program could not be started. _exit skips the test process's own
    // cleanup in the child.
    _exit(127);
  }
  ::close(output[1]);
  std::string line;
  // Reading one byte at a time stops right at the first newline, and the time limit applies to
  // each byte.
  char c = 0;
  pollfd watched{output[0], POLLIN, 0};
  while (line.find('\n') == std::string::npos && ::poll(&watched, 1, kArrivalLimitMs) == 1 && ::read(output[0], &c, 1) == 1) line += c;
  ::close(output[0]);
  const std::string node = (folder.Path() / "dev/usb/lp0").string();
  EXPECT_NE(line.find(node), std::string::npos) << line;

  // Opened only after the line has been read, since the program prints the node's path once the
  // node is there.
  UsbNode opened(node);
  EXPECT_TRUE(opened.IsOpen());
  platform::UsbDevices devices(folder.Path() / "sys", folder.Path() / "dev");
  auto printers = devices.Printers();
  ASSERT_EQ(printers.size(), 1u);
  ASSERT_TRUE(printers[0].device);
  EXPECT_EQ(devices.PrinterInPacketSize(*printers[0].device), 512);

  ::kill(child, SIGTERM);
  int status = 0;
  ::waitpid(child, &status, 0);
  // The program must handle SIGTERM and exit with 0; being killed by the signal would fail here.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  // Checked while the folder still exists, so it is the program that removed the node.
  EXPECT_FALSE(std::filesystem::exists(node));
}

}  // namespace
