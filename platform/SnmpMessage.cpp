/*
 * Builds an SNMPv2c GetRequest datagram and takes a GetResponse datagram apart, both in BER. On
 * the way out, content is built innermost first and each finished vector is wrapped by
 * AppendElement in the next one, since a length goes ahead of the octets it counts. On the way in,
 * a BerReader walks one nesting level and the content of an element it yields starts the reader of
 * the next level down. Those readers only view the caller's datagram, while the decoded response
 * holds its own copies. Values are interpreted by SnmpValueFromBer, and malformed input ends in
 * nullopt.
 */
#include "platform/SnmpMessage.h"

#include <charconv>

namespace platform {
namespace {

// ---- encoding ----

void AppendLength(std::vector<uint8_t>& out, size_t length) {
  // Lengths up to 127 fit in one octet; longer ones get a first octet of 0x80 plus the count of
  // length octets that follow. So 127 becomes 7F, 128 becomes 81 80 and 300 becomes 82 01 2C.
  if (length < 0x80) {
    out.push_back(static_cast<uint8_t>(length));
    return;
  }
  uint8_t octets[sizeof(size_t)];
  size_t count = 0;
  // Collects the octets lowest first; they are then written from the back, because BER wants the
  // highest first.
  for (size_t rest = length; rest != 0; rest >>= 8) octets[count++] = static_cast<uint8_t>(rest);
  out.push_back(static_cast<uint8_t>(0x80 | count));
  while (count != 0) out.push_back(octets[--count]);
}

// The content must not view `out` itself, since the insertion may move the storage it points into.
void AppendElement(std::vector<uint8_t>& out, uint8_t tag, std::span<const uint8_t> content) {
  out.push_back(tag);
  AppendLength(out, content.size());
  out.insert(out.end(), content.begin(), content.end());
}

// Gives the shortest two's complement form, highest octet first. For 128 the octets at shifts 24
// and 16 are dropped, but the one at shift 8 stays because the next octet has its top bit set,
// giving 00 80; without it the value would read as -128, which is the single octet 80.
std::vector<uint8_t> IntegerContent(int32_t value) {
  std::vector<uint8_t> content;
  const auto bits = static_cast<uint32_t>(value);
  int shift = 24;
  // Drop leading octets that only repeat the sign of the next one.
  while (shift > 0) {
    const uint8_t octet = static_cast<uint8_t>(bits >> shift);
    const bool nextNegative = ((bits >> (shift - 1)) & 1) != 0;
    if (!((octet == 0x00 && !nextNegative) || (octet == 0xFF && nextNegative))) break;
    shift -= 8;
  }
  // The loop above stops at shift 0 at the latest, so even 0 yields one octet, as an INTEGER must
  // not be empty.
  for (; shift >= 0; shift -= 8) content.push_back(static_cast<uint8_t>(bits >> shift));
  return content;
}

void AppendInteger(std::vector<uint8_t>& out, int32_t value) { AppendElement(out, 0x02, IntegerContent(value)); }

// Needs an identifier of at least two parts, which ParseObjectIdentifier guarantees; the first two
// are read without a check.
std::vector<uint8_t> OidContent(const std::vector<uint32_t>& oid) {
  std::vector<uint8_t> content;
  auto append = [&](uint64_t sub) {
    // Ten groups of 7 bits hold any 64-bit value.
    uint8_t groups[10];
    size_t count = 0;
    // Runs at least once, so a part of 0 is still written as one octet.
    do {
      groups[count++] = static_cast<uint8_t>(sub & 0x7F);
      sub >>= 7;
    } while (sub != 0);
    while (count != 0) {
      --count;
      // Every group but the last carries the continuation bit: 999 + 80 = 1079 splits into 8 and
      // 55 and is written 88 37.
      content.push_back(static_cast<uint8_t>(groups[count] | (count != 0 ? 0x80 : 0)));
    }
  };
  // The first two parts share one sub-identifier, so 1.3 becomes 43. The sum is taken in 64 bits
  // because 2.x with a large x could pass 32 bits.
  append(uint64_t{oid[0]} * 40 + oid[1]);
  for (size_t i = 2; i < oid.size(); ++i) append(oid[i]);
  return content;
}

// ---- decoding ----

struct Element {
  uint8_t tag = 0;
  std::span<const uint8_t> content;
};

// Reads elements one after another out of a span that never grows.
class BerReader {
 public:
  explicit BerReader(std::span<const uint8_t> bytes) : rest_(bytes) {}

  bool AtEnd() const { return rest_.empty(); }

  // Returns the next element and moves past it, or returns nullopt and stays where it is when the
  // header or content is cut short. The content is a view into the bytes given to the reader,
  // which must outlive it.
  std::optional<Element> Next() {
    if (rest_.size() < 2) return std::nullopt;
    const uint8_t tag = rest_[0];
    // Multi-octet tags do not occur in SNMP.
    if ((tag & 0x1F) == 0x1F) return std::nullopt;
    const uint8_t first = rest_[1];
    size_t offset = 2;
    size_t length = first;
    if (first & 0x80) {
      const size_t count = first & 0x7F;
      // 0x80 is the indefinite form, which SNMP forbids; more than 4 length octets never fit.
      if (count == 0 || count > 4 || rest_.size() - offset < count) return std::nullopt;
      length = 0;
      for (size_t i = 0; i < count; ++i) length = (length << 8) | rest_[offset + i];
      offset += count;
    }
    // Compared with what is left rather than by adding to the offset, so a huge claimed length
    // cannot wrap around.
    if (length > rest_.size() - offset) return std::nullopt;
    Element element{tag, rest_.subspan(offset, length)};
    rest_ = rest_.subspan(offset + length);
    return element;
  }

