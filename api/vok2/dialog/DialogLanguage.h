// Where the Vok-2 dialog's texts come from: the library's ui module, the Vok-2 tools key whose
// "SetupLangID" chooses the language, and the caption "Vok-2" of its message boxes.
#pragma once

#include <cstdint>
#include <string_view>

#include "ResourceStrings.h"

namespace platform {
class Registry;
}

namespace vok2dialog {

inline constexpr std::string_view kVok2ToolsKey = "SOFTWARE\\Quorvel\\Vok-2 Tools";

// "SetupLangID" of `key` mapped to one of the library's seven languages (2052, 1031, 3082, 1036,
// 1040, 1041 and 1033, each also by its primary id); anything else, a missing value or another
// type gives 1033.
uint16_t ReadVok2Language(const platform::Registry& registry, std::string_view key);

const optiondialog::ResourceContext& Vok2ResourceContext();

}  // namespace vok2dialog
