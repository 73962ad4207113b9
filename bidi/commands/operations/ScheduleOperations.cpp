/*
 * Builds the update and fetch requests for the circulation schedule, the humidify schedule and the
 * humidify extension, and reads their replies. Updates encode the caller's value into a payload
 * and later yield a result code; fetches send an empty payload and later yield a parsed record.
 * Request and extractor are tied by the traits row they share, and nothing is stored in between.
 */
#include "commands/operations/ScheduleOperations.h"

#include "commands/CommandTraits.h"
#include "commands/operations/ReplyData.h"

namespace ZubBidi {

Request MakeUpdateCirculationScheduleRequest(const UpdateCirculationScheduleParams& params,
                                             uint32_t transactionId) {
  // The record holds a reference to the list, so the list must outlive this call; it is read here,
  // while the payload is made.
  return MakeCommandRequest(kUpdateCirculationScheduleTraits, MakeCirculationSchedulePayload(params.schedule),
                            transactionId);
}

Request MakeFetchCirculationScheduleRequest(const FetchCirculationScheduleParams&, uint32_t transactionId) {
  return MakeCommandRequest(kFetchCirculationScheduleTraits, {}, transactionId);
}

Request MakeUpdateHumidifyScheduleRequest(const UpdateHumidifyScheduleParams& params,
                                          uint32_t transactionId) {
  // As with circulation, the schedule is read through a reference during this call.
  return MakeCommandRequest(kUpdateHumidifyScheduleTraits, MakeHumidifySchedulePayload(params.schedule),
                            transactionId);
}

Request MakeFetchHumidifyScheduleRequest(const FetchHumidifyScheduleParams&, uint32_t transactionId) {
  return MakeCommandRequest(kFetchHumidifyScheduleTraits, {}, transactionId);
}

Request MakeUpdateHumidifyExtensionRequest(const UpdateHumidifyExtensionParams& params,
                                           uint32_t transactionId) {
  // The extension is passed on as a plain number; its range of 1 to 3 is not tested at this level.
  return MakeCommandRequest(kUpdateHumidifyExtensionTraits, MakeHumidifyExtensionPayload(params.extension),
                            transactionId);
}

Request MakeFetchHumidifyExtensionRequest(const FetchHumidifyExtensionParams&, uint32_t transactionId) {
  return MakeCommandRequest(kFetchHumidifyExtensionTraits, {}, transactionId);
}

// Uses ReadResultCode with the 8-byte schedule minimum, not ExtractResultReply with its longer
// result block. Raising the minimum to 16 would turn a valid 8-byte answer into Error 1006.
uint32_t ExtractUpdateCirculationScheduleReply(const std::vector<Reply>& replies) {
  return ReadResultCode(RequireReplyCommand(replies, kUpdateCirculationScheduleTraits.reply_code),
                        kUpdateCirculationScheduleMinimumResult);
}

uint32_t ExtractUpdateHumidifyScheduleReply(const std::vector<Reply>& replies) {
  return ReadResultCode(RequireReplyCommand(replies, kUpdateHumidifyScheduleTraits.reply_code),
                        kUpdateHumidifyScheduleMinimumResult);
}

uint32_t ExtractUpdateHumidifyExtensionReply(const std::vector<Reply>& replies) {
  return ReadResultCode(RequireReplyCommand(replies, kUpdateHumidifyExtensionTraits.reply_code),
                        kUpdateHumidifyExtensionMinimumResult);
}

// Passes a view of the reply's data to the parser, so the replies must stay alive until parsing
// ends.
CirculationScheduleReply ExtractFetchCirculationScheduleReply(const std::vector<Reply>& replies) {
  return ParseCirculationScheduleReply(RequireReplyData(replies, kFetchCirculationScheduleTraits));
}

HumidifyScheduleReply ExtractFetchHumidifyScheduleReply(const std::vector<Reply>& replies) {
  return ParseHumidifyScheduleReply(RequireReplyData(replies, kFetchHumidifyScheduleTraits));
}

// The reply code comes from the fetch row, not the update row, so an update's answer cannot be
// read here by mistake unless the rows share a code.
HumidifyExtensionReply ExtractFetchHumidifyExtensionReply(const std::vector<Reply>& replies) {
  return ParseHumidifyExtensionReply(RequireReplyData(replies, kFetchHumidifyExtensionTraits));
}

}  // namespace ZubBidi
