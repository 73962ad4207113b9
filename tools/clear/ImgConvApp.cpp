/*
 * Chooses the UI language once at start, then runs the main dialog with it. The choice looks at
 * the executable's name first and at the registry only when no code is found there. The dialogs
 * fetch their texts through SetLocalizedText, which relies on LoadLocalizedString; a failed lookup
 * changes neither the string nor the window.
 */
#include "ImgConvApp.h"

#include <array>
#include <span>

#include "ImgConvDlg.h"
#include "platform/Registry.h"
#include "ui/Language.h"
#include "ui/StringTable.h"
#include "ui/Window.h"
#include "ui_modules/ClearModule.h"

namespace lumclear {
namespace {

struct NameCode {
  std::u16string_view code;
  uint16_t language;
};
// Tested in this order: the first code found decides.
constexpr std::array<NameCode, 10> kNameCodes = {{{u"eng", 1033},
                                                  {u"chi", 2052},
                                                  {u"fre", 1036},
                                                  {u"ger", 1031},
                                                  {u"spn", 3082},
                                                  {u"ita", 1040},
                                                  {u"jpn", 1041},
                                                  {u"kor", 1042},
                                                  {u"rus", 1049},
                                                  {u"tur", 1055}}};

// The buffer is one element longer than this, for the terminating zero.
constexpr size_t kMaxStringLength = 1023;

}  // namespace

// The folder is cut off before the search, so "/ger/lumclear" holds no code, while
// "/opt/lumclear_ger" gives 1031.
uint16_t UiLanguageOf(std::u16string_view fileName, const platform::Registry& registry) {
  const size_t slash = fileName.rfind(u'/');
  const std::u16string_view name = slash == std::u16string_view::npos ? fileName : fileName.substr(slash + 1);
  for (const NameCode& entry : kNameCodes) {
    if (name.find(entry.code) != std::u16string_view::npos) return entry.language;
  }
  // The program has no Portuguese table: the shared mapping's 22/1046 counts as any other value.
  const uint16_t language = ui::ReadSetupLangId(registry);
  // With 1046 let through, each lookup would miss its table and return -100.
  return language == 1046 ? ui::kLanguageEnglish : language;
}

int LoadLocalizedString(uint16_t language, int id, std::u16string& text) {
  std::array<char16_t, kMaxStringLength + 1> buffer{};
  const int result = ui::LoadString(ClearModule(), static_cast<uint32_t>(id), language, buffer);
  if (result != 0) return result;
  text.assign(buffer.data());
  return 0;
}

int SetLocalizedText(ui::Window* window, uint16_t language, int id) {
  if (window == nullptr) return kWindowMissing;
  std::u16string text;
  const int result = LoadLocalizedString(language, id, text);
  if (result == 0) window->SetText(text);
  return result;
}

// The dialog lives on this stack frame, so the main window pointer is cleared before the frame
// ends.
bool CImgConvApp::InitInstance() {
  language_ = UiLanguageOf(ExecutablePath(), platform::Registry());
  CImgConvDlg dialog(language_);
  SetMainWindow(&dialog);
  dialog.DoModal();
  SetMainWindow(nullptr);
  return false;
}

}  // namespace lumclear
