/*
 * Serves a network printer from its stored address, which is resolved anew whenever an operation
 * needs the network. The device identifier takes the longest path: first IPv4 address, read
 * community, one SNMP GET, then either an error number mapped to an exception or a value checked
 * to be an octet string. Opening a stream and testing reachability are passed on to NetworkStream
 * and PingAddress.
 */
#include "communications/win/NetworkConnector.h"

#include <optional>
#include <stdexcept>
#include <variant>

#include "communications/Error.h"
#include "communications/win/Address.h"
#include "communications/win/NetworkStream.h"
#include "communications/win/SnmpReadCommunity.h"
#include "platform/SnmpClient.h"

namespace ZubBidi::communications::win {

namespace {

constexpr const char* kDeviceIdObject = "1.3.6.1.4.1.2699.1.2.1.2.1.1.3.1";

// Every branch throws, and the caller relies on that: after this call it takes the result out of
// the variant without testing again.
[[noreturn]] void ThrowSnmpFailure(int32_t code) {
  switch (code) {
    case platform::kSnmpOutOfMemory:
      throw MakeOutOfMemoryError();
    case 18:  // the SNMP service not started: cannot happen here, kept in the one mapping
    case platform::kSnmpNoTransport:
      throw MakeSystemServiceError();
    case platform::kSnmpUndeliverable:
    case platform::kSnmpTimeout:
      throw MakeNotReachableError();
    default:
      throw MakeOtherError();
  }
}

}  // namespace

std::string NetworkConnector::GetIeee1284DeviceId() {
  const std::string ipv4 = ResolveToIpv4Text(address_);
  // A failed resolution has already thrown, so empty text here means the name resolved but has no
  // IPv4 address.
  if (ipv4.empty()) throw MakeInvalidPrinterNameError();
  const std::string community = SnmpReadCommunity();
  platform::SnmpOutcome outcome = platform::SnmpGet(ipv4, community.data(), community.size(), kDeviceIdObject);
  if (const int32_t* code = std::get_if<int32_t>(&outcome)) ThrowSnmpFailure(*code);
  const platform::SnmpResult& result = std::get<platform::SnmpResult>(outcome);
  // A reply without a value and a value of another type both become an empty optional, and so the
  // same error.
  auto text = result.value ? result.value->OctetString() : std::nullopt;
  if (!text) throw MakeNotReachableError();
  return std::move(*text);
}

std::unique_ptr<Stream> NetworkConnector::OpenUsbStream() { throw std::logic_error(kUsbOnNetworkPrinterText); }

std::unique_ptr<Stream> NetworkConnector::OpenNetworkStream(int32_t port) {
  return std::make_unique<NetworkStream>(address_, port);
}

bool NetworkConnector::IsAvailable() { return PingAddress(address_); }

}  // namespace ZubBidi::communications::win
