// Resource ids of the messenger.
#pragma once

inline constexpr int IDD_MESSAGE = 129;
inline constexpr int IDI_MESSAGE = 130;
inline constexpr int IDC_MESSAGE_TEXT = 1000;
