// An IPv4 address as the socket layer hands it around, with its dotted text form.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct Ipv4Address {
  std::array<uint8_t, 4> octets{};

  // Dotted decimal text ("127.10.0.3"); nothing else (no names, no short forms) is accepted.
  static std::optional<Ipv4Address> FromText(std::string_view text);
  std::string ToText() const;

  friend bool operator==(const Ipv4Address&, const Ipv4Address&) = default;
};

}  // namespace platform
