// The extra-colour build's print-settings dialog: the family's dialog with its texts (the
// Vok8SPApi module, the Vok-8 SP tools key and the caption "Vok-8 Extra Colors ORGR") and the
// Vok8 tables with the extra inks' rows.
#pragma once

#include "ResourceStrings.h"
#include "vok8dialog/SettingsDialogProfile.h"

namespace vok8dialog {

const optiondialog::ResourceContext& Vok8SPResourceContext();
const SettingsDialogProfile& Vok8SPSettingsDialog();

}  // namespace vok8dialog
