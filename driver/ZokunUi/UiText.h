// The plug-in's texts: its string table in a chosen language, and the user's own resource
// language taken from the locale settings of the environment.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zokunui {

// LC_ALL, else LC_MESSAGES, else LANG (the first one set and not empty), its language part mapped
// onto the eleven string-table languages; 1033 for any other.
uint16_t UserResourceLanguage();
uint16_t LanguageOfLocale(std::string_view locale);

// String `id` of the plug-in's table in exactly `language` (or its English text when the
// language has none of its own); empty when the table has no such entry.
std::optional<std::u16string> PluginString(int id, uint16_t language);

}  // namespace zokunui
