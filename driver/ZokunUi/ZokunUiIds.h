// Resource and control numbers of the user-interface plug-in.
#pragma once

namespace zokunui {

inline constexpr int kSettingsPageTemplate = 101;
inline constexpr int kBannerBitmap = 103;
inline constexpr int kBannerWidth = 559;
inline constexpr int kBannerHeight = 121;

// Strings.
inline constexpr int kStrVersionOfDriverDlls = 201;
inline constexpr int kStrCopyCount = 206;
inline constexpr int kStrTabName = 209;
inline constexpr int kStrVersion = 210;
inline constexpr int kStrBannerLine1 = 211;
inline constexpr int kStrBannerLine2 = 212;
inline constexpr int kStrDriverName = 213;

// The core options page's controls the banner hides.
inline constexpr int kCoreTree = 1200;
inline constexpr int kCoreControl1221 = 1221;
inline constexpr int kCoreControl1222 = 1222;
inline constexpr int kCoreControl8000 = 8000;

}  // namespace zokunui
