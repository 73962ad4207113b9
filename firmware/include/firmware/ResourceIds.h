// Template, control, string and picture ids of the firmware updater's resources.
#pragma once

namespace firmware {

// Templates: the About box and the six pages in the wizard's order.
inline constexpr int kAboutTemplate = 155;
inline constexpr int kSelectFileTemplate = 183;
inline constexpr int kFirstTemplate = 106;
inline constexpr int kSelectPrinterTemplate = 156;
inline constexpr int kOneTimeTemplate = 166;
inline constexpr int kFinishTemplate = 154;
inline constexpr int kConfirmTemplate = 169;

// Pictures and icons.
inline constexpr int kProgramIcon = 128;
inline constexpr int kAboutBanner = 184;

// Controls of the About box.
inline constexpr int kAboutName = 1005;
inline constexpr int kAboutNotice = 1008;
inline constexpr int kAboutPicture = 1033;

// Controls of the file page.
inline constexpr int kSelectFileText = 1005;
inline constexpr int kPathBox = 1031;
inline constexpr int kBrowseButton = 1032;

// Controls of the precautions page.
inline constexpr int kVersionText = 1005;
inline constexpr int kWarningText = 1009;
inline constexpr int kCheckPointsText = 1010;
inline constexpr int kFirstPointText = 1011;
inline constexpr int kSecondPointText = 1015;
inline constexpr int kThirdPointText = 1013;

// Controls of the printer page.
inline constexpr int kPrinterList = 1001;
inline constexpr int kReSearchButton = 1002;
inline constexpr int kSelectPrinterText = 1005;
inline constexpr int kNotListedText = 1008;
inline constexpr int kPressNextText = 1009;

// Controls of the update page.
inline constexpr int kClickNextText = 1005;
inline constexpr int kTurnOffOnText = 1008;
inline constexpr int kNoteText = 1009;
inline constexpr int kPartNamesColumn = 1010;
inline constexpr int kPartVersionsColumn = 1011;

// Controls of the confirmation page.
inline constexpr int kUpdatingText = 1023;
inline constexpr int kDoNotPressText = 1024;
inline constexpr int kFinishedWhenText = 1025;
inline constexpr int kRestartedText = 1026;
inline constexpr int kConfirmBox = 1027;

// Controls of the finish page.
inline constexpr int kFinishText = 1005;

// Strings.
inline constexpr int kAboutMenuString = 101;
inline constexpr int kUpgradeVersionString = 102;
inline constexpr int kWarningString = 103;
inline constexpr int kCheckPointsString = 104;
inline constexpr int kFirstPointString = 105;
inline constexpr int kSecondPointString = 106;
inline constexpr int kSelectFileString = 107;
inline constexpr int kThirdPointString = 108;
inline constexpr int kAlreadyRunningString = 137;
inline constexpr int kBrowseString = 140;
inline constexpr int kAboutNameString = 145;
inline constexpr int kAboutNoticeString = 146;
inline constexpr int kSelectQwfString = 147;
inline constexpr int kStartUpdateString = 109;
inline constexpr int kClickNextString = 110;
inline constexpr int kSelectPrinterString = 112;
inline constexpr int kNotListedString = 113;
inline constexpr int kPressNextString = 114;
inline constexpr int kReSearchString = 115;
inline constexpr int kNoteString = 118;
inline constexpr int kNotUpdatedString = 119;
inline constexpr int kCheckConnectionString = 130;
inline constexpr int kUpdatedString = 133;
inline constexpr int kUpdateFailedString = 134;
inline constexpr int kUpToDateString = 136;
inline constexpr int kTurnOffOnString = 139;
inline constexpr int kUpdatingString = 141;
inline constexpr int kDoNotPressString = 142;
inline constexpr int kFinishedWhenString = 143;
inline constexpr int kRestartedString = 144;
inline constexpr int kConfirmString = 151;
inline constexpr int kNotSupportedString = 156;

}  // namespace firmware
