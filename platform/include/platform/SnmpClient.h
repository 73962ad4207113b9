// One SNMPv2c GET over UDP: the request goes to the agent's port from a socket connected to it,
// so the kernel drops datagrams from any other address or port, and only a GetResponse carrying
// the request's random identifier is taken. Each try waits up to 100 ms (a transport time-out
// that tests scale) and the request is resent with the same identifier a bounded number of times.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/SnmpValue.h"

namespace platform {

// Outcome codes of a GET that brought no result.
inline constexpr int32_t kSnmpOutOfMemory = 2;
inline constexpr int32_t kSnmpInvalidObjectIdentifier = 13;  // the object identifier text cannot be encoded
inline constexpr int32_t kSnmpNoTransport = 100;            // no socket could be made
inline constexpr int32_t kSnmpUndeliverable = 104;          // sending refused, or an ICMP error came back
inline constexpr int32_t kSnmpTimeout = 108;                // no matching reply after every try

inline constexpr uint16_t kSnmpAgentPort = 161;
inline constexpr int kSnmpDefaultRetransmissions = 3;

struct SnmpResult {
  std::string source;  // the dotted IPv4 address the reply came from
  std::vector<uint32_t> oid;
  std::unique_ptr<SnmpTypedValue> value;
};

using SnmpOutcome = std::variant<SnmpResult, int32_t>;

// Sends a GET for `oid` (dotted text) to the agent at `agent` (dotted IPv4) with the community's
// bytes. Throws only std::bad_alloc.
SnmpOutcome SnmpGet(const std::string& agent, const char* community, size_t communityLength, std::string_view oid);

// The agent's UDP port (161) and the number of resends after the first try (3). Tests point the
// port at a simulator and shorten the tries; 0 restores the default port, a negative count the
// default count.
void SetSnmpAgentPortForTesting(uint16_t port);
void SetSnmpRetransmissionsForTesting(int count);

}  // namespace platform
