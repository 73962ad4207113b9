// The Vok8e build's print-settings dialog: the family's dialog with its texts (the Vok8eApi
// module, the Vok-8e tools key and the caption "Vok-8e") and the Vok8 tables renumbered for its
// template, without the PQ resolution, the white ink version and the "A-" height, and with the
// finishing fluid, the white enhance and the white/colour border.
#pragma once

#include "ResourceStrings.h"
#include "vok8dialog/SettingsDialogProfile.h"

namespace vok8dialog {

const optiondialog::ResourceContext& Vok8eResourceContext();
const SettingsDialogProfile& Vok8eSettingsDialog();

}  // namespace vok8dialog
