// Control and string ids of the print-settings dialog (template 1001 of the API library).
#pragma once

namespace optiondialog {

inline constexpr int kTemplateId = 1001;

// Buttons.
inline constexpr int kOk = 1002;
inline constexpr int kCancel = 1003;
inline constexpr int kDefault = 1004;

// Method: label and the three radios (DTG, DTF-Roll, DTF Cut Sheet).
inline constexpr int kMethodLabel = 1073;
inline constexpr int kMethodDtg = 1074;
inline constexpr int kMethodRoll = 1075;
inline constexpr int kMethodCutSheet = 1076;

inline constexpr int kPlatenList = 1008;
inline constexpr int kInkList = 1069;
inline constexpr int kWhiteInkVersionList = 1084;

// Resolution: the group's label stands for the group in UpdateOptionDialog.
inline constexpr int kResolutionGroup = 1013;
inline constexpr int kResolutionPq = 1014;
inline constexpr int kResolutionHq = 1015;
inline constexpr int kResolutionPlain = 1016;

inline constexpr int kEcoNormal = 1071;
inline constexpr int kEcoMode = 1072;

// Print quality: label and the five radios High Speed .. Premium Quality.
inline constexpr int kQualityGroup = 1077;
inline constexpr int kQualityFirst = 1078;
inline constexpr int kQualityLast = 1082;

// Trackbars and their value labels.
inline constexpr int kInkVolume = 1038;
inline constexpr int kInkVolumeValue = 1096;
inline constexpr int kDoublePrint = 1101;
inline constexpr int kDoublePrintValue = 1098;
inline constexpr int kHighlight = 1037;
inline constexpr int kHighlightValue = 1089;
inline constexpr int kMask = 1046;
inline constexpr int kMaskValue = 1047;
inline constexpr int kDivideSpan = 1183;
inline constexpr int kDivideSpanValue = 1184;
inline constexpr int kPauseSpan = 1185;
inline constexpr int kPauseSpanValue = 1186;
inline constexpr int kTolerance = 1112;
inline constexpr int kToleranceValue = 1113;
inline constexpr int kMinWhite = 1122;
inline constexpr int kMinWhiteValue = 1123;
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

// Tick labels under the trackbars.
inline constexpr int kHighlightTickFirst = 1018;  // "1", "3", ... "13"
inline constexpr int kHighlightTick11 = 1023;
inline constexpr int kHighlightTick13 = 1024;
inline constexpr int kMinWhiteTickFirst = 1114;  // "0" .. "6"
inline constexpr int kMinWhiteTickLast = 1120;

// Derived values (output only).
inline constexpr int kPrintTimeText = 1049;
inline constexpr int kWhitenessText = 1051;

// Check boxes.
inline constexpr int kFastMode = 1182;
inline constexpr int kDivide = 1139;
inline constexpr int kPause = 1138;
inline constexpr int kMaterialBlack = 1053;
inline constexpr int kMultiple = 1055;
inline constexpr int kTransColor = 1102;
inline constexpr int kUniDirection = 1177;
inline constexpr int kTransLayer = 1178;

// Transparent colour: the swatch and the chooser button.
inline constexpr int kSwatch = 1103;
inline constexpr int kChooseColour = 1104;

// Minimum whiteness: the label standing for the group, and the Normal and Special radios.
inline constexpr int kMinWhiteGroup = 1121;
inline constexpr int kMinWhiteNormal = 1093;
inline constexpr int kMinWhiteSpecial = 1094;

// Copies: the number edit with its up-down arrows.
inline constexpr int kCopies = 1180;

// Strings.
inline constexpr int kStringCaption = 1201;
inline constexpr int kStringColourAndWhite = 1209;
inline constexpr int kStringWhiteOnly = 1210;
inline constexpr int kStringColourOnly = 1211;
inline constexpr int kStringCopiesRange = 1242;
inline constexpr int kStringBlackOnly = 1248;
inline constexpr int kStringWhitenessFormat = 1253;

}  // namespace optiondialog
