// The settings page "Main Setting": template 101 made by the plug-in's dialog layer inside the
// host's page. It edits the private device mode through the sheet's parameter record (data
// block 1), shows an estimate of the print time and the whiteness, explains the control under the
// mouse and offers "Default" and "Advanced".
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "DuviduPrintOption.h"
#include "driver/PrintOemUI.h"
#include "ui/Dialog.h"

namespace zokunui {

// Ink choices of list 1069.
enum InkChoice : int { kColourAndWhite = 0, kWhiteOnly = 1, kColourOnly = 2, kBlackOnly = 3 };

class CSettingsPage : public ui::Dialog {
 public:
  CSettingsPage(const driver::ComPropSheetFunctions* sheet, void* sheetHandle);

  // The page's window inside the host's page widget `hDlg`, or null.
  static CSettingsPage* FromHostPage(void* hDlg);

  // Apply: stores the controls into the device mode; CPSUICB_ACTION_ITEMS_APPLIED, or
  // CPSUICB_ACTION_NONE when the page has no parameter record.
  intptr_t Apply();
  // Leaving the page: `iPlatenForm` from the selected platen.
  void Leave();

  // What the page holds, for the engineering library and for tests.
  bool HasRecord() const { return param_ != nullptr; }
  int HoveredArea() const { return hoveredArea_; }
  const ui::Rect& HelpArea(int area) const { return areas_[static_cast<size_t>(area - 1)]; }
  const std::array<int32_t, 21>& Block() const { return block_; }
  const std::vector<int32_t>& PlatenIds() const { return platenIds_; }
  bool UserDefault() const { return userDefault_; }
  // The normalised print option of the last estimate.
  const PrintOption& Estimate() const { return option_; }

  bool OnInitDialog() override;
  void OnCommand(int id, int code) override;
  void OnHScroll(int code, int position, ui::Window* bar) override;
  void OnMouseMove(unsigned flags, ui::Point point) override;

 private:
  driver::OemPrivateDevmode& Dm() const { return *param_->pOEMDM; }
  uint16_t Language() const;
  void SetTexts();
  void ComputeHelpAreas();
  void FillPlatens();
  void SetControls();
  void Refresh();
  void ShowLevelValues();
  void UpdateEstimate();
  // The controls' values written into `dm` (the fields Apply stores, less the computed ones).
  void StoreControls(driver::OemPrivateDevmode& dm) const;
  void OnDefault();
  void OnAdvanced();
  void OnEngineering();

  int InkSelection() const;
  int Pos(int id) const;
  void SetPos(int id, int position);
  bool IsChecked(int id) const;
  void SetChecked(int id, bool checked);
  void ShowString(int controlId, int stringId);

  const driver::ComPropSheetFunctions* sheet_;
  void* sheetHandle_;
  driver::OEMUIPSPARAM* param_ = nullptr;
  bool userDefault_ = false;
  int hoveredArea_ = 33;
  std::array<ui::Rect, 32> areas_{};
  std::array<int32_t, 21> block_{};
  std::vector<int32_t> platenIds_;
  int highlightMemo_ = 5;
  bool multipleShown_ = false;
  PrintOption option_{};
  int32_t whiteness_ = 0;
};

// The print-time factor (100 stands for 1) behind the "x " text: "%1.0f", "%3.1f" or "%4.2f" of
// factor / 100 as the factor is a multiple of 100, of 10, or neither.
std::string FormatTimeFactor(int32_t factor);

}  // namespace zokunui
