// The Vok pro printer's shape of the simulated state: the 708-byte extended record, six ink
// cartridge versions and a main firmware of version 5, which makes the host also ask for the ink
// versions.
#pragma once

#include "printer_sim/PrinterState.h"

namespace printer_sim {

// Turns on the extended record's Vok pro tail with a roll attached (byte 697 = 1) and the end
// status 2 (byte 698), sets the main firmware to 5.0.1 and the ink versions to six pairs (index,
// version) for black, yellow, cyan, magenta, white 1-2 and white 3-4. Every other value stays as
// it was.
void ShapeAsVokPro(PrinterState& state);

}  // namespace printer_sim
