// The application object of `lummsg`: no main window; its start-up runs the messenger's loop
// (or, with --stop, asks the resident messenger to end) and the program ends after it.
#pragma once

#include "ui/App.h"

class ClummsgApp : public ui::App {
 public:
  bool InitInstance() override;
  int ExitInstance() override;

 private:
  int exitCode_ = 0;
};
