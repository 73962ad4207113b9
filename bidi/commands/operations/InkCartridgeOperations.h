// The ink-cartridge fetch of the request port: the result code and the decoded cartridges.
#pragma once

#include <cstdint>
#include <vector>

#include "commands/Reply.h"
#include "status/InkCartridge.h"

namespace ZubBidi {

struct InkCartridgeStatusReply {
  int32_t result_code = 0;
  InkCartridgeStatus status;
};

// The first reply command 0x5D: under kInkCartridgeReplyLength bytes, or none → Error 1006. The
// whole data is decoded before the result code is looked at, as the printer lays it out either way.
InkCartridgeStatusReply ExtractFetchInkCartridgeStatusReply(const std::vector<Reply>& replies);

}  // namespace ZubBidi
