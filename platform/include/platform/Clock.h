// The clock every job time, transaction identifier and time-out is read from. Tests replace it
// so that results with times in them are repeatable and no test waits for real time.
#pragma once

#include <chrono>
#include <cstdint>
#include <ctime>
#include <functional>

namespace platform {

// Local calendar time, as the Windows local-time call gives it.
struct LocalTime {
  int year = 0;    // e.g. 2026
  int month = 0;   // 1-12
  int day = 0;     // 1-31
  int hour = 0;    // 0-23
  int minute = 0;  // 0-59
  int second = 0;  // 0-59
  int milliseconds = 0;
  int dayOfWeek = 0;  // 0 Sunday
};

// The wall-clock time now, in local time.
LocalTime NowLocal();

// Seconds since 1970-01-01 00:00:00 UTC of the wall clock (job times in the printer's stream).
int64_t UnixSeconds();

// Milliseconds of a monotonic clock (for transaction identifiers and elapsed time).
uint64_t MonotonicMilliseconds();

// Sleeps for the given time; a test clock advances instead of sleeping.
void SleepFor(std::chrono::milliseconds duration);

// Replaces the clock for tests. Pass empty functions to restore the real one.
struct TestClock {
  std::function<LocalTime()> nowLocal;
  std::function<uint64_t()> monotonicMilliseconds;
  std::function<void(std::chrono::milliseconds)> sleepFor;
  std::function<int64_t()> unixSeconds;
};
void SetClockForTesting(TestClock clock);
void ResetClockForTesting();

// Time-outs of the transports keep their values; tests scale them down (a factor of 0.01 turns a
// 10 s wait into 100 ms). The default factor is 1.
// A scaled time-out is never shorter than this floor (or than the value itself, when shorter).
inline constexpr std::chrono::milliseconds kScaledTimeoutFloor{50};
std::chrono::milliseconds ScaledTimeout(std::chrono::milliseconds value);
void SetTimeoutScaleForTesting(double factor);

}  // namespace platform
