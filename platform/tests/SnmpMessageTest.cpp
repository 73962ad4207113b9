// BER of the SNMP GET: the request's exact bytes, every value syntax of a response, and
// malformed responses that must be refused without reading past the datagram.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/SnmpMessage.h"

namespace {

using platform::SnmpTypedValue;
namespace kind = platform::snmp_kind;

using Bytes = std::vector<uint8_t>;

const char* const kDeviceIdObject = "1.3.6.1.4.1.2699.1.2.1.2.1.1.3.1";
// The first two arcs share one octet, 1 * 40 + 3 = 0x2B. 2699 is 21 * 128 + 11, so it takes two
// octets: 0x95, which is 21 with the continuation bit, and 0x0B.
const Bytes kDeviceIdOid = {0x2B, 0x06, 0x01, 0x04, 0x01, 0x95, 0x0B, 0x01, 0x02, 0x01, 0x02, 0x01, 0x01, 0x03, 0x01};

// Writes the one-octet length form, which holds for content of up to 127 octets; from 128 on the
// top bit would announce a long form instead.
Bytes Tlv(uint8_t tag, const Bytes& content) {
  Bytes out(2 + content.size());
  out[0] = tag;
  out[1] = static_cast<uint8_t>(content.size());  // every test element is short
  std::copy(content.begin(), content.end(), out.begin() + 2);
  return out;
}

Bytes Cat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

// A GetResponse with request id 7 and one binding {device-identifier OID, value}.
Bytes ResponseWith(const Bytes& value, const Bytes& requestId = {0x02, 0x01, 0x07}) {
  // The message is built from the inside out, so every enclosing length is taken from finished
  // content. The value and the request id come in as complete elements with their own tag and
  // length, which lets a test plant a malformed one inside an otherwise correct envelope.
  const Bytes binding = Tlv(0x30, Cat({Tlv(0x06, kDeviceIdOid), value}));
  // The six fixed octets are error status 0 and error index 0. The binding is already a sequence;
  // the second 0x30 is the list around it.
  const Bytes pdu = Tlv(0xA2, Cat({requestId, {0x02, 0x01, 0x00, 0x02, 0x01, 0x00}, Tlv(0x30, binding)}));
  // Version 1 on the wire means SNMPv2c.
  return Tlv(0x30, Cat({{0x02, 0x01, 0x01}, Tlv(0x04, {'p', 'u', 'b', 'l', 'i', 'c'}), pdu}));
}

TEST(SnmpMessage, GetRequestMatchesTheBytesWrittenOutByHand) {
  const std::string community = "public";
  const auto oid = platform::ParseObjectIdentifier(kDeviceIdObject);
  ASSERT_TRUE(oid);
  // The lengths nest: 0x30 is 48 = 3 for the version + 8 for the community + 37 for the PDU; 0x23
  // is 35 = 6 for the request id + 6 for the two zero integers + 23 for the binding list; 0x13 is
  // 19 = 17 for the identifier + 2 for the NULL.
  const Bytes expected = Cat({{0x30, 0x30, 0x02, 0x01, 0x01, 0x04, 0x06, 'p', 'u', 'b', 'l', 'i', 'c'},
                              {0xA0, 0x23, 0x02, 0x04, 0x12, 0x34, 0x56, 0x78, 0x02, 0x01, 0x00, 0x02, 0x01, 0x00},
                              {0x30, 0x15, 0x30, 0x13, 0x06, 0x0F},
                              kDeviceIdOid,
                              {0x05, 0x00}});
  EXPECT_EQ(platform::EncodeSnmpGetRequest(Bytes(community.begin(), community.end()), 0x12345678, *oid), expected);

  // Small and sign-bit identifiers keep their minimal INTEGER form, and the request decodes with
  // the library's own reader once its PDU tag is the response's.
  for (int32_t id : {1, 127, 128, 0x7FFFFFFF}) {
    // 127 fits one octet, but 128 needs 00 80, since 80 alone would read as -128.
    Bytes request = platform::EncodeSnmpGetRequest(Bytes(community.begin(), community.end()), id, *oid);
    // Offset 13 is the PDU tag: 2 octets of outer header, 3 of version and 8 of community. It
    // moves if the community's length changes.
    request[13] = 0xA2;
    const auto decoded = platform::DecodeSnmpGetResponse(request);
    ASSERT_TRUE(decoded) << id;
    EXPECT_EQ(decoded->requestId, id);
    EXPECT_EQ(decoded->oid, *oid);
    // A GET carries NULL in the place of the value.
    EXPECT_EQ(decoded->value.Kind(), kind::kNothing);
  }
}

TEST(SnmpMessage, ObjectIdentifierTextIsCheckedBeforeEncoding) {
  EXPECT_EQ(platform::ParseObjectIdentifier("1.3.6"), (std::vector<uint32_t>{1, 3, 6}));
  // Under root 2 the second arc may exceed 39, and 4294967295 is the largest arc that 32 bits
  // hold.
  EXPECT_EQ(platform::ParseObjectIdentifier("2.999.4294967295"), (std::vector<uint32_t>{2, 999, 4294967295u}));
  // Under roots 0 and 1 the second arc ends at 39: 1.40 would give the octet 80, which is also
  // 2.0. 4294967296 is one past 32 bits, and empty arcs are refused wherever they stand.
  for (const char* bad : {"", "1", "1..3", "1.3.", ".1.3", "3.1", "1.40", "1.3.4294967296", "1.3.x", "1.-3"}) {
    EXPECT_FALSE(platform::ParseObjectIdentifier(bad)) << bad;
  }
}

TEST(SnmpMessage, EverySyntaxDecodesToItsKindAndPayload) {
  // Integers are signed in BER, so FF 85 is -123, and the unsigned FFFFFFFF needs a fifth, leading
  // zero octet; a Counter64 with its top bit set takes nine for the same reason. In the
  // identifier, 81 00 is 1 * 128 + 0 = 128. The end-of-view mark and an unknown tag still decode,
  // as kNothing, and do not make the response fail.
  const struct {
    const char* name;
    Bytes value;
    SnmpTypedValue expected;
  } cases[] = {
      {"integer", {0x02, 0x02, 0xFF, 0x85}, {kind::kInteger, int32_t{-123}}},
      {"integer max", {0x02, 0x04, 0x7F, 0xFF, 0xFF, 0xFF}, {kind::kInteger, int32_t{0x7FFFFFFF}}},
      {"octets", {0x04, 0x03, 'M', 0xC3, 0xA9}, {kind::kOctetString, std::string("M\xC3\xA9")}},
      {"empty octets", {0x04, 0x00}, {kind::kOctetString, std::string()}},
      {"null", {0x05, 0x00}, {kind::kNothing, std::monostate{}}},
      {"oid", {0x06, 0x03, 0x2B, 0x81, 0x00}, {kind::kObjectIdentifier, std::vector<uint32_t>{1, 3, 128}}},
      {"ip", {0x40, 0x04, 192, 0, 2, 7}, {kind::kIpAddress, std::array<uint8_t, 4>{192, 0, 2, 7}}},
      {"counter32", {0x41, 0x05, 0x00, 0xFF, 0xFF, 0xFF, 0xFF}, {kind::kCounter32, uint32_t{0xFFFFFFFF}}},
      {"gauge32", {0x42, 0x01, 0x2A}, {kind::kGauge32, uint32_t{42}}},
      {"timeticks", {0x43, 0x02, 0x01, 0x00}, {kind::kTimeTicks, uint32_t{256}}},
      {"opaque", {0x44, 0x02, 0x00, 0x9F}, {kind::kOpaque, Bytes{0x00, 0x9F}}},
      {"counter64", {0x46, 0x09, 0x00, 0x80, 0, 0, 1, 0, 0, 0, 2}, {kind::kCounter64, uint64_t{0x8000000100000002}}},
      {"uinteger32", {0x47, 0x01, 0x05}, {kind::kUInteger32, uint32_t{5}}},
      {"nosuchobject", {0x80, 0x00}, {kind::kNoSuchObject, std::monostate{}}},
      {"nosuchinstance", {0x81, 0x00}, {kind::kNoSuchInstance, std::monostate{}}},
      {"endofmibview", {0x82, 0x00}, {kind::kNothing, std::monostate{}}},
      {"other tag", {0x45, 0x01, 0x01}, {kind::kNothing, std::monostate{}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The envelope is the same for every case, so the request id and community must come back
    // whatever the value is.
    const auto response = platform::DecodeSnmpGetResponse(ResponseWith(c.value));
    ASSERT_TRUE(response);
    EXPECT_EQ(response->requestId, 7);
    EXPECT_EQ(response->community, "public");
    EXPECT_EQ(response->value, c.expected);
  }
}

TEST(SnmpMessage, AccessorsAnswerOnlyForTheirKind) {
  // The number does not fit 32 bits; Counter32() must give nothing and not the low half, 2.
  const SnmpTypedValue counter64(kind::kCounter64, uint64_t{0x100000002});
  EXPECT_EQ(counter64.Counter64(), 0x100000002u);
  EXPECT_FALSE(counter64.Counter32());
  EXPECT_FALSE(counter64.OctetString());
  // Integer() also answers for a value made under kInteger32, a name the decoding cases do not
  // use.
  const SnmpTypedValue integer32(kind::kInteger32, int32_t{-1});
  EXPECT_EQ(integer32.Integer(), -1);
  const SnmpTypedValue bytes(kind::kBytes, Bytes{1, 2});
  EXPECT_EQ(bytes.Bytes(), (Bytes{1, 2}));
  // A kind whose payload does not agree gives nothing rather than a wrong value.
  EXPECT_FALSE(SnmpTypedValue(kind::kGauge32, int32_t{1}).Gauge32());
  EXPECT_EQ(SnmpTypedValue(kind::kTimeTicks, uint32_t{9}).TimeTicks(), 9u);
  EXPECT_EQ(SnmpTypedValue(kind::kUInteger32, uint32_t{9}).UInteger32(), 9u);
  EXPECT_EQ(SnmpTypedValue(kind::kIpAddress, std::array<uint8_t, 4>{1, 2, 3, 4}).IpAddress(),
            (std::array<uint8_t, 4>{1, 2, 3, 4}));
  EXPECT_EQ(SnmpTypedValue(kind::kObjectIdentifier, std::vector<uint32_t>{1, 3}).ObjectIdentifier(),
            (std::vector<uint32_t>{1, 3}));
}

TEST(SnmpMessage, MalformedResponsesAreRefused) {
  // The baseline is 48 octets: the outer length 46 at offset 1, the version at 4, the PDU tag at
  // 13, and the value's length and 'x' as the last two. It must decode first, or the refusals of
  // its altered copies would prove nothing.
  const Bytes good = ResponseWith({0x04, 0x01, 'x'});
  ASSERT_TRUE(platform::DecodeSnmpGetResponse(good));
  // Changes one octet of a fresh copy, so the cases do not build on one another.
  auto with = [&](size_t at, uint8_t octet) {
    Bytes copy = good;
    copy[at] = octet;
    return copy;
  };
  const Bytes truncated(good.begin(), good.end() - 1);
  Bytes trailing = good;
  trailing.push_back(0x00);
  // Several cases sit just past a limit. The outer length becomes 47 with 46 octets following; the
  // six-octet sub-identifier stands for 16 * 128^5, far over 32 bits; 81 at the end promises
  // another octet that does not come; the five-octet integer and counter are 2^32; the five-octet
  // request id is 2^31, one more than int32_t holds.
  const struct {
    const char* name;
    Bytes datagram;
  } cases[] = {
      {"empty", {}},
      {"one octet", {0x30}},
      {"length past the end", with(1, static_cast<uint8_t>(good[1] + 1))},
      {"indefinite length", with(1, 0x80)},
      {"five length octets", {0x30, 0x85, 0x00, 0x00, 0x00, 0x00, 0x02}},
      {"long length past the end", {0x30, 0x84, 0x7F, 0xFF, 0xFF, 0xFF, 0x02, 0x01, 0x01}},
      {"truncated binding", truncated},
      {"trailing octets", trailing},
      {"inner length beyond its container", with(good.size() - 2, 0x7F)},
      {"request pdu", with(13, 0xA0)},
      {"version 1", with(4, 0x00)},
      {"no binding", Tlv(0x30, Cat({{0x02, 0x01, 0x01}, Tlv(0x04, {}),
                                    Tlv(0xA2, {0x02, 0x01, 0x07, 0x02, 0x01, 0x00, 0x02, 0x01, 0x00, 0x30, 0x00})}))},
      {"sub-identifier overflow",
       ResponseWith({0x06, 0x07, 0x2B, 0x90, 0x80, 0x80, 0x80, 0x80, 0x00})},
      {"unfinished sub-identifier", ResponseWith({0x06, 0x02, 0x2B, 0x81})},
      {"integer of five octets", ResponseWith({0x02, 0x05, 0x01, 0x00, 0x00, 0x00, 0x00})},
      {"empty integer", ResponseWith({0x02, 0x00})},
      {"counter32 of five without leading zero", ResponseWith({0x41, 0x05, 0x01, 0x00, 0x00, 0x00, 0x00})},
      {"counter64 of ten octets", ResponseWith({0x46, 0x0A, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1})},
      {"ip address of three", ResponseWith({0x40, 0x03, 1, 2, 3})},
      {"null with content", ResponseWith({0x05, 0x01, 0x00})},
      {"request id of five octets", ResponseWith({0x04, 0x00}, {0x02, 0x05, 0x00, 0x80, 0x00, 0x00, 0x00})},
      {"multi-octet tag", Cat({{0x3F, 0x01, 0x00}})},
  };
  for (const auto& c : cases) {
    // Each datagram sits alone on the heap, so a read past its end shows under AddressSanitizer.
    const auto heap = std::make_unique<uint8_t[]>(c.datagram.size());
    // For the empty datagram the block has no octets at all, so reading even the first one is out
    // of bounds.
    std::copy(c.datagram.begin(), c.datagram.end(), heap.get());
    EXPECT_FALSE(platform::DecodeSnmpGetResponse({heap.get(), c.datagram.size()})) << c.name;
  }
}

}  // namespace
