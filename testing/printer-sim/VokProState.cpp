/*
 * Overlays Vok pro values on a state and turns on the extended record's 12-byte tail.
 */
#include "printer_sim/VokProState.h"

namespace printer_sim {

void ShapeAsVokPro(PrinterState& state) {
  state.status.vokProTail = true;
  state.status.rollAttaching = 1;
  state.status.endStatus = 2;
  state.status.versions[0] = {5, 0, 1};
  state.inkVersions = {0, 3, 1, 4, 2, 5, 3, 6, 4, 7, 5, 8};
}

}  // namespace printer_sim
