/*
 * Binds the shared print-settings steps to this library's record, option check and dialog. The
 * dialog state is process-wide and holds one record pointer, so the open flag keeps a second
 * dialog from replacing the pointer while the first still runs.
 */
#include "ConfigOptionImpl.h"

#include <atomic>

#include "OptionDialogIds.h"
#include "OptionDialogProc.h"
#include "options/PrintOptions.h"

namespace optiondialog {

static_assert(kOwnerNotWindow == DUVIDU_E_CONFIG_NOT_WINDOW && kDialogFailed == DUVIDU_E_CONFIG_FAILED);

namespace {

// The dialog keeps its state process-wide, so one runs at a time.
std::atomic<bool> dialogOpen = false;

int32_t CheckRecord(const PrintOption& copy) { return printoptions::CheckOptionRecord(copy, 0); }

int RunOptionDialog(ui::Window* owner, PrintOption& record) {
  OptionDialogState& state = ProcessDialogState();
  // The dialog is declared last and so destroyed first, while the state still points at the
  // record.
  const RecordInState<OptionDialogState, PrintOption> inState(state, &record);
  OptionDialogProc dialog(state, owner);
  return dialog.DoModal();
}

}  // namespace

int32_t ConfigOptionImpl(void* owner, PrintOption* record) {
  static const ConfigOptionDialog<PrintOption> kDialog{CheckRecord, RunOptionDialog, &dialogOpen};
  return RunConfigOption(owner, record, kDialog);
}

}  // namespace optiondialog
