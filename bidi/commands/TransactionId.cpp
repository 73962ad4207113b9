/*
 * Derives request identifiers from the clock.
 */
#include "commands/TransactionId.h"

#include "platform/Clock.h"

namespace ZubBidi {

uint32_t MakeTransactionId(uint64_t nanoseconds) {
  // 1,234,567,890 ns gives 123; a quotient of 0xFFFFFFFF wraps to 0.
  return static_cast<uint32_t>((nanoseconds / 10'000'000u) % 0xFFFFFFFFu);
}

uint32_t NewTransactionId() { return MakeTransactionId(platform::MonotonicMilliseconds() * 1'000'000u); }

}  // namespace ZubBidi
