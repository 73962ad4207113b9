// Dialog 1001 of the Vok2 library, the print-settings dialog: machine, platen, ink, white ink
// version, resolution, mode, the two trackbar rows the ink shares, the derived print time and
// whiteness, two-layer white, the pause and the multiple pass on the left; transparency, minimum
// whiteness, choke, picture adjustment, balances, direction, transfer layer and copies on the
// right, with Default, OK and Cancel below. Tick labels keep these texts.
#include <array>
#include <span>
#include <vector>

#include "ui/DialogTemplate.h"
#include "ui/Messages.h"
#include "ui/Module.h"
#include "ui_modules/DuviduApiModule.h"

namespace {

using ui::ControlKind;
using ui::ControlTemplate;
using namespace ui;  // the platform's style names

// Assembles the template of dialog 1001 from two tables written here and the right column of
// another module's dialog 1001, and hands it out through Vok2ApiTemplates. The first call builds
// the control list in a fixed order, left column, right column, buttons, and later calls reuse it.
// White and colour rows share rectangles here: trackbars 1037 and 1038 both sit at 90, 117, so a
// shown dialog has to hide one of each pair. The labels follow the scale: 1 to 13 puts a label
// every 20 units for two steps, 1 to 5 one every 30.
constexpr std::array kLeftColumn = {
    // Left column: machine, platen, ink, white ink version, resolution and mode.
    ControlTemplate{1005, ControlKind::Static, SS_LEFT, u"Machine Mode :", 14, 8, 74, 10},
    ControlTemplate{1006, ControlKind::ComboBox, CBS_DROPDOWNLIST | WS_TABSTOP, u"", 90, 6, 80, 60},
    ControlTemplate{1007, ControlKind::Static, SS_LEFT, u"Platen Size :", 14, 24, 74, 10},
    ControlTemplate{1008, ControlKind::ComboBox, CBS_DROPDOWNLIST | WS_TABSTOP, u"", 90, 22, 80, 80},
    ControlTemplate{1009, ControlKind::Static, SS_LEFT, u"Select Ink :", 14, 40, 74, 10},
    ControlTemplate{1069, ControlKind::ComboBox, CBS_DROPDOWNLIST | WS_TABSTOP, u"", 90, 38, 110, 80},
    ControlTemplate{1083, ControlKind::Static, SS_LEFT, u"White Ink Ver. :", 14, 56, 74, 10},
    ControlTemplate{1082, ControlKind::ComboBox, CBS_DROPDOWNLIST | WS_TABSTOP, u"", 90, 54, 40, 60},
    ControlTemplate{1013, ControlKind::Static, SS_LEFT, u"Resolution :", 14, 72, 74, 10},
    ControlTemplate{1014, ControlKind::Button, BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, u"1200dpi x 1200dpi", 90, 72, 82, 10},
    ControlTemplate{1015, ControlKind::Button, BS_AUTORADIOBUTTON, u"600dpi x 600dpi", 176, 72, 72, 10},
    ControlTemplate{1070, ControlKind::Static, SS_LEFT, u"Mode :", 14, 88, 74, 10},
    ControlTemplate{1071, ControlKind::Button, BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, u"Normal", 90, 88, 38, 10},
    ControlTemplate{1072, ControlKind::Button, BS_AUTORADIOBUTTON, u"Eco-Mode", 152, 88, 46, 10},
    // The two shared rows: highlight and mask for white, ink volume and double printing for colour,
    // each pair at one place with its own tick labels and value.
    ControlTemplate{1087, ControlKind::Static, SS_LEFT, u"White Ink Settings :", 7, 104, 120, 10},
    ControlTemplate{1088, ControlKind::Static, SS_LEFT, u"Highlight :", 14, 119, 74, 10},
    ControlTemplate{1037, ControlKind::Trackbar, TBS_AUTOTICKS | WS_TABSTOP, u"", 90, 117, 130, 14},
    ControlTemplate{1089, ControlKind::Static, SS_CENTER, u"0", 222, 119, 22, 10},
    ControlTemplate{1038, ControlKind::Trackbar, TBS_AUTOTICKS | WS_TABSTOP, u"", 90, 117, 130, 14},
    ControlTemplate{1096, ControlKind::Static, SS_CENTER, u"0", 222, 119, 22, 10},
    ControlTemplate{1018, ControlKind::Static, SS_CENTER, u"1", 87, 131, 16, 9},
    ControlTemplate{1019, ControlKind::Static, SS_CENTER, u"3", 107, 131, 16, 9},
    ControlTemplate{1020, ControlKind::Static, SS_CENTER, u"5", 127, 131, 16, 9},
    ControlTemplate{1021, ControlKind::Static, SS_CENTER, u"7", 147, 131, 16, 9},
    ControlTemplate{1022, ControlKind::Static, SS_CENTER, u"9", 167, 131, 16, 9},
    ControlTemplate{1023, ControlKind::Static, SS_CENTER, u"11", 187, 131, 16, 9},
    ControlTemplate{1024, ControlKind::Static, SS_CENTER, u"13", 207, 131, 16, 9},
    ControlTemplate{1027, ControlKind::Static, SS_CENTER, u"1", 87, 131, 16, 9},
    ControlTemplate{1028, ControlKind::Static, SS_CENTER, u"2", 100, 131, 16, 9},
    ControlTemplate{1029, ControlKind::Static, SS_CENTER, u"3", 114, 131, 16, 9},
    ControlTemplate{1030, ControlKind::Static, SS_CENTER, u"4", 127, 131, 16, 9},
    ControlTemplate{1031, ControlKind::Static, SS_CENTER, u"5", 140, 131, 16, 9},
    ControlTemplate{1032, ControlKind::Static, SS_CENTER, u"6", 154, 131, 16, 9},
    ControlTemplate{1033, ControlKind::Static, SS_CENTER, u"7", 167, 131, 16, 9},
    ControlTemplate{1034, ControlKind::Static, SS_CENTER, u"8", 180, 131, 16, 9},
    ControlTemplate{1035, ControlKind::Static, SS_CENTER, u"9", 194, 131, 16, 9},
    ControlTemplate{1036, ControlKind::Static, SS_CENTER, u"10", 207, 131, 16, 9},
    ControlTemplate{1040, ControlKind::Static, SS_LEFT, u"Mask :", 14, 145, 74, 10},
    ControlTemplate{1046, ControlKind::Trackbar, TBS_AUTOTICKS | WS_TABSTOP, u"", 90, 143, 130, 14},
    ControlTemplate{1047, ControlKind::Static, SS_CENTER, u"0", 222, 145, 22, 10},
    ControlTemplate{1101, ControlKind::Trackbar, TBS_AUTOTICKS | WS_TABSTOP, u"", 90, 143, 130, 14},
    ControlTemplate{1098, ControlKind::Static, SS_CENTER, u"0", 222, 145, 22, 10},
    ControlTemplate{1041, ControlKind::Static, SS_CENTER, u"1", 87, 157, 16, 9},
    ControlTemplate{1042, ControlKind::Static, SS_CENTER, u"2", 117, 157, 16, 9},
    ControlTemplate{1043, ControlKind::Static, SS_CENTER, u"3", 147, 157, 16, 9},
    ControlTemplate{1044, ControlKind::Static, SS_CENTER, u"4", 177, 157, 16, 9},
    ControlTemplate{1045, ControlKind::Static, SS_CENTER, u"5", 207, 157, 16, 9},
    ControlTemplate{1056, ControlKind::Static, SS_CENTER, u"0", 87, 157, 16, 9},
    ControlTemplate{1057, ControlKind::Static, SS_CENTER, u"1", 127, 157, 16, 9},
    ControlTemplate{1058, ControlKind::Static, SS_CENTER, u"2", 167, 157, 16, 9},
    ControlTemplate{1059, ControlKind::Static, SS_CENTER, u"3", 207, 157, 16, 9},
    ControlTemplate{1048, ControlKind::Static, SS_LEFT, u"Print Time :", 14, 171, 74, 10},
    ControlTemplate{1049, ControlKind::Static, SS_LEFT, u"", 90, 171, 50, 10},
    ControlTemplate{1050, ControlKind::Static, SS_LEFT, u"Whiteness :", 150, 171, 48, 10},
    ControlTemplate{1051, ControlKind::Static, SS_LEFT, u"", 200, 171, 44, 10},
    // Two-layer white, the pause, background black and multiple pass.
    ControlTemplate{1139, ControlKind::Button, BS_AUTOCHECKBOX | WS_TABSTOP, u"2 Layer White", 14, 185, 66, 10},
    ControlTemplate{1054, ControlKind::Static, SS_LEFT, u"Interval (sec.) :", 24, 200, 64, 10},
    ControlTemplate{1183, ControlKind::Trackbar, TBS_AUTOTICKS | WS_TABSTOP, u"", 90, 198, 130, 14},
    ControlTemplate{1184, ControlKind::Static, SS_CENTER, u"0", 222, 200, 22, 10},
    ControlTemplate{1194, ControlKind::Static, SS_CENTER, u"0", 87, 212, 16, 9},
    ControlTemplate{1195, ControlKind::Static, SS_CENTER, u"10", 107, 212, 16, 9},
    ControlTemplate{1196, ControlKind::Static, SS_CENTER, u"20", 127, 212, 16, 9},
    ControlTemplate{1197, ControlKind::Static, SS_CENTER, u"30", 147, 212, 16, 9},
    ControlTemplate{1198, ControlKind::Static, SS_CENTER, u"40", 167, 212, 16, 9},
    ControlTemplate{1199, ControlKind::Static, SS_CENTER, u"50", 187, 212, 16, 9},
    ControlTemplate{1200, ControlKind::Static, SS_CENTER, u"60", 207, 212, 16, 9},
    ControlTemplate{1138, ControlKind::Button, BS_AUTOCHECKBOX | WS_TABSTOP, u"White/Color Pause", 14, 226, 82, 10},
    ControlTemplate{1052, ControlKind::Static, SS_LEFT, u"Interval (sec.) :", 24, 241, 64, 10},
    ControlTemplate{1185, ControlKind::Trackbar, TBS_AUTOTICKS | WS_TABSTOP, u"", 90, 239, 130, 14},
    ControlTemplate{1186, ControlKind::Static, SS_CENTER, u"0", 222, 241, 22, 10},
    ControlTemplate{1187, ControlKind::Static, SS_CENTER, u"0", 87, 253, 16, 9},
    ControlTemplate{1188, ControlKind::Static, SS_CENTER, u"10", 107, 253, 16, 9},
    ControlTemplate{1189, ControlKind::Static, SS_CENTER, u"20", 127, 253, 16, 9},
    ControlTemplate{1190, ControlKind::Static, SS_CENTER, u"30", 147, 253, 16, 9},
    ControlTemplate{1191, ControlKind::Static, SS_CENTER, u"40", 167, 253, 16, 9},
    ControlTemplate{1192, ControlKind::Static, SS_CENTER, u"50", 187, 253, 16, 9},
    ControlTemplate{1193, ControlKind::Static, SS_CENTER, u"60", 207, 253, 16, 9},
    ControlTemplate{1053, ControlKind::Button, BS_AUTOCHECKBOX | WS_TABSTOP, u"Use background black color (for black T-shirts only)", 14, 267, 222, 10},
    ControlTemplate{1055, ControlKind::Button, BS_AUTOCHECKBOX | WS_TABSTOP, u"Color Multiple Pass Printing", 14, 281, 126, 10},
};

// Below the right column.
constexpr std::array kButtons = {
    ControlTemplate{1004, ControlKind::Button, BS_PUSHBUTTON | WS_TABSTOP, u"Default", 268, 304, 60, 16},
    ControlTemplate{1002, ControlKind::Button, BS_DEFPUSHBUTTON | WS_TABSTOP, u"OK", 376, 304, 60, 16},
    ControlTemplate{1003, ControlKind::Button, BS_PUSHBUTTON | WS_TABSTOP, u"Cancel", 440, 304, 60, 16},
};

// The right column, from the transparent colour down to the copies, is the Vok pro dialog's: the
// same ids, kinds, places and texts, taken from that template rather than written again.
bool InRightColumn(const ControlTemplate& control) { return control.x >= 260 && control.id > 1004; }

// Returns the same object on each call. Both statics live inside the function, so the other module
// is asked for its template at the first call and not while globals are being initialised.
const ui::DialogTemplate& PrintSettingsDialog() {
  // The lambda runs once, as the initialiser of the static, which the language also guards against
  // two threads arriving together. After that the list is const, so pointers and views into it
  // stay valid until the program ends.
  static const std::vector<ControlTemplate> controls = [] {
    std::vector<ControlTemplate> all(kLeftColumn.begin(), kLeftColumn.end());
    // The id is looked up in the other module, so the equal number 1001 does not find this dialog
    // itself. A null result is not reported: the list then holds only the left column and the
    // buttons, and because it is static that result stays for the rest of the run.
    if (const ui::DialogTemplate* vokPro = DuviduApiModule().FindTemplate(1001)) {
      // Taken by value on purpose, since the text of one control is changed below. The other
      // module's template keeps its own wording for its own dialog.
      for (ControlTemplate control : vokPro->controls) {
        // Both halves of the test matter. The left column here ends at x 248 (control 1015, 176 +
        // 72), so 260 falls in the gap between the columns. The buttons below start at 268, 376
        // and 440 and would pass the x test too; the id test drops 1002 to 1004, so buttons with
        // those ids in the source dialog cannot join the ones added from kButtons.
        if (!InRightColumn(control)) continue;
        // This dialog's colour button says what it does.
        if (control.id == 1104) control.text = u"Change...";
        // Controls arrive in the source template's order, so a change to the right column there,
        // in place, text or sequence, shows up in this dialog as well.
        all.push_back(control);
      }
    }
    // The buttons go in last. On the platform the tab order and the radio groups follow the order
    // of the controls in the template, so the keyboard reaches Default, OK and Cancel after both
    // columns.
    all.insert(all.end(), kButtons.begin(), kButtons.end());
    return all;
  }();
  // Has to come after the control list it is initialised from. The size encloses the outermost
  // controls written here: Cancel ends at 440 + 60 = 500 of 513 across and 304 + 16 = 320 of 328
  // down. A control moved or added beyond that needs a larger cx or cy.
  static const ui::DialogTemplate dialog{
      .id = 1001,
      .cx = 513,
      .cy = 328,
      .caption = u"Print Settings",
      .style = WS_SYSMENU,
      .controls = controls,
  };
  return dialog;
}

}  // namespace

// The library's list of dialog templates. The span refers to the static array below and owns
// nothing, so callers may keep it and the pointers in it for the rest of the run, but must not
// free them.
std::span<const ui::DialogTemplate* const> Vok2ApiTemplates() {
  // Filling the array calls PrintSettingsDialog and so triggers the build of the control list. The
  // size is written out: a second template needs a 2 here, since an extra initialiser does not
  // compile and a size set too large leaves null pointers at the end.
  static const std::array<const ui::DialogTemplate*, 1> templates = {&PrintSettingsDialog()};
  return templates;
}
