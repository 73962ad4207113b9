// The Zub-5 printer list through CUPS, over queues of the private cupsd with the Zub-5 test PPD:
// the rows a CUPS queue can hold (socket:// and usb:// devices; no FILE: port).
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "PrinterList.h"
#include "PrivateCupsd.h"
#include "Zub5Api.h"
#include "platform/Reachability.h"
#include "platform/Spooler.h"
#include "platform/TestAddresses.h"
#include "platform/TestConfigDirectory.h"
#include "platform/TextConversion.h"

namespace {

// Set only around the walk in the test; Record must not run outside it.
std::vector<std::string>* recorded = nullptr;
int32_t Record(const char16_t* name) {
  recorded->push_back(platform::Utf16ToUtf8Lossy(name));
  return 1;
}

// One queue to create and whether the list should report it. An absent `check` means that no
// printer data is written, which differs from data holding a refusing value.
struct Row {
  std::string prefix;
  std::string driver;
  std::string device;  // "usb", "up" or "down"
  std::optional<std::vector<uint8_t>> check;
  bool listed;
};

class PrinterListCups : public ::testing::Test {
 protected:
  void SetUp() override {
    auto problem = cupsd_test::UsePrivateCupsd();
    // A fatal failure here skips the test body, but TearDown still runs and finds no queue to
    // delete.
    ASSERT_FALSE(problem) << *problem;
    ::setenv("DUVIDU_DRIVER_DIR", cupsd_test::TestDriverDirectory().c_str(), 1);
    up_ = platform::UniqueLoopbackAddress();
    down_ = platform::UniqueLoopbackAddress();
    platform::SetReachabilityForTesting({{down_}, true, true});
  }
  void TearDown() override {
    platform::ResetReachabilityForTesting();
    // The queues live in cupsd, not in this object, so they would outlast the test if they were
    // not deleted by name.
    for (const auto& name : made_) cupsd_test::DeleteQueue(name, false);
  }

  platform::TestConfigDirectory config_;
  platform::Ipv4Address up_, down_;
  std::vector<std::string> made_;
};

TEST_F(PrinterListCups, ListsTheRowsCupsCanHold) {
  const std::vector<uint8_t> ready{0};
  // "Press-FileOutput" has neither a mark nor a network port, so it is listed only because its
  // queue name contains "FileOutput". "Other-model-ready" carries the accepted mark and fails on
  // its driver.
  const Row rows[] = {
      {"Zub-usb-ready", "Quorvel Zub-5", "usb", ready, true},
      {"Zub-usb-unmarked", "Quorvel Zub-5", "usb", std::nullopt, false},
      {"Zub-usb-busy", "Quorvel Zub-5", "usb", std::vector<uint8_t>{1}, false},
      {"Zub-net-answering", "Quorvel Zub-5", "up", std::nullopt, true},
      {"Zub-net-silent", "Quorvel Zub-5", "down", std::nullopt, false},
      {"Press-FileOutput", "Quorvel Zub-5", "usb", std::nullopt, true},
      {"Other-model-ready", "Quorvel Vok pro", "usb", ready, false},
  };
  std::vector<std::string> expected;
  for (const Row& row : rows) {
    const std::string name = cupsd_test::UniqueQueueName(row.prefix);
    // The default for "usb" rows. The unique queue name as serial number gives each such queue a
    // device of its own.
    std::string port = "usb://Quorvel/Zub-5?serial=" + name;
    if (row.device == "up") port = "socket://" + up_.ToText() + ":9100";
    if (row.device == "down") port = "socket://" + down_.ToText() + ":9100";
    auto added = platform::SystemSpooler().AddPrinter({name, port, row.driver});
    ASSERT_TRUE(added) << name << " " << added.code;
    // Noted before the printer data is written, so a failure in the next step still leaves the
    // queue to TearDown.
    made_.push_back(name);
    if (row.check) {
      auto opened = platform::SystemSpooler().OpenPrinter(name, platform::SpoolerAccess::Administer);
      ASSERT_TRUE(opened) << name;
      EXPECT_TRUE((*opened.value)->SetPrinterData("QvPuxCheck", {3, *row.check})) << name;
    }
    if (row.listed) expected.push_back(name);
  }

  std::vector<std::string> all;
  recorded = &all;
  EXPECT_EQ(Zub5EnumPrinters(Record), 0);
  recorded = nullptr;
  // Other tests' queues may be there too; cupsd lists queues in name order.
  std::vector<std::string> listed;
  // Keeps only this test's queues; a queue left out by the list is then missing from `listed` and
  // fails the comparison.
  for (const auto& name : all) {
    if (std::find(made_.begin(), made_.end(), name) != made_.end()) listed.push_back(name);
  }
  std::sort(listed.begin(), listed.end());
  // The rows are not written in name order, so both sides are sorted and the order of the walk is
  // not checked here.
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(listed, expected);
}

}  // namespace
