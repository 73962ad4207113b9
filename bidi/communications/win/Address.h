// Name resolution shared by the network stream, the reachability test and the SNMP query, and the
// two look-ups the network connector makes besides opening streams.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Ipv4Address.h"
#include "platform/NameResolution.h"

namespace ZubBidi::communications::win {

// The IPv4 addresses of a name, in the resolver's order; shared by whoever still walks it.
using AddressList = std::shared_ptr<const std::vector<platform::Ipv4Address>>;

struct Address {
  // Resolves `node` (a host name or dotted IPv4 text). A name that does not resolve → Error 1011
  // "Address::GetAddressInfo: name resolution is failed". With ResolveFamilies::Any a name of
  // other families only resolves to an empty list.
  static AddressList GetAddressInfo(std::u16string_view node, platform::ResolveFamilies families);
};

// The first IPv4 address of the name as dotted text; empty when it has none. Resolution failure →
// Error 1011.
std::string ResolveToIpv4Text(std::u16string_view address);

// True when one IPv4 address of the name answers an echo within 100 ms (scaled for tests).
// Resolution failure → Error 1011.
bool PingAddress(std::u16string_view address);

}  // namespace ZubBidi::communications::win
