// Dialog 1001 of the Vok500 library, the print-settings dialog: the Vok pro dialog's controls with
// this model's changes applied. No white-ink version list and two print qualities fewer; the
// ink-volume and highlight scale labels one id up; "DTF-Roll" disabled; the white-enhancement
// slider below the mask, the border slider below the print time, and the bleeding-reduction check
// box below the choke width, with the controls after them moved down.
#include <algorithm>
#include <array>
#include <span>

#include "OptionDialogControls.h"
#include "ui/DialogTemplate.h"
#include "ui/Messages.h"

namespace {

using ui::ControlKind;
using ui::ControlTemplate;
using namespace ui;  // the platform's style names

constexpr std::array kRemoved = {1081, 1082, 1083, 1084};

// Ids of the Vok pro list that this dialog gives other ids: the ink-volume label and the seven
// highlight scale labels.
struct Renumbering {
  int from, to;
};
constexpr std::array kRenumbered = {Renumbering{1017, 1018}, Renumbering{1018, 1019}, Renumbering{1019, 1020},
                                    Renumbering{1020, 1021}, Renumbering{1021, 1022}, Renumbering{1022, 1023},
                                    Renumbering{1023, 1024}, Renumbering{1024, 1025}};

// Controls first..last (ids of this dialog) moved down by dy (up when negative).
struct Move {
  int first, last;
  int dy;
};
constexpr std::array kMoves = {
    // Left column, top: platen, method, ink, mode or quality, resolution.
    Move{1007, 1008, -16}, Move{1073, 1076, 18}, Move{1009, 1009, 4}, Move{1069, 1069, 4},
    Move{1070, 1072, -45}, Move{1077, 1080, -60}, Move{1013, 1016, 20},
    // Left column, below the new sliders: print time and whiteness, then fast mode, two-layer
    // white, pause, black background and multiple pass.
    Move{1048, 1051, 42}, Move{1182, 1182, 81}, Move{1139, 1139, 81}, Move{1054, 1054, 81},
    Move{1183, 1184, 81}, Move{1194, 1200, 81}, Move{1138, 1138, 81}, Move{1052, 1052, 81},
    Move{1185, 1193, 81}, Move{1053, 1053, 81}, Move{1055, 1055, 81},
    // Right column below the new check box, and the buttons at the bottom.
    Move{1145, 1180, 52}, Move{1002, 1004, 30}};

constexpr std::array kAdded = {
    // White enhancement, below the mask: scale labels over the slider.
    ControlTemplate{1262, ControlKind::Static, SS_LEFT, u"White Enhance :", 15, 319, 72, 17},
    ControlTemplate{1265, ControlKind::Static, SS_CENTER, u"0", 96, 303, 8, 10},
    ControlTemplate{1266, ControlKind::Static, SS_CENTER, u"2", 114, 303, 8, 10},
    ControlTemplate{1267, ControlKind::Static, SS_CENTER, u"4", 132, 303, 8, 10},
    ControlTemplate{1268, ControlKind::Static, SS_CENTER, u"6", 150, 303, 8, 10},
    ControlTemplate{1269, ControlKind::Static, SS_CENTER, u"8", 168, 303, 8, 10},
    ControlTemplate{1270, ControlKind::Static, SS_CENTER, u"10", 186, 303, 8, 10},
    ControlTemplate{1271, ControlKind::Static, SS_CENTER, u"12", 204, 303, 8, 10},
    ControlTemplate{1263, ControlKind::Trackbar, TBS_AUTOTICKS | WS_TABSTOP, u"", 91, 315, 125, 17},
    ControlTemplate{1264, ControlKind::Static, SS_CENTER, u"", 220, 313, 29, 17},
    // The non-bleeding border between white and colour.
    ControlTemplate{1279, ControlKind::Static, SS_CENTER, u"0", 96, 354, 8, 10},
    ControlTemplate{1280, ControlKind::Static, SS_CENTER, u"1", 132, 354, 8, 10},
    ControlTemplate{1281, ControlKind::Static, SS_CENTER, u"2", 168, 354, 8, 10},
    ControlTemplate{1282, ControlKind::Static, SS_CENTER, u"3", 204, 354, 8, 10},
    ControlTemplate{1275, ControlKind::Static, SS_LEFT, u"AntiblurWidth :", 6, 369, 80, 16},
    ControlTemplate{1276, ControlKind::Trackbar, TBS_AUTOTICKS | WS_TABSTOP, u"", 91, 369, 125, 16},
    ControlTemplate{1277, ControlKind::Static, SS_CENTER, u"", 220, 369, 29, 17},
    // Bleeding reduction, below the choke width.
    ControlTemplate{1060, ControlKind::Button, BS_AUTOCHECKBOX | WS_TABSTOP, u"DTF Non Bleeding", 264, 144,
                    238, 12},
};

constexpr const auto& kBase = optiondialog::kOptionDialogControls;

constexpr bool IsRemoved(const ControlTemplate& control) {
  return std::find(kRemoved.begin(), kRemoved.end(), control.id) != kRemoved.end();
}

constexpr size_t kControlCount =
    kBase.size() - static_cast<size_t>(std::count_if(kBase.begin(), kBase.end(), IsRemoved)) + kAdded.size();

constexpr ControlTemplate Changed(ControlTemplate control) {
  for (const Renumbering& renumbering : kRenumbered) {
    if (renumbering.from == control.id) {
      control.id = renumbering.to;
      break;
    }
  }
  for (const Move& move : kMoves) {
    if (control.id >= move.first && control.id <= move.last) control.y += move.dy;
  }
  // DTF-Roll is not offered by this model.
  if (control.id == 1075) control.style |= WS_DISABLED;
  return control;
}

constexpr std::array<ControlTemplate, kControlCount> MakeControls() {
  std::array<ControlTemplate, kControlCount> controls{};
  size_t count = 0;
  for (const ControlTemplate& control : kBase) {
    if (!IsRemoved(control)) controls[count++] = Changed(control);
  }
  for (const ControlTemplate& control : kAdded) controls[count++] = control;
  return controls;
}

constexpr auto kControls = MakeControls();

constexpr ui::DialogTemplate kPrintSettingsDialog{
    .id = 1001,
    .cx = optiondialog::kOptionDialogWidth,
    .cy = 512,
    .caption = u"Print Settings",
    .style = WS_SYSMENU,
    .controls = kControls,
};

constexpr std::array<const ui::DialogTemplate*, 1> kTemplates = {&kPrintSettingsDialog};

}  // namespace

std::span<const ui::DialogTemplate* const> Vok500ApiTemplates() { return kTemplates; }
