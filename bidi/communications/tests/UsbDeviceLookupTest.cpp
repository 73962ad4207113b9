// USB printers found through the spooler's port and a fake sysfs tree: the instance identifier
// behind a port, the device node, presence, and the IN packet size.
#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <string>
#include <variant>

#include "RecordingSpooler.h"
#include "communications/ConnectorFactories.h"
#include "communications/win/UsbDeviceLookup.h"
#include "communications/win/UsbHubWalk.h"
#include "platform/TestConfigDirectory.h"
#include "platform/TextConversion.h"
#include "printer_sim/FakeSysfs.h"
#include "tests/support/ErrorOf.h"

namespace {

namespace win = ZubBidi::communications::win;
using printer_sim::FakeUsbDevice;
using printer_sim::FakeUsbEndpoint;
using printer_sim::FakeUsbInterface;
using ZubBidi::testing::ErrorOf;

constexpr uint8_t kHubClass = 0x09;

// Class 0x07 is the USB printer class. The high bit of an endpoint address marks the IN direction,
// so the default pair is 0x01 for writing and 0x81 for reading, with packets of 64 bytes each.
FakeUsbInterface PrinterInterface(unsigned lp, std::string id, std::vector<FakeUsbEndpoint> endpoints = {{0x01, 64}, {0x81, 64}}) {
  return {.number = 0, .interfaceClass = 0x07, .endpoints = std::move(endpoints), .printerNumber = lp, .ieee1284Id = std::move(id)};
}

// An interface without a printer class device.
FakeUsbInterface Interface(uint8_t number, uint8_t interfaceClass, std::vector<FakeUsbEndpoint> endpoints) {
  // The fields are set one by one so that the printer number and the identifier keep their
  // defaults.
  FakeUsbInterface interface;
  interface.number = number;
  interface.interfaceClass = interfaceClass;
  interface.endpoints = std::move(endpoints);
  return interface;
}

// The vendor is fixed, so the instance identifiers in these tests begin with USB\VID_04B8 and
// differ by product and by the last part. Passing nullopt as the serial makes a device without
// one.
FakeUsbDevice Device(std::string name, uint16_t product, std::optional<std::string> serial, std::vector<FakeUsbInterface> interfaces) {
  return {.name = std::move(name), .vendorId = 0x04b8, .productId = product, .serial = std::move(serial), .interfaces = std::move(interfaces)};
}

std::u16string U16(std::string_view text) { return platform::Utf8ToUtf16Lossy(text); }
std::string U8(std::u16string_view text) { return platform::Utf16ToUtf8Lossy(text); }

// What a lookup gave: a value, or the text of the std::exception it threw.
template <class Call>
std::string Outcome(Call&& call) {
  // Handlers are tried in order, so the one for ZubBidi::Error has to stand before the general
  // one. The lookups tested through this helper are expected to throw plain exceptions; a bidi
  // error is passed on and fails the test.
  try {
    return U8(call());
  } catch (const ZubBidi::Error&) {
    throw;
  } catch (const std::exception& e) {
    return std::string("threw ") + e.what();
  }
}

// The prefix is the one Outcome and Run put before the exception text, so these constants compare
// directly with what they return.
const std::string kNotFound = std::string("threw ") + win::kUsbPortNotFoundText;
const std::string kNoParent = std::string("threw ") + win::kUsbParentNotFoundText;

// Printers on lp0, lp1, lp2, lp10 (make and model shared with lp0), a serial-less one on lp3
// behind a hub, and lp5 without a USB device above it.
class UsbLookup : public ::testing::Test {
 protected:
  void SetUp() override {
    sysfs_.AddDevice(Device("1-1", 0x0001, "A100", {PrinterInterface(0, "MFG:Quorvel;CMD:ESCPL2;MDL:Vok 8;CLS:PRINTER;")}));
    // Carries both the long and the short keys with different values. The port tests find it as
    // Quorvel / Vok 500/Pro and not as Other / Other, so the long keys win. Its IN endpoint is
    // listed before the OUT one.
    sysfs_.AddDevice(Device("1-2", 0x0002, "B200",
                            {PrinterInterface(1, "MANUFACTURER:Quorvel;MODEL:Vok 500/Pro;MFG:Other;MDL:Other;",
                                              {{0x81, 512}, {0x02, 512}})}));
    // The model repeats the make in another letter case with two spaces behind it, yet the URI
    // names just "Vok 8sp". The SN in the identifier differs from the serial S-ATTR, which shows
    // which of the two a URI is compared with.
    sysfs_.AddDevice(Device("1-3", 0x0003, "S-ATTR", {PrinterInterface(2, "MFG:Quorvel;MDL:quorvel  Vok 8sp;SN:X9;")}));
    // Same make, model and product as lp0, so only the serial tells them apart.
    sysfs_.AddDevice(Device("1-4", 0x0001, "A110", {PrinterInterface(10, "MFG:Quorvel;MDL:Vok 8;")}));
    sysfs_.AddDevice(Device("2-1", 0x0100, std::nullopt, {Interface(0, kHubClass, {{0x81, 1}})}));
    // In sysfs the name 2-1.4 means port 4 of the hub 2-1, which is why the hub is added first.
    sysfs_.AddDevice(Device("2-1.4", 0x0005, std::nullopt, {PrinterInterface(3, "MFG:Quorvel;MDL:Vok Lite;")}));
    sysfs_.AddOrphanPrinter(5);
  }

