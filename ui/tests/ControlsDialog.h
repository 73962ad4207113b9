// The dialog of the controls module as a program would write it: it colours two statics, draws
// its combo items, and records what its mouse, drop and system-command handlers see.
#pragma once

#include <string>
#include <vector>

#include "ControlsIds.h"
#include "ui/Dialog.h"
#include "ui/OwnerDraw.h"

inline constexpr ui::COLORREF kSwatchColour = ui::RGB(20, 160, 60);
inline constexpr ui::COLORREF kItemColour = ui::RGB(30, 60, 200);
inline constexpr ui::COLORREF kSelectedItemColour = ui::RGB(200, 120, 0);

class ControlsDialog : public ui::Dialog {
 public:
  ControlsDialog();

  bool trackChildren = false;
  bool captureOnPress = false;

  struct Move {
    unsigned flags;
    ui::Point point;
  };
  std::vector<ui::DrawItem> draws;  // painter cleared
  std::vector<Move> moves;
  std::vector<ui::Point> presses, releases;
  std::vector<std::u16string> drops;
  std::vector<std::vector<std::u16string>> dropLists;  // every file of each drop
  std::vector<unsigned> sysCommands;
  std::vector<int> cancels;

  bool OnInitDialog() override;
  bool OnCtlColorStatic(ui::Window& control, ui::StaticColours& colours) override;
  void OnDrawItem(int id, ui::DrawItem& item) override;
  void OnMouseMove(unsigned flags, ui::Point point) override;
  void OnLButtonDown(unsigned flags, ui::Point point) override;
  void OnLButtonUp(unsigned flags, ui::Point point) override;
  void OnDropFiles(const std::u16string& firstFile) override;
  void OnDropFileList(const std::vector<std::u16string>& files) override;
  void OnSysCommand(unsigned command) override;
  void OnCancel() override;
};
