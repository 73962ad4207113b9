// Resource ids of the advanced-settings dialog: its template, its controls and its strings.
#pragma once

namespace advdlg {

// The template file repeats this and the control ids as plain numbers, so a change here needs the
// same change there.
inline constexpr int IDD_ADVANCED = 101;

// Strings.
inline constexpr int IDS_CAPTION = 102;
inline constexpr int IDS_HELP_BASE = 124;  // + help group

// Controls.
inline constexpr int IDC_WHITE_GROUP = 1001;
inline constexpr int IDC_TRANS_CHECK = 1002;
inline constexpr int IDC_TRANS_LIST = 1003;
inline constexpr int IDC_CUSTOM = 1004;
inline constexpr int IDC_TOLERANCE_LABEL = 1005;
// The label of value v is this plus v / 10: 30 has id 1006 + 3 = 1009. The run ends right before
// the trackbar's id, so it has no room for another label.
inline constexpr int IDC_TOLERANCE_SCALE_FIRST = 1006;  // 1006-1011: 0, 10, ... 50
inline constexpr int IDC_TOLERANCE = 1012;
inline constexpr int IDC_TOLERANCE_LINE = 1013;
// The trackbar's id plus kValueTextOffset: 1012 + 2 = 1014. The other value texts keep the same
// distance, with the etched line's id in between.
inline constexpr int IDC_TOLERANCE_VALUE = 1014;
inline constexpr int IDC_MINWHITE_SCALE_FIRST = 1015;  // 1015-1021: 0 ... 6
inline constexpr int IDC_MINWHITE_SCALE_LAST = 1021;
inline constexpr int IDC_MINWHITE_LABEL = 1022;
inline constexpr int IDC_MINWHITE = 1023;
inline constexpr int IDC_MINWHITE_LINE = 1024;
inline constexpr int IDC_MINWHITE_VALUE = 1025;
inline constexpr int IDC_CHOKE_LABEL = 1026;
inline constexpr int IDC_CHOKE_SCALE_FIRST = 1027;  // 1027-1037: 0 ... 10
inline constexpr int IDC_CHOKE = 1038;
inline constexpr int IDC_CHOKE_LINE = 1039;
inline constexpr int IDC_CHOKE_VALUE = 1040;
// 1041, 1043 to 1047 and 1090 belong to no control of the template.
inline constexpr int IDC_PROCESSING_GROUP = 1042;
// From here on a trackbar's ids are four in a row: label, trackbar, line, value text.
inline constexpr int IDC_SATURATION_LABEL = 1048;
inline constexpr int IDC_SATURATION = 1049;
inline constexpr int IDC_SATURATION_LINE = 1050;
inline constexpr int IDC_SATURATION_VALUE = 1051;
inline constexpr int IDC_BRIGHTNESS_LABEL = 1052;
inline constexpr int IDC_BRIGHTNESS = 1053;
inline constexpr int IDC_BRIGHTNESS_LINE = 1054;
inline constexpr int IDC_BRIGHTNESS_VALUE = 1055;
inline constexpr int IDC_CONTRAST_LABEL = 1056;
inline constexpr int IDC_CONTRAST = 1057;
inline constexpr int IDC_CONTRAST_LINE = 1058;
inline constexpr int IDC_CONTRAST_VALUE = 1059;
inline constexpr int IDC_BALANCE_GROUP = 1060;
// The label of value v is this plus v + 5, so 0 has id 1066. The four balance trackbars share this
// one scale.
inline constexpr int IDC_BALANCE_SCALE_FIRST = 1061;  // 1061-1071: -5 ... 5
inline constexpr int IDC_CYAN_LABEL = 1072;
inline constexpr int IDC_CYAN = 1073;
inline constexpr int IDC_CYAN_LINE = 1074;
inline constexpr int IDC_CYAN_VALUE = 1075;
inline constexpr int IDC_MAGENTA_LABEL = 1076;
inline constexpr int IDC_MAGENTA = 1077;
inline constexpr int IDC_MAGENTA_LINE = 1078;
inline constexpr int IDC_MAGENTA_VALUE = 1079;
inline constexpr int IDC_YELLOW_LABEL = 1080;
inline constexpr int IDC_YELLOW = 1081;
inline constexpr int IDC_YELLOW_LINE = 1082;
inline constexpr int IDC_YELLOW_VALUE = 1083;
inline constexpr int IDC_BLACK_LABEL = 1084;
inline constexpr int IDC_BLACK = 1085;
inline constexpr int IDC_BLACK_LINE = 1086;
inline constexpr int IDC_BLACK_VALUE = 1087;
inline constexpr int IDC_UNIDIRECTION = 1088;
inline constexpr int IDC_HELP_TEXT = 1089;
// Differs from the platform's IDOK, which is 1, so a click on this button can be told from the OK
// command that Enter sends.
inline constexpr int IDC_OK = 1091;
inline constexpr int IDC_CANCEL = 1092;
// Normal and Special form one radio group in the template.
inline constexpr int IDC_NORMAL = 1093;
inline constexpr int IDC_SPECIAL = 1094;

// A trackbar's value text has the trackbar's id plus this.
inline constexpr int kValueTextOffset = 2;

}  // namespace advdlg
