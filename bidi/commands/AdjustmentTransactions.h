// The transactions of the adjustment operations. Each runs PerformTransaction with the operation's builder
// and extractor on a fresh connector of `printer`.
#pragma once

#include <cstdint>

#include "commands/operations/AdjustmentOperations.h"
#include "communications/Printer.h"

namespace ZubBidi {

// Declares one function for each adjustment operation, all with the same shape: a printer and a
// parameter record go in, and the printer's result code comes out. The code is returned rather
// than thrown, so a caller that ignores it misses a refusal by the printer. Failures raised while
// the transaction runs are separate from that code and arrive as exceptions. The caller picks the
// firing or belt pitch form that suits the printer, as no function here chooses between them.
int32_t PerformUpdateFiringAdjustment(const Printer& printer, const UpdateFiringAdjustmentParams& params);
int32_t PerformUpdateFiringAdjustmentWithIndex(const Printer& printer,
                                               const UpdateFiringAdjustmentWithIndexParams& params);
int32_t PerformUpdateWhiteSpecialAlignment(const Printer& printer,
                                           const UpdateWhiteSpecialAlignmentParams& params);
int32_t PerformUpdateHeadsAlignment(const Printer& printer, const UpdateHeadsAlignmentParams& params);
int32_t PerformExecuteCarriageSpeedAdjustment(const Printer& printer,
                                              const ExecuteCarriageSpeedAdjustmentParams& params);
int32_t PerformUpdateCarriageRoundTripMisalignmentCorrection(
    const Printer& printer, const UpdateCarriageRoundTripMisalignmentCorrectionParams& params);
int32_t PerformUpdateBeltPitchPrintHeadLengthCorrection(
    const Printer& printer, const UpdateBeltPitchPrintHeadLengthCorrectionParams& params);
int32_t PerformUpdateBeltPitchPrintHeadLengthCorrectionProRoll(
    const Printer& printer, const UpdateBeltPitchPrintHeadLengthCorrectionProRollParams& params);
int32_t PerformUpdateBeltPitchPrintHeadLengthCorrectionForVok500(
    const Printer& printer, const UpdateBeltPitchPrintHeadLengthCorrectionForVok500Params& params);

}  // namespace ZubBidi
