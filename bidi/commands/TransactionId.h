// Transaction identifiers: the monotonic clock in units of 10 ms, modulo 0xFFFFFFFF (not 2^32),
// fresh for every request. Read through platform/Clock.h so tests can set it.
#pragma once

#include <cstdint>

namespace ZubBidi {

// The identifier for a monotonic clock reading in nanoseconds.
uint32_t MakeTransactionId(uint64_t nanoseconds);

// The identifier for now.
uint32_t NewTransactionId();

}  // namespace ZubBidi
