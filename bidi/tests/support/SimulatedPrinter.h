// A printer simulator on a loopback address of this test process, and a ZubBidi printer made from
// that address. Header-only, for the tests that talk to the simulator over real TCP.
#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "communications/SystemPrinter.h"
#include "platform/Clock.h"
#include "platform/Reachability.h"
#include "platform/TestAddresses.h"
#include "printer_sim/PrinterSimulator.h"

namespace ZubBidi::testing {

class SimulatedPrinter : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(simulator_.Start(error)) << error;
  }

  void TearDown() override {
    simulator_.Stop();
    platform::SetTimeoutScaleForTesting(1.0);
    platform::ResetReachabilityForTesting();
  }

  // Shortens the 10-second read time-out to 300 ms; echoes keep a few milliseconds.
  static void ShortenTimeouts() { platform::SetTimeoutScaleForTesting(0.03); }

  void MakeUnreachable() { platform::SetReachabilityForTesting({.unreachable = {address_}}); }

  std::string AddressText() const { return address_.ToText(); }

  platform::Ipv4Address address_ = platform::UniqueLoopbackAddress();
  printer_sim::PrinterSimulator simulator_{{.address = address_}};
  std::unique_ptr<Printer> printer_ = SystemPrinter::FromNetworkAddress(address_.ToText());
};

}  // namespace ZubBidi::testing
