/*
 * Finds the USB device behind a spooler printer's port and returns the identifier text held for
 * it. The path runs from printer name to port name, from port to an entry in the device list, and
 * from that entry's number to its attribute. Failures along the way become result numbers for
 * ThrowBidiSpoolerError, so this code names the situation and that function chooses the exception.
 */
#include "communications/win/SpoolerDeviceId.h"

#include <cerrno>
#include <optional>
#include <stdexcept>

#include "communications/Error.h"
#include "communications/win/UsbDeviceLookup.h"
#include "platform/TextConversion.h"
#include "platform/UsbDevices.h"

namespace ZubBidi::communications::win {
namespace {

// The results a bind or a bidi request of the spooler gives for these situations, so the one
// table of ThrowBidiSpoolerError decides every error.
constexpr int32_t kNotSupported = 50;
constexpr int32_t kDeviceOffline = 13004;
// The results are passed as signed 32-bit numbers, so 0x80070005 becomes -2147024891.
constexpr auto kAccessDenied = static_cast<int32_t>(0x80070005u);
constexpr auto kInvalidPrinterName = static_cast<int32_t>(0x80070709u);
constexpr auto kFailed = static_cast<int32_t>(0x80004005u);

// Brings the spooler's refusals into the same set of numbers that attribute errors use.
int32_t BidiResultOfRefusal(platform::SpoolerError error) {
  switch (error) {
    case platform::SpoolerError::UnknownPrinter:
      return kInvalidPrinterName;
    case platform::SpoolerError::AccessDenied:
      return kAccessDenied;
    case platform::SpoolerError::Failed:
      break;
  }
  return kFailed;
}

std::string PortOf(platform::Spooler& spooler, std::u16string_view printerName) {
  // Without a NUL, find gives npos and substr keeps the whole name.
  auto name = platform::Utf16ToUtf8(printerName.substr(0, printerName.find(u'\0')));
  if (!name) ThrowBidiSpoolerError(kInvalidPrinterName);
  auto opened = spooler.OpenPrinter(*name);
  if (!opened) ThrowBidiSpoolerError(BidiResultOfRefusal(opened.error));
  auto port = (*opened.value)->PortName();
  if (!port) ThrowBidiSpoolerError(kFailed);
  return std::move(*port);
}

}  // namespace

int32_t BidiResultOfAttributeError(int error) {
  switch (error) {
    case EACCES:
    case EPERM:
      return kAccessDenied;
    // The device is there but offers no such attribute, which differs from a device that has gone.
    case ENOENT:
      return kNotSupported;
    case ENODEV:
    case ENXIO:
      // The device went away while it was being read.
      return kDeviceOffline;
    default:
      return kFailed;
  }
}

std::string GetIeee1284DeviceIdFromSpooler(platform::Spooler& spooler, std::u16string_view printerName) {
  const std::string port = PortOf(spooler, printerName);
  // Both optionals live outside the try because they are used after it; devices is filled inside,
  // where a failure to read the list can be caught.
  std::optional<platform::UsbDevices> devices;
  std::optional<platform::UsbPrinterClassDevice> printer;
  try {
    devices.emplace();
    printer = FindUsbPrinterOfPort(*devices, port);
  } catch (const std::runtime_error&) {
    // sysfs cannot be read.
    ThrowBidiSpoolerError(kFailed);
  }
  // The port's name tells the two cases apart: a USB port without a device is an unplugged
  // printer, any other port has no such identifier to give.
  if (!printer) ThrowBidiSpoolerError(platform::IsUsbPortName(port) ? kDeviceOffline : kNotSupported);
  auto attribute = devices->ReadPrinterIeee1284Id(printer->number);
  // Success is judged by the error number alone, so an empty text with error 0 is returned as it
  // is.
  if (attribute.error != 0) ThrowBidiSpoolerError(BidiResultOfAttributeError(attribute.error));
  return std::move(attribute.text);
}

std::string GetIeee1284DeviceIdFromSpooler(std::u16string_view printerName) {
  return GetIeee1284DeviceIdFromSpooler(platform::SystemSpooler(), printerName);
}

}  // namespace ZubBidi::communications::win
