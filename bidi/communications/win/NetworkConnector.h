// The connector of a printer on the network, known by its host name or dotted IPv4 address. It
// holds no socket between calls: every stream is a new connection.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "communications/Connector.h"

namespace ZubBidi::communications::win {

class NetworkConnector : public Connector {
 public:
  explicit NetworkConnector(std::u16string address) : address_(std::move(address)) {}

  // The printer's IEEE 1284 device identifier by one SNMP GET to its first IPv4 address with the
  // read community of SnmpReadCommunity.h: the octets of the reply as they came. A name that does
  // not resolve → 1011, one without an IPv4 address → 1001, no reply or a value that is not an
  // octet string → 1003.
  std::string GetIeee1284DeviceId() override;
  // Always std::logic_error "attempted to open USB for network printer".
  std::unique_ptr<Stream> OpenUsbStream() override;
  std::unique_ptr<Stream> OpenNetworkStream(int32_t port) override;
  // An echo to the address; a name that does not resolve throws Error 1011 instead of answering
  // false.
  bool IsAvailable() override;
  int32_t GetInterface() override { return kNetworkInterface; }
  size_t GetInPacketSize() override { return 0; }

  const std::u16string& Address() const { return address_; }

 private:
  std::u16string address_;
};

}  // namespace ZubBidi::communications::win
