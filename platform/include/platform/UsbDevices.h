// A read-only view of the USB devices the kernel publishes in sysfs: the usblp printer class
// devices (class/usbmisc/lpN) with their device nodes, and every USB device of the machine
// (bus/usb/devices, devices behind external hubs included). Nothing is cached: each call reads
// the tree afresh, so a printer plugged in or out shows in the next call.
//
// Attribute values are text the device supplied: at most 4096 bytes are read, one trailing line
// end is dropped, and a number that is not written exactly as the kernel writes it (hexadecimal
// without prefix for identifiers, classes, interface numbers and packet sizes, decimal for the
// configuration value) counts as absent.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// One USB device (not an interface): sysfs's bus/usb/devices/<name>.
struct UsbDevice {
  std::string name;  // the sysfs name, e.g. "1-1.4"
  std::filesystem::path directory;
  uint16_t vendorId = 0;
  uint16_t productId = 0;
  std::optional<std::string> serial;        // absent when the device reports no serial number
  std::optional<unsigned> configuration;    // the active configuration; absent while unconfigured
};

// One usblp class device: a printer interface the kernel made a device node for.
struct UsbPrinterClassDevice {
  unsigned number = 0;                      // N of lpN
  std::optional<std::string> node;          // device root + "/" + DEVNAME, e.g. "/dev/usb/lp0"
  std::optional<std::string> ieee1284Id;    // the identifier the printer reported, as it stands
  std::optional<UsbDevice> device;          // the USB device the interface belongs to
};

class UsbDevices {
 public:
  // The view of SysfsRoot() with nodes under DeviceRoot(). Throws std::runtime_error
  // "DeviceInformationSet::DeviceInformationSet" when the sysfs root cannot be read.
  UsbDevices();
  UsbDevices(std::filesystem::path sysfsRoot, std::filesystem::path deviceRoot);

  // The printer class devices in the numeric order of N; none when class/usbmisc is missing.
  std::vector<UsbPrinterClassDevice> Printers() const;

  // Every USB device, in the order of their sysfs names.
  std::vector<UsbDevice> Devices() const;

  // The wMaxPacketSize of the first IN endpoint (in address order) of the device's first printer
  // interface (class 07) in its active configuration; absent when the device is unconfigured,
  // has no printer interface or that interface no IN endpoint.
  std::optional<uint16_t> PrinterInPacketSize(const UsbDevice& device) const;

  // The ieee1284_id attribute of printer lpN's interface, read afresh: the text (one trailing
  // line end dropped), or the errno of the failure (ENOENT when the class device, its interface
  // or the attribute is missing).
  struct AttributeText {
    std::string text;
    int error = 0;
  };
  AttributeText ReadPrinterIeee1284Id(unsigned printerNumber) const;

 private:
  std::filesystem::path sysfsRoot_;
  std::filesystem::path deviceRoot_;
};

// Whether a spooler port is of the USB kind: a usb:// URI or a device path under DeviceRoot().
bool IsUsbPortName(std::string_view port);

// The text "DeviceInformationSet::DeviceInformationSet" of the constructor's failure.
extern const char* const kUsbDevicesUnreadableText;

}  // namespace platform
