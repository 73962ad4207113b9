// The adjustment operations: per operation its parameter record, request builder, reply extractor
// and minimum result block. The records are the adjustment records (AdjustmentPayloads.h) where
// the fields agree; the firing and heads alignment records name their selecting fields as the
// callers know them and are turned into the adjustment records by the builders.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "commands/AdjustmentPayloads.h"
#include "commands/CommandTraits.h"
#include "commands/ResultBlock.h"

namespace ZubBidi {

// Selects the heads by resolution and kind and carries four values for them. A default-constructed
// record is a valid C++ value with a meaning of its own: resolution 0, colour heads, no reset,
// four zeros. Callers should therefore set the selecting fields explicitly.
struct UpdateFiringAdjustmentParams {
  uint8_t resolution = 0;
  uint8_t head_kind = 0;  // 0 colour heads, 1 white heads
  bool reset = false;
  // Exactly four bytes, held by value, so the record owns them. A shorter initialiser such as {5,
  // 6} leaves the rest zero: 5, 6, 0, 0.
  std::array<uint8_t, 4> values{};
};
// Used by the extractor as the smallest acceptable result. It has its own name, so this
// operation's limit can change without touching the others.
inline constexpr size_t kUpdateFiringAdjustmentMinimumResult = kResultBlockMinimum;
// Copies what it needs from the record, which may be discarded once the call returns.
Request MakeUpdateFiringAdjustmentRequest(const UpdateFiringAdjustmentParams& params, uint32_t transactionId);
int32_t ExtractUpdateFiringAdjustmentReply(const std::vector<Reply>& replies);

// Addresses one print head through its index and, unlike the record without index, also admits
// head kind 2. The index comes before reset, which matters to callers that initialise by position.
struct UpdateFiringAdjustmentWithIndexParams {
  uint8_t resolution = 0;
  uint8_t head_kind = 0;  // 0 colour, 1 white, 2 special
  uint8_t print_head_index = 0;
  bool reset = false;
  std::array<uint8_t, 4> values{};
};
inline constexpr size_t kUpdateFiringAdjustmentWithIndexMinimumResult = kResultBlockMinimum;
Request MakeUpdateFiringAdjustmentWithIndexRequest(const UpdateFiringAdjustmentWithIndexParams& params,
                                                   uint32_t transactionId);
int32_t ExtractUpdateFiringAdjustmentWithIndexReply(const std::vector<Reply>& replies);

using UpdateWhiteSpecialAlignmentParams = WhiteSpecialAlignment;
inline constexpr size_t kUpdateWhiteSpecialAlignmentMinimumResult = kResultBlockMinimum;
// The parameter name is an alias, so a change to WhiteSpecialAlignment changes this function's
// interface as well.
Request MakeUpdateWhiteSpecialAlignmentRequest(const UpdateWhiteSpecialAlignmentParams& params,
                                               uint32_t transactionId);
int32_t ExtractUpdateWhiteSpecialAlignmentReply(const std::vector<Reply>& replies);

// Here reset is the first field, and the resolution is called mode. An initialiser written for the
// firing records doesn't carry over: {true, 1, 2, 7} means reset, mode 1, special heads, value 7.
struct UpdateHeadsAlignmentParams {
  bool reset = false;
  uint8_t mode = 0;       // 0 or 1: the resolution
  uint8_t head_kind = 0;  // 0 colour, 1 white, 2 special
  // A single byte, so it holds 0 to 255.
  uint8_t value = 0;
};
inline constexpr size_t kUpdateHeadsAlignmentMinimumResult = kResultBlockMinimum;
Request MakeUpdateHeadsAlignmentRequest(const UpdateHeadsAlignmentParams& params, uint32_t transactionId);
int32_t ExtractUpdateHeadsAlignmentReply(const std::vector<Reply>& replies);

using ExecuteCarriageSpeedAdjustmentParams = CarriageSpeedAdjustment;
inline constexpr size_t kExecuteCarriageSpeedAdjustmentMinimumResult = kResultBlockMinimum;
// An execute operation, yet it's built and answered like the updates: one record in, one result
// code out.
Request MakeExecuteCarriageSpeedAdjustmentRequest(const ExecuteCarriageSpeedAdjustmentParams& params,
                                                  uint32_t transactionId);
int32_t ExtractExecuteCarriageSpeedAdjustmentReply(const std::vector<Reply>& replies);

using UpdateCarriageRoundTripMisalignmentCorrectionParams = CarriageRoundTripCorrection;
inline constexpr size_t kUpdateCarriageRoundTripMisalignmentCorrectionMinimumResult = kResultBlockMinimum;
Request MakeUpdateCarriageRoundTripMisalignmentCorrectionRequest(
    const UpdateCarriageRoundTripMisalignmentCorrectionParams& params, uint32_t transactionId);
int32_t ExtractUpdateCarriageRoundTripMisalignmentCorrectionReply(const std::vector<Reply>& replies);

using UpdateBeltPitchPrintHeadLengthCorrectionParams = BeltPitchCorrection;
inline constexpr size_t kUpdateBeltPitchPrintHeadLengthCorrectionMinimumResult = kResultBlockMinimum;
// The three belt pitch operations take different record types, so passing one's parameters to
// another's builder doesn't compile unless the records convert.
Request MakeUpdateBeltPitchPrintHeadLengthCorrectionRequest(const UpdateBeltPitchPrintHeadLengthCorrectionParams& params,
                                                            uint32_t transactionId);
int32_t ExtractUpdateBeltPitchPrintHeadLengthCorrectionReply(const std::vector<Reply>& replies);

using UpdateBeltPitchPrintHeadLengthCorrectionProRollParams = BeltPitchCorrectionForRoll;
inline constexpr size_t kUpdateBeltPitchPrintHeadLengthCorrectionProRollMinimumResult = kResultBlockMinimum;
Request MakeUpdateBeltPitchPrintHeadLengthCorrectionProRollRequest(
    const UpdateBeltPitchPrintHeadLengthCorrectionProRollParams& params, uint32_t transactionId);
int32_t ExtractUpdateBeltPitchPrintHeadLengthCorrectionProRollReply(const std::vector<Reply>& replies);

using UpdateBeltPitchPrintHeadLengthCorrectionForVok500Params = BeltPitchCorrectionForVok500;
inline constexpr size_t kUpdateBeltPitchPrintHeadLengthCorrectionForVok500MinimumResult = kResultBlockMinimum;
Request MakeUpdateBeltPitchPrintHeadLengthCorrectionForVok500Request(
    const UpdateBeltPitchPrintHeadLengthCorrectionForVok500Params& params, uint32_t transactionId);
// Takes the whole list of replies, as the other extractors do; finding the right one is left to
// the extraction through the traits.
int32_t ExtractUpdateBeltPitchPrintHeadLengthCorrectionForVok500Reply(const std::vector<Reply>& replies);

}  // namespace ZubBidi
