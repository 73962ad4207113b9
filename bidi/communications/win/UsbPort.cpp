/*
 * Joins the spooler's printer and the device node in one port object whose node is opened on
 * demand. The first Read goes from the printer's port to an instance identifier and from there to
 * a node path; later reads reuse the open File and share one progress deadline.
 */
#include "communications/win/UsbPort.h"

#include <algorithm>
#include <cstdint>

#include "communications/Error.h"
#include "communications/win/SpoolerQueries.h"
#include "communications/win/UsbDeviceLookup.h"
#include "platform/Clock.h"
#include "platform/TextConversion.h"

namespace ZubBidi::communications::win {

UsbPort::UsbPort(std::unique_ptr<platform::SpoolerPrinter> printer)
    : printer_(std::move(printer)), deadline_(platform::ScaledTimeout(kUsbReadTimeout)) {}

std::unique_ptr<UsbPort> OpenUsbPort(platform::Spooler& spooler, std::u16string_view printerName) {
  return std::make_unique<UsbPort>(OpenSpoolerPrinter(spooler, printerName));
}

std::unique_ptr<File> OpenUsbPrintDevice(UsbPort& port) {
  std::u16string instanceId = GetUsbDeviceInstanceIdOfPrinter(port.Printer());
  std::u16string node = FindUsbPrintInterfacePath(instanceId);
  return std::make_unique<File>(platform::Utf16ToUtf8Lossy(node));
}

void ClosePortHandles(std::unique_ptr<UsbPort> port) {
  if (port == nullptr) return;
  port->device_.reset();
  port->printer_.reset();
}

uint32_t UsbPort::Read(std::span<uint8_t> buffer, bool* ok) {
  // When opening throws, device_ stays null and the next Read tries again.
  if (device_ == nullptr) device_ = OpenUsbPrintDevice(*this);
  const auto count = static_cast<uint32_t>(std::min<size_t>(buffer.size(), UINT32_MAX));
  uint32_t error = 0;
  uint32_t got = device_->ReadWithTimeout(buffer.data(), count, deadline_.Remaining(), error);
  if (error == kWaitTimeout) throw MakeTimeoutError(error_detail::kUsbReadTimedOut);
  if (error != 0) throw MakeUsbReadError();
  // Reached only by a read without error; the deadline learns here how many bytes came, 0
  // included.
  deadline_.Arrived(got);
  if (ok != nullptr) *ok = true;
  return got;
}

}  // namespace ZubBidi::communications::win
