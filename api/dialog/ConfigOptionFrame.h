// The steps every print-settings export takes before its dialog runs, whatever its record and
// dialog: the owner test, the record test, the build's check, starting the GUI, one dialog at a
// time per library and the environment's test hooks. Exceptions are left to the export frame.
#pragma once

#include <atomic>
#include <cstdint>

#include "ui/App.h"
#include "ui/TestHooks.h"
#include "ui/Window.h"

namespace optiondialog {

// The codes every library's print-settings export shares; the frame names no library's record
// header, as each defines its own PrintOption.
// The owner is not a window this process's dialog layer gave out.
inline constexpr int32_t kOwnerNotWindow = -1201;
// No record, or the dialog could not run or ended by a failure.
inline constexpr int32_t kDialogFailed = -1202;

template <class Record>
struct ConfigOptionDialog {
  // The build's check of a copy of the caller's record: 0, or the code the export returns.
  int32_t (*check)(const Record& copy);
  // Runs the dialog on the caller's record: 1 after OK, 0 after Cancel, anything else a failure.
  int (*run)(ui::Window* owner, Record& record);
  // Set while one of the library's dialogs is open.
  std::atomic<bool>* open;
  // What the export returns when the dialog cannot be shown: no display, not the GUI thread, or
  // another of the library's dialogs open.
  int32_t cannotShowCode = kDialogFailed;
};

// The owner's window: true with `window` set (null for no owner), false when the owner is not a
// window of the dialog layer.
bool ResolveOwnerWindow(void* owner, ui::Window*& window);

// Claims the library's one open dialog while it lives.
class OpenDialogClaim {
 public:
  explicit OpenDialogClaim(std::atomic<bool>& open) : open_(open), held_(!open.exchange(true)) {}
  ~OpenDialogClaim() {
    if (held_) open_ = false;
  }
  OpenDialogClaim(const OpenDialogClaim&) = delete;
  OpenDialogClaim& operator=(const OpenDialogClaim&) = delete;
  bool Held() const { return held_; }

 private:
  std::atomic<bool>& open_;
  bool held_;
};

// Keeps the caller's record in a dialog's process state while it lives, and clears it however the
// dialog ends.
template <class State, class Record>
class RecordInState {
 public:
  RecordInState(State& state, Record* record) : state_(state) { state_.record = record; }
  ~RecordInState() { state_.record = nullptr; }
  RecordInState(const RecordInState&) = delete;
  RecordInState& operator=(const RecordInState&) = delete;

 private:
  State& state_;
};

// 1 after OK, 0 after Cancel; kOwnerNotWindow, kDialogFailed for a null record, the check's
// code, or the cannot-show code (also for a dialog that could not be made). No window is shown
// on any path but the last ones.
template <class Record>
int32_t RunConfigOption(void* owner, Record* record, const ConfigOptionDialog<Record>& dialog) {
  ui::Window* ownerWindow = nullptr;
  if (!ResolveOwnerWindow(owner, ownerWindow)) return kOwnerNotWindow;
  if (record == nullptr) return kDialogFailed;
  const Record copy = *record;
  if (const int32_t code = dialog.check(copy); code != 0) return code;
  // Qt starts here, on the first call, and only where a display can be opened; windows are shown
  // from the thread that started it.
  if (!ui::EnsureGui()) return dialog.cannotShowCode;
  const OpenDialogClaim claim(*dialog.open);
  if (!claim.Held()) return dialog.cannotShowCode;
  ui::InstallTestHooksFromEnvironment();
  const int result = dialog.run(ownerWindow, *record);
  // A dialog that could not be made counts as one that could not be shown.
  return result == 0 || result == 1 ? result : dialog.cannotShowCode;
}

}  // namespace optiondialog
