#include "ZubAdUiApp.h"

#include "ui/Language.h"

namespace advdlg {

bool CZubAdUiApp::InitInstance() {
  languageId_ = ui::kLanguageEnglish;
  return true;
}

CZubAdUiApp& TheApp() {
  static CZubAdUiApp* app = [] {
    // Lives as long as the library, as its application object does.
    auto* made = new CZubAdUiApp;
    made->InitInstance();
    return made;
  }();
  return *app;
}

}  // namespace advdlg
