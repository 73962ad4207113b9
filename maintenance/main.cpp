// lumcare: the maintenance wizard of the Vok pro printers.
#include "maintenance/Variant.h"
#include "maintenance/WukeToolApp.h"
#include "ui/ProgramStart.h"

int main(int argc, char** argv) {
  maintenance::CWukeToolApp app(maintenance::LumcareVariant());
  return ui::RunWindowedProgram(app, "lumcare", argc, argv);
}
