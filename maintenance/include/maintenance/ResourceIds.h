// Template, control, string and picture ids of the maintenance program's resources.
#pragma once

namespace maintenance {

// Templates.
inline constexpr int kAboutTemplate = 100;
// Resource id of the sheet's page 0. It is missing from kProcedurePageTemplates on purpose: that
// table starts after the main page, so its entry 0 (129) is sheet index 1.
inline constexpr int kMainPageTemplate = 102;

// Pictures and icons.
inline constexpr int kProgramIcon = 128;
inline constexpr int kAboutBanner = 216;

// Controls of the About box.
inline constexpr int kAboutName = 1049;
// Control ids need to be unique within one template only. 1050 is also kClockText on the main
// page, and 1049 is both kAboutName and kLogText, so an id means nothing without the window it is
// looked up in.
inline constexpr int kAboutNotice = 1050;
inline constexpr int kAboutPicture = 1244;

// Controls of the main page.
inline constexpr int kConfirmLabel = 1043;
inline constexpr int kSelectPrinterLabel = 1044;
inline constexpr int kPrinterList = 1001;
inline constexpr int kSearchButton = 1002;
// The two model radios run against the model numbers, 221 at 1110 and 211 at 1109. Code that walks
// the ids upwards meets 211 first.
inline constexpr int kModel221Radio = 1110;
inline constexpr int kModel211Radio = 1109;
inline constexpr int kMenuLabel = 1045;
inline constexpr int kHeadReplacementRadio = 1141;
// The distance from a menu radio to its text differs by row: 1 here (1141 to 1142) and for platen
// feeding, 22 for firing (1024 to 1046) and alignment, 43 for the last four rows (1005 to 1048). A
// text id therefore has to be named, not computed from its radio.
inline constexpr int kHeadReplacementText = 1142;
inline constexpr int kFiringRadio = 1024;
inline constexpr int kFiringText = 1046;
inline constexpr int kPlatenRadio = 1153;
inline constexpr int kPlatenText = 1154;
inline constexpr int kAlignmentRadio = 1025;
inline constexpr int kAlignmentText = 1047;
inline constexpr int kIpAddressRadio = 1005;
inline constexpr int kIpAddressText = 1048;
// A control id that happens to equal kUnreadableReply (1006) in PrinterDocuments.h. That one is a
// result code, and the two are free to change separately.
inline constexpr int kLogRadio = 1006;
inline constexpr int kLogText = 1049;
inline constexpr int kClockRadio = 1007;
inline constexpr int kClockText = 1050;
inline constexpr int kScheduleRadio = 1008;
inline constexpr int kScheduleText = 1051;

// Strings.
inline constexpr int kAboutMenuString = 101;
// Strings are numbered apart from templates: string 102 is the caption while template 102 is the
// main page, and 201 is both kCancelString and kLogFolderTemplate. Passing one kind of id where
// the other is expected compiles, because both are plain int.
inline constexpr int kCaptionString = 102;
inline constexpr int kCommunicationErrorString = 104;
inline constexpr int kInternalErrorString = 105;
inline constexpr int kAboutNameString = 117;
inline constexpr int kAboutNoticeString = 118;
inline constexpr int kCloseString = 200;
inline constexpr int kCancelString = 201;
// Has the same value as kNotSupportedCode further down, though one names a text and the other is a
// result code. Look at the uses of both before changing either.
inline constexpr int kNotSupportedString = 391;
inline constexpr int kRollRunningString = 392;
// The roll-to-roll build's note on the main page.
inline constexpr int kMainPageNote = 1052;
inline constexpr int kAlreadyRunningString = 209;

// The code the program gives a printer that its model does not support.
inline constexpr int kNotSupportedCode = 391;

}  // namespace maintenance

