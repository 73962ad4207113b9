// Fixed-size values that the reply readers fill straight from record bytes: version numbers,
// blocks of error words and IPv4 addresses, with the JSON forms every status document uses.
#pragma once

#include <array>
#include <cstdint>
#include <nlohmann/json_fwd.hpp>

namespace ZubBidi {

// A 4-byte version number. JSON form: lower-case hexadecimal "m.mm.bbbb" (major without
// leading zeros, minor in at least 2 digits, build in at least 4).
struct Version {
  uint8_t major = 0;
  uint8_t minor = 0;
  uint16_t build = 0;

  friend bool operator==(const Version&, const Version&) = default;
};

// One block of 20 error or warning codes. JSON form: an array of always 20 numbers.
struct ErrorWords {
  static constexpr std::size_t kCount = 20;
  std::array<uint16_t, kCount> words{};

  friend bool operator==(const ErrorWords&, const ErrorWords&) = default;
};

// An IPv4 address as its four bytes in network order. JSON form: the dotted decimal text.
struct Ipv4Address {
  std::array<uint8_t, 4> bytes{};

  friend bool operator==(const Ipv4Address&, const Ipv4Address&) = default;
};

inline Ipv4Address MakeIpv4Address(uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3) {
  return Ipv4Address{{b0, b1, b2, b3}};
}

void to_json(nlohmann::json& j, const Version& v);
void to_json(nlohmann::json& j, const ErrorWords& w);
void to_json(nlohmann::json& j, const Ipv4Address& a);

}  // namespace ZubBidi
