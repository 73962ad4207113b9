// Resource and control numbers of the preferences host.
#pragma once

namespace preferences {

inline constexpr int kCoreOptionsPage = 1;
inline constexpr int kPluginPageFrame = 2;
inline constexpr int kDeviceSettingsPage = 3;

inline constexpr int kOptionsTree = 1200;
inline constexpr int kOptionsLabel = 1221;
inline constexpr int kOptionsNote = 1222;
inline constexpr int kOptionsLine = 8000;

inline constexpr int kStrPreferencesTitle = 1;
inline constexpr int kStrPropertiesTitle = 2;
inline constexpr int kStrStoreFailed = 5;

}  // namespace preferences
