#include "communications/win/NetworkConnector.h"

#include <stdexcept>

#include "communications/Error.h"
#include "communications/win/Address.h"
#include "communications/win/NetworkStream.h"

namespace ZubBidi::communications::win {

std::string NetworkConnector::GetIeee1284DeviceId() {
  // No SNMP client exists yet; report the query as a failed operating-system service, as the
  // query itself does when it cannot run.
  throw MakeSystemServiceError();
}

std::unique_ptr<Stream> NetworkConnector::OpenUsbStream() { throw std::logic_error(kUsbOnNetworkPrinterText); }

std::unique_ptr<Stream> NetworkConnector::OpenNetworkStream(int32_t port) {
  return std::make_unique<NetworkStream>(address_, port);
}

bool NetworkConnector::IsAvailable() { return PingAddress(address_); }

}  // namespace ZubBidi::communications::win
