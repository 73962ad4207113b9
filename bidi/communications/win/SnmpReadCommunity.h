// The SNMP read community the network connector asks with: the string value
// "SnmpReadCommunity" of the library's registry key when it is set, else the conventional
// "public". The community is sent in the clear by SNMPv2c, but the library still never logs it
// or puts it into an error or a result.
#pragma once

#include <string>

namespace ZubBidi::communications::win {

inline constexpr const char* kZubBidiRegistryKey = "SOFTWARE\\Quorvel\\ZubBidi";
inline constexpr const char* kSnmpReadCommunityValue = "SnmpReadCommunity";
inline constexpr const char* kDefaultSnmpReadCommunity = "public";

// Read afresh on every call, so a changed setting applies to the next query.
std::string SnmpReadCommunity();

}  // namespace ZubBidi::communications::win
