/*
 * Looks up numeric settings of a printer model in the registry. A model bit becomes a product
 * name, the name becomes a key path, and the value under that key is decoded as a 32-bit number.
 * Failures at each step collapse to 0, which the language lookup then turns into its default.
 */
#include "toolsregistry/ToolsRegistry.h"

#include "platform/Registry.h"

namespace toolsregistry {
namespace {

// Matches whole values, not bit tests, so a combination such as 3 has no name and yields null.
const char* ModelNameOf(uint32_t modelBit) {
  switch (modelBit) {
    case 1: return "Zub-5";
    case 2: return "Vok-2";
    case 4: return "Duvidu";
    case 8: return "Vok-8";
    case 16: return "Vok-8 SP";
    case 32: return "Vok-8 IS";
    case 64: return "Vok900PB";
    case 128: return "Vok230";
    case 256: return "Vok-8e";
    case 512: return "Vok-8e SP";
    case 1024: return "Vok500";
    default: return nullptr;
  }
}

uint32_t LanguageOfSetupCode(uint32_t setupCode) {
  switch (setupCode) {
    case 4: case 2052: return 2052;
    case 7: case 1031: return 1031;
    // Both Spanish codes give 3082 (modern sort), so this case does not return its own label as
    // the others do.
    case 10: case 1034: return 3082;
    case 12: case 1036: return 1036;
    case 16: case 1040: return 1040;
    case 17: case 1041: return 1041;
    case 18: case 1042: return 1042;
    case 25: case 1049: return 1049;
    case 31: case 1055: return 1055;
    // A missing value arrives here as 0 and so gets the default language.
    default: return kDefaultLanguage;
  }
}

}  // namespace

std::optional<std::string> ToolsRegistryKeyOf(uint32_t modelBit) {
  const char* name = ModelNameOf(modelBit);
  if (name == nullptr) return std::nullopt;
  return std::string("SOFTWARE\\Quorvel\\") + name + " Tools";
}

uint32_t ReadToolsDword(uint32_t modelBit, std::string_view valueName) {
  const auto key = ToolsRegistryKeyOf(modelBit);
  return key ? ReadToolsDword(std::string_view(*key), valueName) : 0;
}

uint32_t ReadToolsDword(std::string_view keyText, std::string_view valueName) {
  const auto value = platform::Registry().QueryValue(keyText, valueName);
  if (!value || value->data.size() != 4) return 0;
  const auto& d = value->data;
  // The bytes are stored lowest first: 04 08 00 00 gives 0x0804, which is 2052. The casts keep the
  // shift by 24 unsigned when the top byte is 0x80 or more.
  return static_cast<uint32_t>(d[0]) | static_cast<uint32_t>(d[1]) << 8 | static_cast<uint32_t>(d[2]) << 16 |
         static_cast<uint32_t>(d[3]) << 24;
}

uint32_t GetSetupModeOfModel(uint32_t modelBit) { return ReadToolsDword(modelBit, "SetupMode"); }

uint32_t SetupLanguageOf(uint32_t modelBit) {
  return LanguageOfSetupCode(ReadToolsDword(modelBit, "SetupLangID"));
}

}  // namespace toolsregistry
