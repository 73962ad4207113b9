// The time a reply may take to arrive. A read time-out that began anew with every byte would let a
// printer that sends a byte now and then hold a call forever; this deadline begins anew only once
// a kilobyte has arrived since it last began, so a trickling printer ends the call with a time-out
// while a large reply that keeps coming arrives whole. A reply shorter than a kilobyte needs no
// fresh start: once it has arrived nothing more is read.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>

namespace ZubBidi::communications {

// How much must arrive before the time-out begins anew.
inline constexpr size_t kReadProgressBytes = 1024;

class ReadProgressDeadline {
 public:
  // `timeout` is used as given: callers pass the transport's time-out through ScaledTimeout.
  explicit ReadProgressDeadline(std::chrono::milliseconds timeout) : timeout_(timeout) {}

  // How long the next wait for data may take; 0 once the deadline has passed. The deadline
  // begins at the first wait (not when the channel opens, so that sending the request is not
  // charged to the reply) and again at the first wait after a kilobyte has arrived, so that the
  // time the caller spends on what it has read is not charged either.
  std::chrono::milliseconds Remaining();

  // Counts the bytes one read delivered.
  void Arrived(size_t count);

 private:
  std::chrono::milliseconds timeout_;
  bool running_ = false;
  uint64_t deadline_ = 0;  // platform::MonotonicMilliseconds()
  size_t sinceStart_ = 0;
};

}  // namespace ZubBidi::communications
