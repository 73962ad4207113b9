// The dialog templates of the extra-colour library: the family's print-settings dialog, 54 dialog
// units higher, with the extra inks' switch beside the white ink version, the colour mode above
// the white mode, the bleeding reduction under the choke width and the orange and green balances
// under the black balance; the controls below these move down to make room.
#include <array>
#include <span>
#include <vector>

#include "ui/DialogTemplate.h"
#include "ui/Messages.h"
#include "vok8dialog/SettingsDialogTemplate.h"

namespace {

using ui::ControlKind;
using ui::ControlTemplate;
using namespace ui;  // the platform's style names

constexpr int kRightX = 262, kLabelX = 14, kFieldX = 90, kRightFieldX = 340, kRightBoxX = 474;
// Where the white mode row stood in the family's template, and the rows that move down.
constexpr int kModeRowY = 88, kLeftMovesFromY = 103, kLeftMove = 12;
constexpr int kRightMovesFromY = 113, kRightMove = 14, kLowerRightFromY = 260, kLowerRightMove = 36;

ControlTemplate Moved(ControlTemplate control) {
  if (control.x < kRightX) {
    if (control.y >= kLeftMovesFromY) control.y += kLeftMove;
  } else {
    if (control.y >= kRightMovesFromY) control.y += kRightMove;
    if (control.y >= kLowerRightFromY + kRightMove) control.y += kLowerRightMove;
  }
  return control;
}

ControlTemplate Text(int id, std::u16string_view text, int x, int y, int cx) {
  return {id, ControlKind::Static, SS_LEFT, text, x, y, cx, 10};
}
ControlTemplate Radio(int id, std::u16string_view text, int x, int y, int cx, bool first) {
  return {id, ControlKind::Button, BS_AUTORADIOBUTTON | (first ? WS_GROUP | WS_TABSTOP : 0u), text, x, y, cx, 10};
}
ControlTemplate CheckBox(int id, std::u16string_view text, int x, int y, int cx) {
  return {id, ControlKind::Button, BS_AUTOCHECKBOX | WS_TABSTOP, text, x, y, cx, 10};
}
ControlTemplate Bar(int id, int y) {
  return {id, ControlKind::Trackbar, TBS_NOTICKS | WS_TABSTOP, u"", kRightFieldX, y, 130, 14};
}
ControlTemplate Box(int id, int y) {
  return {id, ControlKind::Static, SS_CENTER | SS_SUNKEN, u"0", kRightBoxX, y + 1, 24, 11};
}

std::vector<ControlTemplate> Controls() {
  constexpr int kWhiteModeY = kModeRowY + 12;
  std::vector<ControlTemplate> controls;
  for (const ControlTemplate& control : vok8dialog::SettingsDialogControls()) {
    switch (control.id) {
      case 1070:
        // The colour mode takes the mode row; the white mode goes under it, its label to the field.
        controls.push_back(Text(1076, u"Mode :", kLabelX, kModeRowY, 74));
        controls.push_back(Text(1077, u"Color :", kFieldX, kModeRowY, 30));
        controls.push_back(Radio(1078, u"Vibrant", kFieldX + 32, kModeRowY, 46, true));
        controls.push_back(Radio(1079, u"Natural", kFieldX + 82, kModeRowY, 46, false));
        controls.push_back(Text(1070, u"White :", kFieldX, kWhiteModeY, 30));
        break;
      case 1071:
        controls.push_back(Radio(1071, u"Normal", kFieldX + 32, kWhiteModeY, 46, true));
        break;
      case 1072:
        controls.push_back(Radio(1072, u"Eco-Mode", kFieldX + 82, kWhiteModeY, 50, false));
        break;
      default:
        controls.push_back(Moved(control));
        break;
    }
    if (control.id == 1100) controls.push_back(CheckBox(1075, u"Extra Colors ORGR", kFieldX + 45, 72, 90));
    if (control.id == 1135) controls.push_back(CheckBox(1080, u"ORGR Bleeding Reduction", kRightX, 111, 120));
    if (control.id == 1176) {
      constexpr int kOrangeY = 241 + kRightMove + 18;
      constexpr int kGreenY = kOrangeY + 18;
      controls.push_back(Text(1081, u"Orange Balance :", kRightX, kOrangeY + 2, 78));
      controls.push_back(Bar(1082, kOrangeY));
      controls.push_back(Box(1083, kOrangeY));
      controls.push_back(Text(1084, u"Green Balance :", kRightX, kGreenY + 2, 78));
      controls.push_back(Bar(1085, kGreenY));
      controls.push_back(Box(1086, kGreenY));
    }
  }
  return controls;
}

}  // namespace

std::span<const ui::DialogTemplate* const> Vok8SPApiTemplates() {
  static const std::vector<ControlTemplate> controls = Controls();
  static const ui::DialogTemplate settings = vok8dialog::SettingsDialogTemplate(controls, 512);
  static const std::array<const ui::DialogTemplate*, 1> templates = {&settings};
  return templates;
}
