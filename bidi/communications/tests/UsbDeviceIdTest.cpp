// The device identifier of USB printers: read from the kernel's attribute of the printer
// interface (a fake sysfs here) behind the port of a printer of the local spooler.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "communications/ConnectorFactories.h"
#include "communications/WideStringToUtf8.h"
#include "communications/win/SpoolerDeviceId.h"
#include "platform/LocalSpooler.h"
#include "platform/TestConfigDirectory.h"
#include "printer_sim/FakeSysfs.h"
#include "tests/support/ErrorOf.h"

namespace {

namespace win = ZubBidi::communications::win;
using ZubBidi::testing::ErrorOf;

// The two bytes C3 A9 are valid UTF-8, while the FF after them is not. A reader that decoded or
// repaired the text on the way would change it, so comparing with this string also checks that the
// bytes come through untouched.
const std::string kVokId = "MFG:Quorvel;MDL:Vok 8 \xC3\xA9\xFF;CLS:PRINTER;";

// The lp number becomes the printer number of the interface, the same number the tests pass to
// NodePath to name the port of the queue.
printer_sim::FakeUsbDevice Printer(std::string name, std::string serial, unsigned lp, std::string id) {
  return {.name = std::move(name), .serial = std::move(serial),
          .interfaces = {{.endpoints = {{0x01, 64}, {0x81, 64}}, .printerNumber = lp, .ieee1284Id = std::move(id)}}};
}

// Folds the identifier and the error code into one string, so that a table can expect either.
// Exceptions other than ZubBidi::Error pass through and fail the test.
template <class Call>
std::string Outcome(Call&& call) {
  try {
    return call();
  } catch (const ZubBidi::Error& error) {
    return "error " + std::to_string(error.code());
  }
}

class UsbDeviceId : public ::testing::Test {
 protected:
  void SetUp() override {
    sysfs_.AddDevice(Printer("1-1", "A100", 0, kVokId));
    // The attribute exists here but is empty, which has to give an empty identifier and no error.
    sysfs_.AddDevice(Printer("1-2", "B200", 1, ""));
    sysfs_.AddDevice(Printer("1-3", "C300", 2, "MFG:Quorvel;MDL:Gone;"));
    // Just the attribute goes; the device stays in the tree. That separates "No Attribute" (1002)
    // from "Unplugged" (1003), whose lp7 was not added at all.
    std::filesystem::remove(sysfs_.SysfsRoot() / "class" / "usbmisc" / "lp2" / "device" / "ieee1284_id");
    // The escapes in the "By Uri" port decode to the same bytes as the MDL value in kVokId, the
    // lone FF included. "Denied" shares its port with "Vok", so its error can come from the deny
    // line alone.
    config_.WriteFile("printers.conf", "[Vok]\nport = " + sysfs_.NodePath(0).string() +
                                           "\n[By Uri]\nport = usb://Quorvel/Vok%208%20%C3%A9%FF\n"
                                           "[Empty]\nport = " + sysfs_.NodePath(1).string() +
                                           "\n[No Attribute]\nport = " + sysfs_.NodePath(2).string() +
                                           "\n[Unplugged]\nport = " + sysfs_.NodePath(7).string() +
                                           "\n[Net]\nport = socket://192.0.2.10:9100\n"
                                           "[Denied]\nport = " + sysfs_.NodePath(0).string() + "\ndeny = yes\n");
  }

