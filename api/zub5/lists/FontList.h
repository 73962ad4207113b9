// The font families the Zub-5 library offers for printing text: the installed TrueType families
// whose names are on its list of 158.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "fonts/FontFamilies.h"

namespace zub5 {

inline constexpr int32_t kFontsStopped = -2101;

// A caller's font callback: each family's name as a NUL-terminated wide string; non-zero goes on,
// 0 stops.
using FontNameCallback = int32_t (*)(const char16_t* family);

// The 158 family names, compared exactly.
std::span<const std::u16string_view> OfferedFontFamilies();

// Calls back with each offered family of `faces`, each name once in code-unit order. 0 after the
// last; -2101 when the callback answered 0, when it is null, or when there was no listing.
int32_t EnumFonts(const std::optional<std::vector<fonts::FontFace>>& faces, FontNameCallback callback);

}  // namespace zub5
