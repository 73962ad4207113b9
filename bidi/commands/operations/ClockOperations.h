// The printer clock operations: each one's parameter record, request builder and reply extractor,
// on the rows of the command table.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "commands/LocalTimePayloads.h"
#include "commands/Reply.h"
#include "commands/Request.h"

namespace ZubBidi {

struct UpdateLocalTimeParams {
  int64_t utc_time = 0;  // seconds since 1970-01-01 00:00:00 UTC
};
struct FetchLocalTimeParams {};

inline constexpr size_t kUpdateLocalTimeMinimumResult = kUpdateLocalTimeResultSize;

// The clock value is the host's local wall-clock time (see MakePrinterClockValue); a time the
// local calendar cannot represent → Error 1000, and nothing is built.
Request MakeUpdateLocalTimeRequest(const UpdateLocalTimeParams& params, uint32_t transactionId);
Request MakeFetchLocalTimeRequest(const FetchLocalTimeParams& params, uint32_t transactionId);

// The result code of reply 0x50 (at least 16 bytes); missing or shorter → 1006.
uint32_t ExtractUpdateLocalTimeReply(const std::vector<Reply>& replies);
// Reply 0x51 decoded by DecodeLocalTime; missing → 1006.
LocalTimeReply ExtractFetchLocalTimeReply(const std::vector<Reply>& replies);

}  // namespace ZubBidi
