/*
 * Finds the IN packet size of a USB printer by formatting the identifier of one listed device
 * after another and comparing it with the wanted one. A printer name is first turned into that
 * identifier through the opened spooler printer.
 */
#include "communications/win/UsbHubWalk.h"

#include <string>

#include "communications/win/SpoolerQueries.h"
#include "communications/win/UsbDeviceLookup.h"
#include "communications/win/UsbInstanceId.h"
#include "platform/TextConversion.h"
#include "platform/UsbDevices.h"

namespace ZubBidi::communications::win {

uint16_t GetInPacketSizeForPrinterName(platform::Spooler& spooler, std::u16string_view printerName) {
  auto printer = OpenSpoolerPrinter(spooler, printerName);
  return FindDeviceOnRootHubs(GetUsbDeviceInstanceIdOfPrinter(*printer));
}

uint16_t FindDeviceOnRootHubs(std::u16string_view instanceId) {
  auto wanted = platform::Utf16ToUtf8(instanceId);
  if (!wanted) return 0;
  const platform::UsbDevices devices;
  for (const platform::UsbDevice& device : devices.Devices()) {
    // The identifier is built from the serial-number string; a device without one has none.
    if (!device.serial) continue;
    if (FormatUsbDeviceIdentifier(device.vendorId, device.productId, *device.serial) != *wanted) continue;
    // A match without a usable size does not end the search; a later device with the same
    // identifier may still give one.
    if (uint16_t size = devices.PrinterInPacketSize(device).value_or(0); size != 0) return size;
  }
  return 0;
}

}  // namespace ZubBidi::communications::win
