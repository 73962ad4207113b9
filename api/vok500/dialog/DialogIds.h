// Control and string ids of the Vok500 print-settings dialog (template 1001 of the library).
#pragma once

namespace vok500dialog {

inline constexpr int kTemplateId = 1001;

inline constexpr int kOk = 1002;
inline constexpr int kCancel = 1003;
inline constexpr int kDefault = 1004;

inline constexpr int kPlatenList = 1008;
inline constexpr int kInkList = 1069;

// Print method: the label stands for the group in UpdateOptionDialog.
inline constexpr int kMethodGroup = 1073;
inline constexpr int kMethodDtg = 1074;
inline constexpr int kMethodRoll = 1075;
inline constexpr int kMethodCutSheet = 1076;

inline constexpr int kResolutionGroup = 1013;
inline constexpr int kResolutionPq = 1014;
inline constexpr int kResolutionHq = 1015;
inline constexpr int kResolutionPlain = 1016;

inline constexpr int kEcoNormal = 1071;
inline constexpr int kEcoMode = 1072;

inline constexpr int kQualityGroup = 1077;
inline constexpr int kQualityFirst = 1078;
inline constexpr int kQualityLast = 1080;

// Trackbars and their value labels.
inline constexpr int kHighlight = 1037;
inline constexpr int kHighlightValue = 1089;
inline constexpr int kInkVolume = 1038;
inline constexpr int kInkVolumeValue = 1096;
inline constexpr int kMask = 1046;
inline constexpr int kMaskValue = 1047;
inline constexpr int kDoublePrint = 1101;
inline constexpr int kDoublePrintValue = 1098;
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
inline constexpr int kWhiteEnhance = 1263;
inline constexpr int kWhiteEnhanceValue = 1264;
inline constexpr int kNonBleed = 1276;
inline constexpr int kNonBleedValue = 1277;

// Scale labels whose state follows the values.
inline constexpr int kHighlightTick11 = 1024;
inline constexpr int kHighlightTick13 = 1025;
inline constexpr int kMinWhiteTickFirst = 1114;  // "0" .. "6"
inline constexpr int kMinWhiteTickLast = 1120;
inline constexpr int kWhiteEnhanceTickFirst = 1265;  // "0", "2" .. "12"
inline constexpr int kNonBleedTickFirst = 1279;      // "0" .. "3"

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
inline constexpr int kBleedReduce = 1060;
inline constexpr int kUniDirection = 1177;
inline constexpr int kTransLayer = 1178;

inline constexpr int kSwatch = 1103;
inline constexpr int kChooseColour = 1104;

// Minimum whiteness: the label stands for the Normal and Special group.
inline constexpr int kMinWhiteGroup = 1121;
inline constexpr int kMinWhiteNormal = 1093;
inline constexpr int kMinWhiteSpecial = 1094;

inline constexpr int kCopies = 1180;

// Strings.
inline constexpr int kStringCaption = 1201;
inline constexpr int kStringColourAndWhite = 1209;
inline constexpr int kStringWhiteOnly = 1210;
inline constexpr int kStringColourOnly = 1211;
inline constexpr int kStringColourMultiple = 1225;
inline constexpr int kStringCopiesRange = 1242;
inline constexpr int kStringBlackOnly = 1248;
inline constexpr int kStringWhitenessFormat = 1253;
inline constexpr int kStringWhiteMultiple = 1283;

}  // namespace vok500dialog
