// The print-settings dialog: shows a PrintOption record in one control per field, keeps the
// controls consistent with the chosen method and ink, shows the derived print time and whiteness,
// and writes the caller's record only when the user leaves with OK.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "DuviduPrintOption.h"
#include "ui/Dialog.h"
#include "ui/Types.h"

namespace optiondialog {

// What the dialog keeps for the whole process: the caller's record while a dialog runs, the
// language of its texts, the chosen transparent colour and the swatch's brush, and the chooser's
// 16 custom colours, which live as long as the library.
struct OptionDialogState {
  PrintOption* record = nullptr;
  uint16_t language = 1033;
  ui::COLORREF colour = 0;
  std::optional<ui::COLORREF> swatchBrush;
  std::array<ui::COLORREF, 16> customColours{};
};

OptionDialogState& ProcessDialogState();

class OptionDialogProc : public ui::Dialog {
 public:
  OptionDialogProc(OptionDialogState& state, ui::Window* owner);

  // Ends with 1 after OK and 0 after Cancel (also Escape and the close box).
  bool OnInitDialog() override;
  void OnCommand(int id, int code) override;
  void OnOK() override;
  void OnCancel() override;
  void OnHScroll(int code, int position, ui::Window* bar) override;
  bool OnCtlColorStatic(ui::Window& control, ui::StaticColours& colours) override;
  void OnDestroy() override;

  void InitOptionDialog();
  void SetOptionDialog(const PrintOption& record);
  void ReadOptionDialog(PrintOption& record) const;
  void OnOptionDialogCommand(int notification, int id);
  // 0 updates everything; any other id the parts that depend on that control.
  void UpdateOptionDialog(int id);

 private:
  std::u16string Text(int stringId) const;
  bool Checked(int id) const;
  void Check(int id, bool checked);
  // Checks `checked` and clears the other radios first..last, as one group.
  void CheckRadio(int first, int last, int checked);
  void EnableRange(int first, int last, bool enabled);
  void EnableIds(std::initializer_list<int> ids, bool enabled);
  void ShowValue(int trackbarId);
  uint8_t Method() const;
  uint8_t Ink() const;
  void FillInkList(int entries);
  void ApplyVisibility(uint8_t ink, uint8_t method);
  void SetMinWhiteRange(bool film, uint8_t ink);
  void ShowDerivedValues();
  void ChooseColour();

  OptionDialogState& state_;
  // Where the template puts the minimum-whiteness tick labels "0" and "6".
  ui::Point minWhiteZero_, minWhiteSix_;
};

}  // namespace optiondialog
