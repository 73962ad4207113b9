// The dialog templates of the Vok8e library: the family's print-settings dialog renumbered for
// this build, 78 dialog units higher. The white ink version's row and the PQ resolution are gone,
// so the mode and the resolutions move up; the finishing fluid takes the room under them, the
// white enhance and the white/colour border come under the mask, and the rows below the mask and
// the buttons move down to make room.
#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "ui/DialogTemplate.h"
#include "ui/Messages.h"
#include "vok8dialog/SettingsDialogTemplate.h"
#include "vok8dialog/Vok8eControls.h"

namespace {

using ui::ControlKind;
using ui::ControlTemplate;
using namespace ui;  // the platform's style names

constexpr int kRightX = 262, kLabelX = 14, kLabelWidth = 74, kFieldX = 90, kBoxX = 224, kBarWidth = 130;
constexpr int kHeight = 536, kVok8Height = 458;

// Where the family's rows stood, and how far they move in this template.
constexpr int kModeRowY = 88, kResolutionLabelY = 103, kFirstRadioY = 114, kLastRadioY = 147;
constexpr int kRowMove = -16, kRadioMove = -27;
constexpr int kFigureRowY = 297, kLowerMove = 52;
constexpr int kFinishingFluidY = 134, kWhiteEnhanceY = 296, kBorderY = kWhiteEnhanceY + 26;

ControlTemplate Text(int id, std::u16string_view text, int y) {
  return {id, ControlKind::Static, SS_LEFT, text, kLabelX, y + 2, kLabelWidth + 2, 10};
}
ControlTemplate Bar(int id, int y) {
  return {id, ControlKind::Trackbar, TBS_NOTICKS | WS_TABSTOP, u"", kFieldX, y, kBarWidth, 14};
}
ControlTemplate Box(int id, int y) {
  return {id, ControlKind::Static, SS_CENTER | SS_SUNKEN, u"0", kBoxX, y + 1, 24, 11};
}
// The label of step `step` of `steps` under the bar, centred on where the thumb stands then.
ControlTemplate Tick(int id, std::u16string_view text, int y, int step, int steps) {
  const int centre = kFieldX + 6 + (kBarWidth - 12) * step / steps;
  return {id, ControlKind::Static, SS_CENTER, text, centre - 8, y + 14, 16, 9};
}

// A trackbar row: its label, bar, value box and tick labels.
void AddRow(std::vector<ControlTemplate>& controls, std::array<int, 3> ids, std::u16string_view label, int y,
            std::span<const int> ticks, std::span<const std::u16string_view> tickTexts) {
  controls.push_back(Text(ids[0], label, y));
  controls.push_back(Bar(ids[1], y));
  controls.push_back(Box(ids[2], y));
  const int steps = static_cast<int>(ticks.size()) - 1;
  for (int step = 0; step <= steps; ++step) {
    controls.push_back(Tick(ticks[static_cast<size_t>(step)], tickTexts[static_cast<size_t>(step)], y, step, steps));
  }
}

ControlTemplate Moved(ControlTemplate control) {
  const int vok8Id = control.id;
  control.id = vok8dialog::Vok8eId(vok8Id);
  if (control.x >= kRightX) {
    // The buttons stay at the bottom.
    if (vok8Id == 1002 || vok8Id == 1003 || vok8Id == 1004) control.y += kHeight - kVok8Height;
    return control;
  }
  if (control.y >= kFigureRowY) {
    control.y += kLowerMove;
  } else if (control.y >= kFirstRadioY && control.y <= kLastRadioY) {
    control.y += kRadioMove;
  } else if (control.y == kModeRowY || control.y == kResolutionLabelY) {
    control.y += kRowMove;
  }
  return control;
}

std::vector<ControlTemplate> Controls() {
  static constexpr int kFluidTicks[] = {1088, 1089, 1090, 1095};
  static constexpr std::u16string_view kFluidTexts[] = {u"0", u"1", u"2", u"3"};
  static constexpr int kEnhanceTicks[] = {1065, 1066, 1067, 1068, 1096, 1097, 1098};
  static constexpr std::u16string_view kEnhanceTexts[] = {u"0", u"2", u"4", u"6", u"8", u"10", u"12"};
  static constexpr int kBorderTicks[] = {1279, 1280, 1281, 1282};

  std::vector<ControlTemplate> controls;
  for (const ControlTemplate& control : vok8dialog::SettingsDialogControls()) {
    if (vok8dialog::DroppedFromVok8e(control.id)) continue;
    // The colour ink settings start under the finishing fluid.
    if (control.id == 1095) {
      AddRow(controls, {1087, 1091, 1092}, u"FF Volume Settings :", kFinishingFluidY, kFluidTicks, kFluidTexts);
    }
    // The white enhance and its border come under the mask.
    if (control.id == 1049) {
      AddRow(controls, {1062, 1063, 1064}, u"White Enhance :", kWhiteEnhanceY, kEnhanceTicks, kEnhanceTexts);
      AddRow(controls, {1275, 1276, 1277}, u"W/C Border NonBleed :", kBorderY, kBorderTicks, kFluidTexts);
    }
    controls.push_back(Moved(control));
  }
  return controls;
}

}  // namespace

std::span<const ui::DialogTemplate* const> Vok8eApiTemplates() {
  static const std::vector<ControlTemplate> controls = Controls();
  static const ui::DialogTemplate settings = vok8dialog::SettingsDialogTemplate(controls, kHeight);
  static const std::array<const ui::DialogTemplate*, 1> templates = {&settings};
  return templates;
}
