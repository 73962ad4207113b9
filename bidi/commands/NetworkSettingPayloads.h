// The network setting commands: the IP address assignment setting (0x4C / reply 0x41, fetched by
// 0x4D / reply 0x42) and the host name (0x4A / reply 0x3F, fetched by 0x4B / reply 0x40).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "status/SequenceRef.h"

namespace ZubBidi {

struct IpAddressConfigurationReply {
  int32_t result_code = 0;
  uint32_t configuration = 0;  // 0: the address is entered by the user, 1: obtained through DHCP
};

struct HostnameReply {
  int32_t result_code = 0;
  std::string hostname;  // exactly 32 bytes as received, NUL padding included
};

inline constexpr size_t kHostnameFieldSize = 32;
inline constexpr size_t kHostnameReplyMinimumSize = 4 + kHostnameFieldSize;
inline constexpr size_t kShortResultSize = 8;

// 8 bytes, the value big-endian in bytes 0-3; a value above 1 → Error 1000.
std::vector<uint8_t> MakeIpAddressConfigurationPayload(uint32_t configuration);
std::vector<uint8_t> MakeIpAddressConfigurationPayload(const uint32_t* configuration);

// Result code from bytes 0-3 and the setting from bytes 4-7, each 0 when the reply ends before it;
// a setting other than 0 and 1 → Error 1000.
IpAddressConfigurationReply DecodeIpAddressConfiguration(SequenceRef data);

// 32 bytes: the name's first 32 bytes and zero padding, no terminating zero. When the cut would
// split a UTF-8 sequence it moves back to the start of that sequence, so the printer never gets
// half a character.
std::vector<uint8_t> MakeHostnamePayload(std::span<const uint8_t> name);
// The whole 32-byte field, unchanged.
std::vector<uint8_t> MakeHostnamePayload(const uint8_t (*field)[kHostnameFieldSize]);

// At least 36 bytes (else 1006): result code and the 32 name bytes.
HostnameReply DecodeHostname(SequenceRef data);

// Bytes 0-3 of a result block of the 0x41 and 0x3F replies; fewer than 8 bytes → 1006.
uint32_t ExtractShortResult(SequenceRef data);

}  // namespace ZubBidi
