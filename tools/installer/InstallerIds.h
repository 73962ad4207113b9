// The resource ids of the installer's module.
#pragma once

#include <cstdint>

namespace lumsetup {

inline constexpr int kCopyingDialogId = 129;
inline constexpr int kProgramIconId = 128;
inline constexpr int kCopyingTextId = 1003;
inline constexpr int kCopyingIconId = 1004;
inline constexpr uint32_t kCopyingTextString = 513;

}  // namespace lumsetup
