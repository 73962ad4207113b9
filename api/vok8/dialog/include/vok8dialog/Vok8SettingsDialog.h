// The Vok8 build's print-settings dialog: its texts (the Vok8Api module, the Vok-8 tools key and
// the caption "Vok-8") and its tables.
#pragma once

#include <cstdint>
#include <string_view>

#include "ResourceStrings.h"
#include "vok8dialog/SettingsDialogProfile.h"

namespace platform {
class Registry;
}

namespace vok8dialog {

// "SetupLangID" of `key` mapped to one of the ten languages of the Vok8 string tables; those
// tables have no Brazilian Portuguese, so 1046 gives English as every other unknown value does.
uint16_t ReadVok8Language(const platform::Registry& registry, std::string_view key);

const optiondialog::ResourceContext& Vok8ResourceContext();
const SettingsDialogProfile& Vok8SettingsDialog();

}  // namespace vok8dialog
