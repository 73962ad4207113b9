// Loopback addresses for tests: tests run in parallel, each process on an address of its own in
// 127.0.0.0/8 (never 127.0.0.1, where client sockets take their source ports from).
#pragma once

#include "platform/Ipv4Address.h"

namespace platform {

// An address made from the process id and a per-process counter; four calls in a row give four
// different addresses, then the sequence repeats.
Ipv4Address UniqueLoopbackAddress();

}  // namespace platform
