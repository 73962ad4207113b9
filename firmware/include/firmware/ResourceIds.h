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

}  // namespace firmware
