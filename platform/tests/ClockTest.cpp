/*
 * Checks that a clock installed with SetClockForTesting feeds the platform time functions until
 * ResetClockForTesting, and that the time-out scale shortens a time-out within a floor. Both
 * settings are process-wide and would outlast their test, so both tests put the real ones back at
 * their end.
 */
#include "platform/Clock.h"

#include <gtest/gtest.h>

namespace {

TEST(Clock, TestClockReplacesAndRestores) {
  uint64_t now = 1000;
  platform::TestClock clock;
  clock.nowLocal = [] { return platform::LocalTime{2026, 12, 16, 9, 30, 15, 0, 3}; };
  clock.monotonicMilliseconds = [&] { return now; };
  // Sleeping only advances now, so 1000 + 250 reads back as 1250 without any waiting.
  clock.sleepFor = [&](std::chrono::milliseconds d) { now += static_cast<uint64_t>(d.count()); };
  clock.unixSeconds = [] { return int64_t{1781602215}; };
  platform::SetClockForTesting(clock);
  EXPECT_EQ(platform::NowLocal().minute, 30);
  EXPECT_EQ(platform::UnixSeconds(), 1781602215);
  platform::SleepFor(std::chrono::milliseconds(250));
  EXPECT_EQ(platform::MonotonicMilliseconds(), 1250u);
  platform::ResetClockForTesting();
  EXPECT_GT(platform::NowLocal().year, 2000);
  EXPECT_GT(platform::UnixSeconds(), int64_t{1700000000});
}

TEST(Clock, TimeoutScale) {
  using std::chrono::milliseconds;
  EXPECT_EQ(platform::ScaledTimeout(milliseconds(10000)), milliseconds(10000));
  platform::SetTimeoutScaleForTesting(0.01);
  EXPECT_EQ(platform::ScaledTimeout(milliseconds(10000)), milliseconds(100));
  // A hundredth of 1000 is 10, which is raised to 50.
  EXPECT_EQ(platform::ScaledTimeout(milliseconds(1000)), milliseconds(50));  // the floor
  EXPECT_EQ(platform::ScaledTimeout(milliseconds(100)), milliseconds(50));
  EXPECT_EQ(platform::ScaledTimeout(milliseconds(10)), milliseconds(10));  // never longer than unscaled
  platform::SetTimeoutScaleForTesting(1.0);
}

}  // namespace
