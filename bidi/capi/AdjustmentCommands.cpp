// Print-head settings and adjustments: serial number and V-rating, firing adjustment of the
// colour and white heads, white-to-colour and white-to-special alignment, carriage speed and
// round-trip correction, belt pitch correction. Each function is one Bidi operation with the
// arguments in the order that operation takes them; the records place them on the wire.
#include <string_view>

#include "capi/CommandCall.h"

namespace {

using ZubBidi::Bidi;
using ZubBidi::capi::ResolutionByte;
using ZubBidi::capi::RunCommand;

}  // namespace

extern "C" {

// Negative types or rates read as large unsigned values, which the command set refuses.
void zubbidi_update_print_head_serial_number(zubbidi_printer_tag* printer, int32_t v_rating_type,
                                             const char* number, zubbidi_error_tag* error) {
  // The braced list makes RunCommand test `number` for null after the handle and before the lambda
  // runs, because building a string_view from a null pointer is undefined. The bool result is
  // dropped, so a failure reaches the caller only through `error`.
  RunCommand(printer, error, {{number, "number"}}, [&](const Bidi& b) {
    // The string_view measures the text up to its first NUL and holds no copy, so the caller's
    // buffer must be terminated and stay unchanged until this function returns.
    b.UpdatePrintHeadSerialNumber(static_cast<uint32_t>(v_rating_type), std::string_view(number));
  });
}

// Type and rate both keep their full 32 bits here. A type of 257 goes to Bidi as 257, while
// zubbidi_update_v_rating_with_index would reduce it to 1.
void zubbidi_update_v_rating(zubbidi_printer_tag* printer, int32_t v_rating_type, int32_t v_rate,
                             zubbidi_error_tag* error) {
  RunCommand(printer, error, [&](const Bidi& b) {
    // The type goes first and the rate second; both are uint32_t, so a swap would compile without
    // a word.
    b.UpdateVRating(static_cast<uint32_t>(v_rating_type), static_cast<uint32_t>(v_rate));
  });
}

// Bidi takes colour values as value 1 to 4 and sends them as 4, 2, 1, 3: black, magenta, cyan,
// yellow.
void zubbidi_update_color_firing_adjustment(zubbidi_printer_tag* printer, int32_t resolution, uint8_t cyan,
                                            uint8_t magenta, uint8_t yellow, uint8_t black,
                                            zubbidi_error_tag* error) {
  RunCommand(printer, error, [&](const Bidi& b) {
    // All four values are uint8_t, so a swapped pair still compiles. Keep them as cyan, magenta,
    // yellow, black here, since the reordering for the wire happens behind this call: cyan 10,
    // magenta 20, yellow 30 and black 40 go out as 40, 20, 10, 30.
    b.UpdateColorFiringAdjustment(ResolutionByte(resolution), cyan, magenta, yellow, black);
  });
}

void zubbidi_reset_color_firing_adjustment(zubbidi_printer_tag* printer, int32_t resolution,
                                           zubbidi_error_tag* error) {
  // Only the resolution byte goes along, with no values to return to. A resolution of 300 would
  // arrive as 300 - 256 = 44.
  RunCommand(printer, error, [&](const Bidi& b) { b.ResetColorFiringAdjustment(ResolutionByte(resolution)); });
}

// White values are sent as white 1, 4, 3, 2.
void zubbidi_update_white_firing_adjustment(zubbidi_printer_tag* printer, int32_t resolution, uint8_t white_1,
                                            uint8_t white_2, uint8_t white_3, uint8_t white_4,
                                            zubbidi_error_tag* error) {
  RunCommand(printer, error, [&](const Bidi& b) {
    // The values are passed in their numbered order, not in wire order; reordering them here as
    // well would shuffle them twice. Values 10, 20, 30, 40 go out as 10, 40, 30, 20.
    b.UpdateWhiteFiringAdjustment(ResolutionByte(resolution), white_1, white_2, white_3, white_4);
  });
}

void zubbidi_reset_white_firing_adjustment(zubbidi_printer_tag* printer, int32_t resolution,
                                           zubbidi_error_tag* error) {
  RunCommand(printer, error, [&](const Bidi& b) { b.ResetWhiteFiringAdjustment(ResolutionByte(resolution)); });
}

void zubbidi_update_white_color_alignment(zubbidi_printer_tag* printer, int32_t resolution, uint8_t tate,
                                          uint8_t yoko, zubbidi_error_tag* error) {
  // This RunCommand overload forwards an empty argument list, so the handle is the only pointer
  // tested before the command.
  RunCommand(printer, error,
             [&](const Bidi& b) { b.UpdateWhiteColorAlignment(ResolutionByte(resolution), tate, yoko); });
}

void zubbidi_reset_white_color_alignment(zubbidi_printer_tag* printer, int32_t resolution,
                                         zubbidi_error_tag* error) {
  RunCommand(printer, error, [&](const Bidi& b) { b.ResetWhiteColorAlignment(ResolutionByte(resolution)); });
}

// The arguments match those of zubbidi_update_white_color_alignment exactly, so only the Bidi
// member named in the lambda tells the two operations apart.
void zubbidi_update_white_special_alignment(zubbidi_printer_tag* printer, int32_t resolution, uint8_t tate,
                                            uint8_t yoko, zubbidi_error_tag* error) {
  RunCommand(printer, error,
             [&](const Bidi& b) { b.UpdateWhiteSpecialAlignment(ResolutionByte(resolution), tate, yoko); });
}

void zubbidi_reset_white_special_alignment(zubbidi_printer_tag* printer, int32_t resolution,
                                           zubbidi_error_tag* error) {
  RunCommand(printer, error, [&](const Bidi& b) { b.ResetWhiteSpecialAlignment(ResolutionByte(resolution)); });
}

void zubbidi_execute_carriage_speed_adjustment(zubbidi_printer_tag* printer, bool reset, zubbidi_error_tag* error) {
  // `reset` passes through to Bidi unchanged, so one function covers both cases, where the firing
  // and alignment adjustments have separate reset functions.
  RunCommand(printer, error, [&](const Bidi& b) { b.ExecuteCarriageSpeedAdjustment(reset); });
}

void zubbidi_update_carriage_round_trip_misalignment_correction(zubbidi_printer_tag* printer, uint8_t rvs,
                                                                uint8_t fwd, zubbidi_error_tag* error) {
  // `rvs` stays ahead of `fwd` in both argument lists, and as both are bytes, the order is all
  // that distinguishes them.
  RunCommand(printer, error, [&](const Bidi& b) { b.UpdateCarriageRoundTripMisalignmentCorrection(rvs, fwd); });
}

void zubbidi_reset_carriage_round_trip_misalignment_correction(zubbidi_printer_tag* printer,
                                                               zubbidi_error_tag* error) {
  // No caller value is used inside, so the lambda captures nothing.
  RunCommand(printer, error, [](const Bidi& b) { b.ResetCarriageRoundTripMisalignmentCorrection(); });
}

void zubbidi_update_belt_pitch_print_head_length_correction(zubbidi_printer_tag* printer, uint8_t param_1,
                                                            uint8_t param_2, uint8_t param_3, uint8_t param_4,
                                                            zubbidi_error_tag* error) {
  RunCommand(printer, error, [&](const Bidi& b) {
    // The bytes are matched to Bidi's parameters by position alone. They are uint8_t already, so
    // nothing is narrowed on the way.
    b.UpdateBeltPitchPrintHeadLengthCorrection(param_1, param_2, param_3, param_4);
  });
}

void zubbidi_update_belt_pitch_print_head_length_correction_proroll(zubbidi_printer_tag* printer,
                                                                    uint8_t param_1, uint8_t param_2,
                                                                    uint8_t param_3, uint8_t param_4,
                                                                    zubbidi_error_tag* error) {
  RunCommand(printer, error, [&](const Bidi& b) {
    // The argument list equals that of the plain belt pitch update; the choice between the two
    // lies in which Bidi member is called.
    b.UpdateBeltPitchPrintHeadLengthCorrectionProRoll(param_1, param_2, param_3, param_4);
  });
}

void zubbidi_reset_belt_pitch_print_head_length_correction_proroll(zubbidi_printer_tag* printer,
                                                                   zubbidi_error_tag* error) {
  RunCommand(printer, error, [](const Bidi& b) { b.ResetBeltPitchPrintHeadLengthCorrectionProRoll(); });
}
}
