/*
 * Sets and reads the printer clock: the builders make the requests, and the extractors fetch the
 * reply data through the same traits before decoding it.
 */
#include "commands/operations/ClockOperations.h"

#include <ctime>

#include "commands/CommandTraits.h"
#include "commands/operations/ReplyData.h"
#include "communications/Error.h"

namespace ZubBidi {

Request MakeUpdateLocalTimeRequest(const UpdateLocalTimeParams& params, uint32_t transactionId) {
  const auto utcTime = static_cast<std::time_t>(params.utc_time);
  // Converting back detects a time_t too narrow for the value. With 32 bits, 2147483648 would
  // typically come back as -2147483648 and be rejected.
  RequireValidArgument(static_cast<int64_t>(utcTime) == params.utc_time);
  return MakeCommandRequest(kUpdateLocalTimeTraits, MakeUpdateLocalTimePayload(utcTime), transactionId);
}

Request MakeFetchLocalTimeRequest(const FetchLocalTimeParams&, uint32_t transactionId) {
  return MakeCommandRequest(kFetchLocalTimeTraits, {}, transactionId);
}

uint32_t ExtractUpdateLocalTimeReply(const std::vector<Reply>& replies) {
  return ExtractUpdateLocalTimeResult(RequireReplyData(replies, kUpdateLocalTimeTraits));
}

LocalTimeReply ExtractFetchLocalTimeReply(const std::vector<Reply>& replies) {
  return DecodeLocalTime(RequireReplyData(replies, kFetchLocalTimeTraits));
}

}  // namespace ZubBidi
