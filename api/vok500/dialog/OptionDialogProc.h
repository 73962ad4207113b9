// The Vok500 print-settings dialog on the ui layer: template 1001 of the library's module, its
// texts in the tools key's language, and the windows kept as the model (OptionDialogModel) says.
// Every user action is read from the windows into the model, handled there, and what the model
// changed is shown. Ends with 1 after OK (the caller's record then holds the dialog's values) and
// 0 after Cancel, Escape or the close box.
#pragma once

#include <optional>

#include "DialogState.h"
#include "OptionDialogModel.h"
#include "ui/Dialog.h"

namespace vok500dialog {

class OptionDialogProc : public ui::Dialog {
 public:
  OptionDialogProc(DialogState& state, const OptionRules& rules, ui::Window* owner);

  bool OnInitDialog() override;
  void OnCommand(int id, int code) override;
  void OnOK() override;
  void OnCancel() override;
  void OnHScroll(int code, int position, ui::Window* bar) override;
  bool OnCtlColorStatic(ui::Window& control, ui::StaticColours& colours) override;

  // The model while the dialog runs.
  const OptionDialogModel& Model() const { return *model_; }

 private:
  void SetTexts();
  void ReadWindows();
  void ShowChanges();
  void Carry(CommandOutcome outcome);

  DialogState& state_;
  OptionRules rules_;
  std::optional<OptionDialogModel> model_;
};

}  // namespace vok500dialog
