#include "ConfigOptionBody.h"

#include <atomic>

#include "ConfigOptionFrame.h"
#include "DialogState.h"
#include "OptionCheck.h"
#include "OptionDialog.h"

namespace zub5dialog {
namespace {

// The dialog keeps its state process-wide, so one runs at a time.
std::atomic<bool> dialogOpen = false;

int32_t CheckRecord(const Zub5PrintOption& copy) { return zub5::CheckOption(copy, 0); }

int RunOptionDialog(ui::Window* owner, Zub5PrintOption& record) {
  DialogState& state = ProcessDialogState();
  const optiondialog::RecordInState<DialogState, Zub5PrintOption> inState(state, &record);
  OptionDialog dialog(state, owner);
  return dialog.DoModal();
}

}  // namespace

int32_t ConfigOptionImpl(void* owner, Zub5PrintOption* record) {
  // A dialog that cannot be shown is reported as a cancelled one.
  static const optiondialog::ConfigOptionDialog<Zub5PrintOption> kDialog{CheckRecord, RunOptionDialog, &dialogOpen, 0};
  return optiondialog::RunConfigOption(owner, record, kDialog);
}

}  // namespace zub5dialog
