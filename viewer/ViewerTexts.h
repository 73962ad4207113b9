// The string services of the viewer: the language choice, lookups in exactly one language of the
// library's string table, control texts, the error boxes, and print-file texts shown through the
// ANSI code page.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace ui {
class Window;
}

namespace viewer {

// Results of the string services.
inline constexpr int kTextMissing = -100;        // no such entry in the language, or empty
inline constexpr int kNoWindow = -101;           // SetControlText without a window
inline constexpr int kFirstBufferFailed = -102;  // AnsiTextFromUtf8: UTF-16 text not allocated
inline constexpr int kSecondBufferFailed = -103; // AnsiTextFromUtf8: ANSI text not allocated

// The caption of every error box of the viewer.
inline constexpr std::u16string_view kErrorCaption = u"Vok pro File Viewer";

// "SetupLangID" of the tools key, mapped to a string-table language; 1033 when the key or a
// 4-byte REG_DWORD value is missing. Never 0.
uint32_t ReadViewerLanguage();

// Entry `id` of exactly `language` into `buffer` (zeroed first, NUL-terminated): 0, or
// kTextMissing when the block, the language or the text is missing or empty.
int LoadLocalizedString(uint32_t id, uint32_t language, std::span<char16_t> buffer);

// Entry `id` in the application's language, through a buffer of 1024 characters; `text` is set
// only on success. Returns LoadLocalizedString's result.
int LoadViewerString(uint32_t id, std::u16string& text);

// Sets the window's text to entry `id`; a missing entry leaves the text. Returns the lookup's
// result, or kNoWindow for a null window.
int SetControlText(ui::Window* window, uint32_t id);

// An error box with entry `id`, followed by " (code)" when the code is not 0. Nothing is shown
// when the entry is missing. Returns the lookup's result.
int ShowViewerError(ui::Window* owner, uint32_t id, int code);

// An error box with entry `id`, the code (when not 0) and the detail line (when not empty):
// "%s (%d)\n(%s)", "%s (%d)", "%s\n(%s)" or "%s". Returns the lookup's result.
int ShowViewerErrorDetail(ui::Window* owner, uint32_t id, int code, std::u16string detail);

// UTF-8 text of a print file as the user sees it: through UTF-16 and the ANSI code page (UTF-8
// here) back to UTF-16. Bytes that are not UTF-8 arrive as U+FFFD. Returns 0, or
// kFirstBufferFailed / kSecondBufferFailed when a buffer cannot be allocated.
int AnsiTextFromUtf8(std::string_view utf8, std::u16string& text);

}  // namespace viewer
