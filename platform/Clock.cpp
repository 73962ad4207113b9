/*
 * Gives the local time, the Unix time, a monotonic count and sleeping from the system, unless a
 * test has installed a hook for that one call. Each call takes a copy of the hooks under the mutex
 * and tests just the member it needs, so a partly filled TestClock replaces some calls and leaves
 * the rest real. ScaledTimeout stands apart: it multiplies waits by a factor kept in an atomic,
 * without the lock.
 */
#include "platform/Clock.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>

namespace platform {
namespace {

std::mutex clockMutex;
TestClock testClock;
std::atomic<double> timeoutScale{1.0};

// Returns a copy so that the hook runs after the lock is released; a hook that calls back into
// this clock would otherwise lock the non-recursive mutex twice.
TestClock CurrentTestClock() {
  std::lock_guard<std::mutex> lock(clockMutex);
  return testClock;
}

}  // namespace

LocalTime NowLocal() {
  if (auto clock = CurrentTestClock(); clock.nowLocal) return clock.nowLocal();
  auto now = std::chrono::system_clock::now();
  std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm tm{};
  localtime_r(&seconds, &tm);
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  LocalTime t;
  t.year = tm.tm_year + 1900;
  t.month = tm.tm_mon + 1;
  t.day = tm.tm_mday;
  t.hour = tm.tm_hour;
  t.minute = tm.tm_min;
  t.second = tm.tm_sec;
  t.milliseconds = static_cast<int>(ms);
  t.dayOfWeek = tm.tm_wday;
  return t;
}

int64_t UnixSeconds() {
  if (auto clock = CurrentTestClock(); clock.unixSeconds) return clock.unixSeconds();
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

uint64_t MonotonicMilliseconds() {
  if (auto clock = CurrentTestClock(); clock.monotonicMilliseconds) return clock.monotonicMilliseconds();
  return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                   std::chrono::steady_clock::now().time_since_epoch())
                                   .count());
}

void SleepFor(std::chrono::milliseconds duration) {
  if (auto clock = CurrentTestClock(); clock.sleepFor) {
    clock.sleepFor(duration);
    return;
  }
  std::this_thread::sleep_for(duration);
}

void SetClockForTesting(TestClock clock) {
  std::lock_guard<std::mutex> lock(clockMutex);
  testClock = std::move(clock);
}

void ResetClockForTesting() { SetClockForTesting({}); }

std::chrono::milliseconds ScaledTimeout(std::chrono::milliseconds value) {
  double factor = timeoutScale.load();
  if (factor == 1.0) return value;
  // A scaled wait never drops below kScaledTimeoutFloor: a loopback answer (an echo, a reply from
  // the simulator) takes a few milliseconds on a loaded machine, and a shorter wait would turn a
  // test of one outcome into a race with another.
  auto scaled = std::chrono::milliseconds(static_cast<long long>(static_cast<double>(value.count()) * factor));
  // The inner min keeps a wait that is already below the floor from being raised to it: at factor
  // 0.5 such a wait comes back unchanged.
  return std::max(scaled, std::min(value, kScaledTimeoutFloor));
}

// A factor of zero or less counts as 1.0, which turns scaling off.
void SetTimeoutScaleForTesting(double factor) { timeoutScale.store(factor > 0 ? factor : 1.0); }

}  // namespace platform
