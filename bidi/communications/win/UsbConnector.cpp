/*
 * Keeps only the printer name and looks up the rest on demand through the system spooler and the
 * device behind the port.
 */
#include "communications/win/UsbConnector.h"

#include <stdexcept>

#include "communications/Error.h"
#include "communications/win/SpoolerDeviceId.h"
#include "communications/win/UsbDeviceLookup.h"
#include "communications/win/UsbHubWalk.h"
#include "communications/win/UsbStream.h"
#include "platform/Spooler.h"

namespace ZubBidi::communications::win {

std::string UsbConnector::GetIeee1284DeviceId() {
  // Asked through the virtual slot, so a connector that knows better about presence decides.
  if (!IsAvailable()) throw MakeNotReachableError();
  // A device unplugged after the check above is still noticed, because this call searches for it
  // again.
  return GetIeee1284DeviceIdFromSpooler(printerName_);
}

std::unique_ptr<Stream> UsbConnector::OpenUsbStream() {
  return std::make_unique<UsbStream>(platform::SystemSpooler(), printerName_);
}

std::unique_ptr<Stream> UsbConnector::OpenNetworkStream(int32_t) { throw std::logic_error(kNetworkOnUsbPrinterText); }

// False means a USB port whose device or node is missing; a printer unknown to the spooler or a
// port of another kind throws instead.
bool UsbConnector::IsAvailable() { return IsUsbPrinterPresent(platform::SystemSpooler(), printerName_); }

size_t UsbConnector::GetInPacketSize() { return GetInPacketSizeForPrinterName(platform::SystemSpooler(), printerName_); }

}  // namespace ZubBidi::communications::win
