/*
 * Turns the environment's locale into a string-table language and fetches the plug-in's texts in a
 * given language. Both steps are separate, so a caller may pass a language of its own.
 */
#include "UiText.h"

#include <cstdlib>

#include "ui/StringTable.h"
#include "ui_modules/ZokunUiModule.h"

namespace zokunui {

uint16_t LanguageOfLocale(std::string_view locale) {
  // "pt_BR.UTF-8" is cut to "pt" and gives 1046; "C" has no separator, stays whole and falls
  // through to 1033.
  const std::string_view language = locale.substr(0, locale.find_first_of("_.@"));
  struct Entry {
    std::string_view code;
    uint16_t id;
  };
  static constexpr Entry kLanguages[] = {{"de", 1031}, {"en", 1033}, {"fr", 1036}, {"it", 1040},
                                         {"ja", 1041}, {"ko", 1042}, {"pt", 1046}, {"ru", 1049},
                                         {"tr", 1055}, {"zh", 2052}, {"es", 3082}};
  for (const Entry& entry : kLanguages) {
    if (language == entry.code) return entry.id;
  }
  return 1033;
}

uint16_t UserResourceLanguage() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') return LanguageOfLocale(value);
  }
  return 1033;
}

std::optional<std::u16string> PluginString(int id, uint16_t language) {
  return ui::LoadString(ZokunUiModule(), static_cast<uint32_t>(id), language);
}

}  // namespace zokunui
