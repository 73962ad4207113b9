// The API library's own texts: the user-interface language chosen by the tools key, and the
// helpers that look a text up in the library's string tables and show it.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/Registry.h"
#include "ui/Types.h"

namespace ui {
struct Module;
}

namespace optiondialog {

// Where a library's texts come from: its ui module, the tools key whose "SetupLangID" chooses
// the language and the way that value is read and mapped, and the caption of its message boxes.
struct ResourceContext {
  const ui::Module& module;
  std::string_view toolsKey;
  uint16_t (*readLanguage)(const platform::Registry& registry, std::string_view key);
  std::u16string_view caption;
};

// The Vok pro library's texts: its module, the Vok pro tools key and the caption "Vok pro".
const ResourceContext& DuviduResourceContext();

// The result of a text that the chosen language lacks, and of a window that does not exist.
inline constexpr int kResourceMissing = -100;
inline constexpr int kResourceNoWindow = -101;

// "SetupLangID" of the context's tools key mapped to a string-table language; 1033 when missing or
// unknown.
uint16_t ReadSetupLanguage(const ResourceContext& context = DuviduResourceContext());

// Copies text `id` of `language` into `buffer` (cleared first, at most `length` - 1 characters
// and a NUL); 0, or kResourceMissing when the text is missing or the buffer has no room.
int LoadResourceString(uint32_t id, char16_t* buffer, int length, uint16_t language,
                       const ResourceContext& context = DuviduResourceContext());

// Shows text `id` in a message box with the context's caption; 0 once the box was answered, or
// kResourceMissing (no box) when the text is missing.
int ShowResourceMessage(ui::HWND owner, uint32_t id, uint32_t type, uint16_t language,
                        const ResourceContext& context = DuviduResourceContext());

// Sets text `id` as the window's text; 0, kResourceMissing (the window keeps its text) or
// kResourceNoWindow.
int SetResourceWindowText(ui::HWND window, uint32_t id, uint16_t language,
                          const ResourceContext& context = DuviduResourceContext());

}  // namespace optiondialog
