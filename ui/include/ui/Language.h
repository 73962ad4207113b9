// The user-interface language: the eleven string-table languages and the choice made from the
// registry value "SetupLangID". Nothing here needs Qt.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace platform {
class Registry;
}

namespace ui {

inline constexpr uint16_t kLanguageEnglish = 1033;

// The languages of the string tables unless a module declares others.
inline constexpr std::array<uint16_t, 11> kElevenLanguages = {1031, 1033, 1036, 1040, 1041, 1042,
                                                              1046, 1049, 1055, 2052, 3082};

// The tools key of the Vok pro line, where "SetupLangID" lives.
inline constexpr std::string_view kToolsKey = "SOFTWARE\\Quorvel\\Duvidu Tools";

// Maps a primary or full language identifier to the string-table language: 4/2052 -> 2052,
// 7/1031 -> 1031, 10/1034 -> 3082, 12/1036 -> 1036, 16/1040 -> 1040, 17/1041 -> 1041,
// 18/1042 -> 1042, 22/1046 -> 1046, 25/1049 -> 1049, 31/1055 -> 1055, anything else -> 1033.
uint16_t MapSetupLangId(uint32_t value);

// "SetupLangID" of `key`, mapped; 1033 when the key or value is missing, when the value is not a
// REG_DWORD, or when it holds fewer than 4 bytes (a longer one counts by its first 32 bits).
uint16_t ReadSetupLangId(const platform::Registry& registry, std::string_view key = kToolsKey);

}  // namespace ui
