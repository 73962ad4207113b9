// Template 1001 of the Vok8 family's libraries, the print-settings dialog, written once: a build
// whose dialog differs makes its template from these controls with its own added and changed ones.
#pragma once

#include <span>

#include "ui/DialogTemplate.h"

namespace vok8dialog {

std::span<const ui::ControlTemplate> SettingsDialogControls();
// The dialog over the given controls: 505 dialog units wide, by default 458 high, "MS Shell Dlg 2"
// at 8 points.
ui::DialogTemplate SettingsDialogTemplate(std::span<const ui::ControlTemplate> controls = SettingsDialogControls(),
                                          int height = 458);

}  // namespace vok8dialog
