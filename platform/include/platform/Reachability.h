// Whether a host answers at all: an ICMP echo, or a TCP connect to the printer's request port
// where this process may not create ICMP sockets.
#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

#include "platform/Ipv4Address.h"

namespace platform {

// The printer's request port, which a TCP connect tries when no ICMP socket can be created.
inline constexpr uint16_t kReachabilityFallbackPort = 48000;

enum class ReachabilityMethod {
  DatagramIcmp,  // unprivileged ICMP echo socket
  RawIcmp,       // raw ICMP socket
  TcpConnect,    // connect to kReachabilityFallbackPort; a refusal counts as an answer
  TestSeam,      // the host was made unreachable by SetReachabilityForTesting
};

struct PingResult {
  bool answered = false;
  ReachabilityMethod method = ReachabilityMethod::DatagramIcmp;
};

// Sends one echo and waits for its answer within budget (used as given: callers pass transport
// time-outs through ScaledTimeout). The fallback runs within the same budget.
PingResult PingIpv4(const Ipv4Address& address, std::chrono::milliseconds budget);

// The kernel answers echoes for every loopback address, so tests make hosts unreachable, and the
// ICMP sockets unavailable, through this seam. Set it before the threads that ping start.
struct ReachabilityForTesting {
  std::vector<Ipv4Address> unreachable;
  bool datagramIcmpAllowed = true;
  bool rawIcmpAllowed = true;
};
void SetReachabilityForTesting(ReachabilityForTesting settings);
void ResetReachabilityForTesting();

}  // namespace platform
