// The language of the plug-in's messages. Its map of "SetupLangID" is its own: it knows fewer
// languages than the dialogs' map, and its string table fewer still.
#pragma once

#include <cstdint>

namespace platform {
class Registry;
}

namespace zokununi {

// 4/2052 -> 2052, 7/1031 -> 1031, 10/1034 -> 3082, 12/1036 -> 1036, 16/1040 -> 1040,
// 17/1041 -> 1041, anything else -> 1033.
uint16_t MapPluginLanguage(uint32_t setupLangId);

// "SetupLangID" of the tools key, mapped; 1033 when it is missing or not exactly 4 bytes.
uint16_t PluginLanguage(const platform::Registry& registry);

}  // namespace zokununi
