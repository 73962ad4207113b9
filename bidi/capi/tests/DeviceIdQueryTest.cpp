// zubbidi_get_ieee1284_device_id for a network printer (the simulator's SNMP agent), a USB
// printer (a fake sysfs behind the local spooler) and a missing handle.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/SnmpClient.h"
#include "platform/TestAddresses.h"
#include "platform/TestConfigDirectory.h"
#include "printer_sim/FakeSysfs.h"
#include "printer_sim/SnmpAgent.h"
#include "zubbidi.h"

namespace {

// Holds copies, so it stays valid after the library's text has been released.
struct Outcome {
  std::string text;
  int32_t code = 0;
  std::string message;
};

Outcome DeviceIdOf(zubbidi_printer_tag* printer) {
  zubbidi_error_tag error{};
  char* text = zubbidi_get_ieee1284_device_id(printer, &error);
  // Both texts are copied before the release below. A null becomes an empty string, so the check
  // that follows looks at the pointer and not at the copy.
  Outcome outcome{text != nullptr ? text : "", error.code, error.message != nullptr ? error.message : ""};
  if (text == nullptr) {
    EXPECT_NE(error.code, 0) << "a null result is a failure";
  }
  zubbidi_free_string(text);
  return outcome;
}

// Lets a unique_ptr close the handle on every way out of a test, including the early return of a
// failed ASSERT.
struct PrinterCloser {
  void operator()(zubbidi_printer_tag* printer) const { zubbidi_close_printer(printer); }
};
using PrinterHandle = std::unique_ptr<zubbidi_printer_tag, PrinterCloser>;

TEST(DeviceIdQuery, NetworkPrinterAnswersThroughSnmp) {
  platform::TestConfigDirectory config;
  const platform::Ipv4Address address = platform::UniqueLoopbackAddress();
  // The port asked for is 0, so the actual one is known only after Start and is read from
  // agent.Port().
  printer_sim::SnmpAgent agent({.address = address, .port = 0, .deviceId = "MFG:Quorvel;MDL:Vok 8;"});
  std::string error;
  ASSERT_TRUE(agent.Start(error)) << error;
  platform::SetSnmpAgentPortForTesting(agent.Port());
  platform::SetSnmpRetransmissionsForTesting(30);

  PrinterHandle printer(zubbidi_open_network_printer(address.ToText().c_str(), nullptr));
  ASSERT_TRUE(printer);
  auto outcome = DeviceIdOf(printer.get());
  EXPECT_EQ(outcome.code, 0);
  EXPECT_EQ(outcome.text, "MFG:Quorvel;MDL:Vok 8;");

  agent.SetFault(printer_sim::SnmpFault::NoSuchObject);
  // The same handle gives a failure after a success, so the identifier is asked for anew and not
  // kept from the first call.
  outcome = DeviceIdOf(printer.get());
  EXPECT_EQ(outcome.code, 1003);
  EXPECT_EQ(outcome.text, "");

  // The two settings are not tied to an object of this test and would carry over to later ones, so
  // they are set again at the end.
  platform::SetSnmpAgentPortForTesting(0);
  platform::SetSnmpRetransmissionsForTesting(-1);
}

TEST(DeviceIdQuery, UsbPrinterAnswersFromTheKernelsCopy) {
  printer_sim::ScopedFakeSysfs sysfs;
  sysfs.AddDevice({.name = "1-1", .serial = "A100",
                   .interfaces = {{.endpoints = {{0x81, 64}}, .printerNumber = 0, .ieee1284Id = "MFG:Quorvel;MDL:Vok 2;"}}});
  platform::TestConfigDirectory config;
  // No SNMP agent is started in this test; the name leads through this entry to the fake device,
  // whose ieee1284Id is the expected text.
  config.WriteFile("printers.conf", "[Vok]\nport = " + sysfs.NodePath(0).string() + "\n");

  PrinterHandle printer(zubbidi_open_printer("Vok", nullptr));
  ASSERT_TRUE(printer);
  auto outcome = DeviceIdOf(printer.get());
  EXPECT_EQ(outcome.code, 0);
  EXPECT_EQ(outcome.text, "MFG:Quorvel;MDL:Vok 2;");
}

TEST(DeviceIdQuery, MissingHandleIsNamed) {
  const auto outcome = DeviceIdOf(nullptr);
  EXPECT_EQ(outcome.code, 1000);
  EXPECT_EQ(outcome.message, "printer");
  // The error record may be left out, and the call still returns null.
  EXPECT_EQ(zubbidi_get_ieee1284_device_id(nullptr, nullptr), nullptr);
}

}  // namespace
