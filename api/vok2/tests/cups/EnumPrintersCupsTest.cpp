// Vok2EnumPrinters through CUPS, over queues of the private cupsd: the rows of the local-spooler
// test that CUPS can hold (it has no "FILE:" port to give a queue).
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "PrivateCupsd.h"
#include "Vok2Api.h"
#include "platform/Reachability.h"
#include "platform/Spooler.h"
#include "platform/TestAddresses.h"
#include "platform/TestConfigDirectory.h"
#include "platform/TextConversion.h"
#include "printer_sim/PrinterSimulator.h"

namespace {

// File-scope because the enumeration callback receives a name and no context pointer through which
// a test could pass its own list.
std::vector<std::string> listed;

int32_t Record(const char16_t* name) {
  listed.push_back(platform::Utf16ToUtf8Lossy(name));
  return 1;
}

// One queue to create and whether the enumeration should report it. check is the single byte
// stored under "QvPuxCheck"; an empty optional means the value is never written, which is a
// different case from a stored 0.
struct Row {
  const char* prefix;
  const char* driver;
  const char* port;  // "up", "down", "unresolved" or "usb"
  std::optional<uint8_t> check;
  bool listed;
};

// The socket rows differ only in whether their address can be reached. The plain Vok-2 usb rows
// differ only in the check: 0 is listed, while 1 and an absent value are not. vok2-FileOutput is
// listed with no check at all, and the Vok pro row stays out despite its 0.
const Row kRows[] = {
    {"vok2-net", "Quorvel Vok-2", "up", std::nullopt, true},
    {"vok2-down", "Quorvel Vok-2", "down", std::nullopt, false},
    {"vok2-unresolved", "Quorvel Vok-2", "unresolved", std::nullopt, false},
    {"vok2-usb-ready", "Quorvel Vok-2", "usb", 0, true},
    {"vok2-usb-busy", "Quorvel Vok-2", "usb", 1, false},
    {"vok2-usb-unmarked", "Quorvel Vok-2", "usb", std::nullopt, false},
    {"vok2-FileOutput", "Quorvel Vok-2", "usb", std::nullopt, true},
    {"vokpro-usb-ready", "Quorvel Vok pro", "usb", 0, false},
};

class PrinterListCups : public ::testing::Test {
 protected:
  void SetUp() override {
    auto problem = cupsd_test::UsePrivateCupsd();
    ASSERT_FALSE(problem) << *problem;
    ::setenv("DUVIDU_DRIVER_DIR", cupsd_test::TestDriverDirectory().c_str(), 1);
    std::string error;
    ASSERT_TRUE(simulator_.Start(error)) << error;
    platform::SetReachabilityForTesting({.unreachable = {down_}});
    // The list outlives each fixture object, so names from an earlier run in this process would
    // otherwise remain.
    listed.clear();
  }
  void TearDown() override {
    platform::ResetReachabilityForTesting();
    // made_ holds just the queues that were really added, so a test that stops halfway still
    // removes those.
    for (const auto& name : made_) cupsd_test::DeleteQueue(name, false);
  }

  std::string PortOf(const Row& row, const std::string& name) const {
    const std::string port = row.port;
    if (port == "up") return "socket://" + simulator_.Address().ToText() + ":9100";
    if (port == "down") return "socket://" + down_.ToText() + ":9100";
    if (port == "unresolved") return "socket://nohost.invalid:9100";
    // Reached for "usb" and for unknown port words alike; the queue name as serial keeps the URIs
    // distinct.
    return "usb://Quorvel/Vok-2?serial=" + name;
  }

  platform::TestConfigDirectory config_;
  platform::Ipv4Address down_ = platform::UniqueLoopbackAddress();
  printer_sim::PrinterSimulator simulator_{{.address = platform::UniqueLoopbackAddress()}};
  std::vector<std::string> made_;
};

TEST_F(PrinterListCups, ListsTheReadyVok2Queues) {
  std::vector<std::string> expected;
  for (const Row& row : kRows) {
    const std::string name = cupsd_test::UniqueQueueName(row.prefix);
    auto added = platform::SystemSpooler().AddPrinter({name, PortOf(row, name), row.driver});
    ASSERT_TRUE(added) << name << " " << added.code;
    made_.push_back(name);
    // Tests that a value is present, not that it is nonzero, so the 0 of the ready row is written
    // too.
    if (row.check) {
      auto opened = platform::SystemSpooler().OpenPrinter(name, platform::SpoolerAccess::Administer);
      ASSERT_TRUE(opened) << name;
      EXPECT_TRUE((*opened.value)->SetPrinterData("QvPuxCheck", {3, {*row.check}})) << name;
    }
    if (row.listed) expected.push_back(name);
  }
  EXPECT_EQ(Vok2EnumPrinters(Record), 0);
  // Only this test's queues, in name order as cupsd lists them.
  std::vector<std::string> ours;
  for (const auto& name : listed) {
    if (std::find(made_.begin(), made_.end(), name) != made_.end()) ours.push_back(name);
  }
  // Sorting both sides takes the listing order out of the comparison, but a queue reported twice
  // still fails it.
  std::sort(ours.begin(), ours.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(ours, expected);
}

}  // namespace
