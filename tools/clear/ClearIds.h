// Resource ids of lumclear: its dialogs, controls, strings, icon and banner.
#pragma once

namespace lumclear {

inline constexpr int kAboutDialogId = 100;
inline constexpr int kMainDialogId = 101;

inline constexpr int kProgramIconId = 128;
inline constexpr int kBannerBitmapId = 129;

// Controls: the two texts of each dialog and the About box's banner.
inline constexpr int kFirstTextId = 1001;
inline constexpr int kSecondTextId = 1002;
inline constexpr int kBannerId = 1003;

// Strings.
inline constexpr int kAboutMenuString = 102;
inline constexpr int kAboutFirstLineString = 103;
inline constexpr int kAboutSecondLineString = 104;
inline constexpr int kTitleString = 105;
inline constexpr int kDropString = 106;
inline constexpr int kExplanationString = 107;

// The system menu's About item.
inline constexpr unsigned kAboutCommand = 16;

}  // namespace lumclear
