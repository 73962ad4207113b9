// Printers known by spooler name, on both spooler back ends: the local spooler of a test
// configuration directory and CUPS through the private cupsd of the test run. The back end is
// chosen once per process, and each test runs in a process of its own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "PrivateCupsd.h"
#include "communications/SystemPrinter.h"
#include "communications/Utf8ToWide.h"
#include "communications/win/NetworkConnector.h"
#include "communications/win/PrinterDiscovery.h"
#include "communications/win/UsbConnector.h"
#include "platform/Spooler.h"
#include "platform/TestConfigDirectory.h"
#include "tests/support/ErrorOf.h"

namespace {

using ZubBidi::SystemPrinter;
using ZubBidi::communications::win::NetworkConnector;
using ZubBidi::communications::win::UsbConnector;
using ZubBidi::testing::ErrorOf;

class SpoolerDiscovery : public ::testing::TestWithParam<const char*> {
 protected:
  // The environment has to be set before the first call to SystemSpooler, since the choice of back
  // end then holds for the process. A fatal failure here makes gtest skip the test body.
  void SetUp() override {
    if (IsCups()) {
      auto problem = cupsd_test::UsePrivateCupsd();
      ASSERT_FALSE(problem) << *problem;
    } else {
      ::setenv("DUVIDU_SPOOLER", "local", 1);
    }
    ::setenv("DUVIDU_DRIVER_DIR", cupsd_test::TestDriverDirectory().c_str(), 1);
  }

  void TearDown() override {
    // Local printers live in the configuration directory of the fixture and need no clean-up;
    // queues on the private cupsd would stay behind for later tests.
    if (!IsCups()) return;
    for (const auto& [name, isClass] : made_) cupsd_test::DeleteQueue(name, isClass);
  }

  bool IsCups() const { return std::string_view(GetParam()) == "cups"; }

  // Tests share the cupsd, so the queue gets a unique name there, while the local spooler uses the
  // prefix itself. Callers must go on with the returned name.
  std::string Add(std::string_view prefix, const std::string& port, const std::string& driver = "") {
    std::string name = IsCups() ? cupsd_test::UniqueQueueName(prefix) : std::string(prefix);
    auto added = platform::SystemSpooler().AddPrinter({name, port, driver});
    // An ASSERT would need a function returning void, so a failed addition is reported and the
    // test continues.
    EXPECT_TRUE(added) << name << " " << added.code;
    made_.emplace_back(name, false);
    return name;
  }

  // Returns nullopt when a connector was made, so comparing with a code also fails if no error
  // came.
  std::optional<int32_t> CreateError(const std::string& name) {
    auto error = ErrorOf([&] { SystemPrinter::FromName(name)->CreateConnector(); });
    return error ? std::optional(error->code()) : std::nullopt;
  }

  // Text without a section header falls into the last section of the file, so the order of
  // additions matters to callers.
  void AppendToLocalConfig(const std::string& text) {
    std::ofstream(config_.Path() / "printers.conf", std::ios::app) << text;
  }