namespace maintenance {

// Templates of the IP address, log, clock and circulation-schedule procedures.
inline constexpr int kIpMethodTemplate = 307;    // CIp3Page
// The class numbers do not give the order of the steps: CIp3Page chooses the method, CIp1Page or
// CIp4Page follows, and CIp2Page closes the procedure. The sheet keeps them in template order, so
// 135 is sheet index 13 and the method page, 307, is index 15.
inline constexpr int kIpSettingsTemplate = 135;   // CIp1Page
inline constexpr int kIpHostTemplate = 308;      // CIp4Page
inline constexpr int kIpDoneTemplate = 136;      // CIp2Page
inline constexpr int kLogFolderTemplate = 201;   // CLog1Page
inline constexpr int kLogTransferTemplate = 202; // CLog2Page
// PageTable.h repeats these template numbers as literals. A template renumbered here must be
// changed there too, or the sheet's table and the named constant will refer to different pages.
inline constexpr int kClockTemplate = 309;       // CLocalTimeSetting1Page
inline constexpr int kSchedule1Template = 310;   // CCirculationSchedule1Page
inline constexpr int kSchedule2Template = 311;   // CCirculationSchedule2Page

// CIp3Page.
inline constexpr int kIpMethodStep = 1256;
inline constexpr int kIpMethodTitle = 1257;
inline constexpr int kIpManualRadio = 1258;
inline constexpr int kIpAutomaticRadio = 1259;
// CIp1Page.
inline constexpr int kIpSettingsStep = 1115;
inline constexpr int kIpSettingsTitle = 1116;
inline constexpr int kIpSettingsText = 1117;
inline constexpr int kIpSettingsAddressLabel = 1118;
inline constexpr int kIpMaskLabel = 1119;
inline constexpr int kIpGatewayLabel = 1120;
inline constexpr int kIpAddressField = 1121;
inline constexpr int kIpMaskField = 1122;
inline constexpr int kIpGatewayField = 1123;
// CIp4Page.
inline constexpr int kIpHostStep = 1260;
inline constexpr int kIpHostTitle = 1261;
inline constexpr int kIpHostText = 1262;
inline constexpr int kIpHostLabel = 1127;
// 1259 is reused by four pages for different kinds of control: the automatic radio of CIp3Page,
// this edit field, the first schedule entry and the serial number field of CVRating2Page.
inline constexpr int kIpHostEdit = 1259;
inline constexpr int kIpHostNote = 1263;
// CIp2Page.
inline constexpr int kIpDoneStep = 1124;
inline constexpr int kIpDoneTitle = 1125;
inline constexpr int kIpDoneText = 1126;

// CLog1Page.
inline constexpr int kLogFolderStep = 1131;
inline constexpr int kLogFolderTitle = 1080;
inline constexpr int kLogFolderText = 1081;
inline constexpr int kLogFolderEdit = 1133;
inline constexpr int kLogBrowseButton = 1134;
// CLog2Page.
inline constexpr int kLogTransferStep = 1128;
inline constexpr int kLogTransferTitle = 1129;
inline constexpr int kLogStatus = 1130;
// Also the id of kIpHostLabel, which is a label on CIp4Page.
inline constexpr int kLogProgress = 1127;

// CLocalTimeSetting1Page.
inline constexpr int kClockStep = 1264;
inline constexpr int kClockTitle = 1265;
inline constexpr int kClockNowLabel = 1266;
inline constexpr int kClockNow = 1267;
inline constexpr int kClockSetText = 1268;
inline constexpr int kClockWarning = 1288;

// CCirculationSchedule1Page.
inline constexpr int kSchedule1Step = 1269;
inline constexpr int kSchedule1Title = 1270;
inline constexpr int kScheduleSetRadio = 1271;
inline constexpr int kScheduleCancelRadio = 1272;
inline constexpr int kSchedule1Rules = 1273;
// CCirculationSchedule2Page: entries 1259-1266 and their radios 1279-1286.
inline constexpr int kSchedule2Step = 1274;
inline constexpr int kSchedule2Title = 1275;
inline constexpr int kScheduleNowLabel = 1276;
inline constexpr int kScheduleNow = 1277;
inline constexpr int kScheduleEntriesLabel = 1278;
inline constexpr int kScheduleFirstEntry = 1259;
// Base of a run of eight, one radio per entry, matching the eight slots of CirculationSchedule.
// Entry i has id 1259 + i and radio 1279 + i, so the last pair (i = 7) is 1266 and 1286. A ninth
// radio would be 1287, which is already kScheduleRules on the same page.
inline constexpr int kScheduleFirstRadio = 1279;
inline constexpr int kScheduleRules = 1287;
inline constexpr int kScheduleWarning = 1289;

}  // namespace maintenance

