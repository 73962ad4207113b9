// The advanced-settings dialog: edits a copy of the caller's block and writes it back only when
// the user leaves with OK.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "AdvancedSettingsBlock.h"
#include "TransColorList.h"
#include "ui/Dialog.h"
#include "ui/Types.h"

namespace advdlg {

class CAdvancedDlg : public ui::Dialog {
 public:
  // `block` holds kBlockWords words; the list file is looked for in `listFolder`.
  CAdvancedDlg(int32_t* block, int32_t languageId, std::filesystem::path listFolder);

  bool OnInitDialog() override;
  // The plain OK command (the Enter key) does nothing: only the OK button (1091) accepts.
  void OnOK() override {}
  void OnCommand(int id, int code) override;
  void OnHScroll(int code, int position, ui::Window* bar) override;
  void OnDrawItem(int id, ui::DrawItem& item) override;
  void OnMouseMove(unsigned flags, ui::Point point) override;

  // What the dialog holds, for its tests.
  int ListResult() const { return listResult_; }
  const std::vector<TransColorEntry>& List() const { return list_; }
  int ShownHelpGroup() const { return shownHelpGroup_; }
  // The area of a help group in client coordinates; empty for a group without one.
  ui::Rect HelpArea(int group) const;
  // The swatch of an item drawn in `item`: from 2 pixels inside the left edge to a seventh of
  // the width, 3 pixels inside the top and bottom.
  static ui::Rect SwatchRect(const ui::Rect& item);

 private:
  void SetTexts();
  void ComputeHelpAreas();
  void FillList();
  void SetMinWhiteRange();
  void EnableControls();
  void ShowValue(int trackbarId);
  void ShowHelp(int group);
  void OnAccept();
  void OnCustom();
  bool HasCustomItem() const { return words_[kHasCustomTrans] != 0; }

  int32_t* block_;
  int32_t languageId_;
  std::filesystem::path listFolder_;
  std::array<int32_t, kBlockWords> words_{};
  std::vector<TransColorEntry> list_;
  int listResult_ = kListMissing;
  int shownHelpGroup_ = -1;
  std::vector<std::pair<int, ui::Rect>> helpAreas_;
  // Where the template puts the minimum-whiteness labels "0" and "6".
  ui::Point minWhiteZero_, minWhiteSix_;
};

}  // namespace advdlg
