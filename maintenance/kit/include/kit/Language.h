// The user-interface language of the maintenance programs and the firmware updater: a language
// code in the program's file name, else the "SetupLangID" of the tools key.
#pragma once

#include <cstdint>
#include <string_view>

namespace platform {
class Registry;
}

namespace kit {

// The language of the first of "eng", "chi", "fre", "ger", "spa", "ita", "jpn", "kor", "rus",
// "tur", "bra" (in this order) found in `name`, compared case-sensitively; 0 when none is there.
uint16_t LanguageIdFromName(std::u16string_view name);

// LanguageIdFromName of the file name when it finds one, else "SetupLangID" of the Vok pro tools
// key in `registry` (only a REG_DWORD counts); never 0.
uint16_t ChooseUiLanguage(std::u16string_view fileName, const platform::Registry& registry);
uint16_t ChooseUiLanguage(std::u16string_view fileName);

}  // namespace kit
