// Template, control, string and picture ids of the maintenance program's resources.
#pragma once

namespace maintenance {

// Templates.
inline constexpr int kAboutTemplate = 100;
inline constexpr int kMainPageTemplate = 102;

// Pictures and icons.
inline constexpr int kProgramIcon = 128;
inline constexpr int kAboutBanner = 216;

// Controls of the About box.
inline constexpr int kAboutName = 1049;
inline constexpr int kAboutNotice = 1050;
inline constexpr int kAboutPicture = 1244;

// Controls of the main page.
inline constexpr int kConfirmLabel = 1043;
inline constexpr int kSelectPrinterLabel = 1044;
inline constexpr int kPrinterList = 1001;
inline constexpr int kSearchButton = 1002;
inline constexpr int kModel221Radio = 1110;
inline constexpr int kModel211Radio = 1109;
inline constexpr int kMenuLabel = 1045;
inline constexpr int kHeadReplacementRadio = 1141;
inline constexpr int kHeadReplacementText = 1142;
inline constexpr int kFiringRadio = 1024;
inline constexpr int kFiringText = 1046;
inline constexpr int kPlatenRadio = 1153;
inline constexpr int kPlatenText = 1154;
inline constexpr int kAlignmentRadio = 1025;
inline constexpr int kAlignmentText = 1047;
inline constexpr int kIpAddressRadio = 1005;
inline constexpr int kIpAddressText = 1048;
inline constexpr int kLogRadio = 1006;
inline constexpr int kLogText = 1049;
inline constexpr int kClockRadio = 1007;
inline constexpr int kClockText = 1050;
inline constexpr int kScheduleRadio = 1008;
inline constexpr int kScheduleText = 1051;

// Strings.
inline constexpr int kAboutMenuString = 101;
inline constexpr int kCaptionString = 102;
inline constexpr int kCommunicationErrorString = 104;
inline constexpr int kInternalErrorString = 105;
inline constexpr int kAboutNameString = 117;
inline constexpr int kAboutNoticeString = 118;
inline constexpr int kCloseString = 200;
inline constexpr int kCancelString = 201;
inline constexpr int kNotSupportedString = 391;
inline constexpr int kRollRunningString = 392;
inline constexpr int kAlreadyRunningString = 209;

// The code the program gives a printer that its model does not support.
inline constexpr int kNotSupportedCode = 391;

}  // namespace maintenance

namespace maintenance {

// Templates of the IP address, log, clock and circulation-schedule procedures.
inline constexpr int kIpMethodTemplate = 307;    // CIp3Page
inline constexpr int kIpSettingsTemplate = 135;   // CIp1Page
inline constexpr int kIpHostTemplate = 308;      // CIp4Page
inline constexpr int kIpDoneTemplate = 136;      // CIp2Page
inline constexpr int kLogFolderTemplate = 201;   // CLog1Page
inline constexpr int kLogTransferTemplate = 202; // CLog2Page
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
inline constexpr int kScheduleFirstRadio = 1279;
inline constexpr int kScheduleRules = 1287;
inline constexpr int kScheduleWarning = 1289;

}  // namespace maintenance
