// lumcareroll: the maintenance wizard of the Vok pro roll-to-roll printers.
#include "maintenance/WukeToolApp.h"
#include "roll/RollVariant.h"
#include "ui/ProgramStart.h"

int main(int argc, char** argv) {
  maintenance::CWukeToolApp app(maintenance::RollVariant());
  return ui::RunWindowedProgram(app, "lumcareroll", argc, argv);
}
