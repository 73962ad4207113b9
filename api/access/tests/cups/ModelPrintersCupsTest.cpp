// The enumeration of family printers through CUPS, over queues of the private cupsd made with the
// table of the local-spooler test. Two rows are the local spooler's alone: on CUPS administration
// comes with use, so no printer is denied it, and cupsd has no printer list file to break.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "../ModelPrinterTable.h"
#include "PrivateCupsd.h"
#include "access/ModelPrinters.h"
#include "platform/Reachability.h"
#include "platform/Spooler.h"
#include "platform/TestAddresses.h"
#include "platform/TestConfigDirectory.h"
#include "platform/TextConversion.h"

namespace {

using Listed = std::vector<std::pair<std::string, printeraccess::ModelMask>>;

// Queue names may hold no blanks.
std::string QueuePrefix(std::string name) {
  for (char& c : name) {
    if (c == ' ') c = '-';
  }
  return name;
}

class ModelPrintersCups : public ::testing::Test {
 protected:
  void SetUp() override {
    auto problem = cupsd_test::UsePrivateCupsd();
    ASSERT_FALSE(problem) << *problem;
    ::setenv("DUVIDU_DRIVER_DIR", cupsd_test::TestDriverDirectory().c_str(), 1);
    up_ = platform::UniqueLoopbackAddress();
    down_ = platform::UniqueLoopbackAddress();
    platform::SetReachabilityForTesting({{down_}, true, true});
  }
  void TearDown() override {
    platform::ResetReachabilityForTesting();
    for (const auto& name : made_) cupsd_test::DeleteQueue(name, false);
  }

  // Makes the table's queues; the expected listing, by queue name.
  Listed MakeTable() {
    Listed expected;
    for (const auto& row : access_test::EnumerationTable()) {
      if (row.deniedAdministration) continue;
      const std::string name = cupsd_test::UniqueQueueName(QueuePrefix(row.name));
      std::string port = "usb://Quorvel/Vok%20pro?serial=" + name;
      if (row.portKind == "net-up") port = "socket://" + up_.ToText() + ":9100";
      if (row.portKind == "net-down") port = "socket://" + down_.ToText() + ":9100";
      // The test drivers hold the Vok pro model only; a queue without driver stands for the other
      // model.
      const std::string driver = row.driver == "Quorvel Vok pro" ? row.driver : "";
      auto added = platform::SystemSpooler().AddPrinter({name, port, driver});
      EXPECT_TRUE(added) << name << " " << added.code;
      made_.push_back(name);
      if (row.check) {
        auto opened = platform::SystemSpooler().OpenPrinter(name, platform::SpoolerAccess::Administer);
        EXPECT_TRUE(opened) << name;
        if (opened) {
          EXPECT_TRUE((*opened.value)->SetPrinterData("QvPuxCheck", {3, *row.check})) << name;
        }
      }
      if (row.listedAs != 0) expected.emplace_back(name, row.listedAs);
    }
    return expected;
  }

  // The printers of this test that the enumeration reports, in order.
  int32_t Enumerate(Listed& listed, int32_t answer = 1) {
    return printeraccess::ForEachModelPrinter(0xE0000004, [&](printeraccess::ModelMask mask, std::u16string_view name) {
      const std::string text = platform::Utf16ToUtf8Lossy(name);
      for (const auto& made : made_) {
        if (made == text) listed.emplace_back(text, mask);
      }
      return answer;
    });
  }

  platform::TestConfigDirectory config_;
  platform::Ipv4Address up_;
  platform::Ipv4Address down_;
  std::vector<std::string> made_;
};

TEST_F(ModelPrintersCups, ListsReadyPrintersWithTheirFullMask) {
  const Listed expected = MakeTable();
  Listed listed;
  EXPECT_EQ(Enumerate(listed), 0);
  // cupsd lists its queues in name order, not in the order they were made.
  std::sort(listed.begin(), listed.end());
  Listed sorted = expected;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(listed, sorted);

  EXPECT_EQ(printeraccess::ForEachModelPrinter(0xE0000004,
                                               [](printeraccess::ModelMask, std::u16string_view) -> int32_t {
                                                 throw std::runtime_error("caller failed");
                                               }),
            printeraccess::kEnumerationCallbackThrew);
  EXPECT_EQ(printeraccess::ForEachModelPrinter(
                0xE0000004, [](printeraccess::ModelMask, std::u16string_view) -> int32_t { return 0; }),
            printeraccess::kEnumerationStopped);
}

}  // namespace
