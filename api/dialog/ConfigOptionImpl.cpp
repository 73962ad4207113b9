#include "ConfigOptionImpl.h"

#include <atomic>

#include "OptionDialogIds.h"
#include "OptionDialogProc.h"
#include "options/PrintOptions.h"

namespace optiondialog {
namespace {

// The dialog keeps its state process-wide, so one runs at a time.
std::atomic<bool> dialogOpen = false;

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

int32_t CheckRecord(const PrintOption& copy) { return printoptions::CheckOptionRecord(copy, 0); }

int RunOptionDialog(ui::Window* owner, PrintOption& record) {
  OptionDialogState& state = ProcessDialogState();
  const RecordInState inState(state, &record);
  OptionDialogProc dialog(state, owner);
  return dialog.DoModal();
}

}  // namespace

int32_t ConfigOptionImpl(void* owner, PrintOption* record) {
  static const ConfigOptionDialog<PrintOption> kDialog{CheckRecord, RunOptionDialog, &dialogOpen};
  return RunConfigOption(owner, record, kDialog);
}

}  // namespace optiondialog
