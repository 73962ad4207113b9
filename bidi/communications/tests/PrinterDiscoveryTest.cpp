// Printers known by spooler name: the local spooler of a test configuration directory decides
// the connector by the monitor of the printer's port.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "communications/ConnectorFactories.h"
#include "communications/SystemPrinter.h"
#include "communications/Utf8ToWide.h"
#include "communications/win/NetworkConnector.h"
#include "communications/win/PrinterDiscovery.h"
#include "communications/win/UsbConnector.h"
#include "platform/Spooler.h"
#include "platform/TestConfigDirectory.h"
#include "tests/support/ErrorOf.h"
#include "platform/TestAddresses.h"
#include "printer_sim/PrinterSimulator.h"

namespace {

using ZubBidi::SystemPrinter;
using ZubBidi::communications::win::NetworkConnector;
using ZubBidi::communications::win::UsbConnector;
using ZubBidi::testing::ErrorOf;

// Gives each test its own configuration directory, in which a section of printers.conf describes
// one printer. A test may call Configure again at any point, since the next lookup sees the new
// text. Until the first call no printer is known, and some tests rely on that.
class PrinterDiscovery : public ::testing::Test {
 protected:
  void Configure(std::string_view text) { config_.WriteFile("printers.conf", text); }

  // Gives the code of the error raised while making a connector, or nullopt when none is raised,
  // so an unexpected success shows as a failed comparison.
  std::optional<int32_t> CreateError(std::string_view name) {
    auto error = ErrorOf([&] { SystemPrinter::FromName(name)->CreateConnector(); });
    return error ? std::optional(error->code()) : std::nullopt;
  }

  platform::TestConfigDirectory config_;
};

TEST_F(PrinterDiscovery, StandardTcpIpPortGivesANetworkConnectorOnItsHostTextByteForByte) {
  // Only the host part is kept, with its letter case. The third port loses ":9100/q" and its UTF-8
  // bytes C3 BC become U+00FC; the last loses its brackets, and the colons inside them do not end
  // the host.
  const struct {
    const char* port;
    std::u16string address;
  } cases[] = {
      {"socket://192.0.2.10:9100", u"192.0.2.10"},
      {"socket://Press-1.Example", u"Press-1.Example"},
      {"socket://dr\xC3\xBC" "cker.example:9100/q", u"dr\u00FCcker.example"},
      {"socket://[fe80::1]:9100", u"fe80::1"},
  };
  for (const auto& c : cases) {
    Configure(std::string("[Net]\nport = ") + c.port + "\n");
    auto connector = SystemPrinter::FromName("Net")->CreateConnector();
    auto* network = dynamic_cast<NetworkConnector*>(connector.get());
    // Ends the test on a null cast, since the pointer is used next; the port text tells which case
    // failed.
    ASSERT_NE(network, nullptr) << c.port;
    EXPECT_EQ(network->Address(), c.address) << c.port;
  }
}

TEST_F(PrinterDiscovery, UsbPortGivesAUsbConnectorKeepingThePrinterName) {
  Configure("[Vok Room 1]\nport = /dev/usb/lp0\n[Vok Room 2]\nport = usb://Quorvel/Vok?serial=7\n");
  // "vok room 2" finds the section "Vok Room 2", so the lookup ignores case, yet the connector
  // keeps the spelling it was asked for and not the configured one.
  for (const char* name : {"Vok Room 1", "vok room 2"}) {
    auto connector = SystemPrinter::FromName(name)->CreateConnector();
    auto* usb = dynamic_cast<UsbConnector*>(connector.get());
    ASSERT_NE(usb, nullptr) << name;
    EXPECT_EQ(usb->PrinterName(), ZubBidi::communications::Utf8ToWide(name));
  }
  // The view holds 15 units: the 10 of the name, a NUL and "tail". Only the part before the NUL is
  // looked up and kept as the name.
  auto wide = ZubBidi::communications::win::CreateConnectorForPrinterName(std::u16string_view(u"Vok Room 1\0tail", 15));
  EXPECT_EQ(dynamic_cast<UsbConnector&>(*wide).PrinterName(), u"Vok Room 1");
}

TEST_F(PrinterDiscovery, UsbConnectorOfAnUnknownPrinterRefuses) {
  // Nothing is configured here. Making the connector does no lookup, so its name and interface are
  // answered, while the calls that need the printer fail with 1001.
  auto usb = ZubBidi::communications::MakeUsbConnector(u"Vok");
  EXPECT_EQ(usb->PrinterName(), u"Vok");
  EXPECT_EQ(usb->GetInterface(), ZubBidi::communications::kUsbInterface);
  EXPECT_EQ(ErrorOf([&] { usb->IsAvailable(); })->code(), 1001);
  EXPECT_EQ(ErrorOf([&] { usb->GetInPacketSize(); })->code(), 1001);
  EXPECT_EQ(ErrorOf([&] { usb->GetIeee1284DeviceId(); })->code(), 1001);
  EXPECT_EQ(ErrorOf([&] { usb->OpenUsbStream(); })->code(), 1001);
  // Asking for the wrong kind of stream is a programming error, reported as logic_error and not as
  // a numbered Error.
  try {
    usb->OpenNetworkStream(48000);
    FAIL() << "no logic_error";
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), "attempted to open network for USB printer");
  }
}

