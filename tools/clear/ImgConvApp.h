// The application object of lumclear and its language services: the UI language chosen from
// the program's file name or the tools key, and texts of the string table in that language.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ui/App.h"

namespace platform {
class Registry;
}
namespace ui {
class Window;
}

namespace lumclear {

inline constexpr int kWindowMissing = -101;

// The language of a program file name (the part after its last "/"): the first of "eng", "chi",
// "fre", "ger", "spn", "ita", "jpn", "kor", "rus", "tur" found in it (case-sensitive) decides;
// else "SetupLangID" of the tools key, counted only as a REG_DWORD; else 1033.
uint16_t UiLanguageOf(std::u16string_view fileName, const platform::Registry& registry);

// The text of `id` in `language` (at most 1023 characters): 0, or -100 when the language's table
// or the entry is missing.
int LoadLocalizedString(uint16_t language, int id, std::u16string& text);
// Sets a window's text to string `id`: -101 without a window, else LoadLocalizedString's result
// (on -100 the window keeps its text).
int SetLocalizedText(ui::Window* window, uint16_t language, int id);

class CImgConvApp : public ui::App {
 public:
  bool InitInstance() override;

  uint16_t Language() const { return language_; }

 private:
  uint16_t language_ = 1033;
};

}  // namespace lumclear
