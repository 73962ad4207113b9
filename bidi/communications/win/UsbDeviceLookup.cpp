/*
 * Links a spooler port to the USB device behind it by walking the list of printer-class devices.
 * PortNamesPrinter decides whether an entry matches, LookUpPort turns the match into an instance
 * identifier, and InterfacePath goes on from an identifier to the device node. Functions given a
 * printer or its name first ask for the port and then follow the same path. Lookups that return an
 * identifier or a path throw when they find nothing, whereas the presence tests can answer false.
 */
#include "communications/win/UsbDeviceLookup.h"

#include <sys/stat.h>

#include <cstdio>
#include <optional>
#include <stdexcept>

#include "communications/win/SpoolerQueries.h"
#include "communications/win/UsbInstanceId.h"
#include "communications/win/UsbPortUri.h"
#include "platform/TextConversion.h"
#include "platform/UsbDevices.h"

namespace ZubBidi::communications::win {
namespace {

// NoParent means an entry matched the port but has no device to take an identifier from; it is
// kept apart from NotFound because the two give different error texts.
enum class PortLookup { Found, NotFound, NoParent };

// The instance identifier behind the port, or why there is none.
PortLookup LookUpPort(std::u16string_view portName, std::string& instanceId) {
  // Built anew for each lookup, so no device list is carried over from an earlier call.
  const platform::UsbDevices devices;
  auto port = platform::Utf16ToUtf8(portName);
  if (!port) return PortLookup::NotFound;
  for (const platform::UsbPrinterClassDevice& printer : devices.Printers()) {
    if (!PortNamesPrinter(*port, printer)) continue;
    // The first matching entry decides, even without a device; later entries are not tried.
    if (!printer.device) return PortLookup::NoParent;
    instanceId = UsbDeviceInstanceId(*printer.device);
    return PortLookup::Found;
  }
  return PortLookup::NotFound;
}

// The node of the first printer whose device has that instance identifier.
std::optional<std::string> InterfacePath(std::u16string_view instanceId) {
  const platform::UsbDevices devices;
  auto wanted = platform::Utf16ToUtf8(instanceId);
  if (!wanted) return std::nullopt;
  for (const platform::UsbPrinterClassDevice& printer : devices.Printers()) {
    // An entry without a node is passed over, so a later one with the same identifier can still
    // supply the path.
    if (printer.device && printer.node && UsbDeviceInstanceId(*printer.device) == *wanted) return printer.node;
  }
  return std::nullopt;
}

std::u16string PortOf(platform::SpoolerPrinter& printer) {
  return platform::Utf8ToUtf16Lossy(GetPrinterPortName(printer));
}

}  // namespace

bool PortNamesPrinter(std::string_view port, const platform::UsbPrinterClassDevice& printer) {
  // Port names come in two forms: one starting with a slash is a device node and must equal the
  // entry's node exactly, anything else is matched as a URI against the device's identifier and
  // serial number.
  if (!port.starts_with('/')) {
    // A missing identifier is passed as empty text, while a missing device counts as having no
    // serial number.
    return UsbPortUriMatches(port, printer.ieee1284Id.value_or(""), printer.device ? printer.device->serial : std::nullopt);
  }
  return printer.node && *printer.node == port;
}

std::u16string GetUSBPrintDeviceInstanceID(std::u16string_view portName) {
  std::string instanceId;
  switch (LookUpPort(portName, instanceId)) {
    case PortLookup::Found:
      return platform::Utf8ToUtf16Lossy(instanceId);
    case PortLookup::NoParent:
      throw std::runtime_error(kUsbParentNotFoundText);
    case PortLookup::NotFound:
      break;
  }
  throw std::runtime_error(kUsbPortNotFoundText);
}

std::u16string FindUsbPrintInterfacePath(std::u16string_view instanceId) {
  auto path = InterfacePath(instanceId);
  if (!path) throw std::runtime_error(kUsbPortNotFoundText);
  return platform::Utf8ToUtf16Lossy(*path);
}

bool UsbPrintInterfaceExists(std::u16string_view instanceId) {
  auto path = InterfacePath(instanceId);
  struct stat status {};
  // The path is tested first, so stat never runs without one; a node that is listed but gone from
  // the file system gives false.
  return path && ::stat(path->c_str(), &status) == 0;
}

std::u16string GetUsbDeviceInstanceIdOfPrinter(platform::SpoolerPrinter& printer) {
  return GetUSBPrintDeviceInstanceID(PortOf(printer));
}

std::u16string GetUsbDeviceInstanceIdForPrinterName(platform::Spooler& spooler, std::u16string_view printerName) {
  auto printer = OpenSpoolerPrinter(spooler, printerName);
  return GetUsbDeviceInstanceIdOfPrinter(*printer);
}

std::optional<platform::UsbPrinterClassDevice> FindUsbPrinterOfPort(const platform::UsbDevices& devices,
                                                                    std::string_view port) {
  // The entries are bound as non-const so that the matching one can be moved out instead of
  // copied.
  for (platform::UsbPrinterClassDevice& printer : devices.Printers()) {
    if (PortNamesPrinter(port, printer)) return std::move(printer);
  }
  return std::nullopt;
}

bool IsUsbPrinterPresent(platform::Spooler& spooler, std::u16string_view printerName) {
  auto printer = OpenSpoolerPrinter(spooler, printerName);
  // Kept in UTF-8 because the check after the switch needs the port name again.
  const std::string port = GetPrinterPortName(*printer);
  std::string instanceId;
  switch (LookUpPort(platform::Utf8ToUtf16Lossy(port), instanceId)) {
    case PortLookup::Found:
      // A matching entry alone is not enough: the identifier is looked up once more and its node
      // must exist, so a device that vanishes between the two steps counts as absent.
      return UsbPrintInterfaceExists(platform::Utf8ToUtf16Lossy(instanceId));
    case PortLookup::NoParent:
      throw std::runtime_error(kUsbParentNotFoundText);
    case PortLookup::NotFound:
      break;
  }
  // Linux keeps no entries of unplugged devices: a USB port without its device is a printer
  // that is known but absent.
  if (platform::IsUsbPortName(port)) return false;
  // A port name of another kind says nothing about an unplugged USB printer, so it is an error
  // rather than false.
  throw std::runtime_error(kUsbPortNotFoundText);
}

}  // namespace ZubBidi::communications::win
