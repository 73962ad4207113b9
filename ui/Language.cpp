/*
 * Picks a supported language id from the SetupLangID value of a registry key. A value that is
 * absent, not a Dword, shorter than four bytes or not in the table gives kLanguageEnglish.
 */
#include "ui/Language.h"

#include "platform/Registry.h"

namespace ui {

uint16_t MapSetupLangId(uint32_t value) {
  // Each pair is a primary language id and a full one: 1031 is 0x0407, whose low ten bits are 7.
  switch (value) {
    case 4: case 2052: return 2052;
    case 7: case 1031: return 1031;
    case 10: case 1034: return 3082;  // Spanish shows the tables of 3082, and 3082 itself is not mapped
    case 12: case 1036: return 1036;
    case 16: case 1040: return 1040;
    case 17: case 1041: return 1041;
    case 18: case 1042: return 1042;
    case 22: case 1046: return 1046;
    case 25: case 1049: return 1049;
    case 31: case 1055: return 1055;
    default: return kLanguageEnglish;
  }
}

uint16_t ReadSetupLangId(const platform::Registry& registry, std::string_view key) {
  const auto value = registry.QueryValue(key, "SetupLangID");
  if (!value || value->type != platform::RegistryType::Dword || value->data.size() < 4) {
    return kLanguageEnglish;
  }
  uint32_t number = 0;
  // The bytes are little-endian, so the last is taken first: 07 04 00 00 gives 1031.
  for (int index = 3; index >= 0; --index) number = number << 8 | value->data[static_cast<size_t>(index)];
  return MapSetupLangId(number);
}

}  // namespace ui
