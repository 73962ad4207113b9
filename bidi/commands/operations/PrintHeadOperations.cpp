/*
 * Builds requests and reads results for the print head, platen and push-button operations. A
 * builder encodes its parameter record with the matching payload function and hands the bytes to
 * MakeCommandRequest with the operation's traits. The extractor passes the same traits and the
 * operation's minimum size to ExtractResultReply. No state is kept between the two, so the caller
 * must give an extractor the replies to its own request.
 */
#include "commands/operations/PrintHeadOperations.h"

#include "commands/operations/ResultReply.h"

namespace ZubBidi {

// The payload is encoded before MakeCommandRequest runs, so an error thrown by the encoder leaves
// no half-built request.
Request MakeUpdatePrintHeadSerialNumberRequest(const UpdatePrintHeadSerialNumberParams& p, uint32_t transactionId) {
  return MakeCommandRequest(kUpdatePrintHeadSerialNumberTraits, MakePrintHeadSerialNumberPayload(p), transactionId);
}

int32_t ExtractUpdatePrintHeadSerialNumberReply(const std::vector<Reply>& replies) {
  return ExtractResultReply(replies, kUpdatePrintHeadSerialNumberTraits, kUpdatePrintHeadSerialNumberMinimumResult);
}

// Differs from the form without an index in both its traits row and its payload function, so the
// two must be changed separately.
Request MakeUpdatePrintHeadSerialNumberWithIndexRequest(const UpdatePrintHeadSerialNumberWithIndexParams& p,
                                                        uint32_t transactionId) {
  return MakeCommandRequest(kUpdatePrintHeadSerialNumberWithIndexTraits, MakePrintHeadSerialNumberWithIndexPayload(p),
                            transactionId);
}

int32_t ExtractUpdatePrintHeadSerialNumberWithIndexReply(const std::vector<Reply>& replies) {
  return ExtractResultReply(replies, kUpdatePrintHeadSerialNumberWithIndexTraits,
                            kUpdatePrintHeadSerialNumberWithIndexMinimumResult);
}

Request MakeUpdateVRatingRequest(const UpdateVRatingParams& p, uint32_t transactionId) {
  return MakeCommandRequest(kUpdateVRatingTraits, MakeVRatingPayload(p), transactionId);
}

int32_t ExtractUpdateVRatingReply(const std::vector<Reply>& replies) {
  return ExtractResultReply(replies, kUpdateVRatingTraits, kUpdateVRatingMinimumResult);
}

Request MakeUpdateVRatingWithIndexRequest(const UpdateVRatingWithIndexParams& p, uint32_t transactionId) {
  return MakeCommandRequest(kUpdateVRatingWithIndexTraits, MakeVRatingWithIndexPayload(p), transactionId);
}

int32_t ExtractUpdateVRatingWithIndexReply(const std::vector<Reply>& replies) {
  return ExtractResultReply(replies, kUpdateVRatingWithIndexTraits, kUpdateVRatingWithIndexMinimumResult);
}

// Shares the traits of UpdateVRatingWithIndex, so a change to that row affects both operations.
// Only the payload function, with its wider v_rate range, sets this one apart.
Request MakeUpdateVRatingWithIndexForVok500Request(const UpdateVRatingWithIndexForVok500Params& p,
                                                   uint32_t transactionId) {
  return MakeCommandRequest(kUpdateVRatingWithIndexTraits, MakeVRatingWithIndexForVok500Payload(p), transactionId);
}

// Looks for the same reply code as the plain indexed form; the replies alone do not show which of
// the two builders was used.
int32_t ExtractUpdateVRatingWithIndexForVok500Reply(const std::vector<Reply>& replies) {
  return ExtractResultReply(replies, kUpdateVRatingWithIndexTraits, kUpdateVRatingWithIndexForVok500MinimumResult);
}

Request MakeEmulatePressingPushButtonRequest(const EmulatePressingPushButtonParams& p, uint32_t transactionId) {
  return MakeCommandRequest(kEmulatePressingPushButtonTraits, MakePushButtonPressPayload(p), transactionId);
}

int32_t ExtractEmulatePressingPushButtonReply(const std::vector<Reply>& replies) {
  return ExtractResultReply(replies, kEmulatePressingPushButtonTraits, kEmulatePressingPushButtonMinimumResult);
}

// Passes the two values in record order; swapping them would still compile, because both are
// int32_t.
Request MakeAdjustPlatenHeightRequest(const AdjustPlatenHeightParams& p, uint32_t transactionId) {
  return MakeCommandRequest(kAdjustPlatenHeightTraits, MakePlatenHeightAdjustmentPayload(p.first, p.second),
                            transactionId);
}

int32_t ExtractAdjustPlatenHeightReply(const std::vector<Reply>& replies) {
  return ExtractResultReply(replies, kAdjustPlatenHeightTraits, kAdjustPlatenHeightMinimumResult);
}

// The motion goes to the encoder unchecked here, so a range rule belongs in
// MakePlatenUnitDrivePayload or in the caller.
Request MakeDrivePlatenUnitRequest(const DrivePlatenUnitParams& p, uint32_t transactionId) {
  return MakeCommandRequest(kDrivePlatenUnitTraits, MakePlatenUnitDrivePayload(p.motion), transactionId);
}

int32_t ExtractDrivePlatenUnitReply(const std::vector<Reply>& replies) {
  return ExtractResultReply(replies, kDrivePlatenUnitTraits, kDrivePlatenUnitMinimumResult);
}

}  // namespace ZubBidi
