/*
 * Chooses the language of the dialog's texts from the setup language in the registry, and bundles
 * that choice with the module, key and caption the shared dialog code needs.
 */
#include "DialogLanguage.h"

#include <algorithm>
#include <array>

#include "ui/Language.h"
#include "ui_modules/Zub5ApiModule.h"

namespace zub5dialog {
namespace {

// The languages of the library's string tables besides Chinese, which is language 4.
constexpr std::array<uint16_t, 6> kOtherLanguages = {1031, 1033, 1036, 1040, 1041, 3082};
constexpr uint16_t kChinese = 4;

}  // namespace

uint16_t ReadZub5Language(const platform::Registry& registry, std::string_view key) {
  const uint16_t mapped = ui::ReadSetupLangId(registry, key);
  if (mapped == 2052) return kChinese;
  return std::find(kOtherLanguages.begin(), kOtherLanguages.end(), mapped) != kOtherLanguages.end()
             ? mapped
             : ui::kLanguageEnglish;
}

const optiondialog::ResourceContext& Zub5ResourceContext() {
  // Built once at the first call and kept until the process ends, so callers may hold on to the
  // reference.
  static const optiondialog::ResourceContext context{Zub5ApiModule(), kZub5ToolsKey, ReadZub5Language, u"Zub-5"};
  return context;
}

}  // namespace zub5dialog
