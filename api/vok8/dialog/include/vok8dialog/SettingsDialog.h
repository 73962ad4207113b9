// The Vok8 family's print-settings dialog: shows a build's option record in one control per field,
// lets the print method, ink and resolution enable, show and hide one another, keeps the print
// time and whiteness figures current, and writes the caller's record only when the user leaves
// with OK. One class for every build of the family: a build differs only by its profile.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "SettingsDialogProfile.h"
#include "ui/Dialog.h"
#include "vok8family/Options.h"

namespace vok8dialog {

class SettingsDialog : public ui::Dialog {
 public:
  SettingsDialog(const SettingsDialogProfile& profile, SettingsDialogState& state, ui::Window* owner);

  // The dialog's messages: the start, commands with their notification code, trackbar moves, the
  // swatch's colour and the end. Ends with 1 after OK and 0 after Cancel (Escape, the close box).
  bool OnInitDialog() override;
  void OnCommand(int id, int code) override;
  void OnOK() override;
  void OnCancel() override;
  void OnHScroll(int code, int position, ui::Window* bar) override;
  bool OnCtlColorStatic(ui::Window& control, ui::StaticColours& colours) override;
  void OnDestroy() override;

  void InitSettingsDialog();
  void OnSettingsCommand(int code, int id);
  void FillSettingsControls(const vok8family::Options& options);
  void ReadSettingsControls(vok8family::Options& options) const;
  // 0 refreshes everything; any other id the sections that depend on that control.
  void RefreshSettingsControls(int id);
  uint16_t ReadSetupLanguage() const;

 private:
  std::u16string Text(int stringId) const;
  bool Checked(int id) const;
  void Check(int id, bool checked);
  int ResolutionRadioCount() const;
  void CheckResolution(int offset);
  // The offset of the build's radio of that kind, -1 when it has none; and the kind at an offset.
  int ResolutionOffsetOf(ResolutionKind kind) const;
  std::optional<ResolutionKind> KindAt(int offset) const;
  // The "1200dpi x 1200dpi" radio, which keeps the remembered resolution offset.
  int PlainResolutionId() const;
  void EnableResolution(ResolutionKind kind, bool enabled);
  void Enable(int id, bool enabled);
  void EnableRange(int first, int last, bool enabled);
  void Show(int id, bool shown);
  int Position(int trackbarId) const;
  void SetPosition(int trackbarId, int position);
  void ShowNumber(int boxId, int value);
  int Selection(int listId) const;
  // The offset of the selected resolution radio, -1 when none is.
  int ResolutionOffset() const;
  bool Dtf() const;
  uint8_t Ink() const;
  void SetColour(ui::COLORREF colour);
  void ChooseColour();
  void Confirm();
  vok8family::Options ZeroOptions() const;

  // Whether the build's record has the extra inks, and so the dialog their controls.
  bool HasExtraInks() const;
  // Whether the build's record has the white enhance and its border, and the finishing fluid.
  bool HasWhiteEnhance() const;
  bool HasFinishingFluid() const;
  bool IsRefreshingTrackbar(int id) const;
  int HighlightLimit(bool dtf) const;

  void RefreshMethod();
  void RefreshInkAndResolution(uint8_t ink, bool dtf);
  void RefreshMinWhiteRange(uint8_t ink, bool dtf);
  void RefreshHighlightLimit(int id, bool dtf);
  void RefreshWhiteEnhance(bool dtf);
  void RefreshValueBoxes(int id);
  void RefreshFigures(uint8_t ink, bool dtf);

  const SettingsDialogProfile& profile_;
  SettingsDialogState& state_;
};

// Runs the dialog on the caller's record of the profile's layout: 1 after OK (the record holds the
// dialog's values), 0 after Cancel, -1 when the dialog could not be made.
int RunSettingsDialog(const SettingsDialogProfile& profile, SettingsDialogState& state, ui::Window* owner,
                      std::span<uint8_t> record);

}  // namespace vok8dialog
