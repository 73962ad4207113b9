// The "Tools" key that each printer model's software keeps in the registry, with the setup mode
// and the setup language. Every program reads the key through these functions; they never fail
// and answer 0 (1033 for the language) when the key or the value is missing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace toolsregistry {

// Model bit of the Vok pro printers, the model of the image-processing library.
constexpr uint32_t kVokProModelBit = 4;

// Language identifier used when the setup language is missing or unknown (English, US).
constexpr uint32_t kDefaultLanguage = 1033;

// "SOFTWARE\Quorvel\<model name> Tools" for a single model bit; empty for any other value.
std::optional<std::string> ToolsRegistryKeyOf(uint32_t modelBit);

// The value as a 32-bit number when it holds exactly 4 bytes (of any type), else 0.
uint32_t ReadToolsDword(uint32_t modelBit, std::string_view valueName);
// The same for a key given by its text (under the machine's keys).
uint32_t ReadToolsDword(std::string_view keyText, std::string_view valueName);

// The "SetupMode" value of the model's key.
uint32_t GetSetupModeOfModel(uint32_t modelBit);

// The "SetupLangID" value mapped to the user-interface language identifier: the setup code or
// the identifier of a supported language gives that language, anything else 1033.
uint32_t SetupLanguageOf(uint32_t modelBit);

}  // namespace toolsregistry
