// The ink-version fetch and the eight status-record fetches: each one's parameter record and
// request builder, on the rows of the command table. A status fetch travels alone, without the
// opening command; the ink-version fetch is opened like every other operation.
#pragma once

#include <cstdint>

#include "commands/Request.h"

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

}  // namespace ZubBidi
