// The adjustment, print head and V-rating members of Bidi against the simulated printer: each sends
// the opening command, then its own command with its arguments placed where the printer's record
// wants them. The expected bytes are written out from the records' layouts, not from the builders.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "BidiOnSimulator.h"

namespace ZubBidi {
namespace {

using testing::OpeningCommand;

// An adjustment member, the request code the simulator records its payload under, and the
// payload: the members differ only in how they place their arguments.
struct AdjustmentCase {
  const char* name;
  std::function<void(const Bidi&)> run;
  uint16_t requestCode;
  std::vector<uint8_t> payload;
};

// Test labels show the case name, not the bytes of the case.
void PrintTo(const AdjustmentCase& c, std::ostream* os) { *os << c.name; }

class BidiAdjustment : public testing::BidiOnSimulator,
                       public ::testing::WithParamInterface<AdjustmentCase> {};

TEST_P(BidiAdjustment, SendsArgumentsInTheRecordsOrder) {
  const AdjustmentCase& c = GetParam();
  c.run(bidi_);
  const printer_sim::PrinterState state = simulator_.Snapshot();
  ASSERT_TRUE(state.storedSettings.contains(c.requestCode));
  EXPECT_EQ(state.storedSettings.at(c.requestCode), c.payload);
  ASSERT_EQ(state.commandLog.size(), 2u);
  EXPECT_EQ(state.commandLog[0].command, OpeningCommand());
  EXPECT_EQ(state.commandLog[1].command.code, c.requestCode);
}

// Firing adjustments (0x2E: resolution, ink group, reset flag, four values, a zero byte; 0x30:
// resolution, ink group, print head, reset flag, four values). Colour heads take the caller's
// values in the order 4, 2, 1, 3; white and special heads in the order 1, 4, 3, 2.
INSTANTIATE_TEST_SUITE_P(
    Firing, BidiAdjustment,
    ::testing::Values(
        AdjustmentCase{"ColorFiring",
                       [](const Bidi& b) { b.UpdateColorFiringAdjustment(1, 2, 3, 4, 5); },
                       0x2E,
                       {1, 0, 0, 5, 3, 2, 4, 0}},
        AdjustmentCase{"ResetColorFiring",
                       [](const Bidi& b) { b.ResetColorFiringAdjustment(1); },
                       0x2E,
                       {1, 0, 1, 0, 0, 0, 0, 0}},
        AdjustmentCase{"WhiteFiring",
                       [](const Bidi& b) { b.UpdateWhiteFiringAdjustment(1, 2, 3, 4, 5); },
                       0x2E,
                       {1, 1, 0, 2, 5, 4, 3, 0}},
        AdjustmentCase{"ResetWhiteFiring",
                       [](const Bidi& b) { b.ResetWhiteFiringAdjustment(1); },
                       0x2E,
                       {1, 1, 1, 0, 0, 0, 0, 0}},
        AdjustmentCase{"ColorFiringWithIndex",
                       [](const Bidi& b) { b.UpdateColorFiringAdjustmentWithIndex(1, 2, 3, 4, 5, 6); },
                       0x30,
                       {1, 0, 2, 0, 6, 4, 3, 5}},
        AdjustmentCase{"ResetColorFiringWithIndex",
                       [](const Bidi& b) { b.ResetColorFiringAdjustmentWithIndex(1, 2); },
                       0x30,
                       {1, 0, 2, 1, 0, 0, 0, 0}},
        AdjustmentCase{"WhiteFiringWithIndex",
                       [](const Bidi& b) { b.UpdateWhiteFiringAdjustmentWithIndex(1, 2, 3, 4, 5, 6); },
                       0x30,
                       {1, 1, 2, 0, 3, 6, 5, 4}},
        AdjustmentCase{"ResetWhiteFiringWithIndex",
                       [](const Bidi& b) { b.ResetWhiteFiringAdjustmentWithIndex(0, 3); },
                       0x30,
                       {0, 1, 3, 1, 0, 0, 0, 0}},
        AdjustmentCase{"SpecialFiringWithIndex",
                       [](const Bidi& b) { b.UpdateSpecialFiringAdjustmentWithIndex(1, 2, 3, 4, 5, 6); },
                       0x30,
                       {1, 2, 2, 0, 3, 6, 5, 4}},
        AdjustmentCase{"ResetSpecialFiringWithIndex",
                       [](const Bidi& b) { b.ResetSpecialFiringAdjustmentWithIndex(1, 4); },
                       0x30,
                       {1, 2, 4, 1, 0, 0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// Alignments. Heads (0x9D): resolution, ink group, reset flag, value. White to colour (0x3F) and
// white to special (0x3E): 1 for resolution 1, reset flag, tate, yoko.
INSTANTIATE_TEST_SUITE_P(
    Alignment, BidiAdjustment,
    ::testing::Values(AdjustmentCase{"ColorHeads",
                                     [](const Bidi& b) { b.UpdateColorHeadsAlignment(1, 9); },
                                     0x9D,
                                     {1, 0, 0, 9, 0, 0, 0, 0}},
                      AdjustmentCase{"WhiteHeads",
                                     [](const Bidi& b) { b.UpdateWhiteHeadsAlignment(1, 7); },
                                     0x9D,
                                     {1, 1, 0, 7, 0, 0, 0, 0}},
                      AdjustmentCase{"SpecialHeads",
                                     [](const Bidi& b) { b.UpdateSpecialHeadsAlignment(0, 12); },
                                     0x9D,
                                     {0, 2, 0, 12, 0, 0, 0, 0}},
                      AdjustmentCase{"ResetColorHeads",
                                     [](const Bidi& b) { b.ResetColorHeadsAlignment(1); },
                                     0x9D,
                                     {1, 0, 1, 0, 0, 0, 0, 0}},
                      AdjustmentCase{"ResetWhiteHeads",
                                     [](const Bidi& b) { b.ResetWhiteHeadsAlignment(0); },
                                     0x9D,
                                     {0, 1, 1, 0, 0, 0, 0, 0}},
                      AdjustmentCase{"ResetSpecialHeads",
                                     [](const Bidi& b) { b.ResetSpecialHeadsAlignment(1); },
                                     0x9D,
                                     {1, 2, 1, 0, 0, 0, 0, 0}},
                      AdjustmentCase{"WhiteColor",
                                     [](const Bidi& b) { b.UpdateWhiteColorAlignment(1, 5, 6); },
                                     0x3F,
                                     {1, 0, 5, 6, 0, 0, 0, 0}},
                      AdjustmentCase{"ResetWhiteColor",
                                     [](const Bidi& b) { b.ResetWhiteColorAlignment(1); },
                                     0x3F,
                                     {1, 1, 0, 0, 0, 0, 0, 0}},
                      AdjustmentCase{"WhiteSpecial",
                                     [](const Bidi& b) { b.UpdateWhiteSpecialAlignment(1, 5, 7); },
                                     0x3E,
                                     {1, 0, 5, 7, 0, 0, 0, 0}},
                      AdjustmentCase{"ResetWhiteSpecial",
                                     [](const Bidi& b) { b.ResetWhiteSpecialAlignment(0); },
                                     0x3E,
                                     {0, 1, 0, 0, 0, 0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// Carriage round trip (0x6D: reset flag, rvs, fwd) and belt pitch: four values (0x72), the
// roll-to-roll form with a reset flag first (0x76, 8 bytes) and the Vok500 form with a reset flag
// and eight values (0x76, 16 bytes).
INSTANTIATE_TEST_SUITE_P(
    Feeding, BidiAdjustment,
    ::testing::Values(
        AdjustmentCase{"CarriageRoundTrip",
                       [](const Bidi& b) { b.UpdateCarriageRoundTripMisalignmentCorrection(3, 4); },
                       0x6D,
                       {0, 3, 4, 0, 0, 0, 0, 0}},
        AdjustmentCase{"ResetCarriageRoundTrip",
                       [](const Bidi& b) { b.ResetCarriageRoundTripMisalignmentCorrection(); },
                       0x6D,
                       {1, 0, 0, 0, 0, 0, 0, 0}},
        AdjustmentCase{"BeltPitch",
                       [](const Bidi& b) { b.UpdateBeltPitchPrintHeadLengthCorrection(0xF2, 14, 0, 5); },
                       0x72,
                       {0xF2, 14, 0, 5, 0, 0, 0, 0}},
        AdjustmentCase{
            "BeltPitchProRoll",
            [](const Bidi& b) { b.UpdateBeltPitchPrintHeadLengthCorrectionProRoll(1, 2, 3, 0xF2); },
            0x76,
            {0, 1, 2, 3, 0xF2, 0, 0, 0}},
        AdjustmentCase{"ResetBeltPitchProRoll",
                       [](const Bidi& b) { b.ResetBeltPitchPrintHeadLengthCorrectionProRoll(); },
                       0x76,
                       {1, 0, 0, 0, 0, 0, 0, 0}},
        AdjustmentCase{"BeltPitchForVok500",
                       [](const Bidi& b) {
                         b.UpdateBeltPitchPrintHeadLengthCorrectionForVok500(1, 2, 3, 4, 5, 6, 7, 8);
                       },
                       0x76,
                       {0, 1, 2, 3, 4, 5, 6, 7, 8, 0, 0, 0, 0, 0, 0, 0}},
        AdjustmentCase{"ResetBeltPitchForVok500",
                       [](const Bidi& b) { b.ResetBeltPitchPrintHeadLengthCorrectionForVok500(); },
                       0x76,
                       {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// Print head serial numbers and V-ratings: 32-bit big-endian fields, the first selecting value in
// bytes 0-3 and the second in bytes 4-7, the serial number's bytes zero-padded to 8. The V-rating
// adjustment (0x74): print head, reset flag, value, reversal value.
INSTANTIATE_TEST_SUITE_P(
    PrintHeads, BidiAdjustment,
    ::testing::Values(
        AdjustmentCase{"SerialNumber",
                       [](const Bidi& b) { b.UpdatePrintHeadSerialNumber(1, "A12345"); },
                       0x88,
                       {0, 0, 0, 1, 'A', '1', '2', '3', '4', '5', 0, 0}},
        AdjustmentCase{"SerialNumberOfEightBytes",
                       [](const Bidi& b) { b.UpdatePrintHeadSerialNumber(0, "HD123456"); },
                       0x88,
                       {0, 0, 0, 0, 'H', 'D', '1', '2', '3', '4', '5', '6'}},
        AdjustmentCase{"SerialNumberWithIndex",
                       [](const Bidi& b) { b.UpdatePrintHeadSerialNumberWithIndex(2, 1, "SN-77"); },
                       0x32,
                       {0, 0, 0, 2, 0, 0, 0, 1, 'S', 'N', '-', '7', '7', 0, 0, 0}},
        AdjustmentCase{
            "VRating", [](const Bidi& b) { b.UpdateVRating(1, 17); }, 0x48, {0, 0, 0, 1, 0, 0, 0, 17}},
        AdjustmentCase{"VRatingWithIndex",
                       [](const Bidi& b) { b.UpdateVRatingWithIndex(2, 1, 17); },
                       0x31,
                       {0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 17, 0, 0, 0, 0}},
        AdjustmentCase{"VRatingWithIndexForVok500",
                       [](const Bidi& b) { b.UpdateVRatingWithIndexForVok500(1, 1, 50); },
                       0x31,
                       {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 50, 0, 0, 0, 0}},
        AdjustmentCase{"VRatingAdjustment",
                       [](const Bidi& b) { b.UpdateVRatingAdjustment(2, 7, 9); },
                       0x74,
                       {2, 0, 7, 9, 0, 0, 0, 0}},
        AdjustmentCase{"ResetVRatingAdjustment",
                       [](const Bidi& b) { b.ResetVRatingAdjustment(2); },
                       0x74,
                       {2, 1, 0, 0, 0, 0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ZubBidi
