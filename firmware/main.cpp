// lumfwup: the firmware update wizard of the Vok pro printers.
#include "firmware/FirmUpApp.h"
#include "ui/ProgramStart.h"

int main(int argc, char** argv) {
  firmware::CZubFirmUpApp app;
  return ui::RunWindowedProgram(app, "lumfwup", argc, argv);
}
