// The transport of one printer: knows whether the printer is present and opens byte streams to it.
// Made fresh by ZubBidi::Printer::CreateConnector for every operation.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "communications/Stream.h"

namespace ZubBidi::communications {

// Values of Connector::GetInterface.
inline constexpr int32_t kUsbInterface = 0;
inline constexpr int32_t kNetworkInterface = 1;

// TCP ports of a network printer.
inline constexpr int32_t kRequestPort = 48000;
inline constexpr int32_t kControlPort = 48001;

// Read-buffer sizes of the input streams: every network read, and USB reads when the connector
// reports no packet size.
inline constexpr size_t kNetworkReadBufferSize = 0x100000;
inline constexpr size_t kDefaultUsbReadBufferSize = 512;

// std::logic_error texts of a stream of the wrong transport.
inline constexpr const char* kUsbOnNetworkPrinterText = "attempted to open USB for network printer";
inline constexpr const char* kNetworkOnUsbPrinterText = "attempted to open network for USB printer";

class Connector {
 public:
  virtual ~Connector() = default;

  // The printer's IEEE 1284 device identifier.
  virtual std::string GetIeee1284DeviceId() = 0;
  // A stream to the USB printer; a network connector throws std::logic_error.
  virtual std::unique_ptr<Stream> OpenUsbStream() = 0;
  // A TCP stream to the printer's address and `port`; a USB connector throws std::logic_error.
  virtual std::unique_ptr<Stream> OpenNetworkStream(int32_t port) = 0;
  // Whether the printer can be reached now.
  virtual bool IsAvailable() = 0;
  // kUsbInterface or kNetworkInterface.
  virtual int32_t GetInterface() = 0;
  // USB: the maximum packet size of the printer's first IN endpoint, 0 when not found;
  // network: always 0.
  virtual size_t GetInPacketSize() = 0;

  // The other name of GetInPacketSize.
  size_t GetUsbMaxPacketSize() { return GetInPacketSize(); }

  // The model field of the device identifier (ExtractModelFromDeviceId); throws what
  // GetIeee1284DeviceId throws.
  std::string GetModelName();
  // The spooler name (UTF-8) the connector was made for; empty for one made from a network
  // address.
  std::string GetPrinterName() const { return printer_name_; }
  void SetPrinterName(std::string name) { printer_name_ = std::move(name); }

 protected:
  Connector() = default;
  Connector(const Connector&) = delete;
  Connector& operator=(const Connector&) = delete;

 private:
  std::string printer_name_;
};

}  // namespace ZubBidi::communications
