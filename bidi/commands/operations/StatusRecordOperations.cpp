#include "commands/operations/StatusRecordOperations.h"

#include "commands/CommandTraits.h"

namespace ZubBidi {

Request MakeFetchInkVersionsRequest(const FetchInkVersionsParams&, uint32_t transactionId) {
  return MakeCommandRequest(kFetchInkVersionsTraits, {}, transactionId);
}

Request MakeFetchRealtimeStatusRequest(const FetchRealtimeStatusParams&, uint32_t transactionId) {
  return MakeCommandRequest(kFetchRealtimeStatusTraits, {}, transactionId);
}

Request MakeFetchRealtimeStatusExRequest(const FetchRealtimeStatusExParams&, uint32_t transactionId) {
  return MakeCommandRequest(kFetchRealtimeStatusExTraits, {}, transactionId);
}

Request MakeFetchRealtimeStatusForVok8Request(const FetchRealtimeStatusForVok8Params&,
                                              uint32_t transactionId) {
  return MakeCommandRequest(kFetchRealtimeStatusForVok8Traits, {}, transactionId);
}

Request MakeFetchRealtimeStatusForVok8spRequest(const FetchRealtimeStatusForVok8spParams&,
                                                uint32_t transactionId) {
  return MakeCommandRequest(kFetchRealtimeStatusForVok8spTraits, {}, transactionId);
}

Request MakeFetchRealtimeStatusForVok8spEnhanceRequest(const FetchRealtimeStatusForVok8spEnhanceParams&,
                                                       uint32_t transactionId) {
  return MakeCommandRequest(kFetchRealtimeStatusForVok8spEnhanceTraits, {}, transactionId);
}

Request MakeFetchLiveStatusRequest(const FetchLiveStatusParams&, uint32_t transactionId) {
  return MakeCommandRequest(kFetchLiveStatusTraits, {}, transactionId);
}

Request MakeFetchLiveStatusForVok8Request(const FetchLiveStatusForVok8Params&, uint32_t transactionId) {
  return MakeCommandRequest(kFetchLiveStatusForVok8Traits, {}, transactionId);
}

Request MakeFetchLiveStatusForVok8spRequest(const FetchLiveStatusForVok8spParams&, uint32_t transactionId) {
  return MakeCommandRequest(kFetchLiveStatusForVok8spTraits, {}, transactionId);
}

}  // namespace ZubBidi