TEST_F(PrinterDiscovery, PortsOnNoRecognisedMonitorAreNotSupported) {
  // Two ports are refused even when both are of a supported kind. A monitor line overrides what
  // the port text would suggest, and its name is compared exactly: lower-case "tcpmon.dll" and
  // "TCPMON.DLL " with a trailing space both fail, although the port alone would give a network
  // connector.
  const char* configurations[] = {
      "[P]\nport = socket://192.0.2.10\nport = socket://192.0.2.11\n",  // a pool
      "[P]\nport = /dev/usb/lp0\nport = /dev/usb/lp1\n",
      "[P]\nport = /var/spool/out.prn\n",
      "[P]\nport = IP_192.0.2.10\nmonitor = Vendor Port Monitor\n",
      "[P]\nport = socket://192.0.2.10\nmonitor = tcpmon.dll\n",
      "[P]\nport = /dev/usb/lp0\nmonitor = dynamic print monitor\n",
      "[P]\nport = socket://192.0.2.10\nmonitor = \"TCPMON.DLL \"\n",
  };
  for (const char* configuration : configurations) {
    Configure(configuration);
    EXPECT_EQ(CreateError("P"), 1002) << configuration;
  }
}

TEST_F(PrinterDiscovery, SpoolerRefusalsAndFailuresShowAtTheFirstConnector) {
  // "No host" names a recognised monitor, so it gets past the 1002 check, but its port is a file
  // path with no host to take, which gives 1008.
  Configure(
      "[Denied]\nport = /dev/usb/lp0\ndeny = yes\n"
      "[No port]\ndriver = Quorvel Vok pro\n"
      "[No host]\nport = /var/spool/out.prn\nmonitor = TCPMON.DLL\n");
  // FromName does no lookup: an unknown printer still gives its name, and the error waits for the
  // first connector.
  auto unknown = SystemPrinter::FromName("Nobody");
  EXPECT_EQ(unknown->GetName(), "Nobody");
  EXPECT_EQ(ErrorOf([&] { unknown->CreateConnector(); })->code(), 1001);
  EXPECT_EQ(CreateError("Denied"), 1004);
  EXPECT_EQ(CreateError("No port"), 1008);
  EXPECT_EQ(CreateError("No host"), 1008);

  // Without the line "bogus" this printer would give a USB connector; one line that cannot be
  // parsed turns the lookup into 1008.
  Configure("[Denied]\nport = /dev/usb/lp0\nbogus\n");
  EXPECT_EQ(CreateError("Denied"), 1008);
}

