/*
 * Turns adjustment values into payloads of 8 or 16 bytes in two steps. The Update and Reset
 * factories fill a plain record, Reset by setting the flag and zeroing the values, and a Make
 * function then lays that record out as bytes. Most layouts pass through MakeBytePayload, which
 * picks the size from the number of values and pads with zeros; the two firing layouts and the
 * carriage speed one build their vector directly. No state is kept between calls.
 */
#include "commands/AdjustmentPayloads.h"

#include <algorithm>

#include "commands/ResultBlock.h"
#include "communications/Error.h"

namespace ZubBidi {
namespace {

constexpr size_t kShortPayloadSize = 8;
constexpr size_t kLongPayloadSize = 16;
constexpr uint8_t kMaximumResolution = 1;
// Bound to the highest ink group constant: a group added above it is rejected by the heads
// alignment builder until this moves too.
constexpr uint8_t kMaximumInkGroup = kSpecialInkGroup;

uint8_t FlagByte(bool flag) { return flag ? 1 : 0; }

}  // namespace

FiringAdjustment FiringAdjustment::Update(uint8_t resolution, uint8_t inkGroup, std::array<uint8_t, 4> values) {
  // The braces fill the record by position, and reset stands third here, fourth in the indexed
  // record and first in the alignment and correction records, so reordering fields in the header
  // changes what these factories set.
  return {resolution, inkGroup, false, values};
}

FiringAdjustment FiringAdjustment::Reset(uint8_t resolution, uint8_t inkGroup) {
  return {resolution, inkGroup, true, {}};
}

FiringAdjustmentWithIndex FiringAdjustmentWithIndex::Update(uint8_t resolution, uint8_t inkGroup,
                                                            uint8_t printHeadIndex, std::array<uint8_t, 4> values) {
  return {resolution, inkGroup, printHeadIndex, false, values};
}

FiringAdjustmentWithIndex FiringAdjustmentWithIndex::Reset(uint8_t resolution, uint8_t inkGroup,
                                                           uint8_t printHeadIndex) {
  return {resolution, inkGroup, printHeadIndex, true, {}};
}

WhiteSpecialAlignment WhiteSpecialAlignment::Update(uint8_t resolution, uint8_t tate, uint8_t yoko) {
  return {false, resolution, tate, yoko};
}

WhiteSpecialAlignment WhiteSpecialAlignment::Reset(uint8_t resolution) { return {true, resolution, 0, 0}; }

HeadsAlignment HeadsAlignment::Update(uint8_t resolution, uint8_t inkGroup, uint8_t value) {
  return {false, resolution, inkGroup, value};
}

HeadsAlignment HeadsAlignment::Reset(uint8_t resolution, uint8_t inkGroup) { return {true, resolution, inkGroup, 0}; }

CarriageRoundTripCorrection CarriageRoundTripCorrection::Update(uint8_t rvs, uint8_t fwd) { return {false, rvs, fwd}; }

CarriageRoundTripCorrection CarriageRoundTripCorrection::Reset() { return {true, 0, 0}; }

BeltPitchCorrectionForRoll BeltPitchCorrectionForRoll::Update(uint8_t param1, uint8_t param2, uint8_t param3,
                                                              uint8_t param4) {
  return {false, param1, param2, param3, param4};
}

BeltPitchCorrectionForRoll BeltPitchCorrectionForRoll::Reset() { return {true, 0, 0, 0, 0}; }

BeltPitchCorrectionForVok500 BeltPitchCorrectionForVok500::Update(std::array<uint8_t, 8> p) {
  return {false, p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7]};
}

BeltPitchCorrectionForVok500 BeltPitchCorrectionForVok500::Reset() { return {true, 0, 0, 0, 0, 0, 0, 0, 0}; }

std::vector<uint8_t> MakeFiringAdjustmentPayload(const FiringAdjustment& a) {
  // Seven bytes of content and a closing zero are written out here because MakeBytePayload refuses
  // a count of 7 or 8.
  return {a.resolution, a.ink_group, FlagByte(a.reset), a.values[0], a.values[1], a.values[2], a.values[3], 0};
}

