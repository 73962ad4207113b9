// Template, control, string and picture ids of the firing adjustment and white/colour alignment
// procedures, and the check-pattern jobs they send.
#pragma once

namespace maintenance {

// Check-pattern jobs (raw data of type "ZKP").
inline constexpr int kFiringColourPattern = 210;
inline constexpr int kFiringColourRowPattern = 211;
inline constexpr int kFiringWhitePattern = 212;
inline constexpr int kAlignmentShirtPattern = 214;
inline constexpr int kAlignmentPaperPattern = 301;

// Templates.
inline constexpr int kFire1Template = 129;
inline constexpr int kFire2Template = 130;
inline constexpr int kFire3Template = 131;
inline constexpr int kFire4Template = 132;
inline constexpr int kFire5Template = 133;
inline constexpr int kFire6Template = 134;
inline constexpr int kFireExam1Template = 196;
inline constexpr int kFireExam2Template = 197;
// The variant table gives this template by number, as alignmentFirstTemplate = 137, so both have
// to change together.
inline constexpr int kPos1Template = 137;
inline constexpr int kPos2Template = 138;
inline constexpr int kPos3Template = 139;
inline constexpr int kPos4Template = 140;
inline constexpr int kPos5Template = 141;
inline constexpr int kPos6Template = 142;
// The two example dialogs lie outside the run 137 to 142 and are not neighbours, so neither can be
// reached by counting on from the steps.
inline constexpr int kPosExam1Template = 304;
inline constexpr int kPosExam2Template = 306;

// Pictures.
inline constexpr int kFireExampleBitmap = 193;
inline constexpr int kFireGoodBitmap = 194;
inline constexpr int kFireBadBitmap = 195;
inline constexpr int kFirePrintWhiteBitmap = 203;
inline constexpr int kFirePlaceColourBitmap = 204;
inline constexpr int kFirePrintColourBitmap = 205;
inline constexpr int kFirePlaceWhiteBitmap = 206;
inline constexpr int kPosPlaceShirtBitmap = 207;
// Numbers are unique only within one kind of resource: 208 is this picture and also a message
// string in ShowPrinterError.
inline constexpr int kPosPrintShirtBitmap = 208;
inline constexpr int kPosExampleShirtBitmap = 302;
inline constexpr int kPosGoodShirtBitmap = 303;
inline constexpr int kPosExamplePaperBitmap = 307;
inline constexpr int kPosPlacePaperBitmap = 314;
inline constexpr int kPosPrintPaperBitmap = 315;
inline constexpr int kPosGoodPaperBitmap = 316;

// Controls shared by the steps.
inline constexpr int kStepPicture = 1060;
// These ids recur on several pages, so a control must be looked up on the page in question and not
// by number alone.
inline constexpr int kShowExampleButton = 1017;
inline constexpr int kYesRadio = 1036;
// The two answers are not adjacent. A range from 1021 to 1036 would also take in kReadjustButton
// and the firing status and label ids.
inline constexpr int kNoRadio = 1021;
inline constexpr int kReadjustButton = 1022;
inline constexpr int kReturnToStep1Button = 1019;

// CFire1Page.
inline constexpr int kFire1Step = 1052;
inline constexpr int kFire1Title = 1051;
inline constexpr int kFire1Text = 1056;
inline constexpr int kFire1200Label = 1114;
inline constexpr int kFire600Label = 1113;
// Listed in the order of head modes 0 to 3, but the numbers do not follow it: 1008, 1009, 1006,
// 1007. Subtracting 1006 from an id gives 2, 3, 0, 1, so the mode needs an explicit mapping.
inline constexpr int kColour1200Radio = 1008;
inline constexpr int kWhite1200Radio = 1009;
inline constexpr int kColour600Radio = 1006;
inline constexpr int kWhite600Radio = 1007;
// The status ids do follow the head modes: 1026 + mode, so mode 2, colour at 600 dpi, has 1028.
inline constexpr int kColour1200Status = 1026;
inline constexpr int kWhite1200Status = 1027;
inline constexpr int kColour600Status = 1028;
inline constexpr int kWhite600Status = 1029;
// CFire2Page.
inline constexpr int kFire2Step = 1084;
// The same number as kFire1Step. Ids repeat between pages and are distinct only inside one
// template, so a constant of one page must not be used on another.
inline constexpr int kFire2Title = 1052;
inline constexpr int kFire2Click = 1058;
inline constexpr int kFire2Note = 1059;
inline constexpr int kFire2AutoErase = 1061;
inline constexpr int kFire2Placement = 1055;
// CFire3Page.
inline constexpr int kFire3Step = 1085;
inline constexpr int kFire3Title = 1061;
// 1064 is a text here, the search text on the fourth page and the title on the fifth.
inline constexpr int kFire3After = 1064;
inline constexpr int kFire3Panel = 1062;
// CFire4Page: combo 1013 (K row) with label 1032; 1014 (Y), 1015 (C), 1016 (M) with 1033-1035.
inline constexpr int kFire4Step = 1086;
inline constexpr int kFire4Title = 1063;
inline constexpr int kFire4Find = 1064;
inline constexpr int kFire4Click = 1100;
inline constexpr int kFireKCombo = 1013;
inline constexpr int kFireYCombo = 1014;
inline constexpr int kFireCCombo = 1015;
inline constexpr int kFireMCombo = 1016;
// Each label is its combo plus 19: 1013 goes with 1032 and 1016 with 1035. Changing one id alone
// breaks that pairing.
inline constexpr int kFireKLabel = 1032;
inline constexpr int kFireYLabel = 1033;
inline constexpr int kFireCLabel = 1034;
inline constexpr int kFireMLabel = 1035;
// CFire5Page.
inline constexpr int kFire5Step = 1087;
inline constexpr int kFire5Title = 1064;
inline constexpr int kFire5After = 1066;
inline constexpr int kFire5Placement = 1065;
// CFire6Page.
inline constexpr int kFire6Step = 1088;
inline constexpr int kFire6Title = 1065;
inline constexpr int kFire6Question = 1066;
inline constexpr int kFire6Hint = 1068;
inline constexpr int kFire6Restart = 1089;
inline constexpr int kFire6Click = 1090;
// CFireExam1Dlg and CFireExam2Dlg.
inline constexpr int kFireExam1Text = 1098;
inline constexpr int kFireExamGoodLabel = 1104;
inline constexpr int kFireExamBadLabel = 1105;
// Unlike the labels and pictures, the good and bad texts are not neighbours: 1100 and 1102 between
// them are used on the fourth firing and alignment pages.
inline constexpr int kFireExamGoodText = 1099;
inline constexpr int kFireExamBadText = 1103;
inline constexpr int kFireExamGoodPicture = 1106;
inline constexpr int kFireExamBadPicture = 1107;

// CPos1Page.
inline constexpr int kPos1Step = 1091;
inline constexpr int kPos1Title = 1066;
// Equal to kPos2Title, one more number with a different role on the next page.
inline constexpr int kPos1Text = 1067;
inline constexpr int kShirtRadio = 1003;
inline constexpr int kPaperRadio = 1004;
// CPos2Page.
inline constexpr int kPos2Step = 1092;
inline constexpr int kPos2Title = 1067;
// 1072 is also kPos4Find on the fourth alignment page.
inline constexpr int kPos2Click = 1072;
inline constexpr int kPos2AutoErase = 1249;
inline constexpr int kPos2ResetNote = 1255;
inline constexpr int kPos2ResetCheck = 1292;
inline constexpr int kPos2Placement = 1068;
// CPos3Page.
inline constexpr int kPos3Step = 1093;
inline constexpr int kPos3Title = 1070;
inline constexpr int kPos3Panel = 1071;
inline constexpr int kPos3After = 1073;
// CPos4Page.
inline constexpr int kPos4Step = 1094;
inline constexpr int kPos4Title = 1071;
inline constexpr int kPos4Find = 1072;
inline constexpr int kPos4Click = 1102;
// Y comes before X in labels and combos alike, and each label is its combo plus 35: 1039 with
// 1074, 1040 with 1075.
inline constexpr int kPosYLabel = 1074;
inline constexpr int kPosXLabel = 1075;
inline constexpr int kPosYCombo = 1039;
inline constexpr int kPosXCombo = 1040;
// CPos5Page.
inline constexpr int kPos5Step = 1095;
inline constexpr int kPos5Title = 1076;
// On the sixth page this number is kPos6Question, and 1077 is that page's title instead of the
// placement text.
inline constexpr int kPos5After = 1078;
inline constexpr int kPos5Placement = 1077;
// CPos6Page.
inline constexpr int kPos6Step = 1097;
inline constexpr int kPos6Title = 1077;
inline constexpr int kPos6Question = 1078;
inline constexpr int kPos6Hint = 1079;
// Takes the number that would continue the step ids 1091 to 1095. The sixth page's step is
// therefore 1097, and counting up from kPos1Step works only for the first five pages.
inline constexpr int kPos6Click = 1096;
inline constexpr int kPos6Restart = 1248;
// CPosExam1Dlg and CPosExam2Dlg.
inline constexpr int kPosExam1Text = 1245;
inline constexpr int kPosExamGoodLabel = 1252;
inline constexpr int kPosExamBadLabel = 1253;
// The good and bad texts are again apart, 1246 and 1254, while the labels and the pictures are
// adjacent pairs.
inline constexpr int kPosExamGoodText = 1246;
inline constexpr int kPosExamBadText = 1254;
inline constexpr int kPosExamGoodPicture = 1290;
inline constexpr int kPosExamBadPicture = 1291;

// Strings.
inline constexpr int kAllFiringDoneString = 160;
inline constexpr int kXOutOfRangeString = 178;
// String ids share their numbers with the message numbers written out in ShowPrinterError, so a
// new string must avoid those as well.
inline constexpr int kAllAlignmentDoneString = 191;

}  // namespace maintenance
