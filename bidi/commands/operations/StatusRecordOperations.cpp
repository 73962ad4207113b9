/*
 * Builds the requests for the ink-version and status-record fetches and turns the printer's
 * replies back into typed results. Each fetch is a pair: a Make function frames an empty argument
 * list under one command-table row, and the matching Extract function uses that same row to pick
 * its data out of the replies before handing it to a parser. Both halves must name the same row,
 * or the extractor looks for a reply that its request does not bring. No state is kept here; the
 * transaction id comes from the caller.
 */
#include "commands/operations/StatusRecordOperations.h"

#include "commands/CommandTraits.h"
#include "commands/LibraryBuild.h"
#include "commands/operations/ReplyData.h"

namespace ZubBidi {

// The parameter record has no fields, so the transaction id is the only input that changes the
// request.
Request MakeFetchInkVersionsRequest(const FetchInkVersionsParams&, uint32_t transactionId) {
  return MakeCommandRequest(kFetchInkVersionsTraits, {}, transactionId);
}

// The command and reply code are the build's: 0x87 and 0x57 canonically, 0xAC and 0x73 in the
// Vok500 build.
Request MakeFetchRealtimeStatusRequest(const FetchRealtimeStatusParams&, uint32_t transactionId) {
  // Read from the current build on each call, so the request follows whichever build is selected
  // at that moment.
  return MakeCommandRequest(CurrentLibraryBuild().realtime_status, {}, transactionId);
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
  // Unlike the plain realtime fetch, this row is a constant and does not depend on the library
  // build.
  return MakeCommandRequest(kFetchLiveStatusTraits, {}, transactionId);
}

Request MakeFetchLiveStatusForVok8Request(const FetchLiveStatusForVok8Params&, uint32_t transactionId) {
  return MakeCommandRequest(kFetchLiveStatusForVok8Traits, {}, transactionId);
}

Request MakeFetchLiveStatusForVok8spRequest(const FetchLiveStatusForVok8spParams&, uint32_t transactionId) {
  return MakeCommandRequest(kFetchLiveStatusForVok8spTraits, {}, transactionId);
}

Request MakeFetchLiveStatusForVok8spEnhanceRequest(const FetchLiveStatusForVok8spEnhanceParams&,
                                                   uint32_t transactionId) {
  return MakeCommandRequest(kFetchLiveStatusForVok8spEnhanceTraits, {}, transactionId);
}

// Ink versions have their own parser because the data is not a status record: a reply of 7, 0xFF
// is one kind-and-version pair, and the 7 is not a result byte.
InkVersions ExtractFetchInkVersionsReply(const std::vector<Reply>& replies) {
  return ParseInkVersionsReply(RequireReplyData(replies, kFetchInkVersionsTraits));
}

RawStatusReply ExtractFetchRealtimeStatusReply(const std::vector<Reply>& replies) {
  // The row is looked up again instead of being carried over from the request, so the build must
  // be the same for both calls. With a request sent as 0xAC, the reply to find is 0x73; searching
  // for 0x57 would end in the missing-reply error.
  return ParseStatusRecordReply(RequireReplyData(replies, CurrentLibraryBuild().realtime_status));
}

RawStatusReply ExtractFetchRealtimeStatusExReply(const std::vector<Reply>& replies) {
  return ParseStatusRecordReply(RequireReplyData(replies, kFetchRealtimeStatusExTraits));
}

RawStatusReply ExtractFetchRealtimeStatusForVok8Reply(const std::vector<Reply>& replies) {
  return ParseStatusRecordReply(RequireReplyData(replies, kFetchRealtimeStatusForVok8Traits));
}

RawStatusReply ExtractFetchRealtimeStatusForVok8spReply(const std::vector<Reply>& replies) {
  return ParseStatusRecordReply(RequireReplyData(replies, kFetchRealtimeStatusForVok8spTraits));
}

RawStatusReply ExtractFetchRealtimeStatusForVok8spEnhanceReply(const std::vector<Reply>& replies) {
  return ParseStatusRecordReply(RequireReplyData(replies, kFetchRealtimeStatusForVok8spEnhanceTraits));
}

// The live extractors share a parser and result type separate from the realtime ones, so a new
// live variant must go through ParseLiveStatusRecordReply.
LiveStatusReply ExtractFetchLiveStatusReply(const std::vector<Reply>& replies) {
  return ParseLiveStatusRecordReply(RequireReplyData(replies, kFetchLiveStatusTraits));
}

LiveStatusReply ExtractFetchLiveStatusForVok8Reply(const std::vector<Reply>& replies) {
  return ParseLiveStatusRecordReply(RequireReplyData(replies, kFetchLiveStatusForVok8Traits));
}

LiveStatusReply ExtractFetchLiveStatusForVok8spReply(const std::vector<Reply>& replies) {
  return ParseLiveStatusRecordReply(RequireReplyData(replies, kFetchLiveStatusForVok8spTraits));
}

LiveStatusReply ExtractFetchLiveStatusForVok8spEnhanceReply(const std::vector<Reply>& replies) {
  return ParseLiveStatusRecordReply(RequireReplyData(replies, kFetchLiveStatusForVok8spEnhanceTraits));
}

}  // namespace ZubBidi
