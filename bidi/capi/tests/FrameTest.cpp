// The frame functions through the public header: argument checks, open and close, the queries
// that need no request to the printer, and the release functions.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "capi/PrinterHandle.h"
#include "platform/TestConfigDirectory.h"
#include "tests/support/SimulatedPrinter.h"
#include "zubbidi.h"

namespace {

// Calls the C functions directly and checks each answer twice, by the returned value and by the
// error record, since 0 or null alone does not say why a call failed. Printers come from three
// places: names in a printers.conf written by the test, the simulator's address, and a hand-built
// printer with a fake connector. Handles end in zubbidi_close_printer and texts in
// zubbidi_free_string. MessageText turns a missing message into "<null>" so that it can be
// compared as a string.
std::string MessageText(const zubbidi_error_tag& error) { return error.message ? error.message : "<null>"; }

// Owns a handle for the length of a test.
struct HandleCloser {
  // unique_ptr skips the deleter when it holds null, so a failed open leads to no close call.
  void operator()(zubbidi_printer_tag* printer) const { zubbidi_close_printer(printer); }
};
using Handle = std::unique_ptr<zubbidi_printer_tag, HandleCloser>;

// Takes the text result and releases it.
std::string TakeText(char* text) {
  // The copy has to be made before the release. A null result becomes "<null>", which lets a test
  // expect a failure by its text.
  std::string copy = text ? text : "<null>";
  zubbidi_free_string(text);
  return copy;
}

// The lambdas hide the differing return types: a failure is null for pointers and 0 for the
// connection interface.
TEST(FrameArguments, NullRequiredPointerNamesTheArgumentAndReturnsTheFailureValue) {
  const struct {
    const char* function;
    const char* argument;
    std::function<bool(zubbidi_error_tag*)> failsWithFailureValue;
  } cases[] = {
      {"zubbidi_open_printer", "printer_name",
       [](zubbidi_error_tag* e) { return zubbidi_open_printer(nullptr, e) == nullptr; }},
      {"zubbidi_open_network_printer", "printer_name",
       [](zubbidi_error_tag* e) { return zubbidi_open_network_printer(nullptr, e) == nullptr; }},
      {"zubbidi_get_connection_interface", "printer",
       [](zubbidi_error_tag* e) { return zubbidi_get_connection_interface(nullptr, e) == 0; }},
      {"zubbidi_get_device_info", "printer",
       [](zubbidi_error_tag* e) { return zubbidi_get_device_info(nullptr, e) == nullptr; }},
  };
  for (const auto& c : cases) {
    // A new record for each row, so a 1000 left by the previous row cannot satisfy the check.
    zubbidi_error_tag error{};
    EXPECT_TRUE(c.failsWithFailureValue(&error)) << c.function;
    EXPECT_EQ(error.code, 1000) << c.function;
    EXPECT_EQ(MessageText(error), c.argument) << c.function;
    // Without a record the failure value is the only sign, and the function must not write through
    // the null pointer.
    EXPECT_TRUE(c.failsWithFailureValue(nullptr)) << c.function << " without a record";
  }
}

// There is nothing to compare: the test passes when the calls return. TakeText relies on this for
// null texts.
TEST(FrameArguments, ReleaseFunctionsAndCloseIgnoreNull) {
  zubbidi_close_printer(nullptr);
  zubbidi_free_string(nullptr);
  zubbidi_free_bytes(nullptr);
}

TEST(FrameArguments, Ipv4AddressIsNotImplementedEvenWithoutAHandle) {
  zubbidi_error_tag error{};
  const zubbidi_ipv4_address_tag address = zubbidi_fetch_ipv4_address(nullptr, &error);
  const zubbidi_ipv4_address_tag zero{};
  EXPECT_EQ(std::memcmp(&address, &zero, sizeof address), 0);
  // The code is -1 and not 1000, so the null handle is not what gets reported.
  EXPECT_EQ(error.code, -1);
  EXPECT_EQ(MessageText(error), "not implemented");
  zubbidi_fetch_ipv4_address(nullptr, nullptr);
}

class PrinterBySpoolerName : public ::testing::Test {
 protected:
  platform::TestConfigDirectory config_;
};

TEST_F(PrinterBySpoolerName, UnknownNameOpensAndItsFirstCallFailsWithTheSpoolersCode) {
  config_.WriteFile("printers.conf", "[Press]\nport = /dev/usb/lp0\n");
  // Starts with the traces of an earlier failure, so the checks after the open prove that success
  // clears both code and message.
  zubbidi_error_tag error{1003, "Connection::Send"};
  Handle printer(zubbidi_open_printer("Nobody", &error));
  ASSERT_NE(printer, nullptr);
  EXPECT_EQ(error.code, 0);
  EXPECT_EQ(error.message, nullptr);

  EXPECT_EQ(zubbidi_get_connection_interface(printer.get(), &error), 0);
  EXPECT_EQ(error.code, 1001);
  EXPECT_EQ(TakeText(zubbidi_get_device_info(printer.get(), &error)), "<null>");
  EXPECT_EQ(error.code, 1001);
  EXPECT_EQ(error.message, nullptr);
}

TEST_F(PrinterBySpoolerName, PortKindGivesTheConnectionInterfaceAndDriverTheDeviceInfo) {
  config_.WriteFile("printers.conf",
                    "[Local]\nport = /dev/usb/lp0\ndriver = Quorvel Vok-2\n"
                    "[Remote]\nport = socket://192.0.2.10:9100\ndriver = Quorvel Vok pro\n");
  // The port decides the number, a device path giving 1 and a socket address 2. The driver text is
  // mapped to a short name, "Quorvel Vok-2" to "vok2".
  const struct {
    const char* name;
    int32_t connection;
    const char* deviceInfo;
  } cases[] = {
      {"Local", 1, R"({"device":"unknown","driver":"vok2"})"},
      {"Remote", 2, R"({"device":"unknown","driver":"vok_pro"})"},
  };
  for (const auto& c : cases) {
    zubbidi_error_tag error{};
    Handle printer(zubbidi_open_printer(c.name, &error));
    ASSERT_NE(printer, nullptr) << c.name;
    EXPECT_EQ(zubbidi_get_connection_interface(printer.get(), &error), c.connection) << c.name;
    EXPECT_EQ(error.code, 0) << c.name;
    EXPECT_EQ(TakeText(zubbidi_get_device_info(printer.get(), &error)), c.deviceInfo) << c.name;
    EXPECT_EQ(error.code, 0) << c.name;
  }
}

using NetworkPrinterOnSimulator = ZubBidi::testing::SimulatedPrinter;

TEST_F(NetworkPrinterOnSimulator, OpensByAddressAndItsTextOutlivesTheHandle) {
  zubbidi_error_tag error{};
  // A raw pointer instead of a Handle, because the printer is closed halfway through and a Handle
  // would close it again.
  zubbidi_printer_tag* printer = zubbidi_open_network_printer(AddressText().c_str(), &error);
  ASSERT_NE(printer, nullptr);
  EXPECT_EQ(zubbidi_get_connection_interface(printer, &error), 2);
  char* deviceInfo = zubbidi_get_device_info(printer, &error);
  zubbidi_close_printer(printer);
  // Results do not depend on the handle: read and released after it is closed.
  EXPECT_EQ(TakeText(deviceInfo), R"({"device":"unknown","driver":"unknown"})");
  EXPECT_EQ(error.code, 0);
}

// A connector that reports an interface the frame does not know; every other use is a fault.
class ConnectorOfUnknownInterface : public ZubBidi::communications::Connector {
 public:
  // The throwing overrides mark what the interface query has no need to touch.
  std::string GetIeee1284DeviceId() override { throw std::logic_error("unused"); }
  std::unique_ptr<ZubBidi::communications::Stream> OpenUsbStream() override {
    throw std::logic_error("unused");
  }
  std::unique_ptr<ZubBidi::communications::Stream> OpenNetworkStream(int32_t) override {
    throw std::logic_error("unused");
  }
  bool IsAvailable() override { return true; }
  // Connectors number interfaces differently from the C result: 2 is unknown here, while the C
  // function returns 2 for a network printer.
  int32_t GetInterface() override { return 2; }
  size_t GetInPacketSize() override { return 0; }
};

class PrinterOfUnknownInterface : public ZubBidi::Printer {
 public:
  // Returns a reference, so the empty optional has to live in the printer as a member.
  const std::optional<std::string>& GetName() const override { return name_; }
  std::unique_ptr<ZubBidi::communications::Connector> CreateConnector() const override {
    return std::make_unique<ConnectorOfUnknownInterface>();
  }

 private:
  std::optional<std::string> name_;
};

TEST(ConnectionInterface, UnknownInterfaceIsNotSupported) {
  // Builds the handle without an open function, to put the fake connector behind it. The handle
  // owns the printer.
  Handle printer(new zubbidi_printer_tag{std::make_unique<PrinterOfUnknownInterface>()});
  zubbidi_error_tag error{};
  EXPECT_EQ(zubbidi_get_connection_interface(printer.get(), &error), 0);
  EXPECT_EQ(error.code, 1002);
  EXPECT_EQ(MessageText(error), "Unknown interface");
}

}  // namespace
