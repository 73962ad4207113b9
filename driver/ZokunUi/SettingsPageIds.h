// Control and string numbers of the settings page "Main Setting" (dialog template 101).
#pragma once

namespace zokunui {

// Controls.
inline constexpr int IDC_PLATEN_LABEL = 1005;
inline constexpr int IDC_PLATEN_LIST = 1006;
inline constexpr int IDC_INK_LABEL = 1010;
// The selected index is read as an InkChoice, 0 to 3, so the entries have to stand in that order:
// colour and white, white, colour, black.
inline constexpr int IDC_INK_LIST = 1069;
inline constexpr int IDC_INKVER_LABEL = 1096;
inline constexpr int IDC_INKVER_LIST = 1097;
inline constexpr int IDC_MODE_LABEL = 1070;
// Starts a radio group of two: this button carries WS_GROUP, 1072 does not, and checkbox 1063
// opens the next group, so checking one mode clears the other.
inline constexpr int IDC_MODE_NORMAL = 1071;
inline constexpr int IDC_MODE_ECO = 1072;
inline constexpr int IDC_SETTINGS_LABEL = 1014;
inline constexpr int IDC_LEVEL_LABEL = 1015;
// 1035 and 1036 have the same rectangle in the template, so only one may be visible at a time:
// highlight for white ink, volume for colour ink.
inline constexpr int IDC_HIGHLIGHT = 1035;
inline constexpr int IDC_VOLUME = 1036;
inline constexpr int IDC_HIGHLIGHT_AREA = 1037;
inline constexpr int IDC_LEVEL_VALUE = 1038;
inline constexpr int IDC_MASK_LABEL = 1039;
inline constexpr int IDC_DOUBLE_LABEL = 1040;
inline constexpr int IDC_MASK = 1050;
inline constexpr int IDC_DOUBLE = 1051;
inline constexpr int IDC_MASK_AREA = 1052;
inline constexpr int IDC_SECOND_VALUE = 1053;
// One value text serves the whole second row, for the mask bar 1050 and the double printing bar
// 1051 alike.
inline constexpr int IDC_TIME_LABEL = 1054;
inline constexpr int IDC_TIME_AREA = 1055;
inline constexpr int IDC_TIME_VALUE = 1056;
inline constexpr int IDC_WHITENESS_LABEL = 1057;
inline constexpr int IDC_WHITENESS_AREA = 1058;
inline constexpr int IDC_WHITENESS_VALUE = 1059;
inline constexpr int IDC_BLACK_BACKGROUND = 1060;
inline constexpr int IDC_DIVIDE = 1061;
inline constexpr int IDC_DIVIDE_SPAN = 1062;
inline constexpr int IDC_MULTIPLE = 1063;
inline constexpr int IDC_HELP_TEXT = 1064;
// In the template this static lies across the Default button (x 240 to 290 against 229 to 299), so
// showing both would draw one over the other.
inline constexpr int IDC_MOUSE_POSITION = 1065;
inline constexpr int IDC_DEFAULT = 1066;
inline constexpr int IDC_ADVANCED = 1067;
inline constexpr int IDC_DIVIDE_LABEL = 1068;
inline constexpr int IDC_FAST = 1073;
inline constexpr int IDC_PAUSE_LABEL = 1074;
inline constexpr int IDC_DIVIDE_AREA = 1075;
inline constexpr int IDC_DIVIDE_VALUE = 1076;
inline constexpr int IDC_PAUSE = 1077;
inline constexpr int IDC_PAUSE_SPAN = 1078;
inline constexpr int IDC_PAUSE_AREA = 1079;
inline constexpr int IDC_PAUSE_VALUE = 1080;

// Scale labels under the track bars: first and last id of each.
inline constexpr int IDC_VOLUME_SCALE_FIRST = 1016, IDC_VOLUME_SCALE_LAST = 1025;     // 1..10
// Only odd levels have a label: level n uses 1026 + (n - 1) / 2, so 13 gives 1026 + 6 = 1032.
inline constexpr int IDC_HIGHLIGHT_SCALE_FIRST = 1026, IDC_HIGHLIGHT_SCALE_LAST = 1032;  // 1, 3, .. 13
inline constexpr int IDC_MASK_SCALE_FIRST = 1041, IDC_MASK_SCALE_LAST = 1045;         // 1..5
inline constexpr int IDC_DOUBLE_SCALE_FIRST = 1046, IDC_DOUBLE_SCALE_LAST = 1049;     // 0..3
// 1088 is the etched line below the pause row, so a loop over this range reaches the line as well;
// the labels for 0 to 60 are 1081 to 1087.
inline constexpr int IDC_PAUSE_SCALE_FIRST = 1081, IDC_PAUSE_SCALE_LAST = 1088;       // 0, 10, .. 60 and a line
inline constexpr int IDC_DIVIDE_SCALE_FIRST = 1089, IDC_DIVIDE_SCALE_LAST = 1095;     // 0, 10, .. 60

// Strings.
inline constexpr int IDS_DIVIDE = 202;
inline constexpr int IDS_PAUSE = 203;
inline constexpr int IDS_DIVIDE_SPAN = 204;
inline constexpr int IDS_PAUSE_SPAN = 205;
inline constexpr int IDS_FAST = 217;
inline constexpr int IDS_PLATEN = 303;
inline constexpr int IDS_SELECT_INK = 307;
inline constexpr int IDS_INK_COLOUR_WHITE = 308;
inline constexpr int IDS_INK_WHITE = 309;
inline constexpr int IDS_INK_COLOUR = 310;
inline constexpr int IDS_WHITE_SETTINGS = 311;
inline constexpr int IDS_COLOUR_SETTINGS = 312;
inline constexpr int IDS_HIGHLIGHT = 313;
inline constexpr int IDS_VOLUME = 314;
inline constexpr int IDS_MASK = 315;
inline constexpr int IDS_PRINT_TIME = 316;
inline constexpr int IDS_TIME_FACTOR = 317;
inline constexpr int IDS_WHITENESS = 318;
inline constexpr int IDS_WHITENESS_VALUE = 319;
inline constexpr int IDS_BLACK_BACKGROUND = 320;
inline constexpr int IDS_DOUBLE = 322;
inline constexpr int IDS_MULTIPLE = 323;
inline constexpr int IDS_DEFAULT = 324;
inline constexpr int IDS_ADVANCED = 325;
inline constexpr int IDS_MODE = 326;
inline constexpr int IDS_NORMAL = 327;
inline constexpr int IDS_ECO = 328;
inline constexpr int IDS_INK_BLACK = 329;
// Areas count from 1, so area 1 uses string 331.
inline constexpr int IDS_HELP_BASE = 330;  // + help area
inline constexpr int IDS_INK_VERSION = 362;

// Help areas.
inline constexpr int kHelpAreaCount = 32;
// One past the last area, and the initial value of hoveredArea_. It must not go to HelpArea, which
// reads areas_[area - 1] from 32 elements: 33 would index element 32, past the end.
inline constexpr int kNoHelpArea = 33;

}  // namespace zokunui
