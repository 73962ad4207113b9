// lumcare: the maintenance wizard of the Vok pro printers.
#include "maintenance/Variant.h"
#include "maintenance/WukeToolApp.h"

int main(int argc, char** argv) {
  maintenance::CWukeToolApp app(maintenance::LumcareVariant());
  return app.Run(argc, argv);
}
