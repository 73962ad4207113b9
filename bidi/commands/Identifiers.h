// The identifier reply: the printer's 18-digit code, serial number and MAC address.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "status/SequenceRef.h"

namespace ZubBidi {

struct Identifiers {
  std::string digits_18_code;
  std::string serial_number;
  std::string mac_address;  // "00:1a:2b:3c:4d:5e"

  friend bool operator==(const Identifiers&, const Identifiers&) = default;
};

struct IdentifiersReply {
  uint32_t result_code = 0;
  Identifiers identifiers;
};

// Under 16 bytes: Error 1006 (unexpected reply). A reply that ends before byte 46 reads the missing
// bytes as 0: shorter texts, a MAC address of zeros.
IdentifiersReply DecodeIdentifiers(SequenceRef data);

// Two lower-case hexadecimal digits.
void WriteHexByte(std::ostream& out, uint8_t byte);

void IdentifiersToJson(nlohmann::json& j, const Identifiers& ids);
void to_json(nlohmann::json& j, const Identifiers& ids);

}  // namespace ZubBidi
