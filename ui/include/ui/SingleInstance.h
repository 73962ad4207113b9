// Single-instance checks of the programs over named mutexes (ui layer II; the mutex itself is
// platform::NamedMutex).
#pragma once

#include <memory>
#include <string_view>

namespace ui {

class SingleInstanceLock {
 public:
  // Creates the named mutex owned by this process; AlreadyExisted tells whether another
  // process held it first. Released when the object goes or the process ends.
  explicit SingleInstanceLock(std::string_view name);
  ~SingleInstanceLock();
  SingleInstanceLock(const SingleInstanceLock&) = delete;
  SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;

  bool AlreadyExisted() const;
  // The mutex could not be made at all (the programs then end without a message).
  bool Failed() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// Whether another process holds the named mutex now; false when the name cannot be tested (the
// creation that follows fails then).
bool IsHeldElsewhere(std::string_view name);

}  // namespace ui
