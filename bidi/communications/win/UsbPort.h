// What a USB stream holds open for one printer: the spooler's printer, through which request jobs
// go out, and the read side of the printer's device node, from which replies come back.
//
// The device node is opened at the first Read, not with the port: the kernel's USB printer driver
// admits one open of a node at a time, and the spooler delivers the request job through that same
// node, so the node may only be taken once the job has left the queue.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "communications/ReadProgressDeadline.h"
#include "communications/win/UsbFile.h"
#include "platform/Spooler.h"

namespace ZubBidi::communications::win {

class UsbPort {
 public:
  explicit UsbPort(std::unique_ptr<platform::SpoolerPrinter> printer);

  platform::SpoolerPrinter& Printer() { return *printer_; }

  // One read of up to buffer.size() bytes (at most 2^32 - 1) within the read time-out, which
  // begins anew only as the reply makes progress (ReadProgressDeadline.h); *ok is set
  // whenever it returns. 0 once the printer has no more data. Throws ZubBidi::Error: 1005 with
  // "UsbPort::Read: timed out while reading from USB port" when nothing came in time, 1010 with
  // "UsbPort::Read" when the device failed or hung up; the first read also throws what opening
  // the device throws (OpenUsbPrintDevice).
  uint32_t Read(std::span<uint8_t> buffer, bool* ok);

  bool HasDevice() const { return device_ != nullptr; }

 private:
  friend void ClosePortHandles(std::unique_ptr<UsbPort> port);

  std::unique_ptr<platform::SpoolerPrinter> printer_;
  std::unique_ptr<File> device_;
  ReadProgressDeadline deadline_;
};

// Opens the printer of that name on the spooler. Throws ZubBidi::Error 1001 (unknown printer),
// 1004 (access refused) or 1008.
std::unique_ptr<UsbPort> OpenUsbPort(platform::Spooler& spooler, std::u16string_view printerName);

// The device node behind the port's printer, opened for reading: the std::runtime_error texts of
// the device lookup (UsbDeviceLookup.h) when the port is not a USB port or the device is not
// there, ZubBidi::Error 1004 or 1008 when the node cannot be opened or another opener holds it.
std::unique_ptr<File> OpenUsbPrintDevice(UsbPort& port);

// Closes the device (when open), then the printer. A null port does nothing.
void ClosePortHandles(std::unique_ptr<UsbPort> port);

}  // namespace ZubBidi::communications::win
