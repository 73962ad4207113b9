// The font families the library offers: installed TrueType families whose names are on its list,
// from fontconfig's listing or from a list of faces the caller gives.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fonts/FontFamilies.h"

namespace ormagix {

inline constexpr int32_t kFontsDone = 0;
inline constexpr int32_t kFontsStopped = -2101;

using fonts::FontFace;

// Whether the family name is one of the 157 names of the list (exact, case-sensitive).
bool IsListedFamily(std::u16string_view family);

using fonts::ListFontconfigFaces;

// Calls back, each name once and in code-unit order, with the family names of the TrueType faces
// with outlines that do not begin with "@" or "$" and are on the list. kFontsDone when every name
// was passed; kFontsStopped when the callback answered 0 or there were no faces to look at.
int32_t EnumListedFamilies(const std::optional<std::vector<FontFace>>& faces,
                           const std::function<int(const char16_t*)>& callback);

}  // namespace ormagix
