/*
 * Turns the content octets of one BER element into a typed SNMP value and gives typed access to
 * it. SnmpValueFromBer picks a decoder by tag and stores the result together with a kind. The
 * accessors go through PayloadOf, which releases the payload only when the kind is the one asked
 * for. Decoding failures and mismatched kinds both show up as nullopt, never as a converted value.
 */
#include "platform/SnmpValue.h"

namespace platform {
namespace {

// Checks the kind as well as the stored type, since counters, gauges, ticks and plain unsigned
// integers all hold a uint32_t and could not be told apart by type alone.
template <typename T>
std::optional<T> PayloadOf(const SnmpTypedValue& value, std::initializer_list<int32_t> kinds) {
  for (int32_t kind : kinds) {
    if (value.Kind() != kind) continue;
    if (const T* payload = std::get_if<T>(&value.Value())) return *payload;
    return std::nullopt;
  }
  return std::nullopt;
}

// Big-endian unsigned content of at most `maxOctets`; the octet beyond `maxOctets - 1` may only
// be the leading zero BER puts before a value whose top bit is set.
std::optional<uint64_t> UnsignedFromBer(std::span<const uint8_t> content, size_t maxOctets) {
  if (content.empty() || content.size() > maxOctets) return std::nullopt;
  // With a limit of 5, 00 FF FF FF FF is accepted as 4294967295 while 01 00 00 00 00 is refused,
  // so the result fits in 32 bits.
  if (content.size() == maxOctets && content[0] != 0) return std::nullopt;
  uint64_t value = 0;
  for (uint8_t octet : content) value = (value << 8) | octet;
  return value;
}

std::optional<int32_t> SignedFromBer(std::span<const uint8_t> content) {
  if (content.empty() || content.size() > 4) return std::nullopt;
  // Starting from all ones extends the sign of a short negative value: the single octet 80 gives
  // FFFFFF80, which is -128. Working unsigned keeps the shifts well defined.
  uint32_t value = (content[0] & 0x80) ? 0xFFFFFFFFu : 0u;
  for (uint8_t octet : content) value = (value << 8) | octet;
  return static_cast<int32_t>(value);
}

// Undoes the base-128 form: each octet adds 7 bits, and a clear top bit ends the sub-identifier.
// The octets 2B 06 01 give 1.3.6.1.
std::optional<std::vector<uint32_t>> SubIdentifiersFromBer(std::span<const uint8_t> content) {
  std::vector<uint32_t> result;
  uint32_t current = 0;
  bool inside = false;
  for (uint8_t octet : content) {
    // Tested before the shift, which would otherwise push set bits out of the 32 and yield a wrong
    // number instead of a failure.
    if (current > (UINT32_MAX >> 7)) return std::nullopt;
    current = (current << 7) | (octet & 0x7F);
    inside = (octet & 0x80) != 0;
    if (inside) continue;
    if (result.empty()) {
      // The first sub-identifier holds the first two parts: 40 * first + second.
      const uint32_t first = current < 80 ? current / 40 : 2;
      result.push_back(first);
      result.push_back(current - first * 40);
    } else {
      result.push_back(current);
    }
    current = 0;
  }
  // Refuses content whose last octet still announces a continuation, and empty content.
  if (inside || result.empty()) return std::nullopt;
  return result;
}

}  // namespace

std::optional<int32_t> SnmpTypedValue::Integer() const {
  // Both kinds of signed integer are readable here, although SnmpValueFromBer itself produces only
  // the first.
  return PayloadOf<int32_t>(*this, {snmp_kind::kInteger, snmp_kind::kInteger32});
}
std::optional<std::string> SnmpTypedValue::OctetString() const {
  return PayloadOf<std::string>(*this, {snmp_kind::kOctetString});
}
std::optional<std::vector<uint32_t>> SnmpTypedValue::ObjectIdentifier() const {
  return PayloadOf<std::vector<uint32_t>>(*this, {snmp_kind::kObjectIdentifier});
}
std::optional<std::vector<uint8_t>> SnmpTypedValue::Bytes() const {
  return PayloadOf<std::vector<uint8_t>>(*this, {snmp_kind::kBytes});
}
std::optional<std::array<uint8_t, 4>> SnmpTypedValue::IpAddress() const {
  return PayloadOf<std::array<uint8_t, 4>>(*this, {snmp_kind::kIpAddress});
}
std::optional<uint32_t> SnmpTypedValue::Counter32() const { return PayloadOf<uint32_t>(*this, {snmp_kind::kCounter32}); }
std::optional<uint32_t> SnmpTypedValue::Gauge32() const { return PayloadOf<uint32_t>(*this, {snmp_kind::kGauge32}); }
std::optional<uint32_t> SnmpTypedValue::TimeTicks() const { return PayloadOf<uint32_t>(*this, {snmp_kind::kTimeTicks}); }
std::optional<uint64_t> SnmpTypedValue::Counter64() const { return PayloadOf<uint64_t>(*this, {snmp_kind::kCounter64}); }
std::optional<uint32_t> SnmpTypedValue::UInteger32() const {
  return PayloadOf<uint32_t>(*this, {snmp_kind::kUInteger32});
}

// Returns nullopt when the content does not suit a known tag. An unknown tag is not a failure and
// gives a default-constructed value, so DecodeSnmpGetResponse still accepts a binding that holds
// one. The payload is copied out of `content`.
std::optional<SnmpTypedValue> SnmpValueFromBer(uint8_t tag, std::span<const uint8_t> content) {
  auto unsigned32 = [&](int32_t kind) -> std::optional<SnmpTypedValue> {
    // Five octets allow for the leading zero in front of a 32-bit value with its top bit set; the
    // cast below therefore loses nothing.
    auto value = UnsignedFromBer(content, 5);
    if (!value) return std::nullopt;
    return SnmpTypedValue(kind, static_cast<uint32_t>(*value));
  };
  // For tags that carry their whole meaning themselves; any content makes them malformed.
  auto empty = [&](int32_t kind) -> std::optional<SnmpTypedValue> {
    if (!content.empty()) return std::nullopt;
    return SnmpTypedValue(kind, std::monostate{});
  };
  switch (tag) {
    case 0x02: {
      auto value = SignedFromBer(content);
      if (!value) return std::nullopt;
      return SnmpTypedValue(snmp_kind::kInteger, *value);
    }
    case 0x04:
      // The octets are kept as they are, zeros included, and are not checked to be text.
      return SnmpTypedValue(snmp_kind::kOctetString, std::string(content.begin(), content.end()));
    case 0x05:
      return empty(snmp_kind::kNothing);
    case 0x06: {
      auto oid = SubIdentifiersFromBer(content);
      if (!oid) return std::nullopt;
      return SnmpTypedValue(snmp_kind::kObjectIdentifier, std::move(*oid));
    }
    case 0x40: {
      if (content.size() != 4) return std::nullopt;
      return SnmpTypedValue(snmp_kind::kIpAddress, std::array<uint8_t, 4>{content[0], content[1], content[2], content[3]});
    }
    case 0x41:
      return unsigned32(snmp_kind::kCounter32);
    case 0x42:
      return unsigned32(snmp_kind::kGauge32);
    case 0x43:
      return unsigned32(snmp_kind::kTimeTicks);
    case 0x44:
      return SnmpTypedValue(snmp_kind::kOpaque, std::vector<uint8_t>(content.begin(), content.end()));
    case 0x46: {
      // Eight octets of value and the possible leading zero.
      auto value = UnsignedFromBer(content, 9);
      if (!value) return std::nullopt;
      return SnmpTypedValue(snmp_kind::kCounter64, *value);
    }
    case 0x47:
      return unsigned32(snmp_kind::kUInteger32);
    // Tags 0x80 to 0x82 are the SNMPv2 exceptions that stand in a binding in place of a value.
    case 0x80:
      return empty(snmp_kind::kNoSuchObject);
    case 0x81:
      return empty(snmp_kind::kNoSuchInstance);
    case 0x82:
      // The end-of-view exception shares its kind with NULL, so callers cannot tell the two apart.
      return empty(snmp_kind::kNothing);
    default:
      return SnmpTypedValue();
  }
}

}  // namespace platform
