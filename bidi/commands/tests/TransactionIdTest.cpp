/*
 * Checks how a nanosecond clock value becomes a transaction id, and that new ids come from the
 * replaceable platform clock.
 */
#include "commands/TransactionId.h"

#include <gtest/gtest.h>

#include "platform/Clock.h"

namespace {

TEST(TransactionId, TenMillisecondUnitsModulo0xFFFFFFFF) {
  EXPECT_EQ(ZubBidi::MakeTransactionId(0), 0u);
  EXPECT_EQ(ZubBidi::MakeTransactionId(9'999'999), 0u);
  EXPECT_EQ(ZubBidi::MakeTransactionId(10'000'000), 1u);
  EXPECT_EQ(ZubBidi::MakeTransactionId(42'949'672'940'000'000ull), 0xFFFFFFFEu);
  // Here 4,294,967,295 units equal the modulus and wrap to 0, so 0xFFFFFFFF itself is never an id.
  EXPECT_EQ(ZubBidi::MakeTransactionId(42'949'672'950'000'000ull), 0u);
  EXPECT_EQ(ZubBidi::MakeTransactionId(42'949'672'960'000'000ull), 1u);
}

TEST(TransactionId, NewTransactionIdReadsThePlatformClock) {
  platform::TestClock clock;
  clock.monotonicMilliseconds = [] { return uint64_t{123'456}; };
  platform::SetClockForTesting(clock);
  EXPECT_EQ(ZubBidi::NewTransactionId(), 12'345u);
  platform::ResetClockForTesting();
}

}  // namespace
