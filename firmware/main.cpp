// lumfwup: the firmware update wizard of the Vok pro printers.
#include "firmware/FirmUpApp.h"

int main(int argc, char** argv) {
  firmware::CZubFirmUpApp app;
  return app.Run(argc, argv);
}
