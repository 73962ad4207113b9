// Dialog template 101, the settings page "Main Setting" (306 x 365 dialog units): the platen, ink
// and mode lists, the white or colour ink track bars with their scales and values, the estimate,
// the layer and pause options, the help text and the two buttons. The empty statics 1037, 1052,
// 1055, 1058, 1075 and 1079 draw nothing; they widen the help areas of their rows.
#include <array>
#include <span>

#include "ZokunUiIds.h"
#include "ui/DialogTemplate.h"
#include "ui/Messages.h"

namespace {

using C = ui::ControlTemplate;
using K = ui::ControlKind;
using namespace ui;  // the platform's style names

// Rows 90 and 117 each hold two sets of controls in one place: highlight (1035, 1026 to 1032) over
// volume (1036, 1016 to 1025), and mask (1050, 1041 to 1045) over double printing (1051, 1046 to
// 1049). The page must hide one set of each pair. Scale labels are 16 wide and centred from x 95
// to 255, which is 5 units inside each end of the bar (90 to 260). With n labels the step is 160 /
// (n - 1), rounded down after adding to 87: the third of seven stands at 87 + 2 * 160 / 6 = 140.
// Changing a bar's range or width means recomputing its labels.
constexpr std::array kControls = {
    // Platen, ink, ink version, mode
    C{1005, K::Static, SS_LEFT, u"Platen Size :", 7, 7, 80, 10},
    C{1006, K::ComboBox, CBS_DROPDOWNLIST | WS_TABSTOP, u"", 90, 5, 130, 120},
    C{1010, K::Static, SS_LEFT, u"Select Ink :", 7, 22, 80, 10},
    C{1069, K::ComboBox, CBS_DROPDOWNLIST | WS_TABSTOP, u"", 90, 20, 130, 80},
    C{1096, K::Static, SS_LEFT, u"White Ink Ver. :", 7, 37, 80, 10},
    C{1097, K::ComboBox, CBS_DROPDOWNLIST | WS_TABSTOP, u"", 90, 35, 40, 60},
    C{1070, K::Static, SS_LEFT, u"Mode :", 7, 52, 80, 10},
    C{1071, K::Button, BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, u"Normal", 90, 51, 60, 10},
    C{1072, K::Button, BS_AUTORADIOBUTTON, u"Eco-Mode", 155, 51, 70, 10},
    C{1063, K::Button, BS_AUTOCHECKBOX | WS_GROUP | WS_TABSTOP, u"Color Multiple Pass Printing", 7, 65, 200, 10},
    // White ink settings (highlight and mask) or colour ink settings (volume and double printing)
    C{1014, K::Static, SS_LEFT, u"White Ink Settings :", 7, 79, 150, 10},
    C{1037, K::Static, SS_LEFT, u"", 7, 89, 292, 26},
    C{1015, K::Static, SS_LEFT, u"Highlight :", 15, 93, 72, 10},
    C{1035, K::Trackbar, TBS_AUTOTICKS | WS_TABSTOP, u"", 90, 90, 170, 16},
    C{1036, K::Trackbar, TBS_AUTOTICKS | WS_TABSTOP, u"", 90, 90, 170, 16},
    C{1038, K::Static, SS_CENTER, u"", 265, 93, 30, 10},
    C{1026, K::Static, SS_CENTER, u"1", 87, 106, 16, 8},
    C{1027, K::Static, SS_CENTER, u"3", 113, 106, 16, 8},
    C{1028, K::Static, SS_CENTER, u"5", 140, 106, 16, 8},
    C{1029, K::Static, SS_CENTER, u"7", 167, 106, 16, 8},
    C{1030, K::Static, SS_CENTER, u"9", 193, 106, 16, 8},
    C{1031, K::Static, SS_CENTER, u"11", 220, 106, 16, 8},
    C{1032, K::Static, SS_CENTER, u"13", 247, 106, 16, 8},
    C{1016, K::Static, SS_CENTER, u"1", 87, 106, 16, 8},
    C{1017, K::Static, SS_CENTER, u"2", 104, 106, 16, 8},
    C{1018, K::Static, SS_CENTER, u"3", 122, 106, 16, 8},
    C{1019, K::Static, SS_CENTER, u"4", 140, 106, 16, 8},
    C{1020, K::Static, SS_CENTER, u"5", 158, 106, 16, 8},
    C{1021, K::Static, SS_CENTER, u"6", 175, 106, 16, 8},
    C{1022, K::Static, SS_CENTER, u"7", 193, 106, 16, 8},
    C{1023, K::Static, SS_CENTER, u"8", 211, 106, 16, 8},
    C{1024, K::Static, SS_CENTER, u"9", 229, 106, 16, 8},
    C{1025, K::Static, SS_CENTER, u"10", 247, 106, 16, 8},
    C{1052, K::Static, SS_LEFT, u"", 7, 116, 292, 26},
    C{1039, K::Static, SS_LEFT, u"Mask :", 15, 120, 72, 10},
    C{1040, K::Static, SS_LEFT, u"Double Printing :", 15, 120, 72, 10},
    C{1050, K::Trackbar, TBS_AUTOTICKS | WS_TABSTOP, u"", 90, 117, 170, 16},
    C{1051, K::Trackbar, TBS_AUTOTICKS | WS_TABSTOP, u"", 90, 117, 170, 16},
    C{1053, K::Static, SS_CENTER, u"", 265, 120, 30, 10},
    C{1041, K::Static, SS_CENTER, u"1", 87, 133, 16, 8},
    C{1042, K::Static, SS_CENTER, u"2", 127, 133, 16, 8},
    C{1043, K::Static, SS_CENTER, u"3", 167, 133, 16, 8},
    C{1044, K::Static, SS_CENTER, u"4", 207, 133, 16, 8},
    C{1045, K::Static, SS_CENTER, u"5", 247, 133, 16, 8},
    C{1046, K::Static, SS_CENTER, u"0", 87, 133, 16, 8},
    C{1047, K::Static, SS_CENTER, u"1", 140, 133, 16, 8},
    C{1048, K::Static, SS_CENTER, u"2", 193, 133, 16, 8},
    C{1049, K::Static, SS_CENTER, u"3", 247, 133, 16, 8},
    // Estimate
    C{1055, K::Static, SS_LEFT, u"", 7, 144, 145, 12},
    C{1054, K::Static, SS_LEFT, u"Print Time :", 15, 146, 72, 10},
    C{1056, K::Static, SS_LEFT, u"", 90, 146, 60, 10},
    C{1058, K::Static, SS_LEFT, u"", 155, 144, 144, 12},
    C{1057, K::Static, SS_LEFT, u"Whiteness :", 160, 146, 60, 10},
    C{1059, K::Static, SS_LEFT, u"", 222, 146, 60, 10},
    // Fast mode, the two white layers and the pause
    C{1073, K::Button, BS_AUTOCHECKBOX | WS_TABSTOP, u"Fast White Print Mode", 7, 160, 200, 10},
    C{1061, K::Button, BS_AUTOCHECKBOX | WS_TABSTOP, u"2 Layer White", 7, 173, 200, 10},
    C{1075, K::Static, SS_LEFT, u"", 7, 183, 292, 26},
    C{1068, K::Static, SS_LEFT, u"Interval (sec.) :", 15, 187, 72, 10},
    C{1062, K::Trackbar, TBS_AUTOTICKS | WS_TABSTOP, u"", 90, 184, 170, 16},
    C{1076, K::Static, SS_CENTER, u"", 265, 187, 30, 10},
    C{1089, K::Static, SS_CENTER, u"0", 87, 200, 16, 8},
    C{1090, K::Static, SS_CENTER, u"10", 113, 200, 16, 8},
    C{1091, K::Static, SS_CENTER, u"20", 140, 200, 16, 8},
    C{1092, K::Static, SS_CENTER, u"30", 167, 200, 16, 8},
    C{1093, K::Static, SS_CENTER, u"40", 193, 200, 16, 8},
    C{1094, K::Static, SS_CENTER, u"50", 220, 200, 16, 8},
    C{1095, K::Static, SS_CENTER, u"60", 247, 200, 16, 8},
    C{1077, K::Button, BS_AUTOCHECKBOX | WS_TABSTOP, u"White/Color Pause", 7, 212, 200, 10},
    C{1079, K::Static, SS_LEFT, u"", 7, 222, 292, 26},
    C{1074, K::Static, SS_LEFT, u"Interval (sec.) :", 15, 226, 72, 10},
    C{1078, K::Trackbar, TBS_AUTOTICKS | WS_TABSTOP, u"", 90, 223, 170, 16},
    C{1080, K::Static, SS_CENTER, u"", 265, 226, 30, 10},
    C{1081, K::Static, SS_CENTER, u"0", 87, 239, 16, 8},
    C{1082, K::Static, SS_CENTER, u"10", 113, 239, 16, 8},
    C{1083, K::Static, SS_CENTER, u"20", 140, 239, 16, 8},
    C{1084, K::Static, SS_CENTER, u"30", 167, 239, 16, 8},
    C{1085, K::Static, SS_CENTER, u"40", 193, 239, 16, 8},
    C{1086, K::Static, SS_CENTER, u"50", 220, 239, 16, 8},
    C{1087, K::Static, SS_CENTER, u"60", 247, 239, 16, 8},
    C{1088, K::Static, SS_ETCHEDHORZ, u"", 7, 250, 292, 1},
    C{1060, K::Button, BS_AUTOCHECKBOX | WS_TABSTOP, u"Use background black color (for black T-shirts only)", 7, 255, 292, 10},
    // Help text, the hidden mouse position, the buttons
    C{1064, K::Static, SS_LEFT | SS_NOPREFIX, u"", 7, 269, 292, 70},
    C{1065, K::Static, SS_LEFT, u"", 240, 345, 50, 16},
    C{1067, K::Button, BS_PUSHBUTTON | WS_TABSTOP, u"Advanced", 7, 344, 70, 15},
    C{1066, K::Button, BS_PUSHBUTTON | WS_TABSTOP, u"Default", 229, 344, 70, 15},
};

// The size leaves a margin of 7 units on the left and right: the widest rows start at x 7 and are
// 292 wide, so they end at 299 of 306. The lowest control is 1065, ending at 345 + 16 = 361 of
// 365, so a row added to the page needs a larger cy or the help text and buttons moved. Dialog
// units scale with the dialog font, so these are not pixels. The initialisers must keep the order
// in which DialogTemplate declares its members, as C++ requires for designated initialisers.
constexpr ui::DialogTemplate kSettingsPage{
    .id = zokunui::kSettingsPageTemplate, .cx = 306, .cy = 365, .caption = u"Main Setting", .controls = kControls};
// Holds pointers rather than copies, which is possible in a constant expression because
// kSettingsPage has static storage. A further dialog needs its own DialogTemplate and an entry
// here; the array length follows from the list, so no count has to be changed. A template left out
// of this list is not returned by ZokunUiTemplates, even if it is defined above.
constexpr const ui::DialogTemplate* kTemplates[] = {&kSettingsPage};

}  // namespace

// The only name in this file with external linkage; the tables themselves stay private to it. The
// span is a view of kTemplates and owns nothing, but it stays valid for as long as the module is
// loaded, because the array and the template it points to are static constants. Callers therefore
// neither free nor copy it, and cannot change the entries through it. Find a template by its id
// rather than by its index, so that the list can be reordered.
std::span<const ui::DialogTemplate* const> ZokunUiTemplates() { return kTemplates; }
