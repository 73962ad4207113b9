/*
 * Builds and reads back the adjustment operations as pairs of stateless functions. A builder turns
 * its parameter record into payload bytes and hands them to MakeCommandRequest with the
 * operation's traits and the caller's transaction id. The matching extractor passes the received
 * replies, the same traits constant and the operation's minimum result size to ExtractResultReply,
 * which yields the result code. The traits constant is what ties the two halves together, so both
 * functions of a pair must name the same one.
 */
#include "commands/operations/AdjustmentOperations.h"

#include "commands/operations/ResultReply.h"

namespace ZubBidi {

Request MakeUpdateFiringAdjustmentRequest(const UpdateFiringAdjustmentParams& p, uint32_t transactionId) {
  // The braces fill the record by position, so this order must follow the member order of
  // FiringAdjustment. Resolution and head kind are both uint8_t, and swapping them would still
  // compile: resolution 1 with head kind 0 would become resolution 0 for the white heads.
  const FiringAdjustment adjustment{p.resolution, p.head_kind, p.reset, p.values};
  return MakeCommandRequest(kUpdateFiringAdjustmentTraits, MakeFiringAdjustmentPayload(adjustment), transactionId);
}

int32_t ExtractUpdateFiringAdjustmentReply(const std::vector<Reply>& replies) {
  // The minimum is passed beside the traits because the size a result must reach is set per
  // operation in the header.
  return ExtractResultReply(replies, kUpdateFiringAdjustmentTraits, kUpdateFiringAdjustmentMinimumResult);
}

Request MakeUpdateFiringAdjustmentWithIndexRequest(const UpdateFiringAdjustmentWithIndexParams& p,
                                                   uint32_t transactionId) {
  // The print head index sits between head kind and reset here, so the list of the record without
  // index can't be reused by adding the index at the end.
  const FiringAdjustmentWithIndex adjustment{p.resolution, p.head_kind, p.print_head_index, p.reset, p.values};
  return MakeCommandRequest(kUpdateFiringAdjustmentWithIndexTraits, MakeFiringAdjustmentWithIndexPayload(adjustment),
                            transactionId);
}

int32_t ExtractUpdateFiringAdjustmentWithIndexReply(const std::vector<Reply>& replies) {
  return ExtractResultReply(replies, kUpdateFiringAdjustmentWithIndexTraits, kUpdateFiringAdjustmentWithIndexMinimumResult);
}

Request MakeUpdateWhiteSpecialAlignmentRequest(const UpdateWhiteSpecialAlignmentParams& p, uint32_t transactionId) {
  // The parameter type is the payload record itself under another name, so it goes to the payload
  // function without a field-by-field copy.
  return MakeCommandRequest(kUpdateWhiteSpecialAlignmentTraits, MakeWhiteSpecialAlignmentPayload(p), transactionId);
}

int32_t ExtractUpdateWhiteSpecialAlignmentReply(const std::vector<Reply>& replies) {
  return ExtractResultReply(replies, kUpdateWhiteSpecialAlignmentTraits, kUpdateWhiteSpecialAlignmentMinimumResult);
}

Request MakeUpdateHeadsAlignmentRequest(const UpdateHeadsAlignmentParams& p, uint32_t transactionId) {
  // This payload function takes single values, with reset first, unlike the firing records, where
  // it follows the selecting fields. Mode, head kind and value are three uint8_t in a row, so the
  // compiler can't catch a changed order.
  return MakeCommandRequest(kUpdateHeadsAlignmentTraits, MakeHeadsAlignmentPayload(p.reset, p.mode, p.head_kind, p.value),
                            transactionId);
}

int32_t ExtractUpdateHeadsAlignmentReply(const std::vector<Reply>& replies) {
  return ExtractResultReply(replies, kUpdateHeadsAlignmentTraits, kUpdateHeadsAlignmentMinimumResult);
}

Request MakeExecuteCarriageSpeedAdjustmentRequest(const ExecuteCarriageSpeedAdjustmentParams& p,
                                                  uint32_t transactionId) {
  return MakeCommandRequest(kExecuteCarriageSpeedAdjustmentTraits, MakeCarriageSpeedAdjustmentPayload(p),
                            transactionId);
}

int32_t ExtractExecuteCarriageSpeedAdjustmentReply(const std::vector<Reply>& replies) {
  return ExtractResultReply(replies, kExecuteCarriageSpeedAdjustmentTraits, kExecuteCarriageSpeedAdjustmentMinimumResult);
}

Request MakeUpdateCarriageRoundTripMisalignmentCorrectionRequest(
    const UpdateCarriageRoundTripMisalignmentCorrectionParams& p, uint32_t transactionId) {
  // The traits and the payload function must be changed together: the payload is a plain argument,
  // so one built for another operation would be sent under this command unnoticed.
  return MakeCommandRequest(kUpdateCarriageRoundTripMisalignmentCorrectionTraits,
                            MakeCarriageRoundTripCorrectionPayload(p), transactionId);
}

int32_t ExtractUpdateCarriageRoundTripMisalignmentCorrectionReply(const std::vector<Reply>& replies) {
  return ExtractResultReply(replies, kUpdateCarriageRoundTripMisalignmentCorrectionTraits,
                  kUpdateCarriageRoundTripMisalignmentCorrectionMinimumResult);
}

Request MakeUpdateBeltPitchPrintHeadLengthCorrectionRequest(const UpdateBeltPitchPrintHeadLengthCorrectionParams& p,
                                                            uint32_t transactionId) {
  return MakeCommandRequest(kUpdateBeltPitchPrintHeadLengthCorrectionTraits, MakeBeltPitchCorrectionPayload(p),
                            transactionId);
}

int32_t ExtractUpdateBeltPitchPrintHeadLengthCorrectionReply(const std::vector<Reply>& replies) {
  return ExtractResultReply(replies, kUpdateBeltPitchPrintHeadLengthCorrectionTraits,
                  kUpdateBeltPitchPrintHeadLengthCorrectionMinimumResult);
}

Request MakeUpdateBeltPitchPrintHeadLengthCorrectionProRollRequest(
    const UpdateBeltPitchPrintHeadLengthCorrectionProRollParams& p, uint32_t transactionId) {
  // The roll variant has its own traits and its own payload function; neither is shared with the
  // plain belt pitch correction above.
  return MakeCommandRequest(kUpdateBeltPitchPrintHeadLengthCorrectionProRollTraits,
                            MakeBeltPitchCorrectionForRollPayload(p), transactionId);
}

int32_t ExtractUpdateBeltPitchPrintHeadLengthCorrectionProRollReply(const std::vector<Reply>& replies) {
  return ExtractResultReply(replies, kUpdateBeltPitchPrintHeadLengthCorrectionProRollTraits,
                  kUpdateBeltPitchPrintHeadLengthCorrectionProRollMinimumResult);
}

Request MakeUpdateBeltPitchPrintHeadLengthCorrectionForVok500Request(
    const UpdateBeltPitchPrintHeadLengthCorrectionForVok500Params& p, uint32_t transactionId) {
  return MakeCommandRequest(kUpdateBeltPitchPrintHeadLengthCorrectionForVok500Traits,
                            MakeBeltPitchCorrectionForVok500Payload(p), transactionId);
}

int32_t ExtractUpdateBeltPitchPrintHeadLengthCorrectionForVok500Reply(const std::vector<Reply>& replies) {
  // The three belt pitch extractors differ just in traits and minimum, so a copied traits name
  // would look for another operation's reply.
  return ExtractResultReply(replies, kUpdateBeltPitchPrintHeadLengthCorrectionForVok500Traits,
                  kUpdateBeltPitchPrintHeadLengthCorrectionForVok500MinimumResult);
}

}  // namespace ZubBidi
