#include "ConfigOptionImpl.h"

#include <atomic>

#include "OptionDialogIds.h"
#include "OptionDialogProc.h"
#include "options/PrintOptions.h"
#include "ui/App.h"
#include "ui/TestHooks.h"
#include "ui/Window.h"

namespace optiondialog {
namespace {

// The dialog keeps its state process-wide, so one runs at a time.
std::atomic<bool> dialogOpen = false;

class OpenDialogClaim {
 public:
  OpenDialogClaim() : held_(!dialogOpen.exchange(true)) {}
  ~OpenDialogClaim() {
    if (held_) dialogOpen = false;
  }
  OpenDialogClaim(const OpenDialogClaim&) = delete;
  OpenDialogClaim& operator=(const OpenDialogClaim&) = delete;
  bool Held() const { return held_; }

 private:
  bool held_;
};

// Clears the caller's record from the process state however the dialog ends.
class RecordInState {
 public:
  RecordInState(OptionDialogState& state, PrintOption* record) : state_(state) { state_.record = record; }
  ~RecordInState() { state_.record = nullptr; }
  RecordInState(const RecordInState&) = delete;
  RecordInState& operator=(const RecordInState&) = delete;

 private:
  OptionDialogState& state_;
};

}  // namespace

int32_t ConfigOptionImpl(void* owner, PrintOption* record) {
  ui::Window* ownerWindow = nullptr;
  if (owner != nullptr) {
    ownerWindow = ui::WindowFromHandle(static_cast<ui::HWND>(owner));
    if (ownerWindow == nullptr) return kOwnerNotWindow;
  }
  if (record == nullptr) return kDialogFailed;
  if (const int32_t code = printoptions::CheckOptionRecord(*record, 0); code != 0) return code;
  // Qt starts here, on the first call, and only where a display can be opened; windows are shown
  // from the thread that started it.
  if (!ui::EnsureGui()) return kDialogFailed;
  const OpenDialogClaim claim;
  if (!claim.Held()) return kDialogFailed;
  ui::InstallTestHooksFromEnvironment();

  OptionDialogState& state = ProcessDialogState();
  const RecordInState inState(state, record);
  OptionDialogProc dialog(state, ownerWindow);
  const int result = dialog.DoModal();
  return result == 0 || result == 1 ? result : kDialogFailed;
}

}  // namespace optiondialog
