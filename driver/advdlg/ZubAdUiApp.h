// The library's application object: the user-interface language of the dialog, and the one
// dialog that may be open at a time.
#pragma once

#include <cstdint>

#include "ui/App.h"

namespace advdlg {

class CZubAdUiApp : public ui::App {
 public:
  // Sets the language to English (1033).
  bool InitInstance() override;

  int32_t Language() const { return languageId_; }
  void SetLanguage(int32_t languageId) { languageId_ = languageId; }

 private:
  int32_t languageId_ = 1033;
};

// The object of the library, made and initialised on first use.
CZubAdUiApp& TheApp();

}  // namespace advdlg
