// The API library's own texts: the user-interface language chosen by the tools key, and the
// helpers that look a text up in the library's string tables and show it.
#pragma once

#include <cstdint>

#include "ui/Types.h"

namespace optiondialog {

// The result of a text that the chosen language lacks, and of a window that does not exist.
inline constexpr int kResourceMissing = -100;
inline constexpr int kResourceNoWindow = -101;

// "SetupLangID" of the tools key mapped to a string-table language; 1033 when missing or unknown.
uint16_t ReadSetupLanguage();

// Copies text `id` of `language` into `buffer` (cleared first, at most `length` - 1 characters
// and a NUL); 0, or kResourceMissing when the text is missing or the buffer has no room.
int LoadResourceString(uint32_t id, char16_t* buffer, int length, uint16_t language);

// Shows text `id` in a message box with the caption "Vok pro"; 0 once the box was answered, or
// kResourceMissing (no box) when the text is missing.
int ShowResourceMessage(ui::HWND owner, uint32_t id, uint32_t type, uint16_t language);

// Sets text `id` as the window's text; 0, kResourceMissing (the window keeps its text) or
// kResourceNoWindow.
int SetResourceWindowText(ui::HWND window, uint32_t id, uint16_t language);

}  // namespace optiondialog
