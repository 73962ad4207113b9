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
