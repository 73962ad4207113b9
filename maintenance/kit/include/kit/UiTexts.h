// Texts and message boxes of the maintenance programs and the firmware updater: every text is the
// program's own string-table entry in the one language chosen at start-up, with no fallback to
// another language, and every box carries the program's title.
#pragma once

#include <cstdint>
#include <string>

namespace ui {
struct Module;
class Window;
}  // namespace ui

namespace kit {

// Result of LoadUiString for an entry that is missing or empty in the UI language.
inline constexpr int kStringMissing = -100;
// Result of SetControlText for a control the dialog template does not have.
inline constexpr int kNoControl = -101;
// Entries are read through a buffer of this many characters, terminator included.
inline constexpr size_t kUiStringCapacity = 1024;

// What the program sets once at start-up: its resources, the UI language and the title of its
// message boxes ("Vok pro Maintenance").
void SetProgramTexts(const ui::Module& module, uint16_t language, std::u16string title);
uint16_t UiLanguage();

// 0 and the entry, or kStringMissing (text left empty).
int LoadUiString(uint32_t id, std::u16string& text);

// Sets the window's text to the entry; kNoControl when `window` is null, kStringMissing (and the
// window keeps its text) when the entry is missing.
int SetControlText(ui::Window* window, uint32_t id);

// A warning box with OK; the text is "%s (%d)" of the entry and `code` when `code` is not 0.
// Owner: the application's main window (the wizard sheet) when there is one, else none. Shows
// nothing when the entry is missing and returns the load result.
int ShowErrorMessage(uint32_t id, int32_t code);

// An OK box without icon over `page`, or over the main window when `page` is null.
int ShowInfoMessage(uint32_t id, ui::Window* page);

}  // namespace kit
