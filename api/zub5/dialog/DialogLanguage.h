// Where the Zub5 dialog's texts come from: the library's ui module, the Zub-5 tools key whose
// "SetupLangID" chooses the language, and the caption "Zub-5" of its message boxes.
#pragma once

#include <cstdint>
#include <string_view>

#include "ResourceStrings.h"

namespace platform {
class Registry;
}

namespace zub5dialog {

inline constexpr std::string_view kZub5ToolsKey = "SOFTWARE\\Quorvel\\Zub-5 Tools";

// "SetupLangID" of `key` mapped to one of the library's languages: 4 or 2052 give 4; 1031, 1036,
// 1040, 1041 and 3082 (and their primary ids) stay; anything else, a missing value or another
// type gives 1033.
uint16_t ReadZub5Language(const platform::Registry& registry, std::string_view key);

const optiondialog::ResourceContext& Zub5ResourceContext();

}  // namespace zub5dialog
