// The firmware update transaction: all parts in one request, the answer to its opening command
// being the update's result.
#pragma once

#include <cstddef>
#include <cstdint>

#include "commands/operations/FirmwareOperations.h"
#include "communications/Printer.h"

namespace ZubBidi {

int32_t PerformUpdateFirmware(const Printer& printer, const FirmwareUpdateEntry* entries, size_t count,
                              uint32_t lastPartId = kLastFirmwarePartId);

}  // namespace ZubBidi
