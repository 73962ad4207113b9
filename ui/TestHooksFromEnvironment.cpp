// Test hooks set from the environment, for libraries driven through their exports by a test
// program that loaded them (see TestHooks.h).
#include <QAbstractButton>

#include <cstdlib>
#include <string>
#include <vector>

#include "ui/Dialog.h"
#include "ui/Messages.h"
#include "ui/TestHooks.h"

namespace ui {

std::function<void(Dialog&)>& ModalHook();

namespace {

std::vector<int> ClickIds(const char* text) {
  std::vector<int> ids;
  std::string list = text;
  size_t start = 0;
  while (start < list.size()) {
    size_t end = list.find(',', start);
    if (end == std::string::npos) end = list.size();
    const std::string item = list.substr(start, end - start);
    char* rest = nullptr;
    const long id = std::strtol(item.c_str(), &rest, 10);
    if (rest != item.c_str() && *rest == '\0') ids.push_back(static_cast<int>(id));
    start = end + 1;
  }
  return ids;
}

}  // namespace

void InstallTestHooksFromEnvironment() {
  const char* clicks = std::getenv("DUVIDU_UI_TEST_CLICKS");
  if (clicks == nullptr || *clicks == '\0') return;
  // The hooks read the variables each time they run, so a test program can change them between
  // calls of the library.
  if (!ModalHook()) {
    ModalHook() = [](Dialog& dialog) {
      const char* now = std::getenv("DUVIDU_UI_TEST_CLICKS");
      for (int id : ClickIds(now != nullptr ? now : "")) {
        if (dialog.HasEnded()) return;
        Window* control = dialog.Item(id);
        if (auto* button = control != nullptr ? qobject_cast<QAbstractButton*>(control->Widget()) : nullptr) {
          button->click();
        } else {
          dialog.OnCommand(id, BN_CLICKED);
        }
      }
    };
  }
  if (!CommonDialogHook()) {
    SetCommonDialogHookForTesting([](const CommonDialogRequest& request) {
      const char* colour = std::getenv("DUVIDU_UI_TEST_COLOUR");
      if (request.kind == CommonDialogKind::Colour && colour != nullptr && *colour != '\0') {
        return CommonDialogAnswer{IDOK, {}, static_cast<COLORREF>(std::strtoul(colour, nullptr, 0))};
      }
      return CommonDialogAnswer{IDCANCEL, {}, 0};
    });
  }
}

}  // namespace ui
