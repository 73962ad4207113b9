/*
 * Reads the parts of the private record that need bounds, so that whatever bytes it holds give an
 * index or a text within range. The text views point into the record passed in, so they are good
 * only while it lives unchanged.
 */
#include "driver/DevmodeAccessors.h"

#include <algorithm>

namespace driver {
namespace {

std::string_view BoundedText(const char (&field)[kOverrideTextSize]) {
  // The search stops short of the last byte, so a field without a NUL gives 259 bytes, and one
  // with its first NUL at index 3 gives 3.
  const char* end = std::find(field, field + kOverrideTextSize - 1, '\0');
  return std::string_view(field, static_cast<size_t>(end - field));
}

}  // namespace

bool OverridesActive(const OemPrivateDevmode& devmode) {
  return devmode.dwOverrideSize == kOverrideBlockSize && devmode.overrides.bEnable1 != 0 &&
         devmode.overrides.bEnable2 != 0;
}

int OverrideModeIndex(const OemPrivateDevmode& devmode) {
  const int32_t index = devmode.overrides.iModeIndex;
  return index >= 0 && index <= 4 ? index : 0;
}

std::string_view OverrideTextOf(const OemPrivateDevmode& devmode, OverrideText which) {
  const OemOverrideBlock& block = devmode.overrides;
  switch (which) {
    case OverrideText::SettingFile168: return BoundedText(block.szSettingFile168);
    case OverrideText::SettingFile428: return BoundedText(block.szSettingFile428);
    case OverrideText::SettingFile688: return BoundedText(block.szSettingFile688);
    case OverrideText::Param1256: return BoundedText(block.szParam1256);
    case OverrideText::Param1520: return BoundedText(block.szParam1520);
  }
  // Reached only by a value that is none of the enumerators; the result is then an empty view.
  return {};
}

std::string_view TransFileOf(const OemPrivateDevmode& devmode) { return BoundedText(devmode.szTransFile); }

}  // namespace driver
