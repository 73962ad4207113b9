// The transactions of the printer's clock. Each runs PerformTransaction with the operation's builder and
// extractor on a fresh connector of `printer`.
#pragma once

#include <cstdint>

#include "commands/operations/ClockOperations.h"
#include "communications/Printer.h"

namespace ZubBidi {

uint32_t PerformUpdateLocalTime(const Printer& printer, const UpdateLocalTimeParams& params);
LocalTimeReply PerformFetchLocalTime(const Printer& printer);

}  // namespace ZubBidi
