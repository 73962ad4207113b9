// Exchanges with a printer on a USB port of the local spooler, end to end: the request job goes
// through the spooler to the simulated device node, the reply is read back from that node, and
// the port lock keeps a second stream off the printer meanwhile.
#include <dirent.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "../../tests/support/ErrorOf.h"
#include "../../tests/support/UsbSimulatorEnvironment.h"
#include "commands/Bidi.h"
#include "commands/Exchange.h"
#include "commands/Request.h"
#include "communications/SystemPrinter.h"
#include "communications/TransportExceptions.h"
#include "communications/win/UsbFile.h"
#include "communications/win/UsbStream.h"
#include "platform/Clock.h"
#include "platform/Directories.h"
#include "platform/TestAddresses.h"
#include "platform/TestConfigDirectory.h"
#include "printer_sim/PrinterSimulator.h"
#include "printer_sim/SimulatedUsbDevice.h"
#include "status/PrinterTime.h"

namespace ZubBidi {
namespace {

namespace fs = std::filesystem;
namespace win = communications::win;
using ::ZubBidi::testing::ErrorOf;
using printer_sim::Fault;

size_t OpenDescriptorCount() {
  size_t count = 0;
  for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
    (void)entry;
    ++count;
  }
  return count;
}

// Whether someone holds an flock on the file behind `path` (the stream's open device).
bool IsFlocked(const fs::path& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return false;
  std::ifstream locks("/proc/locks");
  std::string line;
  const std::string inode = ":" + std::to_string(st.st_ino) + " ";
  while (std::getline(locks, line)) {
    if (line.find("FLOCK") != std::string::npos && line.find(inode) != std::string::npos) return true;
  }
  return false;
}

class UsbOnSimulator : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(environment_.Ready());
    std::string error;
    ASSERT_TRUE(device_.Plug(error)) << error;
    config_.WriteFile("printers.conf", "[Vok USB]\nport = " + device_.NodePath().string() + "\n" +
                                           "[Vok TCP]\nport = socket://192.0.2.10:9100\n");
    printer_ = SystemPrinter::FromName("Vok USB");
    bidi_.emplace(*printer_);
    // A read waits 100 ms, the lock 50 ms.
    platform::SetTimeoutScaleForTesting(0.02);
  }
  void TearDown() override {
    platform::SetTimeoutScaleForTesting(1.0);
    device_.Unplug();
  }

  std::unique_ptr<win::UsbStream> OpenStream(std::u16string_view name = u"Vok USB") {
    return std::make_unique<win::UsbStream>(platform::SystemSpooler(), name);
  }

  ::ZubBidi::testing::UsbSimulatorEnvironment environment_;
  const fs::path& root_ = environment_.Root();
  const fs::path& runtime_ = environment_.Runtime();
  platform::TestConfigDirectory config_;
  printer_sim::PrinterSimulator simulator_{{.address = platform::UniqueLoopbackAddress()}};
  printer_sim::SimulatedUsbDevice device_{simulator_, {.root = root_}};
  std::unique_ptr<Printer> printer_;
  std::optional<Bidi> bidi_;
};

TEST_F(UsbOnSimulator, FetchesGiveTheSimulatorsValues) {
  EXPECT_EQ(bidi_->FetchRealtimeStatusRaw().at(0), 0);
  EXPECT_TRUE(nlohmann::json::parse(bidi_->FetchPrinterStatus()).is_object());
  EXPECT_EQ(nlohmann::json::parse(bidi_->FetchIdentifiers()).at("serial_number"), "SIM0000001");
}

TEST_F(UsbOnSimulator, RequestWithoutReplyOnlyWrites) {
  Request request = MakeRequest(0x51);
  AppendCommand(request, 0x1A, {1}, false);
  auto connector = printer_->CreateConnector();
  EXPECT_TRUE(ExchangeRequest(*connector, request).empty());
  // The printer got it: the next exchange still works and finds its own reply.
  EXPECT_EQ(bidi_->FetchRealtimeStatusRaw().at(0), 0);
}

