#include "ManualTimers.h"

#include <algorithm>

#include "ui/TestHooks.h"
#include "ui/Window.h"

namespace ui {

ManualTimers& ManualTimers::Instance() {
  static ManualTimers timers;
  return timers;
}

void ManualTimers::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (!enabled) timers_.clear();
}

void ManualTimers::Set(Window* window, uintptr_t id, unsigned milliseconds) {
  Kill(window, id);
  // A period of 0 still waits for the next advance, as the platform never fires at once.
  const uint64_t period = std::max<uint64_t>(milliseconds, 1);
  timers_.push_back({window, id, period, now_ + period});
}

bool ManualTimers::Kill(Window* window, uintptr_t id) {
  auto found = std::find_if(timers_.begin(), timers_.end(),
                            [&](const Timer& timer) { return timer.window == window && timer.id == id; });
  if (found == timers_.end()) return false;
  timers_.erase(found);
  return true;
}

void ManualTimers::RemoveAll(Window* window) {
  std::erase_if(timers_, [&](const Timer& timer) { return timer.window == window; });
}

void ManualTimers::Advance(unsigned milliseconds) {
  const uint64_t end = now_ + milliseconds;
  for (;;) {
    // Handlers may set and kill timers, so the next one due is looked up afresh every time.
    auto next = std::min_element(timers_.begin(), timers_.end(),
                                 [](const Timer& a, const Timer& b) { return a.due < b.due; });
    if (next == timers_.end() || next->due > end) break;
    now_ = next->due;
    next->due += next->period;
    Window* window = next->window;
    const uintptr_t id = next->id;
    window->OnTimer(id);
  }
  now_ = end;
}

void SetManualTimersForTesting(bool manual) { ManualTimers::Instance().SetEnabled(manual); }

void AdvanceTimersForTesting(unsigned milliseconds) { ManualTimers::Instance().Advance(milliseconds); }

}  // namespace ui
