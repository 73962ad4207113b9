// From a spooler printer's USB port to the USB device behind it: the device's instance
// identifier "USB\VID_vvvv&PID_pppp\serial", which names the printer for port locks and the
// packet-size lookup, the device node replies are read from, and whether the printer is plugged
// in. Devices are looked up in sysfs afresh on every call.
//
// The lookups throw std::runtime_error with one of the texts below; these are not
// ZubBidi::Error objects and pass to the callers as they are. The operations that open a
// printer turn the spooler's refusals into ZubBidi::Error (1001 unknown, 1004 denied, 1008) and
// close the printer on every path.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/Spooler.h"
#include "platform/UsbDevices.h"

namespace ZubBidi::communications::win {

inline constexpr const char* kUsbPortNotFoundText = "GetUSBPrintDeviceInstanceID: USB Port not found.";
inline constexpr const char* kUsbParentNotFoundText = "GetUSBPrintDeviceInstanceID: Parent not found.";

// Whether the port names that printer class device: a device path its node exactly, anything
// else as a usb:// URI (UsbPortUri.h) with the printer's identifier and its device's serial.
bool PortNamesPrinter(std::string_view port, const platform::UsbPrinterClassDevice& printer);

// The instance identifier of the USB device behind the port: a device path matches the printer
// whose node is exactly that path, a usb:// URI the first printer it names (UsbPortUri.h).
std::u16string GetUSBPrintDeviceInstanceID(std::u16string_view portName);

// The device node of the first printer whose USB device has that instance identifier.
std::u16string FindUsbPrintInterfacePath(std::u16string_view instanceId);

// True when a printer of that instance identifier is there and so is its device node.
bool UsbPrintInterfaceExists(std::u16string_view instanceId);

// The instance identifier behind the open printer's port.
std::u16string GetUsbDeviceInstanceIdOfPrinter(platform::SpoolerPrinter& printer);
std::u16string GetUsbDeviceInstanceIdForPrinterName(platform::Spooler& spooler, std::u16string_view printerName);

// False when the printer's port is of the USB kind but no device matches it (unplugged) or its
// node is gone; a port of another kind throws kUsbPortNotFoundText.
bool IsUsbPrinterPresent(platform::Spooler& spooler, std::u16string_view printerName);

// The first printer class device the port names (as GetUSBPrintDeviceInstanceID matches them),
// whether or not a USB device is above it; empty when none does.
std::optional<platform::UsbPrinterClassDevice> FindUsbPrinterOfPort(const platform::UsbDevices& devices,
                                                                    std::string_view port);

}  // namespace ZubBidi::communications::win
