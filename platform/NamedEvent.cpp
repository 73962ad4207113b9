#include "platform/NamedEvent.h"

#include <poll.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>

#include "NamedObjectFiles.h"
#include "platform/Clock.h"

namespace platform {
namespace {

constexpr char kSet = '1';
constexpr char kClear = '0';
// The longest time a waiter goes without looking at the states, for changes inotify does not
// report (a file system that does not pass them on).
constexpr uint64_t kLongestLookInterval = 50;

// The state file's lock for the length of one read or write.
class StateLock {
 public:
  StateLock(int fd, int operation) : fd_(fd) {
    while (::flock(fd_, operation) != 0 && errno == EINTR) {
    }
  }
  ~StateLock() { ::flock(fd_, LOCK_UN); }
  StateLock(const StateLock&) = delete;
  StateLock& operator=(const StateLock&) = delete;

 private:
  int fd_;
};

// An inotify descriptor watching the events' state files for writes; -1 when there is none, and
// the waiter then only looks at the interval.
class ChangeWatch {
 public:
  explicit ChangeWatch(std::span<NamedEvent* const> events) : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (fd_ < 0) return;
    for (const NamedEvent* event : events) {
      (void)::inotify_add_watch(fd_, event->StateFile().c_str(), IN_MODIFY | IN_CLOSE_WRITE);
    }
  }
  ~ChangeWatch() {
    if (fd_ >= 0) ::close(fd_);
  }
  ChangeWatch(const ChangeWatch&) = delete;
  ChangeWatch& operator=(const ChangeWatch&) = delete;

  // Returns after a change, or after `milliseconds`.
  void WaitForChange(uint64_t milliseconds) {
    if (fd_ < 0) {
      SleepFor(std::chrono::milliseconds(milliseconds));
      return;
    }
    pollfd entry{fd_, POLLIN, 0};
    if (::poll(&entry, 1, static_cast<int>(milliseconds)) > 0) {
      char drained[4096];
      while (::read(fd_, drained, sizeof drained) > 0) {
      }
    }
  }

 private:
  int fd_;
};

}  // namespace

NamedEvent::NamedEvent(std::string_view name) {
  path_ = NamedObjectPath(name, ".event");
  fd_ = OpenNamedObjectFile(path_, name, "NamedEvent: state file");
}

NamedEvent::~NamedEvent() { ::close(fd_); }

bool NamedEvent::Write(char state) {
  StateLock lock(fd_, LOCK_EX);
  return ::pwrite(fd_, &state, 1, 0) == 1;
}

bool NamedEvent::Set() { return Write(kSet); }
bool NamedEvent::Reset() { return Write(kClear); }

bool NamedEvent::IsSet() const {
  StateLock lock(fd_, LOCK_SH);
  char state = kClear;
  return ::pread(fd_, &state, 1, 0) == 1 && state == kSet;
}

std::optional<size_t> NamedEvent::WaitForAny(std::span<NamedEvent* const> events,
                                             std::optional<std::chrono::milliseconds> timeout) {
  ChangeWatch watch(events);  // made before the first look, so no change after it is missed
  const uint64_t start = MonotonicMilliseconds();
  for (;;) {
    for (size_t i = 0; i < events.size(); ++i) {
      if (events[i]->IsSet()) return i;
    }
    uint64_t pause = kLongestLookInterval;
    if (timeout) {
      const uint64_t bound = static_cast<uint64_t>(std::max<int64_t>(timeout->count(), 0));
      const uint64_t elapsed = MonotonicMilliseconds() - start;
      if (elapsed >= bound) return std::nullopt;
      pause = std::min(pause, bound - elapsed);
    }
    watch.WaitForChange(pause);
  }
}

bool NamedEvent::Wait(std::optional<std::chrono::milliseconds> timeout) {
  NamedEvent* self = this;
  return WaitForAny(std::span<NamedEvent* const>(&self, 1), timeout).has_value();
}

}  // namespace platform
