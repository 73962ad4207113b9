/*
 * Converts IPv4 addresses between dotted text and four octets through the system's own routines.
 */
#include "platform/Ipv4Address.h"

#include <arpa/inet.h>

namespace platform {

std::optional<Ipv4Address> Ipv4Address::FromText(std::string_view text) {
  std::string copy(text);
  in_addr parsed{};
  if (inet_pton(AF_INET, copy.c_str(), &parsed) != 1) return std::nullopt;
  Ipv4Address address;
  static_assert(sizeof(parsed.s_addr) == 4);
  const auto* bytes = reinterpret_cast<const uint8_t*>(&parsed.s_addr);
  for (size_t i = 0; i < 4; ++i) address.octets[i] = bytes[i];
  return address;
}

std::string Ipv4Address::ToText() const {
  char text[INET_ADDRSTRLEN] = {};
  inet_ntop(AF_INET, octets.data(), text, sizeof text);
  return text;
}

}  // namespace platform
