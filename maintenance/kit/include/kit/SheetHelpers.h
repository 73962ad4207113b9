// What the wizard sheets of the maintenance programs and the firmware updater share: buttons that
// show only a moment after a page asked for them, the About item of the system menu and the
// system commands that open the About box.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace ui {
class PropertySheet;
}

namespace kit {

// The system-menu command of the About item, and the period after which deferred buttons show.
inline constexpr unsigned kAboutCommand = 16;
inline constexpr unsigned kDeferredButtonsMs = 50;

// Shows no button at once (a disabled Finish in place of Next when the flags ask for Finish or a
// disabled Finish and `disabledFinishRule` holds), then starts a timer of `periodMs` whose id is
// the flags; OnTimer shows exactly the flags. A quick second click so never reaches a button of
// the page before.
void SetWizardButtonsDeferred(ui::PropertySheet& sheet, uint32_t flags, unsigned periodMs = kDeferredButtonsMs,
                              bool disabledFinishRule = true);
void OnTimer(ui::PropertySheet& sheet, uintptr_t id);

// Appends the About item (command 16) with `text` when the text is not empty.
void AppendAboutItem(ui::PropertySheet& sheet, const std::u16string& text);

// A command whose value with the low four bits cleared is 16 runs `showAbout`; true then, false
// for every other command (the caller passes those on).
bool OnSysCommand(unsigned command, const std::function<void()>& showAbout);

}  // namespace kit
