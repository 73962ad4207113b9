// A firmware update: the opening command, then one command 0x1A per part in a single request.
// The parts expect no reply; the printer's answer to the opening command is the update's result.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "commands/CommandTraits.h"
#include "commands/FirmwareUpdatePayload.h"
#include "commands/operations/ResultReply.h"

namespace ZubBidi {

// 0x16 (reply expected), then 0x1A per entry in array order (no reply expected). Every entry is
// validated (RequireValidFirmwareUpdateEntry) and the whole job's size checked before any part
// is copied, so an invalid entry anywhere, null entries with a count, or parts too large together
// for one request job → Error 1000 and nothing is built. Part ids run from 1 to lastPartId.
Request MakeUpdateFirmwareRequest(const FirmwareUpdateEntry* entries, size_t count, uint32_t transactionId,
                                  uint32_t lastPartId = kLastFirmwarePartId);

// The update's result is ExtractOpeningResult (ResultReply.h).

}  // namespace ZubBidi
