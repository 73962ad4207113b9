/*
 * Runs the print-settings dialog on a caller's record, or on one read from JSON text. Both ways
 * meet in ConfigOptionImpl, which gives the shared frame the option check, the dialog runner and
 * the process-wide open flag. The runner ties the record to the dialog's state and blocks in
 * DoModal.
 */
#include "ConfigOption.h"

#include <atomic>

#include "ConfigOptionFrame.h"
#include "DialogState.h"
#include "OptionDialogProc.h"
#include "OptionJson.h"
#include "OptionRecord.h"
#include "OptionRules.h"
#include "toolsregistry/ToolsRegistry.h"

namespace vok500 {
namespace {

// The dialog keeps its state process-wide, so one runs at a time.
std::atomic<bool> dialogOpen = false;

uint32_t SetupMode() { return toolsregistry::GetSetupModeOfModel(kModelBit); }

int RunOptionDialog(ui::Window* owner, PrintOption& record) {
  vok500dialog::DialogState& state = vok500dialog::ProcessDialogState();
  const optiondialog::RecordInState<vok500dialog::DialogState, PrintOption> inState(state, &record);
  vok500dialog::OptionDialogProc dialog(state, DialogOptionRules(), owner);
  return dialog.DoModal();
}

}  // namespace

const vok500dialog::OptionRules& DialogOptionRules() {
  static const vok500dialog::OptionRules rules{CheckOptionRecord, NormalizeOptionRecord, EstimatePrintTime,
                                               EstimateWhiteness, DefaultPrintOption,    SetupMode};
  return rules;
}

int32_t ConfigOptionImpl(void* owner, PrintOption* record) {
  static const optiondialog::ConfigOptionDialog<PrintOption> kDialog{CheckOptionRecord, RunOptionDialog,
                                                                     &dialogOpen};
  return optiondialog::RunConfigOption(owner, record, kDialog);
}

int32_t ConfigJsonImpl(void* owner, char16_t* json, int32_t size) {
  return WithOptionJson(json, [&](PrintOption& record) {
    const int32_t result = ConfigOptionImpl(owner, &record);
    // A negative size becomes 0 instead of turning into a huge size_t. A failed write outranks the
    // dialog's result, so OK (1) with a text that does not fit returns the write's code.
    const int32_t written = WriteOptionJson(record, json, size > 0 ? static_cast<size_t>(size) : 0);
    return written != 0 ? written : result;
  });
}

}  // namespace vok500
