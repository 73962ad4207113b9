/*
 * Reads SNMP GET requests and writes the answers to them, as BER elements made of a tag, a length
 * and content. ParseSnmpGetRequest peels nested elements with ReadTlv and keeps the community, the
 * request id and the first object id. MakeDeviceIdAnswer and MakeStrayAnswer choose a value and
 * let Response wrap it from the inside out, because a length can be written only once the content
 * is known. The request id is kept both as a number and as its original bytes, so that an answer
 * can repeat it exactly.
 */
#include "printer_sim/SnmpMessages.h"

#include <cstdlib>
#include <cstring>

namespace printer_sim {
namespace {

// The simulator reads and writes its BER on its own, apart from the library's codec, so that a
// mistake in one shows against the other.
struct Tlv {
  uint8_t tag = 0;
  // A view into the datagram, so it must not be used after the datagram's bytes are gone.
  std::span<const uint8_t> content;
};

// Takes one element off the front of the span. On failure the span stays as it was, so a later
// read would see the same bytes again; callers therefore have to check each result.
std::optional<Tlv> ReadTlv(std::span<const uint8_t>& rest) {
  if (rest.size() < 2) return std::nullopt;
  const uint8_t tag = rest[0];
  size_t length = rest[1];
  size_t header = 2;
  if (length & 0x80) {
    const size_t count = length & 0x7F;
    // A count of 0 is the indefinite form, which is not accepted. More than four length octets are
    // refused as well.
    if (count == 0 || count > 4 || rest.size() < 2 + count) return std::nullopt;
    length = 0;
    // The octets come high byte first: 0x82 0x01 0x2C means two length octets and a length of 300.
    for (size_t i = 0; i < count; ++i) length = (length << 8) | rest[2 + i];
    header += count;
  }
  if (rest.size() - header < length) return std::nullopt;
  Tlv tlv{tag, rest.subspan(header, length)};
  rest = rest.subspan(header + length);
  return tlv;
}

// This function hides the struct of the same name from here on, so ReadTlv, which names the type,
// has to stay above it. Lengths take the shortest form: 200 becomes 0x81 0xC8 and 300 becomes 0x82
// 0x01 0x2C. Content must not exceed 65535 bytes, the most that two length octets can hold.
std::vector<uint8_t> Tlv(uint8_t tag, const std::vector<uint8_t>& content) {
  const size_t n = content.size();
  std::vector<uint8_t> out;
  out.reserve(4 + n);
  out.push_back(tag);
  if (n < 0x80) {
    out.push_back(static_cast<uint8_t>(n));
  } else if (n < 0x100) {
    out.insert(out.end(), {0x81, static_cast<uint8_t>(n)});
  } else {
    out.insert(out.end(), {0x82, static_cast<uint8_t>(n >> 8), static_cast<uint8_t>(n)});
  }
  out.insert(out.end(), content.begin(), content.end());
  return out;
}

std::vector<uint8_t> Concat(std::initializer_list<std::vector<uint8_t>> parts) {
  std::vector<uint8_t> out;
  for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}


// Returns the content of an object id without tag and length. The text needs at least two numbers,
// because the first two share one byte: 1.3 becomes 1 * 40 + 3 = 43.
std::vector<uint8_t> EncodedOid(const char* dotted) {
  std::vector<uint32_t> parts;
  for (const char* p = dotted; *p != '\0';) {
    parts.push_back(static_cast<uint32_t>(std::strtoul(p, nullptr, 10)));
    p = std::strchr(p, '.');
    if (p == nullptr) break;
    ++p;
  }
  std::vector<uint8_t> content{static_cast<uint8_t>(parts[0] * 40 + parts[1])};
  for (size_t i = 2; i < parts.size(); ++i) {
    std::vector<uint8_t> groups;
    uint32_t sub = parts[i];
    do {
      // Groups of seven bits are put in from the low end, each before the last. The first one
      // taken ends up last and has no continuation bit: 311 becomes 0x82 0x37. A part of 0 still
      // gives one byte.
      groups.insert(groups.begin(), static_cast<uint8_t>((sub & 0x7F) | (groups.empty() ? 0 : 0x80)));
      sub >>= 7;
    } while (sub != 0);
    content.insert(content.end(), groups.begin(), groups.end());
  }
  return content;
}


// The request id arrives as a finished element and goes in unchanged, while the object id is bare
// content and gets its tag here. The value must already be a whole element.
std::vector<uint8_t> Response(const std::string& community, const std::vector<uint8_t>& requestIdElement,
                              int32_t errorStatus, int32_t errorIndex, const std::vector<uint8_t>& oid,
                              const std::vector<uint8_t>& value) {
  const auto binding = Tlv(0x30, Concat({Tlv(0x06, oid), value}));
  const auto pdu = Tlv(0xA2, Concat({requestIdElement, SnmpInteger32(errorStatus), SnmpInteger32(errorIndex), Tlv(0x30, binding)}));
  return Tlv(0x30, Concat({Tlv(0x02, {0x01}), Tlv(0x04, std::vector<uint8_t>(community.begin(), community.end())), pdu}));
}

}  // namespace

// Writes four content octets whatever the value, high byte first, so 5 becomes 02 04 00 00 00 05.
std::vector<uint8_t> SnmpInteger32(int32_t value) {
  const auto bits = static_cast<uint32_t>(value);
  return Tlv(0x02, {static_cast<uint8_t>(bits >> 24), static_cast<uint8_t>(bits >> 16), static_cast<uint8_t>(bits >> 8),
                    static_cast<uint8_t>(bits)});
}

std::optional<SnmpGetRequest> ParseSnmpGetRequest(std::span<const uint8_t> datagram) {
  auto message = ReadTlv(datagram);
  if (!message || message->tag != 0x30) return std::nullopt;
  std::span<const uint8_t> fields = message->content;
  auto version = ReadTlv(fields);
  auto community = ReadTlv(fields);
  auto pdu = ReadTlv(fields);
  // The version field holds 1 for SNMPv2c; other versions are not answered.
  if (!version || version->tag != 0x02 || version->content.size() != 1 || version->content[0] != 1) return std::nullopt;
  if (!community || community->tag != 0x04 || !pdu || pdu->tag != 0xA0) return std::nullopt;
  std::span<const uint8_t> pduFields = pdu->content;
  const auto idStart = pduFields;
  auto id = ReadTlv(pduFields);
  if (!id || id->tag != 0x02 || id->content.empty() || id->content.size() > 4) return std::nullopt;
  SnmpGetRequest request;
  request.community.assign(community->content.begin(), community->content.end());
  // Reading the id shortened pduFields by exactly that element, so the difference in size is its
  // encoded length, tag and length octets included.
  request.requestIdElement.assign(idStart.begin(), idStart.begin() + (idStart.size() - pduFields.size()));
  // Starting from all ones extends the sign of a short negative id: a single octet 0xFF gives -1,
  // while 0x7F gives 127.
  uint32_t value = (id->content[0] & 0x80) ? 0xFFFFFFFFu : 0;
  for (uint8_t octet : id->content) value = (value << 8) | octet;
  request.requestId = static_cast<int32_t>(value);
  auto status = ReadTlv(pduFields);
  auto index = ReadTlv(pduFields);
  auto bindings = ReadTlv(pduFields);
  if (!status || !index || !bindings || bindings->tag != 0x30) return std::nullopt;
  std::span<const uint8_t> list = bindings->content;
  // Just the first binding is read, so a request for several objects is answered for the first
  // alone.
  auto binding = ReadTlv(list);
  if (!binding || binding->tag != 0x30) return std::nullopt;
  std::span<const uint8_t> parts = binding->content;
  auto name = ReadTlv(parts);
  if (!name || name->tag != 0x06) return std::nullopt;
  request.oid.assign(name->content.begin(), name->content.end());
  return request;
}

std::vector<uint8_t> MakeDeviceIdAnswer(const SnmpGetRequest& request, const std::string& deviceId, SnmpFault fault) {
  // Both sides are encoded content, so the ids are compared byte for byte without decoding the
  // request.
  const bool known = request.oid == EncodedOid(kDeviceIdObject);
  std::vector<uint8_t> value = Tlv(0x04, std::vector<uint8_t>(deviceId.begin(), deviceId.end()));
  int32_t errorStatus = 0;
  int32_t errorIndex = 0;
  // The later tests overwrite the value, so NoSuchInstance and IntegerValue win even for an
  // unknown object. The tags 0x80 and 0x81 are the empty noSuchObject and noSuchInstance markers
  // of SNMPv2.
  if (!known || fault == SnmpFault::NoSuchObject) value = Tlv(0x80, {});
  if (fault == SnmpFault::NoSuchInstance) value = Tlv(0x81, {});
  if (fault == SnmpFault::IntegerValue) value = Tlv(0x02, {0x00});
  if (fault == SnmpFault::ErrorStatusWithValue) {
    // Status 5 is genErr and index 1 points at the first binding. The value stays in place, so a
    // requester that skips the status would still find a device id.
    errorStatus = 5;
    errorIndex = 1;
  }
  return Response(request.community, request.requestIdElement, errorStatus, errorIndex, request.oid, value);
}

// Stray answers carry a value of their own, so a requester that takes one shows it.
std::vector<uint8_t> MakeStrayAnswer(const SnmpGetRequest& request, const std::vector<uint8_t>& requestIdElement) {
  return Response(request.community, requestIdElement, 0, 0, request.oid, Tlv(0x04, {'s', 't', 'r', 'a', 'y'}));
}

}  // namespace printer_sim
