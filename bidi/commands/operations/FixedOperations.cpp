/*
 * Covers five operations that mostly pair a payload builder with a result extractor over shared
 * traits. The maintenance check reads the opening command's answer instead, and the print start
 * copies a caller's buffer and returns a decoded StartPrintReply.
 */
#include "commands/operations/FixedOperations.h"

#include "commands/PrintHeadPayloads.h"
#include "commands/operations/RequestSizeLimit.h"
#include "commands/operations/ResultReply.h"
#include "communications/Error.h"

namespace ZubBidi {

Request MakeIsMaintenanceModeAcceptableRequest(const IsMaintenanceModeAcceptableParams&, uint32_t transactionId) {
  return MakeCommandRequest(kIsMaintenanceModeAcceptableTraits, MakeMaintenanceModeCheckPayload(), transactionId);
}

int32_t ExtractIsMaintenanceModeAcceptableReply(const std::vector<Reply>& replies) {
  // No traits are passed, because the result sought is that of the opening command.
  return ExtractOpeningResult(replies);
}

Request MakeUpdateIpv4AddressRequest(const UpdateIpv4AddressParams& params, uint32_t transactionId) {
  return MakeCommandRequest(kUpdateIpv4AddressTraits, MakeIpv4AddressPayload(params), transactionId);
}

int32_t ExtractUpdateIpv4AddressReply(const std::vector<Reply>& replies) {
  // This minimum is the short result block, unlike the other updates here, so the constants aren't
  // interchangeable.
  return ExtractResultReply(replies, kUpdateIpv4AddressTraits, kUpdateIpv4AddressMinimumResult);
}

Request MakeUpdateVRatingAdjustmentRequest(const UpdateVRatingAdjustmentParams& params, uint32_t transactionId) {
  return MakeCommandRequest(kUpdateVRatingAdjustmentTraits, MakeVRatingAdjustmentPayload(params), transactionId);
}

int32_t ExtractUpdateVRatingAdjustmentReply(const std::vector<Reply>& replies) {
  return ExtractResultReply(replies, kUpdateVRatingAdjustmentTraits, kUpdateVRatingAdjustmentMinimumResult);
}

Request MakeUpdateWhiteColorAlignmentRequest(const UpdateWhiteColorAlignmentParams& params, uint32_t transactionId) {
  return MakeCommandRequest(kUpdateWhiteColorAlignmentTraits, MakeWhiteColorAlignmentPayload(params), transactionId);
}

int32_t ExtractUpdateWhiteColorAlignmentReply(const std::vector<Reply>& replies) {
  return ExtractResultReply(replies, kUpdateWhiteColorAlignmentTraits, kUpdateWhiteColorAlignmentMinimumResult);
}

Request MakeStartPrintRequest(const StartPrintParams& params, uint32_t transactionId) {
  RequireValidArgument(params.data != nullptr || params.size == 0);
  // Checked before the copy below, so an oversized job costs no allocation. The first element
  // stands for the opening command's data.
  RequireRequestFits({kMinimumCommandData, params.size});
  // With null data and size 0 both pointers are null, which gives an empty vector. The copy means
  // the caller's buffer needn't outlive this call.
  std::vector<uint8_t> payload(params.data, params.data + params.size);
  return MakeCommandRequest(kStartPrintTraits, std::move(payload), transactionId);
}

StartPrintReply ExtractStartPrintReply(const std::vector<Reply>& replies) {
  // Finds the reply by its code first, so a missing reply is reported before any decoding.
  return ExtractStartPrintResult(RequireReplyCommand(replies, kStartPrintTraits.reply_code).data);
}

}  // namespace ZubBidi
