// The ink-version fetch and the nine status-record fetches: each one's parameter record, request
// builder and reply extractor, on the rows of the command table. A status fetch travels alone, without the
// opening command; the ink-version fetch is opened like every other operation.
#pragma once

#include <cstdint>
#include <vector>

#include "commands/InkVersionsReply.h"
#include "commands/LiveStatusReply.h"
#include "commands/Reply.h"
#include "commands/Request.h"
#include "commands/StatusRecordReply.h"

namespace ZubBidi {

struct FetchInkVersionsParams {};
struct FetchRealtimeStatusParams {};
struct FetchRealtimeStatusExParams {};
struct FetchRealtimeStatusForVok8Params {};
struct FetchRealtimeStatusForVok8spParams {};
struct FetchRealtimeStatusForVok8spEnhanceParams {};
struct FetchLiveStatusParams {};
struct FetchLiveStatusForVok8Params {};
struct FetchLiveStatusForVok8spParams {};
struct FetchLiveStatusForVok8spEnhanceParams {};

Request MakeFetchInkVersionsRequest(const FetchInkVersionsParams& params, uint32_t transactionId);
Request MakeFetchRealtimeStatusRequest(const FetchRealtimeStatusParams& params, uint32_t transactionId);
Request MakeFetchRealtimeStatusExRequest(const FetchRealtimeStatusExParams& params, uint32_t transactionId);
Request MakeFetchRealtimeStatusForVok8Request(const FetchRealtimeStatusForVok8Params& params,
                                              uint32_t transactionId);
Request MakeFetchRealtimeStatusForVok8spRequest(const FetchRealtimeStatusForVok8spParams& params,
                                                uint32_t transactionId);
Request MakeFetchRealtimeStatusForVok8spEnhanceRequest(
    const FetchRealtimeStatusForVok8spEnhanceParams& params, uint32_t transactionId);
Request MakeFetchLiveStatusRequest(const FetchLiveStatusParams& params, uint32_t transactionId);
Request MakeFetchLiveStatusForVok8Request(const FetchLiveStatusForVok8Params& params, uint32_t transactionId);
Request MakeFetchLiveStatusForVok8spRequest(const FetchLiveStatusForVok8spParams& params,
                                            uint32_t transactionId);
Request MakeFetchLiveStatusForVok8spEnhanceRequest(const FetchLiveStatusForVok8spEnhanceParams& params,
                                                   uint32_t transactionId);

// The result byte and the reply data unparsed, for the model's record decoder; a missing reply
// command → 1006, the parsers' length errors (1006) pass through.
InkVersions ExtractFetchInkVersionsReply(const std::vector<Reply>& replies);
RawStatusReply ExtractFetchRealtimeStatusReply(const std::vector<Reply>& replies);
RawStatusReply ExtractFetchRealtimeStatusExReply(const std::vector<Reply>& replies);
RawStatusReply ExtractFetchRealtimeStatusForVok8Reply(const std::vector<Reply>& replies);
RawStatusReply ExtractFetchRealtimeStatusForVok8spReply(const std::vector<Reply>& replies);
RawStatusReply ExtractFetchRealtimeStatusForVok8spEnhanceReply(const std::vector<Reply>& replies);
LiveStatusReply ExtractFetchLiveStatusReply(const std::vector<Reply>& replies);
LiveStatusReply ExtractFetchLiveStatusForVok8Reply(const std::vector<Reply>& replies);
LiveStatusReply ExtractFetchLiveStatusForVok8spReply(const std::vector<Reply>& replies);
LiveStatusReply ExtractFetchLiveStatusForVok8spEnhanceReply(const std::vector<Reply>& replies);

}  // namespace ZubBidi