  std::string Node(unsigned lp) const { return sysfs_.NodePath(lp).string(); }

  printer_sim::ScopedFakeSysfs sysfs_;
};

TEST_F(UsbLookup, PortGivesTheInstanceIdOfTheFirstMatchingPrinter) {
  const struct {
    std::string port;
    std::string expected;
  } cases[] = {
      {Node(1), "USB\\VID_04B8&PID_0002\\B200"},
      {Node(3), "USB\\VID_04B8&PID_0005\\2-1.4"},  // no serial: the sysfs name stands in
      {Node(5), kNoParent},
      {sysfs_.DeviceRoot().string() + "/USB/LP1", kNotFound},
      {Node(1) + "/", kNotFound},
      {Node(7), kNotFound},
      {"socket://192.0.2.10:9100", kNotFound},
      {"/var/spool/out.prn", kNotFound},
      {"usb://Quorvel/Vok%208?serial=A100", "USB\\VID_04B8&PID_0001\\A100"},
      {"usb://Quorvel/Vok%208?serial=A110", "USB\\VID_04B8&PID_0001\\A110"},
      {"usb://Quorvel/Vok%208", "USB\\VID_04B8&PID_0001\\A100"},  // lp0 before lp10
      {"USB://Quorvel/Vok 8", "USB\\VID_04B8&PID_0001\\A100"},
      {"usb://Quorvel/Vok%20500%2FPro", "USB\\VID_04B8&PID_0002\\B200"},
      {"usb://Quorvel/Vok%208?serial=B200", kNotFound},
      {"usb://Quorvel/Vok%208sp", "USB\\VID_04B8&PID_0003\\S-ATTR"},
      {"usb://Quorvel/Vok%208sp?serial=X9&interface=1", "USB\\VID_04B8&PID_0003\\S-ATTR"},
      {"usb://Quorvel/Vok%208sp?serial=S-ATTR", kNotFound},  // the identifier's SN comes first
      {"usb://quorvel/Vok%208", kNotFound},
      {"usb://Quorvel/Vok%2", kNotFound},
      {"usb://Other/Other", kNotFound},
      {"usb://Quorvel", kNotFound},
  };
  for (const auto& c : cases) {
    // The instance identifier is built from vendor, product and serial, for example 04b8, 0002 and
    // B200 into USB\VID_04B8&PID_0002\B200.
    EXPECT_EQ(Outcome([&] { return win::GetUSBPrintDeviceInstanceID(U16(c.port)); }), c.expected) << c.port;
  }
}

// The reverse of the test above: from an instance identifier back to the node. The sysfs name that
// stands in for a missing serial must work in this direction too.
TEST_F(UsbLookup, InstanceIdGivesTheNodeWhilePluggedIn) {
  EXPECT_EQ(Outcome([] { return win::FindUsbPrintInterfacePath(u"USB\\VID_04B8&PID_0002\\B200"); }), Node(1));
  EXPECT_EQ(Outcome([] { return win::FindUsbPrintInterfacePath(u"USB\\VID_04B8&PID_0005\\2-1.4"); }), Node(3));
  // The hexadecimal digits are compared with their case, so "04b8" does not match "04B8".
  EXPECT_EQ(Outcome([] { return win::FindUsbPrintInterfacePath(u"USB\\VID_04b8&PID_0002\\B200"); }), kNotFound);
  EXPECT_TRUE(win::UsbPrintInterfaceExists(u"USB\\VID_04B8&PID_0002\\B200"));
  // B200 is a prefix of B2000, so this fails if the comparison stops before the end of the
  // identifier.
  EXPECT_FALSE(win::UsbPrintInterfaceExists(u"USB\\VID_04B8&PID_0002\\B2000"));

  // The node goes while the sysfs entry stays, so presence has to depend on both.
  std::filesystem::remove(sysfs_.NodePath(1));
  EXPECT_FALSE(win::UsbPrintInterfaceExists(u"USB\\VID_04B8&PID_0002\\B200")) << "class device without its node";
}

TEST(UsbLookupTree, MissingPrinterClassIsNoPrinterAndAnUnreadableRootThrows) {
  printer_sim::ScopedFakeSysfs sysfs;
  // No device was added to this tree, and that is an ordinary "not found". The case below, with a
  // root that does not exist, has to give a different text, so that a broken system is not
  // mistaken for an unplugged printer.
  EXPECT_EQ(Outcome([&] { return win::GetUSBPrintDeviceInstanceID(U16(sysfs.NodePath(0).string())); }), kNotFound);

  ::setenv("DUVIDU_SYSFS_ROOT", (sysfs.Root() / "nothing").c_str(), 1);
  EXPECT_EQ(Outcome([&] { return win::GetUSBPrintDeviceInstanceID(U16(sysfs.NodePath(0).string())); }),
            "threw DeviceInformationSet::DeviceInformationSet");
}

TEST_F(UsbLookup, PacketSizeOfTheFirstMatchingDeviceWithAnInEndpoint) {
  FakeUsbDevice unconfigured = Device("1-6", 0x0006, "UNCONF", {PrinterInterface(20, "MFG:Q;MDL:U;")});
  // Without a configuration the device offers nothing to read from, although its interface
  // describes an IN endpoint. The expected size is 0.
  unconfigured.configuration.reset();
  sysfs_.AddDevice(unconfigured);
  // Shares product 0x0005 with the printer on lp3 but has a serial, and has just an OUT endpoint.
  // The device is found and still gives 0.
  sysfs_.AddDevice(Device("1-5", 0x0005, "NOIN", {PrinterInterface(21, "MFG:Q;MDL:N;", {{0x01, 64}})}));
  // Sits behind the hub 2-1 from SetUp, so the walk must descend into hubs to reach its 256.
  sysfs_.AddDevice(Device("2-1.5", 0x0007, "HUBBED", {PrinterInterface(22, "MFG:Q;MDL:H;", {{0x81, 256}})}));
  // A composite device: a non-printer interface with a small IN endpoint comes first.
  sysfs_.AddDevice(Device("1-7", 0x0008, "COMPO",
                          {Interface(0, 0x03, {{0x81, 8}}), Interface(1, 0x07, {{0x02, 512}, {0x83, 512}, {0x84, 64}})}));
  // Two devices with one identifier; the first has nothing to read from.
  sysfs_.AddDevice(Device("1-8", 0x0009, "TWIN", {PrinterInterface(23, "MFG:Q;MDL:T;", {{0x01, 64}})}));
  // The search may not stop at the first TWIN, which would give 0; it goes on to this one and
  // returns 128.
  sysfs_.AddDevice(Device("1-9", 0x0009, "TWIN", {PrinterInterface(24, "MFG:Q;MDL:T;", {{0x81, 128}})}));
  // A packet size not written the kernel's way counts as absent.
  sysfs_.AddDevice(Device("3-1", 0x000A, "ODD", {PrinterInterface(25, "MFG:Q;MDL:O;", {{0x81, 64}})}));
  // Opening the stream truncates the attribute, and the temporary closes at the end of the
  // statement, so the new text is on disk before the lookups run. 0x40 is 64, the size the
  // endpoint had before, but the expected result is 0.
  std::ofstream(sysfs_.SysfsRoot() / "bus/usb/devices/3-1:1.0/ep_81/wMaxPacketSize") << "0x40\n";

  // COMPO tells three wrong answers from the right one: 8 would come from the non-printer
  // interface, 64 from the later IN endpoint 0x84, and 512 is the first IN endpoint of the printer
  // interface. The device 2-1.4 has an IN endpoint of 64, yet gives 0, because this lookup does
  // not accept the sysfs name in place of a serial as the other lookups do.
  const struct {
    const char16_t* id;
    uint16_t size;
  } cases[] = {
      {u"USB\\VID_04B8&PID_0001\\A100", 64},
      {u"USB\\VID_04B8&PID_0002\\B200", 512},
      {u"USB\\VID_04B8&PID_0005\\NOIN", 0},
      {u"USB\\VID_04B8&PID_0006\\UNCONF", 0},
      {u"USB\\VID_04B8&PID_0005\\2-1.4", 0},  // no serial: never found
      {u"USB\\VID_04B8&PID_0007\\HUBBED", 256},
      {u"USB\\VID_04B8&PID_0008\\COMPO", 512},
      {u"USB\\VID_04B8&PID_0009\\TWIN", 128},
      {u"USB\\VID_04B8&PID_000A\\ODD", 0},
      {u"usb\\vid_04b8&pid_0001\\A100", 0},
      {u"", 0},
  };
  // A device that is not found and one with no usable IN endpoint look alike to the caller: both
  // are 0, and neither throws.
  for (const auto& c : cases) EXPECT_EQ(win::FindDeviceOnRootHubs(c.id), c.size) << U8(c.id);
}

class UsbPrinterByName : public UsbLookup {
 protected:
  void SetUp() override {
    // The override replaces the base version, so it has to be called here; without it the tree
    // would hold none of the printers that the ports below refer to.
    UsbLookup::SetUp();
    // "Denied" has the same port as "Vok", so the deny line alone makes the difference.
    // "Unplugged" and "Unplugged Uri" name USB ports with no device behind them, while "Net" and
    // "File" are not USB ports at all.
    config_.WriteFile("printers.conf", "[Vok]\nport = " + Node(0) +
                                           "\n[By Uri]\nport = usb://Quorvel/Vok%20500%2FPro\n"
                                           "[Unplugged]\nport = " + Node(7) +
                                           "\n[Unplugged Uri]\nport = usb://Quorvel/Gone?serial=1\n"
                                           "[Net]\nport = socket://192.0.2.10:9100\n"
                                           "[File]\nport = /var/spool/out.prn\n"
                                           "[Orphan]\nport = " + Node(5) +
                                           "\n[Denied]\nport = " + Node(0) + "\ndeny = yes\n");
  }

