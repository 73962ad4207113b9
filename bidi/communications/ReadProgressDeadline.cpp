/*
 * Keeps one deadline across several reads: Remaining starts it when needed, and Arrived stops it
 * after enough data.
 */
#include "communications/ReadProgressDeadline.h"

#include <algorithm>

#include "platform/Clock.h"

namespace ZubBidi::communications {

std::chrono::milliseconds ReadProgressDeadline::Remaining() {
  const uint64_t now = platform::MonotonicMilliseconds();
  if (!running_) {
    deadline_ = now + static_cast<uint64_t>(std::max<int64_t>(timeout_.count(), 0));
    sinceStart_ = 0;
    running_ = true;
  }
  return std::chrono::milliseconds(now >= deadline_ ? 0 : static_cast<int64_t>(deadline_ - now));
}

void ReadProgressDeadline::Arrived(size_t count) {
  // The cap keeps a huge count from wrapping the sum; 600 then 500 bytes reach 1100.
  sinceStart_ += std::min(count, kReadProgressBytes);
  if (sinceStart_ >= kReadProgressBytes) running_ = false;
}

}  // namespace ZubBidi::communications