  printer_sim::ScopedFakeSysfs sysfs_;
  platform::TestConfigDirectory config_;
};

TEST_F(UsbDeviceId, IdentifierThroughTheSpooler) {
  platform::LocalSpooler spooler;
  const struct {
    const char16_t* name;
    std::string expected;
  } cases[] = {
      {u"Vok", kVokId},
      {u"By Uri", kVokId},
      {u"Empty", ""},
      {u"No Attribute", "error 1002"},
      {u"Net", "error 1002"},
      {u"Unplugged", "error 1003"},
      {u"Denied", "error 1004"},
      {u"Nobody", "error 1008"},
  };
  for (const auto& c : cases) {
    // The message narrows the name one unit at a time, which is enough because the names in the
    // table are ASCII.
    EXPECT_EQ(Outcome([&] { return win::GetIeee1284DeviceIdFromSpooler(spooler, c.name); }), c.expected)
        << std::string(c.name, c.name + std::char_traits<char16_t>::length(c.name));
  }
}

// Goes through the connector instead of the direct spooler call. The difference shows for an
// unknown printer: 1001 here, 1008 in the test above.
TEST_F(UsbDeviceId, ConnectorAsksOnlyWhenThePrinterIsThere) {
  EXPECT_EQ(Outcome([] { return ZubBidi::communications::MakeUsbConnector(u"Vok")->GetIeee1284DeviceId(); }), kVokId);
  EXPECT_EQ(Outcome([] { return ZubBidi::communications::MakeUsbConnector(u"Unplugged")->GetIeee1284DeviceId(); }),
            "error 1003");
  // The availability test opens the printer first, and reports an unknown one as such.
  EXPECT_EQ(Outcome([] { return ZubBidi::communications::MakeUsbConnector(u"Nobody")->GetIeee1284DeviceId(); }),
            "error 1001");
  // The queue "Vok" stays configured while its device leaves the tree, so the name that gave an
  // identifier above must now give 1003.
  sysfs_.RemoveDevice(Printer("1-1", "A100", 0, kVokId));
  EXPECT_EQ(Outcome([] { return ZubBidi::communications::MakeUsbConnector(u"Vok")->GetIeee1284DeviceId(); }),
            "error 1003");
}

TEST(UsbDeviceIdErrors, ReadFailuresMapThroughTheSpoolerTable) {
  const struct {
    int error;
    int32_t code;
  } cases[] = {
      {EACCES, 1004}, {EPERM, 1004}, {ENOENT, 1002}, {ENODEV, 1003}, {ENXIO, 1003}, {EIO, 1008}, {EINVAL, 1008},
  };
  for (const auto& c : cases) {
    const auto error = ErrorOf([&] { ZubBidi::ThrowBidiSpoolerError(win::BidiResultOfAttributeError(c.error)); });
    // Stops before the next line reads the code of an error that was not thrown.
    ASSERT_TRUE(error) << c.error;
    EXPECT_EQ(error->code(), c.code) << c.error;
  }
}

TEST(WideStringToUtf8, ConvertsUpToTheFirstNul) {
  // The expected text is UTF-8: U+1F5A8 is a surrogate pair in UTF-16 and must become the one
  // four-byte sequence F0 9F 96 A8. A surrogate without its partner becomes EF BF BD, the
  // replacement character, and the text beside it is kept.
  const struct {
    std::u16string text;
    std::string expected;
  } cases[] = {
      {u"MFG:Quorvel;", "MFG:Quorvel;"},
      {u"", ""},
      {std::u16string(u"ab\0cd", 5), "ab"},
      {u"\u00e9\u4e2d\U0001F5A8", "\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x96\xA8"},
      {std::u16string(1, char16_t{0xD800}) + u"x", "\xEF\xBF\xBDx"},  // unpaired high surrogate
      {u"x" + std::u16string(1, char16_t{0xDC00}), "x\xEF\xBF\xBD"},  // unpaired low surrogate
  };
  for (const auto& c : cases) {
    // Passing c_str() drops the length, so the five units of "ab\0cd" end at the NUL and give
    // "ab". The explicit 5 in the table is what gets the NUL into the string in the first place.
    EXPECT_EQ(ZubBidi::communications::WideStringToUtf8(c.text.c_str()), c.expected);
  }
  // A null pointer counts as empty text.
  EXPECT_EQ(ZubBidi::communications::WideStringToUtf8(nullptr), "");
}

}  // namespace