  // An element with another tag is already consumed when nullopt comes back, so this cannot be
  // used to probe for an optional element; the callers give up at that point.
  std::optional<Element> Next(uint8_t tag) {
    auto element = Next();
    if (!element || element->tag != tag) return std::nullopt;
    return element;
  }

  // Integers of more than four content octets are refused by SnmpValueFromBer.
  std::optional<int32_t> NextInteger() {
    auto element = Next(0x02);
    if (!element) return std::nullopt;
    auto value = SnmpValueFromBer(0x02, element->content);
    if (!value) return std::nullopt;
    return value->Integer();
  }

 private:
  std::span<const uint8_t> rest_;
};

}  // namespace

// Accepts decimal parts separated by single dots, such as 1.3.6.1. A leading, trailing or doubled
// dot makes an empty part and is refused, as are signs, spaces and parts beyond 32 bits.
std::optional<std::vector<uint32_t>> ParseObjectIdentifier(std::string_view text) {
  std::vector<uint32_t> oid;
  size_t start = 0;
  while (true) {
    const size_t dot = text.find('.', start);
    const std::string_view part = text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
    uint32_t value = 0;
    auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    if (part.empty() || error != std::errc{} || end != part.data() + part.size()) return std::nullopt;
    oid.push_back(value);
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  // The shared first sub-identifier can be split again only if the second part stays below 40
  // under roots 0 and 1: 1.40 would encode as 80, which reads back as 2.0.
  if (oid.size() < 2 || oid[0] > 2 || (oid[0] < 2 && oid[1] >= 40)) return std::nullopt;
  // Keeps the combined value within the 32 bits the decoder accepts.
  if (uint64_t{oid[0]} * 40 + oid[1] > UINT32_MAX) return std::nullopt;
  return oid;
}

// `oid` must have at least two parts, as ParseObjectIdentifier returns them. The community is
// written octet for octet.
std::vector<uint8_t> EncodeSnmpGetRequest(std::span<const uint8_t> community, int32_t requestId,
                                          const std::vector<uint32_t>& oid) {
  std::vector<uint8_t> binding;
  AppendElement(binding, 0x06, OidContent(oid));
  // A request carries a NULL where the response will carry the value.
  AppendElement(binding, 0x05, {});
  std::vector<uint8_t> bindings;
  AppendElement(bindings, 0x30, binding);
  std::vector<uint8_t> pdu;
  AppendInteger(pdu, requestId);
  // Error status and error index, both zero in a request.
  AppendInteger(pdu, 0);
  AppendInteger(pdu, 0);
  AppendElement(pdu, 0x30, bindings);
  std::vector<uint8_t> message;
  AppendInteger(message, kSnmpVersion2c);
  AppendElement(message, 0x04, community);
  AppendElement(message, 0xA0, pdu);
  std::vector<uint8_t> datagram;
  AppendElement(datagram, 0x30, message);
  return datagram;
}

// Checks structure and version only. Request id, community and error status are handed back for
// the caller to compare, so a well-formed answer to a different request also decodes.
std::optional<SnmpResponse> DecodeSnmpGetResponse(std::span<const uint8_t> datagram) {
  BerReader outer(datagram);
  auto message = outer.Next(0x30);
  if (!message || !outer.AtEnd()) return std::nullopt;

  BerReader fields(message->content);
  // All reads may run before the check, because a failed one merely leaves its optional empty.
  // Their order is the order of the fields in the message.
  auto version = fields.NextInteger();
  auto community = fields.Next(0x04);
  auto pdu = fields.Next(0xA2);
  if (!version || *version != kSnmpVersion2c || !community || !pdu || !fields.AtEnd()) return std::nullopt;

  SnmpResponse response;
  response.community.assign(community->content.begin(), community->content.end());
  BerReader pduFields(pdu->content);
  auto requestId = pduFields.NextInteger();
  auto errorStatus = pduFields.NextInteger();
  auto errorIndex = pduFields.NextInteger();
  auto bindings = pduFields.Next(0x30);
  if (!requestId || !errorStatus || !errorIndex || !bindings || !pduFields.AtEnd()) return std::nullopt;
  response.requestId = *requestId;
  response.errorStatus = *errorStatus;
  response.errorIndex = *errorIndex;

  // Every binding must be well formed; the first one is the answer.
  BerReader bindingList(bindings->content);
  bool first = true;
  while (!bindingList.AtEnd()) {
    auto binding = bindingList.Next(0x30);
    if (!binding) return std::nullopt;
    BerReader parts(binding->content);
    auto name = parts.Next(0x06);
    auto valueElement = parts.Next();
    if (!name || !valueElement || !parts.AtEnd()) return std::nullopt;
    auto oid = SnmpValueFromBer(0x06, name->content);
    auto value = SnmpValueFromBer(valueElement->tag, valueElement->content);
    if (!oid || !value) return std::nullopt;
    if (first) {
      // Tag 0x06 yields an object identifier whenever it decodes, so the inner optional is filled
      // here.
      response.oid = *oid->ObjectIdentifier();
      response.value = std::move(*value);
      first = false;
    }
  }
  // A response with an empty binding list has no answer to give.
  if (first) return std::nullopt;
  return response;
}

}  // namespace platform