  // The result of a call, or its ZubBidi::Error code, or the text of another exception.
  template <class Call>
  std::string Run(Call&& call) {
    // The outcome is kept in a variable instead of being returned from the handlers, so that the
    // check below runs on the failing paths as well.
    std::string outcome;
    try {
      outcome = call();
    } catch (const ZubBidi::Error& error) {
      outcome = "error " + std::to_string(error.code());
    } catch (const std::exception& error) {
      outcome = std::string("threw ") + error.what();
    }
    // The recording spooler counts the printers opened and not yet closed. The functions under
    // test must close theirs even when they throw.
    EXPECT_EQ(spooler_.log.openPrinters, 0) << "a printer was left open";
    return outcome;
  }

  platform::TestConfigDirectory config_;
  test_support::RecordingSpooler spooler_;
};

TEST_F(UsbPrinterByName, PresencePacketSizeAndInstanceIdThroughTheSpooler) {
  // Presence is more forgiving than the other two: for a USB port without a device it answers
  // false where they throw. For a port that is not USB, or a printer without a USB device above
  // it, it throws as they do. The first row also shows that "vok" finds the queue "Vok".
  const struct {
    const char16_t* name;
    std::string present;
    std::string packetSize;
    std::string instanceId;
  } cases[] = {
      {u"vok", "true", "64", "USB\\VID_04B8&PID_0001\\A100"},
      {u"By Uri", "true", "512", "USB\\VID_04B8&PID_0002\\B200"},
      {u"Unplugged", "false", kNotFound, kNotFound},
      {u"Unplugged Uri", "false", kNotFound, kNotFound},
      {u"Net", kNotFound, kNotFound, kNotFound},
      {u"File", kNotFound, kNotFound, kNotFound},
      {u"Orphan", kNoParent, kNoParent, kNoParent},
      {u"Nobody", "error 1001", "error 1001", "error 1001"},
      {u"Denied", "error 1004", "error 1004", "error 1004"},
  };
  // Each function gets the name and opens the printer by itself, so each is run and checked on its
  // own.
  for (const auto& c : cases) {
    SCOPED_TRACE(U8(c.name));
    EXPECT_EQ(Run([&] { return std::string(win::IsUsbPrinterPresent(spooler_, c.name) ? "true" : "false"); }), c.present);
    EXPECT_EQ(Run([&] { return std::to_string(win::GetInPacketSizeForPrinterName(spooler_, c.name)); }), c.packetSize);
    EXPECT_EQ(Run([&] { return U8(win::GetUsbDeviceInstanceIdForPrinterName(spooler_, c.name)); }), c.instanceId);
  }
}

TEST_F(UsbPrinterByName, ConnectorFollowsThePlugAndAnswersItsInterfaceWithoutLooking) {
  // One connector is kept through the whole test, so a result remembered from before the printer
  // was unplugged would show up below.
  auto usb = ZubBidi::communications::MakeUsbConnector(u"Vok");
  EXPECT_TRUE(usb->IsAvailable());
  EXPECT_EQ(usb->GetInPacketSize(), 64u);
  EXPECT_EQ(usb->GetIeee1284DeviceId(), "MFG:Quorvel;CMD:ESCPL2;MDL:Vok 8;CLS:PRINTER;");

  // The description passed here has an empty identifier, unlike the device that was added; the
  // printer on 1-1 is removed all the same, as the checks below show.
  sysfs_.RemoveDevice(Device("1-1", 0x0001, "A100", {PrinterInterface(0, "")}));
  EXPECT_FALSE(usb->IsAvailable());
  // After unplugging, the three calls fail in their own ways: false for availability, code 1003
  // for the identifier and a std::runtime_error for the packet size.
  EXPECT_EQ(ErrorOf([&] { usb->GetIeee1284DeviceId(); })->code(), 1003);
  EXPECT_THROW(usb->GetInPacketSize(), std::runtime_error);

  ::setenv("DUVIDU_SYSFS_ROOT", (sysfs_.Root() / "nothing").c_str(), 1);
  // With a root that does not exist a lookup would throw, so a plain answer here shows that the
  // interface is known without one. The call below does look, and lets the failure out instead of
  // answering false.
  EXPECT_EQ(usb->GetInterface(), ZubBidi::communications::kUsbInterface);
  EXPECT_EQ(Run([&] { return std::string(usb->IsAvailable() ? "true" : "false"); }),
            "threw DeviceInformationSet::DeviceInformationSet");
}

}  // namespace
