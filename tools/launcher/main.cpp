/*
 * Hands the launcher's application object to the common windowed start and returns its result.
 */
#include "ZubQuickApp.h"
#include "ui/ProgramStart.h"

int main(int argc, char** argv) {
  CZubQuickApp app;
  return ui::RunWindowedProgram(app, "lumview", argc, argv);
}
