/*
 * Folds the setup language stored in the registry, given as a primary or a full language id, into
 * one of seven ids.
 */
#include "PluginLanguage.h"

#include <cstring>

#include "platform/Registry.h"

namespace zokununi {
namespace {

constexpr char kToolsKey[] = "SOFTWARE\\Quorvel\\Duvidu Tools";

}  // namespace

uint16_t MapPluginLanguage(uint32_t setupLangId) {
  switch (setupLangId) {
    case 4: case 2052: return 2052;
    case 7: case 1031: return 1031;
    // The one case whose result is not among its own labels.
    case 10: case 1034: return 3082;
    case 12: case 1036: return 1036;
    case 16: case 1040: return 1040;
    case 17: case 1041: return 1041;
    default: return 1033;
  }
}

uint16_t PluginLanguage(const platform::Registry& registry) {
  const auto value = registry.QueryValue(kToolsKey, "SetupLangID");
  // Checked before the copy, which always takes four bytes.
  if (!value || value->data.size() != sizeof(uint32_t)) return 1033;
  uint32_t number = 0;
  std::memcpy(&number, value->data.data(), sizeof number);  // stored little-endian, as on the platform
  return MapPluginLanguage(number);
}

}  // namespace zokununi
