#include "ResourceStrings.h"

#include <array>
#include <span>
#include <string_view>

#include "platform/Registry.h"
#include "ui/Language.h"
#include "ui/MessageBox.h"
#include "ui/StringTable.h"
#include "ui/Window.h"
#include "ui_modules/DuviduApiModule.h"

namespace optiondialog {
namespace {

// The buffer the box and window texts are loaded into, as the texts are short.
constexpr int kTextCapacity = 600;

}  // namespace

uint16_t ReadSetupLanguage() { return ui::ReadSetupLangId(platform::Registry()); }

int LoadResourceString(uint32_t id, char16_t* buffer, int length, uint16_t language) {
  if (buffer == nullptr || length <= 0) return kResourceMissing;
  const int result = ui::LoadString(DuviduApiModule(), id, language, std::span<char16_t>(buffer, static_cast<size_t>(length)));
  return result == 0 ? 0 : kResourceMissing;
}

int ShowResourceMessage(ui::HWND owner, uint32_t id, uint32_t type, uint16_t language) {
  std::array<char16_t, kTextCapacity> text{};
  if (LoadResourceString(id, text.data(), kTextCapacity, language) != 0) return kResourceMissing;
  ui::MessageBox(ui::WindowFromHandle(owner), std::u16string_view(text.data()), u"Vok pro", type);
  return 0;
}

int SetResourceWindowText(ui::HWND window, uint32_t id, uint16_t language) {
  std::array<char16_t, kTextCapacity> text{};
  if (LoadResourceString(id, text.data(), kTextCapacity, language) != 0) return kResourceMissing;
  ui::Window* target = ui::WindowFromHandle(window);
  if (target == nullptr) return kResourceNoWindow;
  target->SetText(std::u16string_view(text.data()));
  return 0;
}

}  // namespace optiondialog