namespace maintenance {

// Templates of the platen-feeding procedure and its example dialogs.
inline constexpr int kImpactPreCheckTemplate = 252;  // CImpactPreCheckPage
inline constexpr int kImpact1Template = 230;         // CImpact1Page
inline constexpr int kImpact2Template = 231;         // CImpact2Page
// Template ids skip and jump, with 232 unused here and step pages 8 and 11 at 276 and 277, so a
// page's template cannot be worked out from its class number.
inline constexpr int kImpact3Template = 233;         // CImpact3Page
inline constexpr int kImpact4Template = 234;         // CImpact4Page
inline constexpr int kImpact5Template = 237;         // CImpact5Page
inline constexpr int kImpact6Template = 280;         // CImpact6Page
inline constexpr int kImpact7Template = 281;         // CImpact7Page
inline constexpr int kImpact8Template = 276;         // CImpact8Page
inline constexpr int kImpact9Template = 282;         // CImpact9Page
inline constexpr int kImpact10Template = 283;        // CImpact10Page
inline constexpr int kImpact11Template = 277;        // CImpact11Page
inline constexpr int kImpactExam1Template = 235;     // CImpactExam1Dlg
inline constexpr int kImpactExam2Template = 236;     // CImpactExam2Dlg
inline constexpr int kImpactExam3Template = 278;     // CImpactExam3Dlg
inline constexpr int kImpactExam4Template = 284;     // CImpactExam4Dlg

// Pictures of the platen-feeding pages and example dialogs.
inline constexpr int kPlatenPortraitBitmap = 268;
inline constexpr int kPlatenPrintBitmap = 269;
inline constexpr int kPlatenLandscapeBitmap = 298;
inline constexpr int kPlatenPrint2Bitmap = 299;
inline constexpr int kExampleFwdBitmap = 270;
inline constexpr int kExampleRvsBitmap = 271;
inline constexpr int kBadFwdBitmap = 272;
inline constexpr int kBadRvsBitmap = 273;
inline constexpr int kGoodFwdBitmap = 274;
// Breaks the run 270 to 274: 275 is skipped. The number is also kImpact8Template, which does not
// clash because bitmaps and dialog templates are separate resource types.
inline constexpr int kGoodRvsBitmap = 276;

// The test patterns the procedure sends.
inline constexpr int kFeedingPattern1 = 267;
// Pattern ids go into CImpactPicturePage::Setup::pattern, where 0 stands for no pattern. A new
// pattern must therefore have a nonzero id.
inline constexpr int kFeedingPattern2 = 287;
inline constexpr int kFeedingPattern2Second = 300;

// Controls of the platen-feeding pages: the picture and the example button they share.
inline constexpr int kImpactPicture = 1060;
// One id for the example button on several pages, each of which handles the click in its own
// OnShowExample.
inline constexpr int kImpactExampleButton = 1017;
// CImpactPreCheckPage.
inline constexpr int kPreCheckStep = 1189;
inline constexpr int kPreCheckTitle = 1190;
inline constexpr int kPreCheckText = 1191;
inline constexpr int kPreCheckBox = 1192;
// CImpact1Page (and the step texts of CImpact2Page).
inline constexpr int kImpact1Step = 1157;
inline constexpr int kImpact1Title = 1158;
inline constexpr int kImpact1Text = 1159;
inline constexpr int kImpact1Click = 1160;
inline constexpr int kImpact1Note = 1161;
inline constexpr int kImpact1AutoErase = 1250;
// CImpact2Page.
inline constexpr int kImpact2Title = 1162;
inline constexpr int kImpact2Text = 1163;
inline constexpr int kImpact2Click = 1164;
// CImpact3Page.
inline constexpr int kImpact3Fwd = 1165;
// Both lists hold 21 items from "+10" down to "-10", so the selected index is not the pattern
// number: number = 10 - index. Index 0 is +10, index 10 is 0 and index 13 is -3.
inline constexpr int kImpact3Rvs = 1166;
inline constexpr int kImpact3Step = 1167;
inline constexpr int kImpact3Title = 1168;
inline constexpr int kImpact3Text = 1169;
inline constexpr int kImpact3FwdLabel = 1170;
inline constexpr int kImpact3RvsLabel = 1171;
inline constexpr int kImpact3Click = 1172;
// CImpact4Page.
inline constexpr int kImpact4Step = 1173;
inline constexpr int kImpact4Title = 1174;
inline constexpr int kImpact4Text = 1175;
inline constexpr int kImpact4Click = 1176;
// CImpact5Page.
inline constexpr int kImpact5Step = 1177;
inline constexpr int kImpact5Title = 1178;
inline constexpr int kImpact5Question = 1179;
inline constexpr int kImpact5Click = 1180;
inline constexpr int kImpact5Restart = 1181;
inline constexpr int kImpact5Hint = 1182;
inline constexpr int kImpactYesRadio = 1036;
// The No radio (1021) lies between the return button (1019) and the readjust button (1022), and
// Yes is far off at 1036. Commands have to be matched id by id, since a range would mix radios
// with buttons.
inline constexpr int kImpactNoRadio = 1021;
inline constexpr int kImpactReturnButton = 1019;
inline constexpr int kImpactReadjustButton = 1022;
// CImpact6Page.
inline constexpr int kImpact6Step = 1201;
inline constexpr int kImpact6Title = 1195;
inline constexpr int kImpact6Text = 1200;
inline constexpr int kImpact6Click = 1194;
inline constexpr int kImpact6Note = 1196;
inline constexpr int kImpact6AutoErase = 1251;
// CImpact7Page.
inline constexpr int kImpact7Step = 1213;
// 1197 is a title here but kPitch3List on CImpact8Page. SetTexts leaves out controls that the
// template lacks, so a text table with another page's ids shows up as a missing or misplaced text
// and not as an error.
inline constexpr int kImpact7Title = 1197;
inline constexpr int kImpact7Text = 1214;
inline constexpr int kImpact7Click = 1202;
// CImpact8Page: the belt-pitch lists [1]-[4] and their labels.
inline constexpr int kImpact8Step = 1193;
inline constexpr int kImpact8Title = 1215;
inline constexpr int kImpact8Text = 1216;
// The four lists are not consecutive (1217, 1218, 1197, 1198), which is why CImpactPitchPage takes
// them as an array in list order. Each holds 29 items from 14 down to -14: value = 14 - index, so
// index 14 is 0 and index 20 is -6.
inline constexpr int kPitch1List = 1217;
inline constexpr int kPitch2List = 1218;
inline constexpr int kPitch3List = 1197;
inline constexpr int kPitch4List = 1198;
// Names the first label only. Four consecutive ids from here end at 1208, just before
// kPitch5Label.
inline constexpr int kPitch1Label = 1205;
// CImpact9Page.
inline constexpr int kImpact9Step = 1219;
inline constexpr int kImpact9Title = 1220;
inline constexpr int kImpact9Text = 1221;
inline constexpr int kImpact9Click = 1222;
inline constexpr int kImpact9Note = 1223;
// CImpact10Page.
inline constexpr int kImpact10Step = 1224;
inline constexpr int kImpact10Title = 1225;
inline constexpr int kImpact10Text = 1226;
inline constexpr int kImpact10Click = 1227;
// CImpact11Page: the lists [5]-[8] and their labels.
inline constexpr int kImpact11Step = 1228;
inline constexpr int kImpact11Title = 1229;
inline constexpr int kImpact11Text = 1230;
inline constexpr int kPitch5List = 1231;
// Lists [5] to [8] are 1231, 1203, 1204 and 1199. Sorting them by id would put [8] first and
// attach the values to the wrong belt-pitch numbers.
inline constexpr int kPitch6List = 1203;
inline constexpr int kPitch7List = 1204;
inline constexpr int kPitch8List = 1199;
inline constexpr int kPitch5Label = 1209;
// The example dialogs.
inline constexpr int kExam1Text = 1183;
inline constexpr int kExam2Good = 1184;
inline constexpr int kExam2GoodText = 1185;
// The bad half is numbered in the opposite order to the good half: 1184 and 1185 are heading then
// text, 1186 and 1187 text then heading.
inline constexpr int kExam2BadText = 1186;
inline constexpr int kExam2Bad = 1187;
inline constexpr int kExam3Text = 1232;
inline constexpr int kExam4Text = 1233;
inline constexpr int kExamFirstPicture = 1300;  // the dialogs' pictures: 1300, 1301, ...

// Templates of the head-replacement procedure.
inline constexpr int kVRating1Template = 228;     // CVRating1Page
inline constexpr int kVRating2Template = 229;     // CVRating2Page
inline constexpr int kNewVRating1Template = 297;  // CNewVRating1Page
// CVRating1Page.
inline constexpr int kVRatingColourRadio = 1135;
inline constexpr int kVRatingWhiteRadio = 1136;
inline constexpr int kVRating1Step = 1140;
inline constexpr int kVRating1Title = 1143;
inline constexpr int kVRating1Text = 1139;
// 1153 and 1154 are the platen-feeding radio and text on the main page, and the two head states on
// this one.
inline constexpr int kVRatingColourState = 1153;
inline constexpr int kVRatingWhiteState = 1154;
// CVRating2Page.
inline constexpr int kVRating2Step = 1149;
inline constexpr int kVRating2Title = 1150;
inline constexpr int kVRating2Text = 1151;
inline constexpr int kVRatingLabel = 1152;
inline constexpr int kSerialLabel = 1159;
inline constexpr int kHeadLabel = 1155;
inline constexpr int kHeadName = 1156;
inline constexpr int kSerialEdit = 1259;
inline constexpr int kVRatingList = 1243;
// CNewVRating1Page.
inline constexpr int kNewVRatingStep = 1240;
inline constexpr int kNewVRatingColourNote = 1241;
inline constexpr int kNewVRatingWhiteNote = 1242;
inline constexpr int kNewVRatingColourLabel = 1238;
inline constexpr int kNewVRatingWhiteLabel = 1239;
inline constexpr int kNewVRatingColourList = 1236;
// On the head-replacement pages the white head's id is the colour head's plus one: 1236 and 1237
// for these lists, 1238 and 1239 for the labels, 1135 and 1136 for the radios of CVRating1Page.
inline constexpr int kNewVRatingWhiteList = 1237;

// The code of a serial number of the wrong form.
inline constexpr int kSerialRefusedCode = -223;

}  // namespace maintenance
