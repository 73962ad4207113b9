#include "communications/ReadProgressDeadline.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>

#include "platform/Clock.h"

namespace {

using namespace std::chrono_literals;
using ZubBidi::communications::kReadProgressBytes;
using ZubBidi::communications::ReadProgressDeadline;

// A monotonic clock that moves only when the test moves it.
class ReadProgressDeadlineOnTestClock : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::TestClock clock;
    clock.monotonicMilliseconds = [this] { return now_.load(); };
    platform::SetClockForTesting(clock);
  }
  void TearDown() override { platform::ResetClockForTesting(); }

  void Advance(std::chrono::milliseconds step) { now_ += static_cast<uint64_t>(step.count()); }

  std::atomic<uint64_t> now_{1'000'000};
  ReadProgressDeadline deadline_{10s};
};

// The deadline begins at the first wait: time before it (sending the request) is not charged.
TEST_F(ReadProgressDeadlineOnTestClock, BeginsAtTheFirstWait) {
  Advance(60s);
  EXPECT_EQ(deadline_.Remaining(), 10s);
  Advance(4s);
  EXPECT_EQ(deadline_.Remaining(), 6s);
  Advance(7s);
  EXPECT_EQ(deadline_.Remaining(), 0ms);
}

// Bytes short of a kilobyte, however many reads bring them, leave the deadline where it was; the
// read that completes the kilobyte makes the next wait begin a full time-out, not the read itself.
TEST_F(ReadProgressDeadlineOnTestClock, BeginsAnewOnlyAfterAKilobyte) {
  EXPECT_EQ(deadline_.Remaining(), 10s);
  for (size_t i = 0; i + 1 < kReadProgressBytes; ++i) {
    deadline_.Arrived(1);
    Advance(5ms);
  }
  const auto beforeLastByte = deadline_.Remaining();
  EXPECT_EQ(beforeLastByte, 10s - 5ms * static_cast<int>(kReadProgressBytes - 1));
  deadline_.Arrived(1);
  Advance(3s);  // the caller works on what it read; this is not charged
  EXPECT_EQ(deadline_.Remaining(), 10s);

  // A large read counts once: it does not carry over into the next kilobyte.
  deadline_.Arrived(1 << 20);
  EXPECT_EQ(deadline_.Remaining(), 10s);
  deadline_.Arrived(kReadProgressBytes - 1);
  Advance(9s);
  EXPECT_EQ(deadline_.Remaining(), 1s);
}

}  // namespace
