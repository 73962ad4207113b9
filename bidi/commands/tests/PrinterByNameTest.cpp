// A printer known by its spooler name: its device description, and its exchanges through the
// connector that the spooler lookup makes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/Bidi.h"
#include "commands/CommandTraits.h"
#include "commands/Exchange.h"
#include "commands/NetworkControl.h"
#include "communications/SystemPrinter.h"
#include "platform/TestConfigDirectory.h"
#include "tests/support/ErrorOf.h"
#include "tests/support/SimulatedPrinter.h"

namespace {

using Bytes = std::vector<uint8_t>;
using ZubBidi::Bidi;
using ZubBidi::SystemPrinter;
using ZubBidi::testing::ErrorOf;

// GoogleTest builds a new fixture for every test, so no test sees the printers.conf of another.
class DeviceInfo : public ::testing::Test {
 protected:
  platform::TestConfigDirectory config_;
};

// The driver text selects the family, while the device stays unknown in all four cases. The quoted
// name with a space before its closing quote does not match, so the comparison does not forgive
// such differences.
TEST_F(DeviceInfo, DriverFamilyOfThePrinterNamedInTheSpooler) {
  const struct {
    const char* driver;
    const char* json;
  } cases[] = {
      {"Quorvel Vok-2", R"({"device":"unknown","driver":"vok2"})"},
      {"Quorvel Vok pro", R"({"device":"unknown","driver":"vok_pro"})"},
      {"\"Quorvel Vok pro \"", R"({"device":"unknown","driver":"unknown"})"},
      {"Another Printer", R"({"device":"unknown","driver":"unknown"})"},
  };
  for (const auto& c : cases) {
    // The file is rewritten on each pass before the printer is created, so every case sees its own
    // driver line under the same queue name.
    config_.WriteFile("printers.conf", std::string("[Press]\nport = /dev/usb/lp0\ndriver = ") + c.driver + "\n");
    auto printer = SystemPrinter::FromName("Press");
    EXPECT_EQ(Bidi(*printer).GetDeviceInfo(), c.json) << c.driver;
  }
}

TEST_F(DeviceInfo, PrinterByAddressIsUnknownWithoutAskingTheSpooler) {
  // The text has no section to find, so a lookup of this printer in it could not succeed. The
  // expected document shows that a printer made from an address does without one.
  config_.WriteFile("printers.conf", "not a configuration\n");
  auto printer = SystemPrinter::FromNetworkAddress("192.0.2.10");
  EXPECT_EQ(Bidi(*printer).GetDeviceInfo(), R"({"device":"unknown","driver":"unknown"})");
}

TEST_F(DeviceInfo, SpoolerErrorsPassOn) {
  config_.WriteFile("printers.conf", "[Denied]\ndriver = Quorvel Vok-2\ndeny = yes\n[No driver]\nport = /dev/usb/lp0\n");
  // Nobody has no section at all, Denied has a driver but also the deny line, and the last section
  // has a port but no driver line. Each failure keeps its own code.
  const struct {
    const char* name;
    int32_t code;
  } cases[] = {{"Nobody", 1001}, {"Denied", 1004}, {"No driver", 1008}};
  for (const auto& c : cases) {
    // Created outside ErrorOf on purpose: FromName must not throw even for a name that does not
    // exist. The lookup error has to come out of GetDeviceInfo.
    auto printer = SystemPrinter::FromName(c.name);
    auto error = ErrorOf([&] { Bidi(*printer).GetDeviceInfo(); });
    ASSERT_TRUE(error) << c.name;
    EXPECT_EQ(error->code(), c.code) << c.name;
  }
}

// The simulator stands behind a standard TCP/IP queue of the local spooler.
class SpoolerQueueOnSimulator : public ZubBidi::testing::SimulatedPrinter {
 protected:
  // The base SetUp runs first, because the port line written after it is built from the
  // simulator's address.
  void SetUp() override {
    SimulatedPrinter::SetUp();
    config_.WriteFile("printers.conf",
                      "[Press Room]\ndriver = Quorvel Vok pro\nport = socket://" + AddressText() + ":9100\n"
                      "[USB Press]\ndriver = Quorvel Vok pro\nport = /dev/usb/lp0\n");
  }

  platform::TestConfigDirectory config_;
  // Created together with the fixture, before SetUp has written printers.conf. This works only as
  // long as FromName does not need the queue to exist yet and the lookup waits until the printer
  // is used.
  std::unique_ptr<ZubBidi::Printer> byName_ = SystemPrinter::FromName("Press Room");
};

TEST_F(SpoolerQueueOnSimulator, ControlPortFetchReachesThePrinterOfTheQueue) {
  const Bytes record{0x00, 0x01, 0x02, 0x03, 0xFE};
  // The record is stored under control number 7, and the log must then hold exactly one 7: the
  // fetch sends a single control request.
  simulator_.Update([&](printer_sim::PrinterState& state) { state.controlPayloads[7] = record; });
  EXPECT_EQ(ZubBidi::NetworkControl::FetchRealtimeStatusRaw(*byName_), record);
  EXPECT_EQ(simulator_.Snapshot().controlLog, std::vector<uint16_t>{7});
}

TEST_F(SpoolerQueueOnSimulator, RequestExchangeReachesThePrinterOfTheQueue) {
  // The first four bytes stay zero and every later byte holds its own index, so a shifted or
  // shortened copy of the record could not compare equal.
  Bytes record(40);
  for (size_t i = 4; i < record.size(); ++i) record[i] = static_cast<uint8_t>(i);
  simulator_.Update([&](printer_sim::PrinterState& state) { state.presetReplies[0x87] = record; });
  auto connector = byName_->CreateConnector();
  // Takes the command path instead of the control port: the preset answers command 0x87, the reply
  // is picked by the reply code in the traits, and the count shows that the command was sent once.
  auto replies = ZubBidi::ExchangeRequest(
      *connector, ZubBidi::MakeCommandRequest(ZubBidi::kFetchRealtimeStatusTraits, {}, 0x01020304));
  const ZubBidi::Command& reply =
      ZubBidi::RequireReplyCommand(replies, ZubBidi::kFetchRealtimeStatusTraits.reply_code);
  EXPECT_EQ(reply.data, record);
  EXPECT_EQ(simulator_.Snapshot().commandCounts[0x87], 1u);
}

TEST_F(SpoolerQueueOnSimulator, UsbQueueIsNotReachableUntilTheUsbTransportExists) {
  // Finding the queue and creating its connector both succeed; error 1003 appears once something
  // is exchanged. The control port fetch further down must fail with the same code.
  auto usbPrinter = SystemPrinter::FromName("USB Press");
  auto connector = usbPrinter->CreateConnector();
  auto error = ErrorOf([&] {
    ZubBidi::ExchangeRequest(*connector,
                             ZubBidi::MakeCommandRequest(ZubBidi::kFetchRealtimeStatusTraits, {}, 0x01020304));
  });
  ASSERT_TRUE(error);
  EXPECT_EQ(error->code(), 1003);
  EXPECT_EQ(ErrorOf([&] { ZubBidi::NetworkControl::FetchRealtimeStatusRaw(*usbPrinter); })->code(), 1003);
}

}  // namespace
