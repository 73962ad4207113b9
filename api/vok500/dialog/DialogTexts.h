// Where the Vok500 dialog's texts come from: the library's ui module, the Vok500 tools key whose
// "SetupLangID" chooses the language (the eleven languages of the family), and the caption
// "Vok500" of its message boxes.
#pragma once

#include <string_view>

#include "ResourceStrings.h"

namespace vok500dialog {

inline constexpr std::string_view kVok500ToolsKey = "SOFTWARE\\Quorvel\\Vok500 Tools";

const optiondialog::ResourceContext& Vok500ResourceContext();

}  // namespace vok500dialog
