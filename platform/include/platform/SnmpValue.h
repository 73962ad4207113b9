// A value of an SNMP reply in a form the library owns: a kind number and the payload that kind
// carries. Replies are turned into it by their BER tag; typed accessors hand the payload out only
// when the kind and the payload agree.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace platform {

namespace snmp_kind {
inline constexpr int32_t kNothing = 0;
inline constexpr int32_t kInteger = 1;
inline constexpr int32_t kInteger32 = 2;
inline constexpr int32_t kOctetString = 3;
inline constexpr int32_t kObjectIdentifier = 4;
inline constexpr int32_t kBytes = 5;
inline constexpr int32_t kIpAddress = 6;
inline constexpr int32_t kCounter32 = 7;
inline constexpr int32_t kGauge32 = 8;
inline constexpr int32_t kTimeTicks = 9;
inline constexpr int32_t kCounter64 = 10;
inline constexpr int32_t kUInteger32 = 11;
inline constexpr int32_t kOpaque = 12;
inline constexpr int32_t kNoSuchObject = 13;
inline constexpr int32_t kNoSuchInstance = 14;
}  // namespace snmp_kind

class SnmpTypedValue {
 public:
  using Payload = std::variant<std::monostate, int32_t, uint32_t, uint64_t, std::string, std::vector<uint8_t>,
                               std::vector<uint32_t>, std::array<uint8_t, 4>>;

  SnmpTypedValue() = default;
  SnmpTypedValue(int32_t kind, Payload payload) : kind_(kind), payload_(std::move(payload)) {}

  int32_t Kind() const { return kind_; }
  const Payload& Value() const { return payload_; }

  std::optional<int32_t> Integer() const;                      // kinds 1 and 2
  std::optional<std::string> OctetString() const;              // kind 3
  std::optional<std::vector<uint32_t>> ObjectIdentifier() const;  // kind 4
  std::optional<std::vector<uint8_t>> Bytes() const;           // kind 5
  std::optional<std::array<uint8_t, 4>> IpAddress() const;     // kind 6
  std::optional<uint32_t> Counter32() const;                   // kind 7
  std::optional<uint32_t> Gauge32() const;                     // kind 8
  std::optional<uint32_t> TimeTicks() const;                   // kind 9
  std::optional<uint64_t> Counter64() const;                   // kind 10
  std::optional<uint32_t> UInteger32() const;                  // kind 11

  bool operator==(const SnmpTypedValue&) const = default;

 private:
  int32_t kind_ = snmp_kind::kNothing;
  Payload payload_;
};

// The value of a BER-encoded binding from its tag octet and content octets. Empty when the
// content does not fit its tag (an INTEGER of more than 4 octets, an unsigned 32-bit value of
// more than 5 or with a fifth octet that is not a leading zero, a Counter64 of more than 9, an
// IpAddress that is not 4 octets, a sub-identifier that overflows 32 bits, a NULL-like value
// with content). Tags outside the table give kind 0.
std::optional<SnmpTypedValue> SnmpValueFromBer(uint8_t tag, std::span<const uint8_t> content);

}  // namespace platform