std::vector<uint8_t> MakeFiringAdjustmentWithIndexPayload(const FiringAdjustmentWithIndex& a) {
  // The head index takes byte 2, which moves the flag to byte 3 and the values to bytes 4 to 7,
  // leaving no padding.
  return {a.resolution, a.ink_group, a.print_head_index, FlagByte(a.reset),
          a.values[0],  a.values[1], a.values[2],        a.values[3]};
}

std::vector<uint8_t> MakeWhiteSpecialAlignmentPayload(const WhiteSpecialAlignment& a) {
  return MakeWhiteSpecialAlignmentPayload(a.reset, a.resolution, a.tate, a.yoko);
}

std::vector<uint8_t> MakeWhiteSpecialAlignmentPayload(bool reset, uint8_t resolution, uint8_t tate, uint8_t yoko) {
  RequireValidArgument(resolution <= kMaximumResolution);
  // Past the check resolution is 0 or 1, so this flag equals it. Resolution 1, tate 5, yoko 7
  // without reset gives 1, 0, 5, 7 and four zeros.
  return MakeBytePayload({FlagByte(resolution == 1), FlagByte(reset), tate, yoko});
}

std::vector<uint8_t> MakeHeadsAlignmentPayload(const HeadsAlignment& a) {
  return MakeHeadsAlignmentPayload(a.reset, a.resolution, a.ink_group, a.value);
}

std::vector<uint8_t> MakeHeadsAlignmentPayload(bool reset, uint8_t resolution, uint8_t inkGroup, uint8_t value) {
  RequireValidArgument(resolution <= kMaximumResolution);
  RequireValidArgument(inkGroup <= kMaximumInkGroup);
  // The reset flag follows the ink group here: a reset with resolution 1 and group 2 gives 1, 2,
  // 1, 0 and four zeros.
  return MakeBytePayload({resolution, inkGroup, FlagByte(reset), value});
}

std::vector<uint8_t> MakeCarriageRoundTripCorrectionPayload(const CarriageRoundTripCorrection& c) {
  return MakeBytePayload({FlagByte(c.reset), c.rvs, c.fwd});
}

std::vector<uint8_t> MakeBeltPitchCorrectionPayload(const BeltPitchCorrection& c) {
  // With no flag in front, param_1 is byte 0; in the roll form it is byte 1.
  return MakeBytePayload({c.param_1, c.param_2, c.param_3, c.param_4});
}

std::vector<uint8_t> MakeBeltPitchCorrectionForRollPayload(const BeltPitchCorrectionForRoll& c) {
  return MakeBytePayload({FlagByte(c.reset), c.param_1, c.param_2, c.param_3, c.param_4});
}

std::vector<uint8_t> MakeBeltPitchCorrectionForVok500Payload(const BeltPitchCorrectionForVok500& c) {
  return MakeBytePayload(
      {FlagByte(c.reset), c.param_1, c.param_2, c.param_3, c.param_4, c.param_5, c.param_6, c.param_7, c.param_8});
}

std::vector<uint8_t> MakeCarriageSpeedAdjustmentPayload(const CarriageSpeedAdjustment& a) {
  // Built by hand because a single value is not a count MakeBytePayload accepts.
  std::vector<uint8_t> payload(kLongPayloadSize, 0);
  payload[0] = FlagByte(a.reset);
  return payload;
}

std::vector<uint8_t> MakeBytePayload(std::span<const uint8_t> values) {
  const size_t count = values.size();
  // These counts also keep the copy below in bounds: at most 5 values go into 8 bytes, and 9 go
  // into 16.
  RequireValidArgument(count == 3 || count == 4 || count == 5 || count == 9);
  std::vector<uint8_t> payload(count == 9 ? kLongPayloadSize : kShortPayloadSize, 0);
  std::copy(values.begin(), values.end(), payload.begin());
  return payload;
}

std::vector<uint8_t> MakeBytePayload(std::initializer_list<uint8_t> values) {
  // The explicit span selects the other overload; passing the list itself would call this function
  // again without end.
  return MakeBytePayload(std::span<const uint8_t>(values.begin(), values.size()));
}

int32_t ExtractAdjustmentResult(std::span<const uint8_t> payload) {
  return ExtractResultCode(payload, kResultBlockMinimum);
}

}  // namespace ZubBidi
