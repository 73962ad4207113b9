// Control and string ids of the Vok-2 print-settings dialog (template 1001 of the Vok2 library).
#pragma once

namespace vok2dialog {

inline constexpr int kTemplateId = 1001;

// Buttons.
inline constexpr int kOk = 1002;
inline constexpr int kCancel = 1003;
inline constexpr int kDefault = 1004;

// Machine, platen, ink, white ink version, resolution and mode.
inline constexpr int kMachineLabel = 1005;
inline constexpr int kMachineList = 1006;
inline constexpr int kPlatenLabel = 1007;
inline constexpr int kPlatenList = 1008;
inline constexpr int kInkLabel = 1009;
inline constexpr int kInkList = 1069;
inline constexpr int kWhiteInkVersionLabel = 1083;
inline constexpr int kWhiteInkVersionList = 1082;
inline constexpr int kResolutionLabel = 1013;
inline constexpr int kResolution1200 = 1014;
inline constexpr int kResolution600 = 1015;
inline constexpr int kModeLabel = 1070;
inline constexpr int kModeNormal = 1071;
inline constexpr int kModeEco = 1072;

// The two shared trackbar rows: highlight and mask with white in use, ink volume and double
// printing otherwise, under one heading and two labels whose texts follow the ink.
inline constexpr int kSettingsHeading = 1087;
inline constexpr int kFirstRowLabel = 1088;
inline constexpr int kSecondRowLabel = 1040;
inline constexpr int kHighlight = 1037;
inline constexpr int kHighlightValue = 1089;
inline constexpr int kHighlightTickFirst = 1018;  // "1", "3", ... "13" up to 1024
inline constexpr int kHighlightTick11 = 1023;
inline constexpr int kHighlightTick13 = 1024;
inline constexpr int kMask = 1046;
inline constexpr int kMaskValue = 1047;
inline constexpr int kInkVolume = 1038;
inline constexpr int kInkVolumeValue = 1096;
inline constexpr int kDoublePrint = 1101;
inline constexpr int kDoublePrintValue = 1098;

// The derived displays.
inline constexpr int kPrintTimeLabel = 1048;
inline constexpr int kPrintTimeText = 1049;
inline constexpr int kWhitenessLabel = 1050;
inline constexpr int kWhitenessText = 1051;

// Two-layer white, pause, background black and multiple pass.
inline constexpr int kDivide = 1139;
inline constexpr int kDivideSpanLabel = 1054;
inline constexpr int kDivideSpan = 1183;
inline constexpr int kDivideSpanValue = 1184;
inline constexpr int kDivideTickFirst = 1194;  // up to 1200
inline constexpr int kPause = 1138;
inline constexpr int kPauseSpanLabel = 1052;
inline constexpr int kPauseSpan = 1185;
inline constexpr int kPauseSpanValue = 1186;
inline constexpr int kPauseTickFirst = 1187;  // up to 1193
inline constexpr int kMaterialBlack = 1053;
inline constexpr int kMultiple = 1055;

// Right column.
inline constexpr int kTransColor = 1102;
inline constexpr int kSwatch = 1103;
inline constexpr int kChooseColour = 1104;
inline constexpr int kToleranceLabel = 1105;
inline constexpr int kToleranceTickFirst = 1106;  // up to 1111
inline constexpr int kTolerance = 1112;
inline constexpr int kToleranceValue = 1113;
inline constexpr int kMinWhiteLabel = 1121;
inline constexpr int kMinWhite = 1122;
inline constexpr int kMinWhiteValue = 1123;
inline constexpr int kMinWhiteNormal = 1093;
inline constexpr int kMinWhiteSpecial = 1094;
inline constexpr int kMinWhiteTickFirst = 1114;  // "0" to "6" up to 1120
inline constexpr int kChokeLabel = 1124;
inline constexpr int kChoke = 1136;
inline constexpr int kChokeValue = 1137;
inline constexpr int kSaturation = 1146;
inline constexpr int kSaturationValue = 1147;
inline constexpr int kBrightness = 1149;
inline constexpr int kBrightnessValue = 1150;
inline constexpr int kContrast = 1152;
inline constexpr int kContrastValue = 1153;
inline constexpr int kBalanceScaleFirst = 1154;  // "-5" to "5" up to 1164
inline constexpr int kCyanBalance = 1166;
inline constexpr int kCyanBalanceValue = 1167;
inline constexpr int kMagentaBalance = 1169;
inline constexpr int kMagentaBalanceValue = 1170;
inline constexpr int kYellowBalance = 1172;
inline constexpr int kYellowBalanceValue = 1173;
inline constexpr int kBlackBalance = 1175;
inline constexpr int kBlackBalanceValue = 1176;
inline constexpr int kUniDirection = 1177;
inline constexpr int kTransLayer = 1178;
inline constexpr int kCopiesLabel = 1179;
inline constexpr int kCopies = 1180;  // carries the arrows of the up-down control 1181

// Strings.
inline constexpr int kStringCaption = 1201;
inline constexpr int kStringColourAndWhite = 1209;
inline constexpr int kStringWhiteOnly = 1210;
inline constexpr int kStringColourOnly = 1211;
inline constexpr int kStringBlackOnly = 1248;
inline constexpr int kStringWhiteSettings = 1215;
inline constexpr int kStringColourSettings = 1216;
inline constexpr int kStringHighlight = 1217;
inline constexpr int kStringInkVolume = 1218;
inline constexpr int kStringMask = 1219;
inline constexpr int kStringDoublePrint = 1222;
inline constexpr int kStringCopiesRange = 1242;
inline constexpr int kStringWhitenessFormat = 1253;

}  // namespace vok2dialog
