// The installed font families a library offers: fontconfig's faces, and the filter that passes
// the TrueType families whose names are on the library's own list.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace fonts {

// One installed font face as fontconfig describes it.
struct FontFace {
  std::vector<std::string> families;  // UTF-8; a face may carry a name in several languages
  std::string format;                 // fontconfig's font format: "TrueType", "CFF", "PCF", ...
  bool outline = true;                // false for a face of bitmaps only
};

// The faces fontconfig lists under a configuration of this call's own (FONTCONFIG_FILE and the
// installed fonts are read anew on every call); empty when fontconfig cannot be set up or cannot
// list the fonts.
std::optional<std::vector<FontFace>> ListFontconfigFaces();

// Whether `family` is one of `listed`, compared exactly (letter case included).
bool IsListedFamily(std::u16string_view family, std::span<const std::u16string_view> listed);

// Calls back, each name once and in code-unit order, with the family names of the TrueType faces
// with outlines that do not begin with "@" or "$" and are on `listed`. True when every name was
// passed; false when the callback answered 0, when there is no callback, or when there were no
// faces to look at.
bool EnumListedFamilies(const std::optional<std::vector<FontFace>>& faces, std::span<const std::u16string_view> listed,
                        const std::function<int(const char16_t*)>& callback);

}  // namespace fonts
