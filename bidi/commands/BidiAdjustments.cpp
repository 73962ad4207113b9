/*
 * Turns adjustment calls of the Bidi class into parameter records, runs the matching transaction
 * on printer_ and passes the code it returns to RequirePrinterSuccess, so a normal return means
 * the printer accepted the change. Where an update and a reset share a transaction, a flag or a
 * factory function in the record tells them apart. The firing and heads-alignment calls go through
 * small helpers, and their callers supply the head kind and, for firing, the order of the values.
 * Nothing is remembered between calls.
 */
#include "commands/AdjustmentTransactions.h"
#include "commands/Bidi.h"
#include "commands/FixedTransactions.h"
#include "commands/PrintHeadTransactions.h"
#include "commands/PrinterResult.h"

namespace ZubBidi {
namespace {

// The head kinds of the firing and heads-alignment records.
constexpr uint8_t kColorHeads = 0;
constexpr uint8_t kWhiteHeads = 1;
// Reaches the printer through the indexed firing calls and the heads alignment only; FireHeads is
// not given this kind.
constexpr uint8_t kSpecialHeads = 2;

// Colour heads take the caller's four values in the order 4, 2, 1, 3; white and special heads in
// the order 1, 4, 3, 2.
std::array<uint8_t, 4> ColorOrder(uint8_t v1, uint8_t v2, uint8_t v3, uint8_t v4) { return {v4, v2, v1, v3}; }
// The values 10, 20, 30, 40 become 10, 40, 30, 20 here but 40, 20, 10, 30 in ColorOrder. Both
// helpers have the same signature, so using the wrong one compiles and puts the values in the
// wrong places.
std::array<uint8_t, 4> WhiteOrder(uint8_t v1, uint8_t v2, uint8_t v3, uint8_t v4) { return {v1, v4, v3, v2}; }

// Callers fill the record by position: resolution, head kind, reset flag, then the four values in
// record order.
void FireHeads(const Printer& printer, const UpdateFiringAdjustmentParams& params) {
  RequirePrinterSuccess(PerformUpdateFiringAdjustment(printer, params));
}

// The indexed record has the head index between the kind and the reset flag, so a brace list
// written for FireHeads does not match it.
void FireHeadWithIndex(const Printer& printer, const UpdateFiringAdjustmentWithIndexParams& params) {
  RequirePrinterSuccess(PerformUpdateFiringAdjustmentWithIndex(printer, params));
}

// In this record the reset flag comes first, ahead of the resolution and the kind, and a single
// value ends it.
void AlignHeads(const Printer& printer, const UpdateHeadsAlignmentParams& params) {
  RequirePrinterSuccess(PerformUpdateHeadsAlignment(printer, params));
}

}  // namespace

// Uses command 0x88, while the indexed call uses 0x32; both are answered under 0x58. The number is
// passed on as a view, so its text must stay alive until the call returns.
void Bidi::UpdatePrintHeadSerialNumber(uint32_t vRatingType, std::string_view number) const {
  RequirePrinterSuccess(PerformUpdatePrintHeadSerialNumber(printer_, {vRatingType, number}));
}

// The type and the index are both uint8_t and sit side by side, so swapping them would compile
// unnoticed. The type is 32 bits wide in the call without an index.
void Bidi::UpdatePrintHeadSerialNumberWithIndex(uint8_t vRatingType, uint8_t printHeadIndex,
                                                std::string_view number) const {
  RequirePrinterSuccess(
      PerformUpdatePrintHeadSerialNumberWithIndex(printer_, {vRatingType, printHeadIndex, number}));
}

// Command 0x48, against 0x31 for the indexed calls; the reply code is 0x34 for both.
void Bidi::UpdateVRating(uint32_t vRatingType, uint32_t vRate) const {
  RequirePrinterSuccess(PerformUpdateVRating(printer_, {vRatingType, vRate}));
}

void Bidi::UpdateVRatingWithIndex(uint8_t vRatingType, uint8_t printHeadIndex, uint32_t vRate) const {
  RequirePrinterSuccess(PerformUpdateVRatingWithIndex(printer_, {vRatingType, printHeadIndex, vRate}));
}

// Takes the same three values as UpdateVRatingWithIndex and shares its row in the command table,
// so the choice between the two lies in the transaction that is run.
void Bidi::UpdateVRatingWithIndexForVok500(uint8_t vRatingType, uint8_t printHeadIndex,
                                           uint32_t vRate) const {
  RequirePrinterSuccess(
      PerformUpdateVRatingWithIndexForVok500(printer_, {vRatingType, printHeadIndex, vRate}));
}

void Bidi::UpdateVRatingAdjustment(uint8_t printHead, uint8_t value, uint8_t reversalValue) const {
  RequirePrinterSuccess(
      PerformUpdateVRatingAdjustment(printer_, VRatingAdjustment::Update(printHead, value, reversalValue)));
}

// Runs the same transaction as the update; the factory needs the head alone, as a reset has no
// value or reversal value to give.
void Bidi::ResetVRatingAdjustment(uint8_t printHead) const {
  RequirePrinterSuccess(PerformUpdateVRatingAdjustment(printer_, VRatingAdjustment::Reset(printHead)));
}

// Addresses the colour heads without an index. The caller passes the values in their own numbering
// and must not reorder them first, because ColorOrder does it here.
void Bidi::UpdateColorFiringAdjustment(uint8_t resolution, uint8_t value1, uint8_t value2, uint8_t value3,
                                       uint8_t value4) const {
  FireHeads(printer_, {resolution, kColorHeads, false, ColorOrder(value1, value2, value3, value4)});
}

void Bidi::ResetColorFiringAdjustment(uint8_t resolution) const {
  // The empty braces zero the values, so a reset carries 0, 0, 0, 0 beside its true flag.
  FireHeads(printer_, {resolution, kColorHeads, true, {}});
}

// The values 1, 2, 3, 4 leave as 1, 4, 3, 2; the first and third keep their places.
void Bidi::UpdateWhiteFiringAdjustment(uint8_t resolution, uint8_t value1, uint8_t value2, uint8_t value3,
                                       uint8_t value4) const {
  FireHeads(printer_, {resolution, kWhiteHeads, false, WhiteOrder(value1, value2, value3, value4)});
}

void Bidi::ResetWhiteFiringAdjustment(uint8_t resolution) const {
  FireHeads(printer_, {resolution, kWhiteHeads, true, {}});
}

// Keeps the colour order of the call without an index but goes out as command 0x30 instead of
// 0x2E; both are answered under 0x22.
void Bidi::UpdateColorFiringAdjustmentWithIndex(uint8_t resolution, uint8_t printHeadIndex, uint8_t value1,
                                                uint8_t value2, uint8_t value3, uint8_t value4) const {
  FireHeadWithIndex(
      printer_, {resolution, kColorHeads, printHeadIndex, false, ColorOrder(value1, value2, value3, value4)});
}

void Bidi::ResetColorFiringAdjustmentWithIndex(uint8_t resolution, uint8_t printHeadIndex) const {
  FireHeadWithIndex(printer_, {resolution, kColorHeads, printHeadIndex, true, {}});
}

void Bidi::UpdateWhiteFiringAdjustmentWithIndex(uint8_t resolution, uint8_t printHeadIndex, uint8_t value1,
                                                uint8_t value2, uint8_t value3, uint8_t value4) const {
  FireHeadWithIndex(
      printer_, {resolution, kWhiteHeads, printHeadIndex, false, WhiteOrder(value1, value2, value3, value4)});
}

void Bidi::ResetWhiteFiringAdjustmentWithIndex(uint8_t resolution, uint8_t printHeadIndex) const {
  FireHeadWithIndex(printer_, {resolution, kWhiteHeads, printHeadIndex, true, {}});
}

// Special heads use the white order: 5, 6, 7, 8 is sent as 5, 8, 7, 6, and the kind 2 is what
// distinguishes the record from one for white heads.
void Bidi::UpdateSpecialFiringAdjustmentWithIndex(uint8_t resolution, uint8_t printHeadIndex, uint8_t value1,
                                                  uint8_t value2, uint8_t value3, uint8_t value4) const {
  FireHeadWithIndex(printer_, {resolution, kSpecialHeads, printHeadIndex, false,
                               WhiteOrder(value1, value2, value3, value4)});
}

void Bidi::ResetSpecialFiringAdjustmentWithIndex(uint8_t resolution, uint8_t printHeadIndex) const {
  FireHeadWithIndex(printer_, {resolution, kSpecialHeads, printHeadIndex, true, {}});
}

// White-colour is command 0x3F and white-special 0x3E, yet both are answered under 0x23, so the
// reply code does not show which of the two alignments was changed.
void Bidi::UpdateWhiteColorAlignment(uint8_t resolution, uint8_t tate, uint8_t yoko) const {
  RequirePrinterSuccess(
      PerformUpdateWhiteColorAlignment(printer_, WhiteColorAlignment::Update(resolution, tate, yoko)));
}

// A reset still names its resolution but has no tate or yoko to give.
void Bidi::ResetWhiteColorAlignment(uint8_t resolution) const {
  RequirePrinterSuccess(PerformUpdateWhiteColorAlignment(printer_, WhiteColorAlignment::Reset(resolution)));
}

void Bidi::UpdateWhiteSpecialAlignment(uint8_t resolution, uint8_t tate, uint8_t yoko) const {
  RequirePrinterSuccess(
      PerformUpdateWhiteSpecialAlignment(printer_, WhiteSpecialAlignment::Update(resolution, tate, yoko)));
}

void Bidi::ResetWhiteSpecialAlignment(uint8_t resolution) const {
  RequirePrinterSuccess(
      PerformUpdateWhiteSpecialAlignment(printer_, WhiteSpecialAlignment::Reset(resolution)));
}

// Resolution 2 with value 7 gives the record {false, 2, 0, 7}, where the 0 is the colour kind.
void Bidi::UpdateColorHeadsAlignment(uint8_t resolution, uint8_t value) const {
  AlignHeads(printer_, {false, resolution, kColorHeads, value});
}

void Bidi::UpdateWhiteHeadsAlignment(uint8_t resolution, uint8_t value) const {
  AlignHeads(printer_, {false, resolution, kWhiteHeads, value});
}

void Bidi::UpdateSpecialHeadsAlignment(uint8_t resolution, uint8_t value) const {
  AlignHeads(printer_, {false, resolution, kSpecialHeads, value});
}

// Resolution 2 gives {true, 2, 0, 0}: the first 0 is the colour kind and the last one fills the
// place of the value.
void Bidi::ResetColorHeadsAlignment(uint8_t resolution) const {
  AlignHeads(printer_, {true, resolution, kColorHeads, 0});
}

void Bidi::ResetWhiteHeadsAlignment(uint8_t resolution) const {
  AlignHeads(printer_, {true, resolution, kWhiteHeads, 0});
}

void Bidi::ResetSpecialHeadsAlignment(uint8_t resolution) const {
  AlignHeads(printer_, {true, resolution, kSpecialHeads, 0});
}

// One method serves both directions, since the caller's flag goes into the record unchanged.
void Bidi::ExecuteCarriageSpeedAdjustment(bool reset) const {
  RequirePrinterSuccess(PerformExecuteCarriageSpeedAdjustment(printer_, {.reset = reset}));
}

// The reverse-named value rvs comes before fwd, and both have the same type, so the order has to
// be watched at the call.
void Bidi::UpdateCarriageRoundTripMisalignmentCorrection(uint8_t rvs, uint8_t fwd) const {
  RequirePrinterSuccess(PerformUpdateCarriageRoundTripMisalignmentCorrection(
      printer_, CarriageRoundTripCorrection::Update(rvs, fwd)));
}

void Bidi::ResetCarriageRoundTripMisalignmentCorrection() const {
  RequirePrinterSuccess(
      PerformUpdateCarriageRoundTripMisalignmentCorrection(printer_, CarriageRoundTripCorrection::Reset()));
}

// Fills its record directly, without the Update and Reset factories of the two variants below.
void Bidi::UpdateBeltPitchPrintHeadLengthCorrection(uint8_t param1, uint8_t param2, uint8_t param3,
                                                    uint8_t param4) const {
  RequirePrinterSuccess(
      PerformUpdateBeltPitchPrintHeadLengthCorrection(printer_, {param1, param2, param3, param4}));
}

// Sent as 0x76 where the plain correction uses 0x72, though both are answered under 0x3E.
void Bidi::UpdateBeltPitchPrintHeadLengthCorrectionProRoll(uint8_t param1, uint8_t param2, uint8_t param3,
                                                           uint8_t param4) const {
  RequirePrinterSuccess(PerformUpdateBeltPitchPrintHeadLengthCorrectionProRoll(
      printer_, BeltPitchCorrectionForRoll::Update(param1, param2, param3, param4)));
}

void Bidi::ResetBeltPitchPrintHeadLengthCorrectionProRoll() const {
  RequirePrinterSuccess(
      PerformUpdateBeltPitchPrintHeadLengthCorrectionProRoll(printer_, BeltPitchCorrectionForRoll::Reset()));
}

// Shares request code 0x76 with the ProRoll call but is answered under 0x43 instead of 0x3E, so
// the two transactions are not interchangeable.
void Bidi::UpdateBeltPitchPrintHeadLengthCorrectionForVok500(uint8_t param1, uint8_t param2, uint8_t param3,
                                                             uint8_t param4, uint8_t param5, uint8_t param6,
                                                             uint8_t param7, uint8_t param8) const {
  // The inner braces gather the eight values into one argument, in the order they were passed.
  RequirePrinterSuccess(PerformUpdateBeltPitchPrintHeadLengthCorrectionForVok500(
      printer_, BeltPitchCorrectionForVok500::Update(
                    {param1, param2, param3, param4, param5, param6, param7, param8})));
}

void Bidi::ResetBeltPitchPrintHeadLengthCorrectionForVok500() const {
  RequirePrinterSuccess(PerformUpdateBeltPitchPrintHeadLengthCorrectionForVok500(
      printer_, BeltPitchCorrectionForVok500::Reset()));
}

}  // namespace ZubBidi
