// The connector of a printer on a USB port of the system spooler, known by its printer name. It
// holds nothing open between calls. Presence and packet size come from the USB device behind the
// printer's port; its streams send request jobs through the spooler and read replies from the
// device (UsbStream.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "communications/Connector.h"

namespace ZubBidi::communications::win {

class UsbConnector : public Connector {
 public:
  explicit UsbConnector(std::u16string_view printerName) : printerName_(printerName) {}

  // Error 1003 when IsAvailable says the printer is not present; otherwise the identifier the
  // kernel read from the device (GetIeee1284DeviceIdFromSpooler).
  std::string GetIeee1284DeviceId() override;
  // A new UsbStream on the printer name; throws as its constructor does.
  std::unique_ptr<Stream> OpenUsbStream() override;
  // Always std::logic_error "attempted to open network for USB printer".
  std::unique_ptr<Stream> OpenNetworkStream(int32_t port) override;
  // Whether the USB device behind the printer's port is plugged in (IsUsbPrinterPresent).
  bool IsAvailable() override;
  int32_t GetInterface() override { return kUsbInterface; }
  // The packet size of the printer's IN endpoint, 0 when it is not found; readers then use their
  // default size.
  size_t GetInPacketSize() override;

  const std::u16string& PrinterName() const { return printerName_; }

 private:
  std::u16string printerName_;
};

}  // namespace ZubBidi::communications::win
