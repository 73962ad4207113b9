// The viewer launcher `lumview`: loads the viewer library, opens its main dialog in mode 0 (the
// viewer reads the launcher's command line for a print file to open) and ends when it is closed.
#pragma once

#include "ui/App.h"

class CZubQuickApp : public ui::App {
 public:
  CZubQuickApp();
  // Everything happens here; the program ends when it returns.
  bool InitInstance() override;
};
