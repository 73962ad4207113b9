/*
 * Fetches ink versions and status records, one exchange per call, with no retry and no switch to
 * another variant when a query fails. The caller therefore has to pick the function that suits the
 * printer's model. The realtime queries return the record as raw bytes, which still need that
 * model's decoder, while the live queries return a LiveStatusReply.
 */
#include "commands/StatusRecordTransactions.h"

#include "commands/Transaction.h"

namespace ZubBidi {

InkVersions PerformFetchInkVersions(const Printer& printer) {
  return PerformTransaction(printer, FetchInkVersionsParams{}, MakeFetchInkVersionsRequest,
                            ExtractFetchInkVersionsReply);
}

// The realtime fetches share one return type, so pairing this builder with another query's
// extractor would still compile. Keep the parameter type, builder and extractor of one operation
// together when adding or copying a function.
RawStatusReply PerformFetchRealtimeStatus(const Printer& printer) {
  return PerformTransaction(printer, FetchRealtimeStatusParams{}, MakeFetchRealtimeStatusRequest,
                            ExtractFetchRealtimeStatusReply);
}

// The result code sits in the returned structure; a value other than 0 raises no error, so test it
// before decoding the record.
RawStatusReply PerformFetchRealtimeStatusEx(const Printer& printer) {
  return PerformTransaction(printer, FetchRealtimeStatusExParams{}, MakeFetchRealtimeStatusExRequest,
                            ExtractFetchRealtimeStatusExReply);
}

RawStatusReply PerformFetchRealtimeStatusForVok8(const Printer& printer) {
  return PerformTransaction(printer, FetchRealtimeStatusForVok8Params{},
                            MakeFetchRealtimeStatusForVok8Request, ExtractFetchRealtimeStatusForVok8Reply);
}

RawStatusReply PerformFetchRealtimeStatusForVok8sp(const Printer& printer) {
  return PerformTransaction(printer, FetchRealtimeStatusForVok8spParams{},
                            MakeFetchRealtimeStatusForVok8spRequest,
                            ExtractFetchRealtimeStatusForVok8spReply);
}

RawStatusReply PerformFetchRealtimeStatusForVok8spEnhance(const Printer& printer) {
  return PerformTransaction(printer, FetchRealtimeStatusForVok8spEnhanceParams{},
                            MakeFetchRealtimeStatusForVok8spEnhanceRequest,
                            ExtractFetchRealtimeStatusForVok8spEnhanceReply);
}

// The live fetches share LiveStatusReply in the same way, so here too the compiler does not notice
// an extractor taken from a sibling query.
LiveStatusReply PerformFetchLiveStatus(const Printer& printer) {
  return PerformTransaction(printer, FetchLiveStatusParams{}, MakeFetchLiveStatusRequest,
                            ExtractFetchLiveStatusReply);
}

LiveStatusReply PerformFetchLiveStatusForVok8(const Printer& printer) {
  return PerformTransaction(printer, FetchLiveStatusForVok8Params{}, MakeFetchLiveStatusForVok8Request,
                            ExtractFetchLiveStatusForVok8Reply);
}

LiveStatusReply PerformFetchLiveStatusForVok8sp(const Printer& printer) {
  return PerformTransaction(printer, FetchLiveStatusForVok8spParams{}, MakeFetchLiveStatusForVok8spRequest,
                            ExtractFetchLiveStatusForVok8spReply);
}

LiveStatusReply PerformFetchLiveStatusForVok8spEnhance(const Printer& printer) {
  return PerformTransaction(printer, FetchLiveStatusForVok8spEnhanceParams{},
                            MakeFetchLiveStatusForVok8spEnhanceRequest, ExtractFetchLiveStatusForVok8spEnhanceReply);
}

}  // namespace ZubBidi
