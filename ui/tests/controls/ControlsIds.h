// Template and control ids of the module that the tests of the second half of the layer drive.
#pragma once

inline constexpr int kControlsDialogId = 400;

inline constexpr int kRedText = 4001;
inline constexpr int kSwatch = 4002;
inline constexpr int kColourCombo = 4003;
inline constexpr int kDetailsList = 4004;
inline constexpr int kAddress = 4005;
inline constexpr int kHoverEdit = 4006;
inline constexpr int kPlainText = 4007;
