/*
 * Asks the printer for its identifiers with an empty payload and passes the data of the matching
 * reply straight to the decoder.
 */
#include "commands/operations/IdentifierOperations.h"

#include "commands/CommandTraits.h"
#include "commands/operations/ReplyData.h"

namespace ZubBidi {

Request MakeFetchIdentifiersRequest(uint32_t transactionId) {
  return MakeCommandRequest(kFetchIdentifiersTraits, {}, transactionId);
}

IdentifiersReply ExtractFetchIdentifiersReply(const std::vector<Reply>& replies) {
  return DecodeIdentifiers(RequireReplyData(replies, kFetchIdentifiersTraits));
}

}  // namespace ZubBidi
