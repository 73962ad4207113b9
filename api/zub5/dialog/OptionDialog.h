// The Zub-5 print-settings dialog: shows a Zub5PrintOption record in one control per field, lets
// the machine choose the inks and the ink choose the controls shown, keeps the print time and
// whiteness figures current, and writes the caller's record only when the user leaves with OK.
#pragma once

#include <cstdint>
#include <string>

#include "DialogState.h"
#include "Zub5Api.h"
#include "ui/Dialog.h"

namespace zub5dialog {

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

  // 0 refreshes everything; any other id the parts that depend on that control.
  void RefreshZub5Settings(int id);
  void ReadRecord(Zub5PrintOption& record) const;

 private:
  void SetTexts();
  void FillLists();
  void ShowRecord(const Zub5PrintOption& record);
  void ShowDefaults();
  void OnConfirm();
  void ChooseColour();

  std::u16string Text(int stringId) const;
  bool Checked(int id) const;
  void Check(int id, bool checked);
  void Enable(int id, bool enabled);
  int Position(int trackbarId) const;
  void SetPosition(int trackbarId, int position);
  void ShowNumber(int labelId, int value);
  int Machine() const;
  int InkValue() const;
  void CheckInk(int inkValue);
  void SetLabel(int id, int stringId);
  void SetColour(ui::COLORREF colour);

  DialogState& state_;
};

}  // namespace zub5dialog
