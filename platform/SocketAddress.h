// Conversions between Ipv4Address and the socket API's address record (private to the platform).
#pragma once

#include <netinet/in.h>

#include <cstring>

#include "platform/Ipv4Address.h"

namespace platform::detail {

inline sockaddr_in MakeSocketAddress(const Ipv4Address& address, uint16_t port) {
  sockaddr_in in{};
  in.sin_family = AF_INET;
  in.sin_port = htons(port);
  std::memcpy(&in.sin_addr.s_addr, address.octets.data(), 4);
  return in;
}

inline Ipv4Address AddressOf(const sockaddr_in& in) {
  Ipv4Address address;
  std::memcpy(address.octets.data(), &in.sin_addr.s_addr, 4);
  return address;
}

}  // namespace platform::detail
