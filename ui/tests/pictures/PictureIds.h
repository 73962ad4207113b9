// Template, control and resource ids of the picture test module.
#pragma once

// An About box as the programs have it: banner, program icon, two texts and OK.
inline constexpr int kAboutBoxId = 101;
inline constexpr int kBanner = 4072;
inline constexpr int kProgramIcon = 4073;
inline constexpr int kAboutName = 4069;
inline constexpr int kAboutNotice = 4070;

// A page whose picture names a bitmap the module leaves out on purpose, as the roll build does.
inline constexpr int kLeftOutPageId = 130;
inline constexpr int kLeftOutPicture = 1060;

// An empty dialog to paint on.
inline constexpr int kCanvasId = 140;

inline constexpr int kViewerBanner = 105;
inline constexpr int kMaintenanceBanner = 216;
inline constexpr int kFirmwareBanner = 184;
inline constexpr int kLeftOutBitmap = 203;
inline constexpr int kProgramIconId = 100;
inline constexpr int kFirmwareIconId = 128;
inline constexpr int kTestPatternJob = 210;
inline constexpr int kEmptyJob = 211;
