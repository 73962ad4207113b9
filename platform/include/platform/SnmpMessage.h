// BER encoding of an SNMPv2c GetRequest for one object and decoding of a GetResponse. The decoder
// takes datagrams from the network: every length is checked against what is left before it is
// used, and a datagram that is not a well-formed GetResponse is refused as a whole.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/SnmpValue.h"

namespace platform {

inline constexpr int32_t kSnmpVersion2c = 1;

// "1.3.6.1.2.1" → its sub-identifiers; empty when the text is not a dotted object identifier that
// BER can encode (at least two parts, the first 0 to 2, the second below 40 unless the first is 2,
// every part a 32-bit number).
std::optional<std::vector<uint32_t>> ParseObjectIdentifier(std::string_view text);

// A GetRequest PDU (0xA0) of version 2c with one binding {oid, NULL}, error status and index 0.
std::vector<uint8_t> EncodeSnmpGetRequest(std::span<const uint8_t> community, int32_t requestId,
                                          const std::vector<uint32_t>& oid);

struct SnmpResponse {
  std::string community;
  int32_t requestId = 0;
  int32_t errorStatus = 0;
  int32_t errorIndex = 0;
  std::vector<uint32_t> oid;  // of the first binding
  SnmpTypedValue value;       // of the first binding
};

// A version 2c GetResponse (0xA2) with at least one binding; empty for anything else.
std::optional<SnmpResponse> DecodeSnmpGetResponse(std::span<const uint8_t> datagram);

}  // namespace platform
