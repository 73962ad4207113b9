/*
 * Looks up the viewer's texts by number and hands them to a buffer, a string, a control or an
 * error box. The control and box functions go through LoadViewerString, which asks the application
 * object for the language. A failed lookup comes back as a negative code before a control or box
 * is touched. AnsiTextFromUtf8 stands apart and only converts text.
 */
#include "ViewerTexts.h"

#include <array>
#include <new>

#include "ViewerApp.h"
#include "platform/Registry.h"
#include "platform/TextConversion.h"
#include "ui/Language.h"
#include "ui/MessageBox.h"
#include "ui/Messages.h"
#include "ui/StringTable.h"
#include "ui/Window.h"
#include "ui_modules/LumviewcoreModule.h"

namespace viewer {
namespace {

constexpr size_t kViewerStringCapacity = 1024;

void ShowError(ui::Window* owner, const std::u16string& text) {
  ui::MessageBox(owner, text, kErrorCaption, ui::MB_OK | ui::MB_ICONERROR);
}

std::u16string CodeText(int code) { return platform::Utf8ToUtf16Lossy(std::to_string(code)); }

}  // namespace

uint32_t ReadViewerLanguage() {
  const platform::Registry registry;
  return ui::ReadSetupLangId(registry, ui::kToolsKey);
}

int LoadLocalizedString(uint32_t id, uint32_t language, std::span<char16_t> buffer) {
  // A language identifier is 16 bits; anything wider names no table.
  if (language > 0xFFFF) {
    // This path returns before ui::LoadString runs, so the zeroing promised to callers has to be
    // done here.
    std::fill(buffer.begin(), buffer.end(), u'\0');
    return kTextMissing;
  }
  return ui::LoadString(LumviewcoreModule(), id, static_cast<uint16_t>(language), buffer) == 0 ? 0 : kTextMissing;
}

int LoadViewerString(uint32_t id, std::u16string& text) {
  std::array<char16_t, kViewerStringCapacity> buffer{};
  const int result = LoadLocalizedString(id, TheViewerApp().Language(), buffer);
  // The copy stops at the first NUL, so the unused rest of the buffer does not reach the string.
  if (result == 0) text.assign(buffer.data());
  return result;
}

int SetControlText(ui::Window* window, uint32_t id) {
  if (window == nullptr) return kNoWindow;
  std::u16string text;
  const int result = LoadViewerString(id, text);
  if (result == 0) window->SetText(text);
  return result;
}

int ShowViewerError(ui::Window* owner, uint32_t id, int code) {
  std::u16string text;
  const int result = LoadViewerString(id, text);
  if (result != 0) return result;
  if (code != 0) text += u" (" + CodeText(code) + u")";
  ShowError(owner, text);
  return result;
}

int ShowViewerErrorDetail(ui::Window* owner, uint32_t id, int code, std::u16string detail) {
  std::u16string text;
  const int result = LoadViewerString(id, text);
  if (result != 0) return result;
  if (code != 0) text += u" (" + CodeText(code) + u")";
  // With code 5 and detail "x" an entry "Text" becomes "Text (5)", then "(x)" on a second line.
  if (!detail.empty()) text += u"\n(" + detail + u")";
  ShowError(owner, text);
  return result;
}

int AnsiTextFromUtf8(std::string_view utf8, std::u16string& text) {
  std::u16string wide;
  try {
    wide = platform::Utf8ToUtf16Lossy(utf8);
  } catch (const std::bad_alloc&) {
    return kFirstBufferFailed;
  }
  try {
    // One handler covers both conversions. The text is assigned last, so a failure in either
    // leaves the caller's string as it was.
    const std::string ansi = platform::Utf16ToUtf8Lossy(wide);
    text = platform::Utf8ToUtf16Lossy(ansi);
  } catch (const std::bad_alloc&) {
    return kSecondBufferFailed;
  }
  return 0;
}

}  // namespace viewer
