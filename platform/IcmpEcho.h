// ICMP echo over the two kinds of ICMP socket (private to the platform's reachability test).
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>

#include "platform/Ipv4Address.h"

namespace platform::detail {

enum class IcmpSocketKind { Datagram, Raw };

enum class EchoOutcome {
  Answered,
  NoAnswer,          // nothing matching arrived within the budget, or the send failed
  SocketNotAllowed,  // this process may not create this kind of socket
};

// Whether a received packet, as a socket of that kind hands it over (a raw socket's with its IP
// header), from `from`, is the echo reply to our request of that identifier and sequence sent to
// `target`.
bool IsEchoAnswer(IcmpSocketKind kind, const uint8_t* packet, size_t size, const Ipv4Address& from,
                  const Ipv4Address& target, uint16_t identifier, uint16_t sequence);

EchoOutcome SendIcmpEcho(IcmpSocketKind kind, const Ipv4Address& address, uint64_t deadlineMilliseconds);

}  // namespace platform::detail