TEST_F(UsbOnSimulator, FaultsOfTheReply) {
  const struct {
    const char* name;
    Fault fault;
    int32_t code;  // 0: the fetch succeeds
  } cases[] = {
      {"stale reply first", Fault::StaleReplyFirst, 0},
      {"one-byte writes", Fault::OneByteSegments, 0},
      {"silence", Fault::Silence, error_code::kTimeout},
      {"cut reply", Fault::CloseMidReply, error_code::kTimeout},
  };
  for (const auto& c : cases) {
    simulator_.SetFault(c.fault);
    std::optional<Error> error = ErrorOf([&] { EXPECT_EQ(bidi_->FetchRealtimeStatusRaw().at(0), 0) << c.name; });
    if (c.code == 0) {
      EXPECT_FALSE(error) << c.name;
    } else {
      ASSERT_TRUE(error) << c.name;
      EXPECT_EQ(error->code(), c.code) << c.name;
      EXPECT_STREQ(error->detail(), error_detail::kUsbReadTimedOut) << c.name;
    }
  }
}

// The device is unplugged once the stream has the node open and is waiting in its read.
TEST_F(UsbOnSimulator, UnplugDuringTheReadIsAReadError) {
  platform::SetTimeoutScaleForTesting(1.0);  // the read waits 5 s; the unplug ends it long before
  simulator_.SetFault(Fault::Silence);
  const fs::path node = fs::canonical(device_.NodePath());
  auto fetch = std::async(std::launch::async, [&] { return ErrorOf([&] { bidi_->FetchRealtimeStatusRaw(); }); });
  while (!IsFlocked(node) && fetch.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready) {
  }
  device_.Unplug();
  std::optional<Error> error = fetch.get();
  ASSERT_TRUE(error);
  EXPECT_EQ(error->code(), error_code::kUsbRead);
  EXPECT_STREQ(error->detail(), "UsbPort::Read");
}

TEST_F(UsbOnSimulator, HeldStreamMakesThePortBusy) {
  auto held = OpenStream();
  EXPECT_TRUE(fs::exists(runtime_ / "zubbidi_USB_VID_04B8_PID_0001_SIM0001"));
  ::testing::internal::CaptureStderr();
  std::optional<Error> error = ErrorOf([&] { bidi_->FetchRealtimeStatusRaw(); });
  const std::string stderrText = ::testing::internal::GetCapturedStderr();
  ASSERT_TRUE(error);
  EXPECT_EQ(error->code(), error_code::kUsbPortBusy);
  EXPECT_NE(stderrText.find("Mutex already locked\n"), std::string::npos) << stderrText;
  held.reset();
  EXPECT_EQ(bidi_->FetchRealtimeStatusRaw().at(0), 0);
}

TEST_F(UsbOnSimulator, TwoPrintersWithOtherSerialsAtOnce) {
  printer_sim::PrinterSimulator secondSimulator{{.address = platform::UniqueLoopbackAddress()}};
  printer_sim::SimulatedUsbDevice second{
      secondSimulator, {.root = root_, .deviceName = "1-2", .serial = "SIM0002", .printerNumber = 1}};
  std::string plugError;
  ASSERT_TRUE(second.Plug(plugError)) << plugError;
  config_.WriteFile("printers.conf", "[Vok USB]\nport = " + device_.NodePath().string() + "\n[Vok USB 2]\nport = " +
                                         second.NodePath().string() + "\n");
  auto held = OpenStream();
  auto secondPrinter = SystemPrinter::FromName("Vok USB 2");
  EXPECT_EQ(Bidi(*secondPrinter).FetchRealtimeStatusRaw().at(0), 0);
  auto alsoHeld = OpenStream(u"Vok USB 2");
  held.reset();
  EXPECT_EQ(bidi_->FetchRealtimeStatusRaw().at(0), 0);
  alsoHeld.reset();
  second.Unplug();
}

