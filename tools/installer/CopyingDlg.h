// The progress window of the installation: a small window with the program's icon and
// "Copying Files...", modeless and disabled, centred on the desktop while the run lasts.
#pragma once

#include <cstdint>

#include "InstallerIds.h"
#include "ui/Dialog.h"
#include "ui/Types.h"

namespace lumsetup {

class CCopyingDlg : public ui::Dialog {
 public:
  explicit CCopyingDlg(uint16_t language);

  // Made, shown and disabled, so that it takes no input; false when it cannot be shown.
  bool Open();
  // Enabled again and destroyed.
  void Close();

  bool OnInitDialog() override;

 private:
  uint16_t language_;
};

// The top-left corner of a window of that size centred on the desktop; a corner that would put
// the window past the desktop's left (top) edge is moved to it, else one that would put it past
// the right (bottom) edge is moved back so that the window ends there.
ui::Point CentredOnDesktop(const ui::Rect& desktop, int width, int height);

}  // namespace lumsetup
