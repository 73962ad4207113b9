// Reading the private data's fields that need bounds: the record comes from stored documents and
// from other programs, so the override switch, the override mode and the texts are read only in
// the forms the rendering plug-in can use.
#pragma once

#include <string_view>

#include "driver/OemPrivateDevmode.h"

namespace driver {

// The overrides apply only when `dwOverrideSize` is 1756 and both enable words are non-zero.
bool OverridesActive(const OemPrivateDevmode& devmode);

// The override mode index 0..4; any other value reads as 0.
int OverrideModeIndex(const OemPrivateDevmode& devmode);

// The texts of 260 bytes each, up to their first NUL, at most 259 bytes when there is none.
enum class OverrideText {
  SettingFile168,  // record offset 800
  SettingFile428,  // 1320
  SettingFile688,  // 1580
  Param1256,       // 1972
  Param1520,       // 2240
};
std::string_view OverrideTextOf(const OemPrivateDevmode& devmode, OverrideText which);
std::string_view TransFileOf(const OemPrivateDevmode& devmode);

}  // namespace driver
