// A manual-reset event that several processes open by name: once set it stays set, and wakes
// every waiter, until someone resets it. The state is one byte in a state file beside the named
// mutexes' lock files (the runtime directory, or the shared ipc/ folder for "Global\" names),
// read and written under flock; waiters learn of changes through inotify and look again at least
// every 50 ms, so a change made by another user of the folder's group is seen too.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

namespace platform {

class NamedEvent {
 public:
  // Creates the event, not set, or opens the existing one with its state. Throws
  // std::system_error as NamedMutex's constructor does.
  explicit NamedEvent(std::string_view name);
  ~NamedEvent();
  NamedEvent(const NamedEvent&) = delete;
  NamedEvent& operator=(const NamedEvent&) = delete;

  // False when the state file cannot be written.
  bool Set();
  bool Reset();
  bool IsSet() const;

  // Waits until one of `events` is set and returns the index of the first set one, or nothing
  // when `timeout` (on the platform clock) passed first. Without a time-out it waits for ever.
  // Nothing is reset: the events are manual-reset.
  static std::optional<size_t> WaitForAny(std::span<NamedEvent* const> events,
                                          std::optional<std::chrono::milliseconds> timeout = std::nullopt);
  bool Wait(std::optional<std::chrono::milliseconds> timeout = std::nullopt);

  const std::filesystem::path& StateFile() const { return path_; }

 private:
  bool Write(char state);

  std::filesystem::path path_;
  int fd_ = -1;
};

}  // namespace platform
