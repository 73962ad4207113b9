// Control and string ids of the Vok8 family's print-settings dialog (template 1001).
#pragma once

namespace vok8dialog {

inline constexpr int kTemplateId = 1001;

// Buttons.
inline constexpr int kOk = 1002;
inline constexpr int kCancel = 1003;
inline constexpr int kDefault = 1004;

// Left column.
inline constexpr int kPlatenList = 1008;
inline constexpr int kMethodLabel = 1090;  // also the refresh id of both method radios
inline constexpr int kMethodDtg = 1091;
inline constexpr int kMethodDtf = 1092;
inline constexpr int kPlatenHeightList = 1074;
inline constexpr int kInkList = 1069;
inline constexpr int kWhiteInkVersionList = 1100;
inline constexpr int kEcoLabel = 1070;  // also the refresh id of the white-mode radios
inline constexpr int kEcoNormal = 1071;
inline constexpr int kEcoMode = 1072;
// The extra inks of the extra-colour build: their switch, colour mode, bleeding reduction and the
// orange and green balances.
inline constexpr int kExtraColour = 1075;
inline constexpr int kColourModeVibrant = 1078;
inline constexpr int kColourModeNatural = 1079;
inline constexpr int kBleedReduce = 1080;
inline constexpr int kOrangeBalance = 1082;
inline constexpr int kOrangeBalanceValue = 1083;
inline constexpr int kGreenBalance = 1085;
inline constexpr int kGreenBalanceValue = 1086;
// The Vok8e build's method group, its finishing fluid, its white enhance and the white/colour
// border that goes with it.
inline constexpr int kVok8eMethodLabel = 1283;
inline constexpr int kVok8eMethodDtg = 1284;
inline constexpr int kVok8eMethodDtf = 1285;
inline constexpr int kFfVolume = 1091;
inline constexpr int kFfVolumeValue = 1092;
inline constexpr int kWhiteEnhanceLabel = 1062;
inline constexpr int kWhiteEnhance = 1063;
inline constexpr int kWhiteEnhanceValue = 1064;
inline constexpr int kWhiteEnhanceTickZero = 1065;  // "0"; "2" to "12" are 1066 to 1068, 1096 to 1098
inline constexpr int kBorderLabel = 1275;
inline constexpr int kBorder = 1276;
inline constexpr int kBorderValue = 1277;
inline constexpr int kBorderTickFirst = 1279;  // "0"; "1" to "3" follow
inline constexpr int kVok8eInkVolumeValue = 1290;
inline constexpr int kVok8eDoublePrintValue = 1292;
inline constexpr int kVok8eHighlightValue = 1295;
inline constexpr int kResolutionLabel = 1013;  // also the refresh id of the resolution radios
inline constexpr int kResolutionFirst = 1014;  // radio offset 0; the build's others follow
// The Vok8 build's five.
inline constexpr int kResolutionPq = 1014;
inline constexpr int kResolutionHq = 1015;
inline constexpr int kResolutionPlain = 1016;  // keeps the remembered resolution offset
inline constexpr int kResolution900 = 1017;
inline constexpr int kResolution600 = 1018;
inline constexpr int kInkVolume = 1039;
inline constexpr int kInkVolumeValue = 1096;
inline constexpr int kDoublePrint = 1101;
inline constexpr int kDoublePrintValue = 1098;
inline constexpr int kHighlight = 1038;  // keeps the remembered highlight
inline constexpr int kHighlightValue = 1089;
inline constexpr int kMask = 1047;
inline constexpr int kMaskValue = 1048;
inline constexpr int kPrintTimeValue = 1050;
inline constexpr int kWhitenessValue = 1052;
inline constexpr int kDivide = 1139;
inline constexpr int kDivideSpan = 1183;
inline constexpr int kDivideSpanValue = 1184;
inline constexpr int kPause = 1138;
inline constexpr int kPauseSpan = 1185;
inline constexpr int kPauseSpanValue = 1186;
inline constexpr int kMaterialBlack = 1054;
inline constexpr int kMultiple = 1057;

// Right column.
inline constexpr int kTransColor = 1102;
inline constexpr int kSwatch = 1103;
inline constexpr int kChooseColour = 1104;
inline constexpr int kTolerance = 1112;
inline constexpr int kToleranceValue = 1113;
inline constexpr int kMinWhiteLabel = 1121;  // also the refresh id of Normal and Special
inline constexpr int kMinWhiteNormal = 1093;
inline constexpr int kMinWhiteSpecial = 1094;
inline constexpr int kMinWhite = 1122;
inline constexpr int kMinWhiteValue = 1123;
inline constexpr int kMinWhiteTickFirst = 1114;  // "0"; the labels of 1 to 6 follow
inline constexpr int kMinWhiteTickLast = 1120;
inline constexpr int kChoke = 1136;
inline constexpr int kChokeValue = 1137;
inline constexpr int kSaturation = 1146;
inline constexpr int kSaturationValue = 1147;
inline constexpr int kBrightness = 1149;
inline constexpr int kBrightnessValue = 1150;
inline constexpr int kContrast = 1152;
inline constexpr int kContrastValue = 1153;
inline constexpr int kCyanBalance = 1166;
inline constexpr int kCyanBalanceValue = 1167;
inline constexpr int kMagentaBalance = 1169;
inline constexpr int kMagentaBalanceValue = 1170;
inline constexpr int kYellowBalance = 1172;
inline constexpr int kYellowBalanceValue = 1173;
inline constexpr int kBlackBalance = 1175;
inline constexpr int kBlackBalanceValue = 1176;
inline constexpr int kUniDirection = 1177;
inline constexpr int kTransLayer = 1178;  // never shown
inline constexpr int kCopies = 1180;      // carries the arrows of the up-down control 1181

// Strings.
inline constexpr int kStringCaption = 1201;
inline constexpr int kStringColourOnly = 1211;
inline constexpr int kStringBlackOnly = 1249;
inline constexpr int kStringCopiesRange = 1243;
inline constexpr int kStringWhitenessFormat = 1254;
inline constexpr int kStringUnspecified = 1260;
inline constexpr int kStringPlatenHeights = 1261;

}  // namespace vok8dialog
