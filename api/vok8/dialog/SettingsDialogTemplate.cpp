// The print-settings dialog in two columns. Left: print method, platen, platen height, ink, white
// ink version, mode and resolution, then the colour and white ink settings, the two figures, two
// layers of white, the pause, background black and multiple passes. Right: transparent colour and
// tolerance, minimum whiteness, choke, picture adjustment, colour balances, direction, copies and
// the buttons. Trackbars draw no ticks: the tick labels under them are statics of their own.
#include "vok8dialog/SettingsDialogTemplate.h"

#include <array>
#include <string_view>

#include "ui/Messages.h"

namespace vok8dialog {
namespace {

using ui::ControlKind;
using ui::ControlTemplate;
using namespace ui;  // the platform's style names

// Lays out the print-settings dialog as a constant table of control templates and wraps that table
// in a dialog template. Small constexpr builders each turn an id, a caption and a position into
// one entry, so that rows of the same kind share style and size. Both columns use the same pattern
// of label, trackbar, value box and tick labels, placed from the column constants in dialog units.
// The ids are the link to the rest: the text and visibility tables of a build name controls by
// them. Nothing here reads or stores a setting.
constexpr int kBarWidth = 130;
// Left column.
constexpr int kLabelX = 14, kLabelWidth = 74, kFieldX = 90, kBoxX = 224;
// Right column.
constexpr int kRightX = 262, kRightLabelWidth = 78, kRightFieldX = 340, kRightBoxX = 474;

// The height of 10 units holds one line. A Win32 SS_LEFT static wraps at its width, so a caption
// too long for `cx` loses its tail to a second line that is cut off; leave room for translated
// captions.
constexpr ControlTemplate Text(int id, std::u16string_view text, int x, int y, int cx) {
  return {id, ControlKind::Static, SS_LEFT, text, x, y, cx, 10};
}
// `first` opens a new radio group. By Win32 dialog rules a group runs from a control with WS_GROUP
// to the next one that has it, and checking an automatic radio clears the others of its group.
// Methods 1091 and 1092 therefore form one group that ends at 1071, where the mode group starts.
// Without the flag on 1071, choosing Eco-Mode would clear the print method.
constexpr ControlTemplate Radio(int id, std::u16string_view text, int x, int y, int cx, bool first = false) {
  return {id, ControlKind::Button, BS_AUTORADIOBUTTON | (first ? WS_GROUP | WS_TABSTOP : 0u), text, x, y, cx, 10};
}
// BS_AUTOCHECKBOX flips its own mark on a click, so no command handler has to toggle it.
constexpr ControlTemplate CheckBox(int id, std::u16string_view text, int x, int y, int cx) {
  return {id, ControlKind::Button, BS_AUTOCHECKBOX | WS_TABSTOP, text, x, y, cx, 10};
}
// For a drop-down list the height of 100 covers the opened list as well as the closed field, so it
// does not push the rows below down. The user can pick an item but not type one.
constexpr ControlTemplate List(int id, int x, int y, int cx) {
  return {id, ControlKind::ComboBox, CBS_DROPDOWNLIST | WS_TABSTOP, u"", x, y, cx, 100};
}
// A bar at `y` ends at y + 14, which is where its tick labels start: the ink volume bar is at 175
// and its labels at 189.
constexpr ControlTemplate Bar(int id, int x, int y) {
  return {id, ControlKind::Trackbar, TBS_NOTICKS | WS_TABSTOP, u"", x, y, kBarWidth, 14};
}
// The extra unit in y + 1 brings the box level with the row's label: for ink volume the call
// passes 176 and the box lands on 177, like the text. The "0" is only the starting text.
constexpr ControlTemplate Box(int id, int x, int y) {
  return {id, ControlKind::Static, SS_CENTER | SS_SUNKEN, u"0", x, y + 1, 24, 11};
}
// The label of step `step` of `steps` under a trackbar at `barX`, centred on where the thumb
// stands at that step.
constexpr ControlTemplate Tick(int id, std::u16string_view text, int barX, int y, int step, int steps) {
  // The thumb's centre stays 6 units away from either end, which leaves 130 - 12 = 118 units of
  // travel. Multiplying before dividing matters, since step / steps in integers would be 0 for
  // every step but the last. Step 1 of 9 at barX 90 gives 118 / 9 = 13, so the centre is 109; step
  // 9 gives 90 + 6 + 118 = 214. `steps` must not be 0.
  const int centre = barX + 6 + (kBarWidth - 12) * step / steps;
  // Half of the 16 units goes to each side of the centre, so a centre of 109 puts the label at 101
  // to 117.
  return {id, ControlKind::Static, SS_CENTER, text, centre - 8, y, 16, 9};
}

// The order of entries is meaningful: it sets the tab order and decides which radios fall into one
// group. A tick's step counts from the start of the scale and is not the value itself: "3" on the
// highlight scale of 1 to 13 is step 2 of 12, and "20" on a scale of 0 to 60 labelled in tens is
// step 2 of 6. When a trackbar's range changes, its labels must be changed to match. Ids must stay
// unique, and they have gaps, such as 1026 between the highlight labels.
constexpr auto kControls = std::to_array<ControlTemplate>({
    // Left column: method, platen, height, ink, white ink version, mode, resolution.
    Text(1090, u"Printing Method :", kLabelX, 8, kLabelWidth),
    Radio(1091, u"DTG", kFieldX, 8, 40, true),
    Radio(1092, u"DTF Cut Sheet", kFieldX + 50, 8, 70),
    Text(1007, u"Platen Size :", kLabelX, 24, kLabelWidth),
    List(1008, kFieldX, 22, 80),
    Text(1073, u"Platen Height :", kLabelX, 40, kLabelWidth),
    List(1074, kFieldX, 38, 80),
    Text(1009, u"Select Ink :", kLabelX, 56, kLabelWidth),
    List(1069, kFieldX, 54, 110),
    Text(1099, u"White Ink Ver. :", kLabelX, 72, kLabelWidth),
    List(1100, kFieldX, 70, 40),
    Text(1070, u"Mode :", kLabelX, 88, kLabelWidth),
    Radio(1071, u"Normal", kFieldX, 88, 40, true),
    Radio(1072, u"Eco-Mode", kFieldX + 50, 88, 50),
    Text(1013, u"Resolution :", kLabelX, 103, kLabelWidth),
    Radio(1014, u"1200dpi x 1200dpi PQ", kFieldX, 103, 100, true),
    Radio(1015, u"1200dpi x 1200dpi HQ", kFieldX, 114, 100),
    Radio(1016, u"1200dpi x 1200dpi", kFieldX, 125, 100),
    Radio(1017, u"1200dpi x 900dpi", kFieldX, 136, 100),
    Radio(1018, u"1200dpi x 600dpi", kFieldX, 147, 100),
    // Colour ink settings.
    Text(1095, u"Color Ink Settings :", 7, 162, 120),
    Text(1019, u"Ink Volume :", kLabelX, 177, kLabelWidth),
    Bar(1039, kFieldX, 175),
    Box(1096, kBoxX, 176),
    Tick(1028, u"1", kFieldX, 189, 0, 9), Tick(1029, u"2", kFieldX, 189, 1, 9), Tick(1030, u"3", kFieldX, 189, 2, 9),
    Tick(1031, u"4", kFieldX, 189, 3, 9), Tick(1032, u"5", kFieldX, 189, 4, 9), Tick(1033, u"6", kFieldX, 189, 5, 9),
    Tick(1034, u"7", kFieldX, 189, 6, 9), Tick(1035, u"8", kFieldX, 189, 7, 9), Tick(1036, u"9", kFieldX, 189, 8, 9),
    Tick(1037, u"10", kFieldX, 189, 9, 9),
    Text(1097, u"Double Printing :", kLabelX, 203, kLabelWidth),
    Bar(1101, kFieldX, 201),
    Box(1098, kBoxX, 202),
    Tick(1058, u"0", kFieldX, 215, 0, 3), Tick(1059, u"1", kFieldX, 215, 1, 3), Tick(1060, u"2", kFieldX, 215, 2, 3),
    Tick(1061, u"3", kFieldX, 215, 3, 3),
    // White ink settings.
    Text(1087, u"White Ink Settings :", 7, 229, 120),
    Text(1088, u"Highlight :", kLabelX, 244, kLabelWidth),
    Bar(1038, kFieldX, 242),
    Box(1089, kBoxX, 243),
    Tick(1020, u"1", kFieldX, 256, 0, 12), Tick(1021, u"3", kFieldX, 256, 2, 12), Tick(1022, u"5", kFieldX, 256, 4, 12),
    Tick(1023, u"7", kFieldX, 256, 6, 12), Tick(1024, u"9", kFieldX, 256, 8, 12), Tick(1025, u"11", kFieldX, 256, 10, 12),
    Tick(1027, u"13", kFieldX, 256, 12, 12),
    Text(1041, u"Mask :", kLabelX, 270, kLabelWidth),
    Bar(1047, kFieldX, 268),
    Box(1048, kBoxX, 269),
    Tick(1042, u"1", kFieldX, 282, 0, 4), Tick(1043, u"2", kFieldX, 282, 1, 4), Tick(1044, u"3", kFieldX, 282, 2, 4),
    Tick(1045, u"4", kFieldX, 282, 3, 4), Tick(1046, u"5", kFieldX, 282, 4, 4),
    Text(1049, u"Print Time :", kLabelX, 297, kLabelWidth),
    Box(1050, kFieldX, 296),
    Text(1051, u"Whiteness :", kFieldX + 40, 297, 56),
    Box(1052, kFieldX + 98, 296),
    // Two layers of white and the pause between white and colour.
    CheckBox(1139, u"2 Layer White", kLabelX, 313, 80),
    Text(1056, u"Interval (sec.) :", kLabelX + 10, 328, kLabelWidth - 10),
    Bar(1183, kFieldX, 326),
    Box(1184, kBoxX, 327),
    Tick(1194, u"0", kFieldX, 340, 0, 6), Tick(1195, u"10", kFieldX, 340, 1, 6), Tick(1196, u"20", kFieldX, 340, 2, 6),
    Tick(1197, u"30", kFieldX, 340, 3, 6), Tick(1198, u"40", kFieldX, 340, 4, 6), Tick(1199, u"50", kFieldX, 340, 5, 6),
    Tick(1200, u"60", kFieldX, 340, 6, 6),
    CheckBox(1138, u"White/Color Pause", kLabelX, 355, 90),
    Text(1053, u"Interval (sec.) :", kLabelX + 10, 370, kLabelWidth - 10),
    Bar(1185, kFieldX, 368),
    Box(1186, kBoxX, 369),
    Tick(1187, u"0", kFieldX, 382, 0, 6), Tick(1188, u"10", kFieldX, 382, 1, 6), Tick(1189, u"20", kFieldX, 382, 2, 6),
    Tick(1190, u"30", kFieldX, 382, 3, 6), Tick(1191, u"40", kFieldX, 382, 4, 6), Tick(1192, u"50", kFieldX, 382, 5, 6),
    Tick(1193, u"60", kFieldX, 382, 6, 6),
    CheckBox(1054, u"Use background black color (for black T-shirts only)", kLabelX, 398, 230),
    CheckBox(1057, u"Color Multiple Pass Printing", kLabelX, 413, 130),

    // Right column: transparent colour and tolerance.
    CheckBox(1102, u"Transparent Color :", kRightX, 9, kRightLabelWidth),
    ControlTemplate{1103, ControlKind::Static, SS_LEFT | SS_SUNKEN, u"", kRightFieldX, 6, 40, 14},
    ControlTemplate{1104, ControlKind::Button, BS_PUSHBUTTON | WS_TABSTOP, u"Custom...", kRightFieldX + 46, 6, 54, 14},
    Text(1105, u"Tolerance :", kRightX, 29, kRightLabelWidth),
    Bar(1112, kRightFieldX, 27),
    Box(1113, kRightBoxX, 28),
    Tick(1106, u"0", kRightFieldX, 41, 0, 5), Tick(1107, u"10", kRightFieldX, 41, 1, 5),
    Tick(1108, u"20", kRightFieldX, 41, 2, 5), Tick(1109, u"30", kRightFieldX, 41, 3, 5),
    Tick(1110, u"40", kRightFieldX, 41, 4, 5), Tick(1111, u"50", kRightFieldX, 41, 5, 5),
    // Minimum whiteness: the refresh moves the tick labels of the values in range.
    Text(1121, u"Minimum Whiteness :", kRightX, 57, kRightLabelWidth),
    Bar(1122, kRightFieldX, 55),
    Box(1123, kRightBoxX, 56),
    Radio(1093, u"Normal", kRightX, 69, 36, true),
    Radio(1094, u"Special", kRightX + 38, 69, 38),
    Tick(1114, u"0", kRightFieldX, 69, 0, 6), Tick(1115, u"1", kRightFieldX, 69, 1, 6),
    Tick(1116, u"2", kRightFieldX, 69, 2, 6), Tick(1117, u"3", kRightFieldX, 69, 3, 6),
    Tick(1118, u"4", kRightFieldX, 69, 4, 6), Tick(1119, u"5", kRightFieldX, 69, 5, 6),
    Tick(1120, u"6", kRightFieldX, 69, 6, 6),
    Text(1124, u"Choke Width :", kRightX, 85, kRightLabelWidth),
    Bar(1136, kRightFieldX, 83),
    Box(1137, kRightBoxX, 84),
    Tick(1125, u"0", kRightFieldX, 97, 0, 10), Tick(1126, u"1", kRightFieldX, 97, 1, 10),
    Tick(1127, u"2", kRightFieldX, 97, 2, 10), Tick(1128, u"3", kRightFieldX, 97, 3, 10),
    Tick(1129, u"4", kRightFieldX, 97, 4, 10), Tick(1130, u"5", kRightFieldX, 97, 5, 10),
    Tick(1131, u"6", kRightFieldX, 97, 6, 10), Tick(1132, u"7", kRightFieldX, 97, 7, 10),
    Tick(1133, u"8", kRightFieldX, 97, 8, 10), Tick(1134, u"9", kRightFieldX, 97, 9, 10),
    Tick(1135, u"10", kRightFieldX, 97, 10, 10),
    // Picture adjustment.
    Text(1145, u"Saturation :", kRightX, 115, kRightLabelWidth),
    Bar(1146, kRightFieldX, 113),
    Box(1147, kRightBoxX, 114),
    Tick(1140, u"0", kRightFieldX, 127, 0, 4), Tick(1141, u"10", kRightFieldX, 127, 1, 4),
    Tick(1142, u"20", kRightFieldX, 127, 2, 4), Tick(1143, u"30", kRightFieldX, 127, 3, 4),
    Tick(1144, u"40", kRightFieldX, 127, 4, 4),
    Text(1148, u"Brightness :", kRightX, 141, kRightLabelWidth),
    Bar(1149, kRightFieldX, 139),
    Box(1150, kRightBoxX, 140),
    Text(1151, u"Contrast :", kRightX, 159, kRightLabelWidth),
    Bar(1152, kRightFieldX, 157),
    Box(1153, kRightBoxX, 158),
    // Colour balances under one scale.
    Tick(1154, u"-5", kRightFieldX, 176, 0, 10), Tick(1155, u"-4", kRightFieldX, 176, 1, 10),
    Tick(1156, u"-3", kRightFieldX, 176, 2, 10), Tick(1157, u"-2", kRightFieldX, 176, 3, 10),
    Tick(1158, u"-1", kRightFieldX, 176, 4, 10), Tick(1159, u"0", kRightFieldX, 176, 5, 10),
    Tick(1160, u"1", kRightFieldX, 176, 6, 10), Tick(1161, u"2", kRightFieldX, 176, 7, 10),
    Tick(1162, u"3", kRightFieldX, 176, 8, 10), Tick(1163, u"4", kRightFieldX, 176, 9, 10),
    Tick(1164, u"5", kRightFieldX, 176, 10, 10),
    Text(1165, u"Cyan balance :", kRightX, 189, kRightLabelWidth),
    Bar(1166, kRightFieldX, 187),
    Box(1167, kRightBoxX, 188),
    Text(1168, u"Magenta balance :", kRightX, 207, kRightLabelWidth),
    Bar(1169, kRightFieldX, 205),
    Box(1170, kRightBoxX, 206),
    Text(1171, u"Yellow balance :", kRightX, 225, kRightLabelWidth),
    Bar(1172, kRightFieldX, 223),
    Box(1173, kRightBoxX, 224),
    Text(1174, u"Black balance :", kRightX, 243, kRightLabelWidth),
    Bar(1175, kRightFieldX, 241),
    Box(1176, kRightBoxX, 242),
    CheckBox(1177, u"Uni-Directional Printing", kRightX, 264, 120),
    // Kept for the record's transfer-layer field; never shown.
    CheckBox(1178, u"Transparent Layer", kRightX, 278, 90),
    Text(1179, u"Number of prints :", kRightX, 298, kRightLabelWidth),
    // The number edit carries its up-down arrows (1181) in the same window.
    ControlTemplate{1180, ControlKind::NumberEdit, ES_NUMBER | WS_TABSTOP, u"", kRightFieldX, 296, 50, 14},
    // Buttons at the bottom of the right column.
    ControlTemplate{1004, ControlKind::Button, BS_PUSHBUTTON | WS_TABSTOP, u"Default", kRightX, 434, 60, 16},
    ControlTemplate{1002, ControlKind::Button, BS_DEFPUSHBUTTON | WS_TABSTOP, u"OK", 372, 434, 60, 16},
    ControlTemplate{1003, ControlKind::Button, BS_PUSHBUTTON | WS_TABSTOP, u"Cancel", 438, 434, 60, 16},
});

}  // namespace

// The span points into a constant with static lifetime, so callers may keep it.
std::span<const ui::ControlTemplate> SettingsDialogControls() { return kControls; }

// The controls and the height are parameters, so another set of controls can use the same frame;
// Vok8ApiTemplates calls it with neither and relies on defaults in the declaration. The height
// must exceed 450, because the buttons start at 434 and are 16 high. The controls are handed on as
// a span, so the array behind them should live as long as the template is in use.
ui::DialogTemplate SettingsDialogTemplate(std::span<const ui::ControlTemplate> controls, int height) {
  // The width of 505 leaves 7 units to the right of the value boxes and the Cancel button, which
  // both end at 498. Dialog units are derived from the font, so another face or size rescales the
  // whole layout.
  return {
      .id = 1001,
      .cx = 505,
      .cy = height,
      .caption = u"Vok Option",
      .fontFace = u"MS Shell Dlg 2",
      .fontPointSize = 8,
      .style = WS_SYSMENU,
      .controls = controls,
  };
}

}  // namespace vok8dialog
