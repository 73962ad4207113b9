// The About box of the maintenance programs and the firmware updater: a modal dialog of the
// program's template whose initialisation the program gives.
#pragma once

#include <functional>

#include "ui/Dialog.h"

namespace kit {

class CAboutDlg : public ui::Dialog {
 public:
  CAboutDlg(const ui::Module& module, int templateId, std::function<void(CAboutDlg&)> initialise,
            ui::Window* owner = nullptr);
  bool OnInitDialog() override;

 private:
  std::function<void(CAboutDlg&)> initialise_;
};

}  // namespace kit
