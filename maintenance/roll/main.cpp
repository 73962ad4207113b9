// lumcareroll: the maintenance wizard of the Vok pro roll-to-roll printers.
#include "maintenance/WukeToolApp.h"
#include "roll/RollVariant.h"

int main(int argc, char** argv) {
  maintenance::CWukeToolApp app(maintenance::RollVariant());
  return app.Run(argc, argv);
}
