// Timers that fire only when a test advances their clock (see SetManualTimersForTesting).
#pragma once

#include <cstdint>
#include <vector>

namespace ui {

class Window;

class ManualTimers {
 public:
  static ManualTimers& Instance();

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  void Set(Window* window, uintptr_t id, unsigned milliseconds);
  bool Kill(Window* window, uintptr_t id);
  void RemoveAll(Window* window);
  void Advance(unsigned milliseconds);

 private:
  struct Timer {
    Window* window;
    uintptr_t id;
    uint64_t period;
    uint64_t due;
  };
  bool enabled_ = false;
  uint64_t now_ = 0;
  std::vector<Timer> timers_;
};

}  // namespace ui
