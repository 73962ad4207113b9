/*
 * Gives the shared dialog runner what it needs for the Vok-2 settings dialog: the option check, a
 * function that runs the dialog, and the flag that marks one as open.
 */
#include "ConfigOptionBody.h"

#include <atomic>

#include "ConfigOptionFrame.h"
#include "OptionCheck.h"
#include "OptionDialog.h"

namespace vok2dialog {
namespace {

// The dialog keeps its state process-wide, so one runs at a time.
std::atomic<bool> dialogOpen = false;

int32_t CheckRecord(const Vok2PrintOption& copy) { return vok2::CheckOptionRecord(copy); }

int RunOptionDialog(ui::Window* owner, Vok2PrintOption& record) {
  DialogState& state = ProcessDialogState();
  // Declared before the dialog so that it is destroyed after it: the record stays tied to the
  // shared state for the dialog's whole life.
  const optiondialog::RecordInState<DialogState, Vok2PrintOption> inState(state, &record);
  OptionDialog dialog(state, owner);
  return dialog.DoModal();
}

}  // namespace

int32_t ConfigOptionImpl(void* owner, Vok2PrintOption* record) {
  static const optiondialog::ConfigOptionDialog<Vok2PrintOption> kDialog{CheckRecord, RunOptionDialog, &dialogOpen,
                                                                         optiondialog::kDialogFailed};
  return optiondialog::RunConfigOption(owner, record, kDialog);
}

}  // namespace vok2dialog
