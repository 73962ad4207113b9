// The dialog templates of the Vok8 library: the family's print-settings dialog as it stands.
#include <array>
#include <span>

#include "ui/DialogTemplate.h"
#include "vok8dialog/SettingsDialogTemplate.h"

std::span<const ui::DialogTemplate* const> Vok8ApiTemplates() {
  static const ui::DialogTemplate settings = vok8dialog::SettingsDialogTemplate();
  static const std::array<const ui::DialogTemplate*, 1> templates = {&settings};
  return templates;
}