  platform::TestConfigDirectory config_;
  // Queue names to delete; the flag marks a class, which cupsd_test::DeleteQueue is told about.
  std::vector<std::pair<std::string, bool>> made_;
};

TEST_P(SpoolerDiscovery, TcpIpQueueGivesANetworkConnectorOnItsHostTextByteForByte) {
  const struct {
    const char* port;
    std::u16string address;
  } cases[] = {
      {"socket://192.0.2.10:9100", u"192.0.2.10"},
      {"socket://Press-1.Example", u"Press-1.Example"},
  };
  for (const auto& c : cases) {
    const std::string name = Add("net", c.port);
    auto connector = SystemPrinter::FromName(name)->CreateConnector();
    auto* network = dynamic_cast<NetworkConnector*>(connector.get());
    ASSERT_NE(network, nullptr) << c.port;
    EXPECT_EQ(network->Address(), c.address) << c.port;
    // Both cases use the local name "net", so the first one is cleared away before the second is
    // added. On CUPS the names are unique already.
    if (!IsCups()) config_.WriteFile("printers.conf", "");
  }
}

TEST_P(SpoolerDiscovery, UsbQueueGivesAUsbConnectorKeepingTheName) {
  if (IsCups() && !cupsd_test::RunningAsRoot()) {
    GTEST_SKIP() << "cupsd takes usb:// queues only from a root cupsd (its usb back end is 0744)";
  }
  const std::string name = Add("Vok-Room", "usb://Quorvel/Vok%20pro?serial=7");
  auto connector = SystemPrinter::FromName(name)->CreateConnector();
  auto* usb = dynamic_cast<UsbConnector*>(connector.get());
  ASSERT_NE(usb, nullptr);
  // Compares with the name Add returned, which on CUPS is not the prefix.
  EXPECT_EQ(usb->PrinterName(), ZubBidi::communications::Utf8ToWide(name));
}

TEST_P(SpoolerDiscovery, PoolsAndOtherPortsAreNotSupported) {
  const std::string first = Add("first", "socket://192.0.2.10");
  const std::string second = Add("second", "socket://192.0.2.11");
  // A pool is a class of two queues on CUPS and one section with two port lines in the local
  // configuration. Both must end in 1002.
  std::string pool = IsCups() ? cupsd_test::UniqueQueueName("pool") : "pool";
  if (IsCups()) {
    ASSERT_TRUE(cupsd_test::AddClass(pool, {first, second}));
    made_.emplace_back(pool, true);
  } else {
    AppendToLocalConfig("[pool]\nport = socket://192.0.2.10\nport = socket://192.0.2.11\n");
  }
  EXPECT_EQ(CreateError(pool), 1002);
  EXPECT_EQ(CreateError(Add("ipp", "ipp://192.0.2.12/ipp/print")), 1002);
}

TEST_P(SpoolerDiscovery, UnknownAndDeniedPrintersFailAtTheFirstConnector) {
  // Getting a printer by an unknown name does not fail; the error comes when a connector is asked
  // for.
  auto unknown = SystemPrinter::FromName("Nobody");
  EXPECT_EQ(ErrorOf([&] { unknown->CreateConnector(); })->code(), 1001);

  const std::string denied = Add("denied", "socket://192.0.2.10");
  if (IsCups()) {
    ASSERT_TRUE(cupsd_test::SetOperationPolicy(denied, "deny-all"));
  } else {
    // Has no section header, so it applies to "denied" because that was the last printer added.
    AppendToLocalConfig("deny = yes\n");
  }
  EXPECT_EQ(CreateError(denied), 1004);
}

// The two driver names differ in letter case alone, and the second gives an empty family, so the
// comparison respects case.
TEST_P(SpoolerDiscovery, ModelFamilyComesFromTheDriversNickName) {
  const std::string vok = Add("vok", "socket://192.0.2.10", "Quorvel Vok pro");
  const std::string other = Add("case", "socket://192.0.2.10", "Quorvel VOK Pro");
  EXPECT_EQ(ZubBidi::communications::win::GetPrinterModelFamily(vok), "Duvidu");
  EXPECT_EQ(ZubBidi::communications::win::GetPrinterModelFamily(other), "");
}

TEST_P(SpoolerDiscovery, MovingAQueueIsSeenByTheNextConnector) {
  const std::string name = Add("moving", "socket://192.0.2.10");
  // The same printer object is used before and after the move, so a port remembered from the first
  // connector would give the old address.
  auto printer = SystemPrinter::FromName(name);
  // The cast to a reference throws std::bad_cast for another kind of connector, which fails the
  // test without a separate check. The temporary connector lives to the end of the statement, long
  // enough for the comparison.
  EXPECT_EQ(dynamic_cast<NetworkConnector&>(*printer->CreateConnector()).Address(), u"192.0.2.10");
  auto admin = platform::SystemSpooler().OpenPrinter(name, platform::SpoolerAccess::Administer);
  ASSERT_TRUE(admin);
  ASSERT_TRUE((*admin.value)->SetPort("socket://192.0.2.99:9100"));
  EXPECT_EQ(dynamic_cast<NetworkConnector&>(*printer->CreateConnector()).Address(), u"192.0.2.99");
}

// The empty prefix and the name function give test names that end in /local and /cups, so one back
// end can be picked with a filter.
INSTANTIATE_TEST_SUITE_P(, SpoolerDiscovery, ::testing::Values("local", "cups"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
