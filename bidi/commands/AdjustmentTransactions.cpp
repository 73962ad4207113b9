/*
 * Runs each adjustment operation as one transaction by handing PerformTransaction the printer, the
 * caller's parameters and two functions: one that makes the request and one that reads the reply.
 * The functions differ only in that pair and in the parameter type. Nothing is caught or
 * interpreted here, so errors pass through to the caller and the printer's result comes back as a
 * plain number.
 */
#include "commands/AdjustmentTransactions.h"

#include "commands/Transaction.h"

namespace ZubBidi {

int32_t PerformUpdateFiringAdjustment(const Printer& printer, const UpdateFiringAdjustmentParams& params) {
  // The builder and the extractor must belong to the same operation, since the reply is read by
  // the extractor named here whatever request was sent.
  return PerformTransaction(printer, params, MakeUpdateFiringAdjustmentRequest,
                            ExtractUpdateFiringAdjustmentReply);
}

int32_t PerformUpdateFiringAdjustmentWithIndex(const Printer& printer,
                                               const UpdateFiringAdjustmentWithIndexParams& params) {
  // The indexed form is an operation of its own with its own pair, not a variant chosen inside the
  // plain firing adjustment.
  return PerformTransaction(printer, params, MakeUpdateFiringAdjustmentWithIndexRequest,
                            ExtractUpdateFiringAdjustmentWithIndexReply);
}

int32_t PerformUpdateWhiteSpecialAlignment(const Printer& printer,
                                           const UpdateWhiteSpecialAlignmentParams& params) {
  return PerformTransaction(printer, params, MakeUpdateWhiteSpecialAlignmentRequest,
                            ExtractUpdateWhiteSpecialAlignmentReply);
}

int32_t PerformUpdateHeadsAlignment(const Printer& printer, const UpdateHeadsAlignmentParams& params) {
  return PerformTransaction(printer, params, MakeUpdateHeadsAlignmentRequest,
                            ExtractUpdateHeadsAlignmentReply);
}

int32_t PerformExecuteCarriageSpeedAdjustment(const Printer& printer,
                                              const ExecuteCarriageSpeedAdjustmentParams& params) {
  // Returning normally does not mean the printer accepted the adjustment; the returned code has to
  // be checked.
  return PerformTransaction(printer, params, MakeExecuteCarriageSpeedAdjustmentRequest,
                            ExtractExecuteCarriageSpeedAdjustmentReply);
}

int32_t PerformUpdateCarriageRoundTripMisalignmentCorrection(
    const Printer& printer, const UpdateCarriageRoundTripMisalignmentCorrectionParams& params) {
  return PerformTransaction(printer, params, MakeUpdateCarriageRoundTripMisalignmentCorrectionRequest,
                            ExtractUpdateCarriageRoundTripMisalignmentCorrectionReply);
}

int32_t PerformUpdateBeltPitchPrintHeadLengthCorrection(
    const Printer& printer, const UpdateBeltPitchPrintHeadLengthCorrectionParams& params) {
  return PerformTransaction(printer, params, MakeUpdateBeltPitchPrintHeadLengthCorrectionRequest,
                            ExtractUpdateBeltPitchPrintHeadLengthCorrectionReply);
}

int32_t PerformUpdateBeltPitchPrintHeadLengthCorrectionProRoll(
    const Printer& printer, const UpdateBeltPitchPrintHeadLengthCorrectionProRollParams& params) {
  // The three belt pitch corrections do not share a builder, so a change to one request has to be
  // considered for the ProRoll and Vok500 forms separately.
  return PerformTransaction(printer, params, MakeUpdateBeltPitchPrintHeadLengthCorrectionProRollRequest,
                            ExtractUpdateBeltPitchPrintHeadLengthCorrectionProRollReply);
}

int32_t PerformUpdateBeltPitchPrintHeadLengthCorrectionForVok500(
    const Printer& printer, const UpdateBeltPitchPrintHeadLengthCorrectionForVok500Params& params) {
  return PerformTransaction(printer, params, MakeUpdateBeltPitchPrintHeadLengthCorrectionForVok500Request,
                            ExtractUpdateBeltPitchPrintHeadLengthCorrectionForVok500Reply);
}

}  // namespace ZubBidi
