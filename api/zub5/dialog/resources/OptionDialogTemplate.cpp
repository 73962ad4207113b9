// Dialog 1001 of the Zub5 library, the print-settings dialog: machine, comment, platen,
// resolution, ink and the ink settings on the left; transparent colour, choke, pause, picture
// adjustment, direction, copies and the buttons on the right. Tick labels keep these texts.
#include <array>
#include <span>

#include "ui/DialogTemplate.h"
#include "ui/Messages.h"

namespace {

using ui::ControlKind;
using ui::ControlTemplate;
using namespace ui;  // the platform's style names

// The order of the rows is the tab order and also forms the radio groups. WS_GROUP on 1012 and
// 1015 keeps resolution and ink apart; without it on 1015, choosing an ink would clear the
// resolution. Trackbars 1031 and 1032 share one rectangle, and the visibility table shows one of
// them at a time, with 1033 as their common value box. Tick labels are placed by hand to fit the
// ranges in kTrackbars: ten labels from x 87 in steps of 13 end at 204. A changed range needs its
// labels changed here too.
constexpr std::array kControls = {
    // Left column: machine, comment, platen, resolution and ink.
    ControlTemplate{1005, ControlKind::Static, SS_LEFT, u"Machine Mode :", 14, 10, 72, 10},
    ControlTemplate{1006, ControlKind::ComboBox, CBS_DROPDOWNLIST | WS_TABSTOP, u"", 90, 8, 80, 60},
    ControlTemplate{1007, ControlKind::Static, SS_LEFT, u"Job Comment :", 14, 27, 72, 10},
    ControlTemplate{1008, ControlKind::Edit, WS_TABSTOP, u"", 90, 25, 150, 13},
    ControlTemplate{1009, ControlKind::Static, SS_LEFT, u"Platen Size :", 14, 44, 72, 10},
    ControlTemplate{1010, ControlKind::ComboBox, CBS_DROPDOWNLIST | WS_TABSTOP, u"", 90, 42, 80, 60},
    ControlTemplate{1011, ControlKind::Static, SS_LEFT, u"Resolution :", 14, 61, 72, 10},
    ControlTemplate{1012, ControlKind::Button, BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, u"1200dpi x 1200dpi", 90, 61, 78, 10},
    ControlTemplate{1013, ControlKind::Button, BS_AUTORADIOBUTTON, u"600dpi x 600dpi", 172, 61, 72, 10},
    ControlTemplate{1014, ControlKind::Static, SS_LEFT, u"Ink :", 14, 77, 72, 10},
    ControlTemplate{1015, ControlKind::Button, BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, u"Color+White", 90, 77, 54, 10},
    ControlTemplate{1016, ControlKind::Button, BS_AUTORADIOBUTTON, u"White Only", 146, 77, 50, 10},
    ControlTemplate{1017, ControlKind::Button, BS_AUTORADIOBUTTON, u"Color Only", 198, 77, 48, 10},
    // The ink settings: highlight or colour ink volume at one place, mask, the two figures.
    ControlTemplate{1018, ControlKind::Static, SS_LEFT, u"White Settings :", 7, 95, 120, 10},
    ControlTemplate{1019, ControlKind::Static, SS_LEFT, u"Highlight :", 14, 111, 72, 10},
    ControlTemplate{1031, ControlKind::Trackbar, TBS_AUTOTICKS | WS_TABSTOP, u"", 90, 109, 130, 14},
    ControlTemplate{1032, ControlKind::Trackbar, TBS_AUTOTICKS | WS_TABSTOP, u"", 90, 109, 130, 14},
    ControlTemplate{1033, ControlKind::Static, SS_CENTER, u"0", 222, 111, 20, 10},
    ControlTemplate{1020, ControlKind::Static, SS_CENTER, u"1", 87, 123, 16, 9},
    ControlTemplate{1021, ControlKind::Static, SS_CENTER, u"2", 100, 123, 16, 9},
    ControlTemplate{1022, ControlKind::Static, SS_CENTER, u"3", 113, 123, 16, 9},
    ControlTemplate{1023, ControlKind::Static, SS_CENTER, u"4", 126, 123, 16, 9},
    ControlTemplate{1024, ControlKind::Static, SS_CENTER, u"5", 139, 123, 16, 9},
    ControlTemplate{1025, ControlKind::Static, SS_CENTER, u"6", 152, 123, 16, 9},
    ControlTemplate{1026, ControlKind::Static, SS_CENTER, u"7", 165, 123, 16, 9},
    ControlTemplate{1027, ControlKind::Static, SS_CENTER, u"8", 178, 123, 16, 9},
    ControlTemplate{1029, ControlKind::Static, SS_CENTER, u"9", 191, 123, 16, 9},
    ControlTemplate{1030, ControlKind::Static, SS_CENTER, u"10", 204, 123, 16, 9},
    ControlTemplate{1034, ControlKind::Static, SS_LEFT, u"Mask :", 14, 139, 72, 10},
    ControlTemplate{1040, ControlKind::Trackbar, TBS_AUTOTICKS | WS_TABSTOP, u"", 90, 137, 130, 14},
    ControlTemplate{1042, ControlKind::Static, SS_CENTER, u"0", 222, 139, 20, 10},
    ControlTemplate{1035, ControlKind::Static, SS_CENTER, u"1", 87, 151, 16, 9},
    ControlTemplate{1036, ControlKind::Static, SS_CENTER, u"2", 117, 151, 16, 9},
    ControlTemplate{1037, ControlKind::Static, SS_CENTER, u"3", 147, 151, 16, 9},
    ControlTemplate{1038, ControlKind::Static, SS_CENTER, u"4", 177, 151, 16, 9},
    ControlTemplate{1039, ControlKind::Static, SS_CENTER, u"5", 207, 151, 16, 9},
    ControlTemplate{1043, ControlKind::Static, SS_LEFT, u"Print Time :", 14, 167, 72, 10},
    ControlTemplate{1044, ControlKind::Static, SS_LEFT, u"0", 90, 167, 40, 10},
    ControlTemplate{1046, ControlKind::Static, SS_LEFT, u"Whiteness :", 14, 181, 72, 10},
    ControlTemplate{1047, ControlKind::Static, SS_LEFT, u"0", 90, 181, 40, 10},
    ControlTemplate{1049, ControlKind::Button, BS_AUTOCHECKBOX | WS_TABSTOP, u"Print with Black ink", 14, 199, 100, 10},
    ControlTemplate{1050, ControlKind::Button, BS_AUTOCHECKBOX | WS_TABSTOP, u"CMY Gray", 130, 199, 80, 10},
    ControlTemplate{1051, ControlKind::Button, BS_AUTOCHECKBOX | WS_TABSTOP, u"Color Multiple Pass Printing", 14, 215, 140, 10},
    // Right column: transparent colour and its tolerance, choke, pause.
    ControlTemplate{1101, ControlKind::Button, BS_AUTOCHECKBOX | WS_TABSTOP, u"Transparent Color :", 262, 10, 80, 10},
    ControlTemplate{1143, ControlKind::Static, SS_LEFT, u"", 346, 7, 40, 14},
    ControlTemplate{1103, ControlKind::Button, BS_PUSHBUTTON | WS_TABSTOP, u"Custom...", 392, 7, 50, 14},
    ControlTemplate{1104, ControlKind::Static, SS_LEFT, u"Tolerance :", 270, 29, 72, 10},
    ControlTemplate{1112, ControlKind::Trackbar, TBS_AUTOTICKS | WS_TABSTOP, u"", 346, 27, 130, 14},
    ControlTemplate{1113, ControlKind::Static, SS_CENTER, u"0", 478, 29, 20, 10},
    ControlTemplate{1105, ControlKind::Static, SS_CENTER, u"0", 343, 41, 16, 9},
    ControlTemplate{1106, ControlKind::Static, SS_CENTER, u"10", 368, 41, 16, 9},
    ControlTemplate{1107, ControlKind::Static, SS_CENTER, u"20", 393, 41, 16, 9},
    ControlTemplate{1109, ControlKind::Static, SS_CENTER, u"30", 418, 41, 16, 9},
    ControlTemplate{1110, ControlKind::Static, SS_CENTER, u"40", 443, 41, 16, 9},
    ControlTemplate{1111, ControlKind::Static, SS_CENTER, u"50", 468, 41, 16, 9},
    ControlTemplate{1114, ControlKind::Static, SS_LEFT, u"Choke Width :", 262, 57, 80, 10},
    ControlTemplate{1126, ControlKind::Trackbar, TBS_AUTOTICKS | WS_TABSTOP, u"", 346, 55, 130, 14},
    ControlTemplate{1127, ControlKind::Static, SS_CENTER, u"0", 478, 57, 20, 10},
    ControlTemplate{1115, ControlKind::Static, SS_CENTER, u"0", 343, 69, 16, 9},
    ControlTemplate{1116, ControlKind::Static, SS_CENTER, u"1", 355, 69, 16, 9},
    ControlTemplate{1117, ControlKind::Static, SS_CENTER, u"2", 367, 69, 16, 9},
    ControlTemplate{1118, ControlKind::Static, SS_CENTER, u"3", 379, 69, 16, 9},
    ControlTemplate{1119, ControlKind::Static, SS_CENTER, u"4", 391, 69, 16, 9},
    ControlTemplate{1120, ControlKind::Static, SS_CENTER, u"5", 403, 69, 16, 9},
    ControlTemplate{1121, ControlKind::Static, SS_CENTER, u"6", 415, 69, 16, 9},
    ControlTemplate{1122, ControlKind::Static, SS_CENTER, u"7", 427, 69, 16, 9},
    ControlTemplate{1123, ControlKind::Static, SS_CENTER, u"8", 439, 69, 16, 9},
    ControlTemplate{1124, ControlKind::Static, SS_CENTER, u"9", 451, 69, 16, 9},
    ControlTemplate{1125, ControlKind::Static, SS_CENTER, u"10", 463, 69, 16, 9},
    ControlTemplate{1128, ControlKind::Button, BS_AUTOCHECKBOX | WS_TABSTOP, u"White / Color Pause", 262, 85, 100, 10},
    // Picture adjustment.
    ControlTemplate{1041, ControlKind::Static, SS_LEFT, u"Saturation :", 262, 103, 80, 10},
    ControlTemplate{1137, ControlKind::Trackbar, TBS_AUTOTICKS | WS_TABSTOP, u"", 346, 101, 130, 14},
    ControlTemplate{1138, ControlKind::Static, SS_CENTER, u"0", 478, 103, 20, 10},
    ControlTemplate{1130, ControlKind::Static, SS_CENTER, u"0", 343, 115, 16, 9},
    ControlTemplate{1131, ControlKind::Static, SS_CENTER, u"10", 373, 115, 16, 9},
    ControlTemplate{1133, ControlKind::Static, SS_CENTER, u"20", 403, 115, 16, 9},
    ControlTemplate{1134, ControlKind::Static, SS_CENTER, u"30", 433, 115, 16, 9},
    ControlTemplate{1136, ControlKind::Static, SS_CENTER, u"40", 463, 115, 16, 9},
    ControlTemplate{1053, ControlKind::Static, SS_LEFT, u"Brightness :", 262, 131, 80, 10},
    ControlTemplate{1054, ControlKind::Trackbar, TBS_AUTOTICKS | WS_TABSTOP, u"", 346, 129, 130, 14},
    ControlTemplate{1055, ControlKind::Static, SS_CENTER, u"0", 478, 131, 20, 10},
    ControlTemplate{1045, ControlKind::Static, SS_LEFT, u"Contrast :", 262, 151, 80, 10},
    ControlTemplate{1139, ControlKind::Trackbar, TBS_AUTOTICKS | WS_TABSTOP, u"", 346, 149, 130, 14},
    ControlTemplate{1048, ControlKind::Static, SS_CENTER, u"0", 478, 151, 20, 10},
    // Direction, the hidden transfer-layer box, copies and the buttons.
    ControlTemplate{1098, ControlKind::Button, BS_AUTOCHECKBOX | WS_TABSTOP, u"Uni-Directional Printing", 262, 173, 110, 10},
    ControlTemplate{1141, ControlKind::Button, BS_AUTOCHECKBOX | WS_TABSTOP, u"Transparent Layer", 262, 187, 90, 10},
    ControlTemplate{1144, ControlKind::Static, SS_LEFT, u"Number of prints :", 262, 207, 80, 10},
    // The number edit carries the up-down arrows of 1146 in the same window.
    ControlTemplate{1145, ControlKind::NumberEdit, ES_NUMBER | WS_TABSTOP, u"", 346, 205, 50, 14},
    ControlTemplate{1004, ControlKind::Button, BS_PUSHBUTTON | WS_TABSTOP, u"Default", 262, 278, 60, 16},
    ControlTemplate{1002, ControlKind::Button, BS_DEFPUSHBUTTON | WS_TABSTOP, u"OK", 372, 278, 60, 16},
    ControlTemplate{1003, ControlKind::Button, BS_PUSHBUTTON | WS_TABSTOP, u"Cancel", 436, 278, 60, 16},
};

// Positions and sizes are in dialog units, which follow the font, so another face or point size
// rescales the whole layout. The controls must stay inside 504 by 302: the rightmost value boxes
// end at 478 + 20 = 498 and the buttons at 278 + 16 = 294, which leaves small margins. The
// caption, like the control texts listed in kControlTexts, is replaced in the chosen language when
// the dialog opens, so label widths must also suit the translations. WS_SYSMENU provides the close
// box, which ends the dialog as Cancel does.
constexpr ui::DialogTemplate kOptionDialog{
    .id = 1001,
    .cx = 504,
    .cy = 302,
    .caption = u"Zub5 Option",
    .fontFace = u"MS Shell Dlg 2",
    .fontPointSize = 8,
    .style = WS_SYSMENU,
    .controls = kControls,
};

// The count is written out, so a second template needs both its address here and a larger count; a
// count raised alone would leave a null pointer at the end for whoever walks the table. Taking the
// address in a constant is possible because kOptionDialog has static storage.
constexpr std::array<const ui::DialogTemplate*, 1> kTemplates = {&kOptionDialog};

}  // namespace

// Stands outside the unnamed namespace so that other sources can link to it, while the tables
// themselves stay private here. The span owns nothing: it points into static data, so it may be
// kept as long as the library stays loaded, and the caller frees nothing.
std::span<const ui::DialogTemplate* const> Zub5ApiTemplates() { return kTemplates; }
