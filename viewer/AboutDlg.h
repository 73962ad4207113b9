// The About box of the viewer (template 101): the banner grown by the screen scale from its
// top-left corner, the program icon, and the program's name and version.
#pragma once

#include "ui/Dialog.h"

namespace viewer {

class CAboutDlg : public ui::Dialog {
 public:
  explicit CAboutDlg(ui::Window* owner = nullptr);
  bool OnInitDialog() override;
};

}  // namespace viewer
