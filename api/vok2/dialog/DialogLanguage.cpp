/*
 * Picks the language of the dialog's texts from a registry key, with English when the mapped
 * language has no string table in the library, and hands the dialog code one shared resource
 * context that carries this reader.
 */
#include "DialogLanguage.h"

#include <algorithm>
#include <array>

#include "ui/Language.h"
#include "ui_modules/Vok2ApiModule.h"

namespace vok2dialog {
namespace {

// The languages of the library's string tables.
constexpr std::array<uint16_t, 7> kLanguages = {1031, 1033, 1036, 1040, 1041, 2052, 3082};

}  // namespace

uint16_t ReadVok2Language(const platform::Registry& registry, std::string_view key) {
  const uint16_t mapped = ui::ReadSetupLangId(registry, key);
  return std::find(kLanguages.begin(), kLanguages.end(), mapped) != kLanguages.end() ? mapped : ui::kLanguageEnglish;
}

const optiondialog::ResourceContext& Vok2ResourceContext() {
  static const optiondialog::ResourceContext context{Vok2ApiModule(), kVok2ToolsKey, ReadVok2Language, u"Vok-2"};
  return context;
}

}  // namespace vok2dialog
