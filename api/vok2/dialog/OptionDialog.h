// The Vok-2 print-settings dialog on the ui layer: passes each user action to the OptionModel and
// shows the model again in the controls; writes the caller's record only when OK finds the copies
// in range.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "OptionModel.h"
#include "Vok2Api.h"
#include "ui/Dialog.h"
#include "ui/Types.h"

namespace vok2dialog {

// What the dialog keeps for the whole process while it runs: the caller's record, the language of
// its texts and the brush of the colour sample.
struct DialogState {
  Vok2PrintOption* record = nullptr;
  uint16_t language = 1033;
  std::optional<ui::COLORREF> swatchBrush;
};

DialogState& ProcessDialogState();

class OptionDialog : public ui::Dialog {
 public:
  OptionDialog(DialogState& state, ui::Window* owner);

  // Ends with 1 after OK and 0 after Cancel (also Escape and the close box).
  bool OnInitDialog() override;
  void OnCommand(int id, int code) override;
  void OnOK() override;
  void OnCancel() override;
  void OnHScroll(int code, int position, ui::Window* bar) override;
  bool OnCtlColorStatic(ui::Window& control, ui::StaticColours& colours) override;
  void OnDestroy() override;

 private:
  void SetTexts();
  void FillLists();
  // Shows the model in every control but the copies field, which keeps what the user typed.
  void ShowModel();
  void ShowCopies();
  void ShowVisibility();
  void ShowMinWhiteScale(bool shown);
  void OnConfirm();
  void ChooseColour();

  std::u16string Text(int stringId) const;
  bool Checked(int id) const;
  void Check(int id, bool checked);
  void Enable(int id, bool enabled);
  void EnableRange(int first, int last, bool enabled);
  void SetTrackbar(int id, int low, int high, int position);
  void SetLabel(int id, int stringId);

  DialogState& state_;
  std::optional<OptionModel> model_;
  // Where the template puts the minimum-whiteness tick labels "0" and "6".
  ui::Point minWhiteZero_{}, minWhiteSix_{};
};

}  // namespace vok2dialog
