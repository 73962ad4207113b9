/*
 * Turns a text id and a language into text in a stack buffer, then into a message box or a
 * window's text. Both display helpers go through LoadResourceString and return its failure before
 * touching the UI.
 */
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

// Built on the first call and then shared, so the returned reference can be kept.
const ResourceContext& DuviduResourceContext() {
  static const ResourceContext context{DuviduApiModule(), ui::kToolsKey, ui::ReadSetupLangId, u"Vok pro"};
  return context;
}

uint16_t ReadSetupLanguage(const ResourceContext& context) {
  return context.readLanguage(platform::Registry(), context.toolsKey);
}

int LoadResourceString(uint32_t id, char16_t* buffer, int length, uint16_t language, const ResourceContext& context) {
  // Must precede the cast to size_t below, which would turn a length of -1 into a huge span.
  if (buffer == nullptr || length <= 0) return kResourceMissing;
  // Any nonzero result becomes kResourceMissing, so callers cannot tell failures apart.
  const int result =
      ui::LoadString(context.module, id, language, std::span<char16_t>(buffer, static_cast<size_t>(length)));
  return result == 0 ? 0 : kResourceMissing;
}

int ShowResourceMessage(ui::HWND owner, uint32_t id, uint32_t type, uint16_t language,
                        const ResourceContext& context) {
  std::array<char16_t, kTextCapacity> text{};
  if (LoadResourceString(id, text.data(), kTextCapacity, language, context) != 0) return kResourceMissing;
  ui::MessageBox(ui::WindowFromHandle(owner), std::u16string_view(text.data()), context.caption, type);
  return 0;
}

int SetResourceWindowText(ui::HWND window, uint32_t id, uint16_t language, const ResourceContext& context) {
  std::array<char16_t, kTextCapacity> text{};
  if (LoadResourceString(id, text.data(), kTextCapacity, language, context) != 0) return kResourceMissing;
  // Looked up only after the text has loaded, so when both are missing the caller gets -100, not
  // -101.
  ui::Window* target = ui::WindowFromHandle(window);
  if (target == nullptr) return kResourceNoWindow;
  target->SetText(std::u16string_view(text.data()));
  return 0;
}

}  // namespace optiondialog
