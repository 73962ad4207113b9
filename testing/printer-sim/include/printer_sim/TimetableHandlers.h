// The simulated printer's clock and maintenance timetables: each fetch answers from what the last
// update of its setting stored, so a value set through one command reads back through the other.
#pragma once

#include "printer_sim/CommandHandlers.h"

namespace printer_sim {

// Handlers of the fetches 0x81 (clock), 0x83 (circulation schedule), 0x9A (humidify schedule) and
// 0x9C (humidify extension). Their updates keep their payloads as every update does.
void RegisterTimetableHandlers(CommandHandlers& handlers);

// The printer's clock now, in seconds since 2000-01-01: the value the last clock update (0x80)
// set, or the wall clock in UTC when no update has set one.
uint32_t PrinterClockNow(const PrinterState& state);

// Handlers of the adjustment updates: each keeps its payload as every update does and stamps the
// adjustment time of the status record's maintenance block with the printer clock.
void RegisterAdjustmentHandlers(CommandHandlers& handlers);

}  // namespace printer_sim