TEST_F(PrinterDiscovery, EveryConnectorLooksThePrinterUpAgain) {
  // The same SystemPrinter object is kept throughout, so a result remembered from an earlier
  // lookup would fail one of the later checks.
  auto printer = SystemPrinter::FromName("Moving");
  EXPECT_EQ(ErrorOf([&] { printer->CreateConnector(); })->code(), 1001);
  Configure("[Moving]\nport = /dev/usb/lp0\n");
  EXPECT_NE(dynamic_cast<UsbConnector*>(printer->CreateConnector().get()), nullptr);
  Configure("[Moving]\nport = socket://192.0.2.10\n");
  // Held in a variable because the connector is used after the cast; the one above is only
  // compared with null and may be a temporary.
  auto connector = printer->CreateConnector();
  ASSERT_NE(dynamic_cast<NetworkConnector*>(connector.get()), nullptr);
  EXPECT_EQ(dynamic_cast<NetworkConnector&>(*connector).Address(), u"192.0.2.10");
}

TEST_F(PrinterDiscovery, ModelFamilyComesFromTheExactDriverName) {
  // The whole driver name has to match, including case. Quotes keep the trailing space in the
  // third case, and "Vok-20" is not taken for "Vok-2". A driver without a match gives an empty
  // family and no error.
  const struct {
    const char* driver;
    const char* family;
  } cases[] = {
      {"Quorvel Vok-2", "Vok2xx"},
      {"Quorvel Vok pro", "Duvidu"},
      {"\"Quorvel Vok pro \"", ""},
      {"quorvel vok pro", ""},
      {"Quorvel Vok-20", ""},
      {"\"\"", ""},
  };
  for (const auto& c : cases) {
    Configure(std::string("[P]\ndriver = ") + c.driver + "\n");
    EXPECT_EQ(ZubBidi::communications::win::GetPrinterModelFamily("P"), c.family) << c.driver;
  }
  // P has no driver line (1008), Q is denied although its driver is a known one (1004), and R does
  // not exist (1001).
  Configure("[P]\nport = /dev/usb/lp0\n[Q]\ndriver = Quorvel Vok-2\ndeny = yes\n");
  EXPECT_EQ(ErrorOf([] { ZubBidi::communications::win::GetPrinterModelFamily("P"); })->code(), 1008);
  EXPECT_EQ(ErrorOf([] { ZubBidi::communications::win::GetPrinterModelFamily("Q"); })->code(), 1004);
  EXPECT_EQ(ErrorOf([] { ZubBidi::communications::win::GetPrinterModelFamily("R"); })->code(), 1001);
}

// A RAW job printed to a socket:// queue reaches the printer's raw-job listener unframed.
class RawJobThroughTheSpooler : public ::testing::Test {
 protected:
  printer_sim::PrinterSimulator rawSimulator_{{.address = platform::UniqueLoopbackAddress(), .rawJobPort = 9100}};
  platform::TestConfigDirectory config_;
};

TEST_F(RawJobThroughTheSpooler, ArrivesWhole) {
  std::string error;
  ASSERT_TRUE(rawSimulator_.Start(error)) << error;
  config_.WriteFile("printers.conf", "[Press]\nport = socket://" + rawSimulator_.Address().ToText() + ":9100\n");
  std::vector<uint8_t> job(100000);
  // The period 251 does not divide a power of two, so a lost or repeated block shows: byte 1024,
  // for example, is 20 and not 0.
  for (size_t i = 0; i < job.size(); ++i) job[i] = static_cast<uint8_t>(i % 251);
  auto opened = platform::SystemSpooler().OpenPrinter("Press");
  ASSERT_TRUE(opened.value);
  EXPECT_TRUE((*opened.value)->SubmitRawJob("Vok2 Realtime Status", job));
  // Exactly one job with these bytes is expected, so a split job or an added header would fail.
  EXPECT_EQ(rawSimulator_.Snapshot().rawJobs, std::vector<std::vector<uint8_t>>{job});
}

}  // namespace