TEST_F(UsbOnSimulator, NothingStaysOpen) {
  const size_t before = OpenDescriptorCount();
  {
    auto held = OpenStream();
    ::testing::internal::CaptureStderr();
    EXPECT_THROW(OpenStream(), communications::UsbPortBusyException);
    ::testing::internal::GetCapturedStderr();
  }
  EXPECT_EQ(OpenDescriptorCount(), before) << "busy";
  EXPECT_EQ(ErrorOf([&] { OpenStream(u"No such printer"); })->code(), error_code::kInvalidPrinterName);
  EXPECT_EQ(OpenDescriptorCount(), before) << "unknown printer";
  EXPECT_THROW(OpenStream(u"Vok TCP"), std::runtime_error);
  EXPECT_EQ(OpenDescriptorCount(), before) << "not a USB port";
  {
    auto stream = OpenStream();
    Request request = MakeRequest(0x52);
    AppendCommand(request, 0x87, {});
    std::vector<uint8_t> bytes = request.Serialize();
    ASSERT_TRUE(stream->Write(bytes.data(), static_cast<int32_t>(bytes.size())));
    std::vector<uint8_t> buffer(512);
    bool ok = false;
    EXPECT_GT(stream->Read(buffer, &ok), 0u);
    EXPECT_TRUE(ok);
  }
  EXPECT_EQ(OpenDescriptorCount(), before) << "stream destroyed";
}

// The USB read time-out starts anew only with a kilobyte of progress: a printer that trickles a
// byte every quarter of it ends the call with the time-out, one that hands out a large log in
// pieces far above a kilobyte as often delivers the log whole, though it takes longer than one
// time-out.
TEST_F(UsbOnSimulator, TricklingReplyTimesOutAndSteadyLogArrivesWhole) {
  std::vector<uint8_t> record(4 * 1024, 0x5A);
  record[0] = record[1] = record[2] = record[3] = 0;
  simulator_.Update([&](printer_sim::PrinterState& s) { s.presetReplies[0x87] = record; });
  simulator_.SetReplyPacing({.bytesPerStep = 1, .interval = platform::ScaledTimeout(win::kUsbReadTimeout) / 4});
  std::optional<Error> error = ErrorOf([&] { bidi_->FetchRealtimeStatusRaw(); });
  ASSERT_TRUE(error);
  EXPECT_EQ(error->code(), error_code::kTimeout);
  EXPECT_STREQ(error->detail(), error_detail::kUsbReadTimedOut);

  // The trickle still fills the device with the rest of its record: a fresh device takes the log.
  device_.Unplug();
  std::string plugError;
  ASSERT_TRUE(device_.Plug(plugError)) << plugError;
  // A time-out of 2.5 s, long enough for a loaded machine to put the 4 MiB reply together before
  // its first byte; the log then takes almost twice that.
  platform::SetTimeoutScaleForTesting(0.5);
  std::vector<uint8_t> body(4 * 1024 * 1024);
  for (size_t i = 0; i < body.size(); ++i) body[i] = static_cast<uint8_t>(i % 251);
  simulator_.Update([&](printer_sim::PrinterState& s) {
    s.partsLog.body = body;
    s.partsLog.pieceSize = 64 * 1024;
  });
  simulator_.SetReplyPacing(
      {.bytesPerStep = body.size() / 8, .interval = platform::ScaledTimeout(win::kUsbReadTimeout) / 4});
  std::vector<uint8_t> received;
  error = ErrorOf([&] {
    bidi_->FetchPartsLog(kPrinterEpoch + std::chrono::hours(24), static_cast<uint32_t>(body.size()),
                         [&](const uint8_t* data, size_t size) {
                           if (data != nullptr) received.insert(received.end(), data, data + size);
                           return true;
                         });
  });
  EXPECT_FALSE(error) << error->code();
  EXPECT_EQ(received, body);
}

TEST(UsbPortLockName, BackslashesBecomeUnderscores) {
  EXPECT_EQ(win::PortLockName(u"USB\\VID_1234&PID_5678\\ABC"), "zubbidi_USB_VID_1234&PID_5678_ABC");
}

}  // namespace
}  // namespace ZubBidi
