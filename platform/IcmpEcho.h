// ICMP echo over the two kinds of ICMP socket (private to the platform's reachability test).
#pragma once

#include <chrono>
#include <cstdint>

#include "platform/Ipv4Address.h"

namespace platform::detail {

enum class IcmpSocketKind { Datagram, Raw };

enum class EchoOutcome {
  Answered,
  NoAnswer,          // nothing matching arrived within the budget, or the send failed
  SocketNotAllowed,  // this process may not create this kind of socket
};

EchoOutcome SendIcmpEcho(IcmpSocketKind kind, const Ipv4Address& address, uint64_t deadlineMilliseconds);

}  // namespace platform::detail
