/*
 * Sets wizard buttons after a delay and handles the About entry of the system menu.
 */
#include "kit/SheetHelpers.h"

#include <string>

#include "ui/Messages.h"
#include "ui/PropertySheet.h"

namespace kit {

void SetWizardButtonsDeferred(ui::PropertySheet& sheet, uint32_t flags, unsigned periodMs, bool disabledFinishRule) {
  const bool finish = disabledFinishRule && (flags & (ui::PSWIZB_FINISH | ui::PSWIZB_DISABLEDFINISH)) != 0;
  sheet.PostMessage(ui::PSM_SETWIZBUTTONS, 0, finish ? ui::PSWIZB_DISABLEDFINISH : 0);
  // The flags double as the timer id, so OnTimer gets them back as its id and needs no stored
  // state.
  sheet.SetTimer(flags, periodMs);
}

void OnTimer(ui::PropertySheet& sheet, uintptr_t id) {
  sheet.KillTimer(id);
  sheet.PostMessage(ui::PSM_SETWIZBUTTONS, 0, static_cast<intptr_t>(id));
}

void AppendAboutItem(ui::PropertySheet& sheet, const std::u16string& text) {
  if (!text.empty()) sheet.AppendSystemMenuItem(kAboutCommand, text);
}

bool OnSysCommand(unsigned command, const std::function<void()>& showAbout) {
  // The low four bits are masked off before the comparison because the system uses them itself in
  // system commands.
  if ((command & ~0xFu) != kAboutCommand) return false;
  if (showAbout) showAbout();
  return true;
}

}  // namespace kit
