/*
 * Loads strings by id and puts them into controls or message boxes. The module, language and title
 * come from one process-wide record, which SetProgramTexts must fill first: until then every load
 * returns kStringMissing. A failed load leaves the control's text alone or shows no box, and its
 * code goes back to the caller.
 */
#include "kit/UiTexts.h"

#include <array>
#include <string>

#include "ui/App.h"
#include "ui/MessageBox.h"
#include "ui/Messages.h"
#include "ui/Module.h"
#include "ui/StringTable.h"
#include "ui/Window.h"

namespace kit {
namespace {

struct ProgramTexts {
  // Only the address is kept, so the module must outlive every later text lookup.
  const ui::Module* module = nullptr;
  uint16_t language = 1033;
  std::u16string title;
};

ProgramTexts& Texts() {
  static ProgramTexts texts;
  return texts;
}

ui::Window* MainWindow() {
  ui::App* app = ui::App::Current();
  return app != nullptr ? app->MainWindow() : nullptr;
}

// "Failed" with code -223 becomes "Failed (-223)".
std::u16string WithCode(const std::u16string& text, int32_t code) {
  const std::string number = std::to_string(code);
  return text + u" (" + std::u16string(number.begin(), number.end()) + u")";
}

}  // namespace

void SetProgramTexts(const ui::Module& module, uint16_t language, std::u16string title) {
  Texts() = {&module, language, std::move(title)};
}

uint16_t UiLanguage() { return Texts().language; }

int LoadUiString(uint32_t id, std::u16string& text) {
  // Cleared first, so the caller gets an empty text, not its old one, on failure.
  text.clear();
  const ProgramTexts& texts = Texts();
  if (texts.module == nullptr) return kStringMissing;
  std::array<char16_t, kUiStringCapacity> buffer{};
  const int result = ui::LoadString(*texts.module, id, texts.language, buffer);
  if (result != 0) return result;
  text = buffer.data();
  return 0;
}

int SetControlText(ui::Window* window, uint32_t id) {
  if (window == nullptr) return kNoControl;
  std::u16string text;
  const int result = LoadUiString(id, text);
  if (result == 0) window->SetText(text);
  return result;
}

int ShowErrorMessage(uint32_t id, int32_t code) {
  std::u16string text;
  const int result = LoadUiString(id, text);
  if (result != 0) return result;
  // Code 0 means there is no number to show, so the text stays as loaded.
  if (code != 0) text = WithCode(text, code);
  ui::MessageBox(MainWindow(), text, Texts().title, ui::MB_OK | ui::MB_ICONWARNING);
  return result;
}

int ShowInfoMessage(uint32_t id, ui::Window* page) {
  std::u16string text;
  const int result = LoadUiString(id, text);
  if (result != 0) return result;
  // Without a page the main window owns the box, and that is null too when no application object
  // exists.
  ui::MessageBox(page != nullptr ? page : MainWindow(), text, Texts().title, ui::MB_OK);
  return result;
}

}  // namespace kit
