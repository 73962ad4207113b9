/*
 * Picks the language id from a code in the file name and falls back to the registry setting when
 * the lookup gives 0.
 */
#include "kit/Language.h"

#include <array>
#include <utility>

#include "platform/Registry.h"
#include "ui/Language.h"

namespace kit {
namespace {

// Tested in this order: the first code found decides, so "eng" wins over every later one.
constexpr std::array<std::pair<std::u16string_view, uint16_t>, 11> kCodes = {{
    {u"eng", 1033}, {u"chi", 2052}, {u"fre", 1036}, {u"ger", 1031}, {u"spa", 3082}, {u"ita", 1040},
    {u"jpn", 1041}, {u"kor", 1042}, {u"rus", 1049}, {u"tur", 1055}, {u"bra", 1046},
}};

}  // namespace

uint16_t LanguageIdFromName(std::u16string_view name) {
  // Table order decides, not the position in the name: "tool_ger_eng" gives 1033 although "ger"
  // comes first.
  for (const auto& [code, language] : kCodes) {
    if (name.find(code) != std::u16string_view::npos) return language;
  }
  return 0;
}

uint16_t ChooseUiLanguage(std::u16string_view fileName, const platform::Registry& registry) {
  if (const uint16_t fromName = LanguageIdFromName(fileName); fromName != 0) return fromName;
  return ui::ReadSetupLangId(registry);
}

// Reads from a default-constructed registry object; the other overload lets the caller supply one.
uint16_t ChooseUiLanguage(std::u16string_view fileName) { return ChooseUiLanguage(fileName, platform::Registry()); }

}  // namespace kit
