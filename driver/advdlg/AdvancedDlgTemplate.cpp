// Dialog 101 of the advanced-settings library: three groups of settings, the help text and the
// two buttons. No button is the default, so Enter sends the plain OK command, which the dialog
// ignores.
#include <array>
#include <span>

#include "ui/DialogTemplate.h"
#include "ui/Messages.h"

namespace {

using ui::ControlKind;
using ui::ControlTemplate;
using namespace ui;  // the platform's style names

// Rows end in x, y, width and height, and their ids are the numbers behind the IDC_ constants.
// Scale labels are 16 wide, the first at 97 and the last at 267, so 170 is shared among the steps.
// Seven labels, 0 to 6, give 170 / 6 = 28.33, rounded to 97, 125, 154, 182, 210, 239 and 267;
// eleven labels give steps of 17. Special must follow Normal directly: WS_GROUP on Normal starts
// the radio group in which, on the platform, choosing one clears the other.
constexpr std::array kControls = {
    // Setting of White Ink
    ControlTemplate{1001, ControlKind::Button, BS_GROUPBOX, u"Setting of White Ink", 7, 5, 316, 142},
    ControlTemplate{1002, ControlKind::Button, BS_AUTOCHECKBOX | WS_TABSTOP, u"Trarnsparent Color :", 15, 20, 82, 10},
    ControlTemplate{1003, ControlKind::ComboBox, CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_TABSTOP, u"", 100, 18, 140, 100},
    ControlTemplate{1004, ControlKind::Button, BS_PUSHBUTTON | WS_TABSTOP, u"Custom...", 248, 17, 62, 14},
    ControlTemplate{1005, ControlKind::Static, SS_LEFT, u"Tolerance :", 15, 38, 80, 10},
    ControlTemplate{1012, ControlKind::Trackbar, TBS_AUTOTICKS | WS_TABSTOP, u"", 100, 38, 180, 16},
    ControlTemplate{1014, ControlKind::Static, SS_CENTER, u"0", 285, 41, 25, 10},
    ControlTemplate{1006, ControlKind::Static, SS_CENTER, u"0", 97, 55, 16, 9},
    ControlTemplate{1007, ControlKind::Static, SS_CENTER, u"10", 131, 55, 16, 9},
    ControlTemplate{1008, ControlKind::Static, SS_CENTER, u"20", 165, 55, 16, 9},
    ControlTemplate{1009, ControlKind::Static, SS_CENTER, u"30", 199, 55, 16, 9},
    ControlTemplate{1010, ControlKind::Static, SS_CENTER, u"40", 233, 55, 16, 9},
    ControlTemplate{1011, ControlKind::Static, SS_CENTER, u"50", 267, 55, 16, 9},
    ControlTemplate{1013, ControlKind::Static, SS_ETCHEDHORZ, u"", 100, 65, 180, 1},
    ControlTemplate{1022, ControlKind::Static, SS_LEFT, u"Minimum Whiteness :", 15, 72, 80, 10},
    ControlTemplate{1023, ControlKind::Trackbar, TBS_AUTOTICKS | WS_TABSTOP, u"", 100, 72, 180, 16},
    ControlTemplate{1025, ControlKind::Static, SS_CENTER, u"0", 285, 75, 25, 10},
    ControlTemplate{1093, ControlKind::Button, BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, u"Normal", 15, 86, 40, 10},
    ControlTemplate{1094, ControlKind::Button, BS_AUTORADIOBUTTON, u"Special", 57, 86, 40, 10},
    ControlTemplate{1015, ControlKind::Static, SS_CENTER, u"0", 97, 89, 16, 9},
    ControlTemplate{1016, ControlKind::Static, SS_CENTER, u"1", 125, 89, 16, 9},
    ControlTemplate{1017, ControlKind::Static, SS_CENTER, u"2", 154, 89, 16, 9},
    ControlTemplate{1018, ControlKind::Static, SS_CENTER, u"3", 182, 89, 16, 9},
    ControlTemplate{1019, ControlKind::Static, SS_CENTER, u"4", 210, 89, 16, 9},
    ControlTemplate{1020, ControlKind::Static, SS_CENTER, u"5", 239, 89, 16, 9},
    ControlTemplate{1021, ControlKind::Static, SS_CENTER, u"6", 267, 89, 16, 9},
    ControlTemplate{1024, ControlKind::Static, SS_ETCHEDHORZ, u"", 100, 99, 180, 1},
    ControlTemplate{1026, ControlKind::Static, SS_LEFT, u"Choke Width :", 15, 106, 80, 10},
    ControlTemplate{1038, ControlKind::Trackbar, TBS_AUTOTICKS | WS_TABSTOP, u"", 100, 106, 180, 16},
    ControlTemplate{1040, ControlKind::Static, SS_CENTER, u"0", 285, 109, 25, 10},
    ControlTemplate{1027, ControlKind::Static, SS_CENTER, u"0", 97, 123, 16, 9},
    ControlTemplate{1028, ControlKind::Static, SS_CENTER, u"1", 114, 123, 16, 9},
    ControlTemplate{1029, ControlKind::Static, SS_CENTER, u"2", 131, 123, 16, 9},
    ControlTemplate{1030, ControlKind::Static, SS_CENTER, u"3", 148, 123, 16, 9},
    ControlTemplate{1031, ControlKind::Static, SS_CENTER, u"4", 165, 123, 16, 9},
    ControlTemplate{1032, ControlKind::Static, SS_CENTER, u"5", 182, 123, 16, 9},
    ControlTemplate{1033, ControlKind::Static, SS_CENTER, u"6", 199, 123, 16, 9},
    ControlTemplate{1034, ControlKind::Static, SS_CENTER, u"7", 216, 123, 16, 9},
    ControlTemplate{1035, ControlKind::Static, SS_CENTER, u"8", 233, 123, 16, 9},
    ControlTemplate{1036, ControlKind::Static, SS_CENTER, u"9", 250, 123, 16, 9},
    ControlTemplate{1037, ControlKind::Static, SS_CENTER, u"10", 267, 123, 16, 9},
    ControlTemplate{1039, ControlKind::Static, SS_ETCHEDHORZ, u"", 100, 133, 180, 1},
    // Color Processing
    ControlTemplate{1042, ControlKind::Button, BS_GROUPBOX, u"Color Processing", 7, 150, 316, 92},
    ControlTemplate{1048, ControlKind::Static, SS_LEFT, u"Saturation :", 15, 162, 80, 10},
    ControlTemplate{1049, ControlKind::Trackbar, TBS_AUTOTICKS | WS_TABSTOP, u"", 100, 162, 180, 16},
    ControlTemplate{1051, ControlKind::Static, SS_CENTER, u"0", 285, 165, 25, 10},
    ControlTemplate{1050, ControlKind::Static, SS_ETCHEDHORZ, u"", 100, 179, 180, 1},
    ControlTemplate{1052, ControlKind::Static, SS_LEFT, u"Brightness :", 15, 182, 80, 10},
    ControlTemplate{1053, ControlKind::Trackbar, TBS_AUTOTICKS | WS_TABSTOP, u"", 100, 182, 180, 16},
    ControlTemplate{1055, ControlKind::Static, SS_CENTER, u"0", 285, 185, 25, 10},
    ControlTemplate{1054, ControlKind::Static, SS_ETCHEDHORZ, u"", 100, 199, 180, 1},
    ControlTemplate{1056, ControlKind::Static, SS_LEFT, u"Contrast :", 15, 202, 80, 10},
    ControlTemplate{1057, ControlKind::Trackbar, TBS_AUTOTICKS | WS_TABSTOP, u"", 100, 202, 180, 16},
    ControlTemplate{1059, ControlKind::Static, SS_CENTER, u"0", 285, 205, 25, 10},
    ControlTemplate{1058, ControlKind::Static, SS_ETCHEDHORZ, u"", 100, 219, 180, 1},
    ControlTemplate{1088, ControlKind::Button, BS_AUTOCHECKBOX | WS_TABSTOP, u"Uni Drectional Printing", 15, 225, 150, 10},
    // Color Balance
    ControlTemplate{1060, ControlKind::Button, BS_GROUPBOX, u"Color Balance", 7, 245, 316, 112},
    ControlTemplate{1061, ControlKind::Static, SS_CENTER, u"-5", 97, 256, 16, 9},
    ControlTemplate{1062, ControlKind::Static, SS_CENTER, u"-4", 114, 256, 16, 9},
    ControlTemplate{1063, ControlKind::Static, SS_CENTER, u"-3", 131, 256, 16, 9},
    ControlTemplate{1064, ControlKind::Static, SS_CENTER, u"-2", 148, 256, 16, 9},
    ControlTemplate{1065, ControlKind::Static, SS_CENTER, u"-1", 165, 256, 16, 9},
    ControlTemplate{1066, ControlKind::Static, SS_CENTER, u"0", 182, 256, 16, 9},
    ControlTemplate{1067, ControlKind::Static, SS_CENTER, u"1", 199, 256, 16, 9},
    ControlTemplate{1068, ControlKind::Static, SS_CENTER, u"2", 216, 256, 16, 9},
    ControlTemplate{1069, ControlKind::Static, SS_CENTER, u"3", 233, 256, 16, 9},
    ControlTemplate{1070, ControlKind::Static, SS_CENTER, u"4", 250, 256, 16, 9},
    ControlTemplate{1071, ControlKind::Static, SS_CENTER, u"5", 267, 256, 16, 9},
    ControlTemplate{1072, ControlKind::Static, SS_LEFT, u"Cyan :", 15, 268, 80, 10},
    ControlTemplate{1073, ControlKind::Trackbar, TBS_AUTOTICKS | WS_TABSTOP, u"", 100, 268, 180, 16},
    ControlTemplate{1075, ControlKind::Static, SS_CENTER, u"0", 285, 271, 25, 10},
    ControlTemplate{1074, ControlKind::Static, SS_ETCHEDHORZ, u"", 100, 285, 180, 1},
    ControlTemplate{1076, ControlKind::Static, SS_LEFT, u"Magenta :", 15, 290, 80, 10},
    ControlTemplate{1077, ControlKind::Trackbar, TBS_AUTOTICKS | WS_TABSTOP, u"", 100, 290, 180, 16},
    ControlTemplate{1079, ControlKind::Static, SS_CENTER, u"0", 285, 293, 25, 10},
    ControlTemplate{1078, ControlKind::Static, SS_ETCHEDHORZ, u"", 100, 307, 180, 1},
    ControlTemplate{1080, ControlKind::Static, SS_LEFT, u"Yellow :", 15, 312, 80, 10},
    ControlTemplate{1081, ControlKind::Trackbar, TBS_AUTOTICKS | WS_TABSTOP, u"", 100, 312, 180, 16},
    ControlTemplate{1083, ControlKind::Static, SS_CENTER, u"0", 285, 315, 25, 10},
    ControlTemplate{1082, ControlKind::Static, SS_ETCHEDHORZ, u"", 100, 329, 180, 1},
    ControlTemplate{1084, ControlKind::Static, SS_LEFT, u"Black :", 15, 334, 80, 10},
    ControlTemplate{1085, ControlKind::Trackbar, TBS_AUTOTICKS | WS_TABSTOP, u"", 100, 334, 180, 16},
    ControlTemplate{1087, ControlKind::Static, SS_CENTER, u"0", 285, 337, 25, 10},
    ControlTemplate{1086, ControlKind::Static, SS_ETCHEDHORZ, u"", 100, 351, 180, 1},
    ControlTemplate{1089, ControlKind::Static, SS_LEFT, u"", 7, 362, 232, 20},
    ControlTemplate{1091, ControlKind::Button, BS_PUSHBUTTON | WS_TABSTOP, u"OK", 245, 362, 36, 14},
    ControlTemplate{1092, ControlKind::Button, BS_PUSHBUTTON | WS_TABSTOP, u"Cancel", 287, 362, 36, 14},
};

// The heights build on each other, so a taller group moves everything below it: the groups span 5
// to 147, 150 to 242 and 245 to 357, and the help text runs from 362 to 362 + 20 = 382, which is
// cy. The widths leave 7 on both sides: the groups end at 7 + 316 = 323, Cancel ends at 287 + 36 =
// 323, and cx is 330. The id is the number of IDD_ADVANCED. The initialisers must keep the order
// in which DialogTemplate declares its members, or C++ rejects them.
constexpr ui::DialogTemplate kAdvancedDialog{
    .id = 101,
    .cx = 330,
    .cy = 382,
    .caption = u"Advanced",
    .style = WS_SYSMENU,
    .controls = kControls,
};

// Holds pointers, so the template itself is not copied; the address can be taken in a constant
// expression because kAdvancedDialog has static storage. A second dialog needs its own constant
// above, its address in this list and a count of 2. More addresses than the count do not compile,
// but a count larger than the list does, and it leaves null pointers at the end for whoever walks
// the span.
constexpr std::array<const ui::DialogTemplate*, 1> kTemplates = {&kAdvancedDialog};

}  // namespace

// The templates above have internal linkage, so other sources reach them through this function,
// which stands outside the unnamed namespace for that reason. The span is only a view of
// kTemplates: it owns nothing, the caller frees nothing, and it stays valid as long as the library
// is loaded, because the array has static storage. Both const in the type matter, since neither
// the pointers nor the templates behind them may be changed through it.
std::span<const ui::DialogTemplate* const> AdvancedDlgTemplates() { return kTemplates; }
