// The transactions of the circulation and humidify schedules and the humidify extension. Each runs
// PerformTransaction with the operation's builder and extractor on a fresh connector of `printer`.
#pragma once

#include <cstdint>

#include "commands/operations/ScheduleOperations.h"
#include "communications/Printer.h"

namespace ZubBidi {

uint32_t PerformUpdateCirculationSchedule(const Printer& printer,
                                          const UpdateCirculationScheduleParams& params);
CirculationScheduleReply PerformFetchCirculationSchedule(const Printer& printer);
uint32_t PerformUpdateHumidifySchedule(const Printer& printer, const UpdateHumidifyScheduleParams& params);
HumidifyScheduleReply PerformFetchHumidifySchedule(const Printer& printer);
uint32_t PerformUpdateHumidifyExtension(const Printer& printer, const UpdateHumidifyExtensionParams& params);
HumidifyExtensionReply PerformFetchHumidifyExtension(const Printer& printer);

}  // namespace ZubBidi
