// Control and string ids of the Zub-5 print-settings dialog (template 1001 of the Zub5 library).
#pragma once

namespace zub5dialog {

inline constexpr int kTemplateId = 1001;

// Buttons.
inline constexpr int kOk = 1002;
inline constexpr int kCancel = 1003;
inline constexpr int kDefault = 1004;

// Left column.
inline constexpr int kMachineLabel = 1005;
inline constexpr int kMachineList = 1006;
inline constexpr int kCommentLabel = 1007;
inline constexpr int kCommentEdit = 1008;
inline constexpr int kPlatenLabel = 1009;
inline constexpr int kPlatenList = 1010;
inline constexpr int kResolutionLabel = 1011;  // also the refresh id of both resolution radios
inline constexpr int kResolution1200 = 1012;
inline constexpr int kResolution600 = 1013;
inline constexpr int kInkLabel = 1014;  // also the refresh id of the three ink radios
inline constexpr int kInkColourAndWhite = 1015;
inline constexpr int kInkWhiteOnly = 1016;
inline constexpr int kInkColourOnly = 1017;
inline constexpr int kGroupLabel = 1018;
inline constexpr int kLevelLabel = 1019;
inline constexpr int kHighlight = 1031;
inline constexpr int kInkVolume = 1032;  // at the place of the highlight trackbar
inline constexpr int kLevelValue = 1033;
inline constexpr int kMaskLabel = 1034;
inline constexpr int kMask = 1040;
inline constexpr int kMaskValue = 1042;
inline constexpr int kPrintTimeLabel = 1043;
inline constexpr int kPrintTimeValue = 1044;
inline constexpr int kWhitenessLabel = 1046;
inline constexpr int kWhitenessValue = 1047;
inline constexpr int kBlackInk = 1049;
inline constexpr int kCmyGray = 1050;
inline constexpr int kMultiple = 1051;

// Right column.
inline constexpr int kTransColor = 1101;
inline constexpr int kSwatch = 1143;
inline constexpr int kChooseColour = 1103;
inline constexpr int kToleranceLabel = 1104;
inline constexpr int kTolerance = 1112;
inline constexpr int kToleranceValue = 1113;
inline constexpr int kChokeLabel = 1114;
inline constexpr int kChoke = 1126;
inline constexpr int kChokeValue = 1127;
inline constexpr int kPause = 1128;
inline constexpr int kSaturationLabel = 1041;
inline constexpr int kSaturation = 1137;
inline constexpr int kSaturationValue = 1138;
inline constexpr int kBrightnessLabel = 1053;
inline constexpr int kBrightness = 1054;
inline constexpr int kBrightnessValue = 1055;
inline constexpr int kContrastLabel = 1045;
inline constexpr int kContrast = 1139;
inline constexpr int kContrastValue = 1048;
inline constexpr int kUniDirection = 1098;
inline constexpr int kTransLayer = 1141;  // never shown
inline constexpr int kCopiesLabel = 1144;
inline constexpr int kCopies = 1145;  // carries the arrows of the spin button 1146

// Strings.
inline constexpr int kStringCaption = 1201;
inline constexpr int kStringWhiteSettings = 1215;
inline constexpr int kStringColourSettings = 1216;
inline constexpr int kStringHighlight = 1217;
inline constexpr int kStringInkVolume = 1218;
inline constexpr int kStringCopiesRange = 1236;

// The machine list's entries, and the one that has colour ink only.
inline constexpr int kMachineZub541 = 0;

// byInk values.
inline constexpr int kInkValueColour = 0;
inline constexpr int kInkValueWhite = 1;
inline constexpr int kInkValueBoth = 2;

}  // namespace zub5dialog
