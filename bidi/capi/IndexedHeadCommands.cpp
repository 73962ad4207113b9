// Print-head commands addressed by head index or ink group: firing adjustment per head, heads
// alignment, V-rating and serial number per head, the V-rating adjustment and the Vok500 belt
// pitch. Integer arguments that address a head, a type or a resolution use their low 8 bits;
// the command set checks the ranges before anything is sent.
#include <string_view>

#include "capi/CommandCall.h"

namespace {

using ZubBidi::Bidi;
using ZubBidi::capi::ResolutionByte;
using ZubBidi::capi::RunCommand;

// Keeps the value modulo 256: 1 stays 1, 257 becomes 1 and -1 becomes 255. The upper bits are gone
// before Bidi is called, so a range check further on sees only the byte and cannot tell 257 from
// 1.
uint8_t LowByte(int32_t value) { return static_cast<uint8_t>(value); }

}  // namespace

extern "C" {

// Colour values go out as black, magenta, cyan, yellow; white and special values as 1, 4, 3, 2.
void zubbidi_update_color_firing_adjustment_with_index(zubbidi_printer_tag* printer, int32_t print_head_index,
                                                       int32_t resolution, uint8_t cyan, uint8_t magenta,
                                                       uint8_t yellow, uint8_t black, zubbidi_error_tag* error) {
  RunCommand(printer, error, [&](const Bidi& b) {
    // The C function takes the head index before the resolution, but Bidi takes the resolution
    // first. Both are bytes by now, so a swap would compile: index 1 with resolution 2 must arrive
    // as 2, 1. The colours stay in the caller's order, as the wire order is applied later.
    b.UpdateColorFiringAdjustmentWithIndex(ResolutionByte(resolution), LowByte(print_head_index), cyan, magenta,
                                           yellow, black);
  });
}

void zubbidi_reset_color_firing_adjustment_with_index(zubbidi_printer_tag* printer, int32_t print_head_index,
                                                      int32_t resolution, zubbidi_error_tag* error) {
  RunCommand(printer, error, [&](const Bidi& b) {
    // The reset swaps index and resolution just as the update does, so both calls address the same
    // head for the same caller arguments.
    b.ResetColorFiringAdjustmentWithIndex(ResolutionByte(resolution), LowByte(print_head_index));
  });
}

void zubbidi_update_white_firing_adjustment_with_index(zubbidi_printer_tag* printer, int32_t print_head_index,
                                                       int32_t resolution, uint8_t white_1, uint8_t white_2,
                                                       uint8_t white_3, uint8_t white_4, zubbidi_error_tag* error) {
  RunCommand(printer, error, [&](const Bidi& b) {
    // Resolution goes before the index again, then the whites by number. Values 10, 20, 30, 40 are
    // passed on like that and go out as 10, 40, 30, 20; sorting them here too would apply the wire
    // order twice.
    b.UpdateWhiteFiringAdjustmentWithIndex(ResolutionByte(resolution), LowByte(print_head_index), white_1, white_2,
                                           white_3, white_4);
  });
}

void zubbidi_reset_white_firing_adjustment_with_index(zubbidi_printer_tag* printer, int32_t print_head_index,
                                                      int32_t resolution, zubbidi_error_tag* error) {
  RunCommand(printer, error, [&](const Bidi& b) {
    // Index and resolution are the only arguments; the caller supplies no white values for a
    // reset.
    b.ResetWhiteFiringAdjustmentWithIndex(ResolutionByte(resolution), LowByte(print_head_index));
  });
}

void zubbidi_update_special_firing_adjustment_with_index(zubbidi_printer_tag* printer, int32_t print_head_index,
                                                         int32_t resolution, uint8_t special_1, uint8_t special_2,
                                                         uint8_t special_3, uint8_t special_4,
                                                         zubbidi_error_tag* error) {
  RunCommand(printer, error, [&](const Bidi& b) {
    // The special values follow the same pattern as the white ones, from 1 to 4 in the caller's
    // order. With four equal types in a row, the compiler notices no swap.
    b.UpdateSpecialFiringAdjustmentWithIndex(ResolutionByte(resolution), LowByte(print_head_index), special_1,
                                             special_2, special_3, special_4);
  });
}

void zubbidi_reset_special_firing_adjustment_with_index(zubbidi_printer_tag* printer, int32_t print_head_index,
                                                        int32_t resolution, zubbidi_error_tag* error) {
  RunCommand(printer, error, [&](const Bidi& b) {
    // The ink group is not an argument: it is fixed by the member called. The colour, white and
    // special resets therefore look alike apart from that name.
    b.ResetSpecialFiringAdjustmentWithIndex(ResolutionByte(resolution), LowByte(print_head_index));
  });
}

// Unlike the firing adjustments, the alignment takes one value and no head index, so a call
// addresses the ink group as a whole for the given resolution.
void zubbidi_update_color_heads_alignment(zubbidi_printer_tag* printer, int32_t resolution, uint8_t value,
                                          zubbidi_error_tag* error) {
  RunCommand(printer, error, [&](const Bidi& b) { b.UpdateColorHeadsAlignment(ResolutionByte(resolution), value); });
}

void zubbidi_update_white_heads_alignment(zubbidi_printer_tag* printer, int32_t resolution, uint8_t value,
                                          zubbidi_error_tag* error) {
  // `value` is a byte in the C signature already, so the full range 0 to 255 goes on unchanged;
  // only the resolution is narrowed.
  RunCommand(printer, error, [&](const Bidi& b) { b.UpdateWhiteHeadsAlignment(ResolutionByte(resolution), value); });
}

void zubbidi_update_special_heads_alignment(zubbidi_printer_tag* printer, int32_t resolution, uint8_t value,
                                            zubbidi_error_tag* error) {
  // Resolution and value are both bytes at this point, so their order matters and the compiler
  // does not check it.
  RunCommand(printer, error,
             [&](const Bidi& b) { b.UpdateSpecialHeadsAlignment(ResolutionByte(resolution), value); });
}

void zubbidi_reset_color_heads_alignment(zubbidi_printer_tag* printer, int32_t resolution,
                                         zubbidi_error_tag* error) {
  // ResolutionByte cuts the caller's value the way the update does, so an update and a reset given
  // the same resolution send the same byte.
  RunCommand(printer, error, [&](const Bidi& b) { b.ResetColorHeadsAlignment(ResolutionByte(resolution)); });
}

void zubbidi_reset_white_heads_alignment(zubbidi_printer_tag* printer, int32_t resolution,
                                         zubbidi_error_tag* error) {
  RunCommand(printer, error, [&](const Bidi& b) { b.ResetWhiteHeadsAlignment(ResolutionByte(resolution)); });
}

void zubbidi_reset_special_heads_alignment(zubbidi_printer_tag* printer, int32_t resolution,
                                           zubbidi_error_tag* error) {
  // As in the other resets of this group, a failure is reported only through `error`, because the
  // bool from RunCommand is dropped.
  RunCommand(printer, error, [&](const Bidi& b) { b.ResetSpecialHeadsAlignment(ResolutionByte(resolution)); });
}

void zubbidi_update_v_rating_adjustment(zubbidi_printer_tag* printer, int32_t print_head, uint8_t value,
                                        uint8_t reversal_value, zubbidi_error_tag* error) {
  // The head comes first, then `value`, then `reversal_value`. There is no resolution here, so do
  // not copy the resolution-first order of the firing calls.
  RunCommand(printer, error,
             [&](const Bidi& b) { b.UpdateVRatingAdjustment(LowByte(print_head), value, reversal_value); });
}

void zubbidi_reset_v_rating_adjustment(zubbidi_printer_tag* printer, int32_t print_head_type,
                                       zubbidi_error_tag* error) {
  // The argument is called a type here and a head in the update, yet both are cut to the low byte
  // and passed as Bidi's first argument.
  RunCommand(printer, error, [&](const Bidi& b) { b.ResetVRatingAdjustment(LowByte(print_head_type)); });
}

// The type comes first on the wire (checked below 3), the head index second (checked below 2).
void zubbidi_update_print_head_serial_number_with_index(zubbidi_printer_tag* printer, int32_t v_rating_type,
                                                        int32_t print_head_index, const char* number,
                                                        zubbidi_error_tag* error) {
  // `number` is tested for null before the lambda can build a string_view from it; when it is
  // missing, nothing is sent and the record names "number".
  RunCommand(printer, error, {{number, "number"}}, [&](const Bidi& b) {
    // The type is cut to one byte here, while zubbidi_update_print_head_serial_number passes all
    // 32 bits: 258 arrives as 2 here and as 258 there. The view ends at the first NUL and borrows
    // the caller's buffer for the length of the call.
    b.UpdatePrintHeadSerialNumberWithIndex(LowByte(v_rating_type), LowByte(print_head_index),
                                           std::string_view(number));
  });
}

void zubbidi_update_v_rating_with_index(zubbidi_printer_tag* printer, int32_t v_rating_type,
                                        int32_t print_head_index, int32_t v_rate, zubbidi_error_tag* error) {
  RunCommand(printer, error, [&](const Bidi& b) {
    // Only type and index are narrowed. The rate keeps 32 bits, so 300 arrives as 300, where
    // LowByte would turn it into 44; a rate of -1 becomes 4294967295.
    b.UpdateVRatingWithIndex(LowByte(v_rating_type), LowByte(print_head_index), static_cast<uint32_t>(v_rate));
  });
}

void zubbidi_update_v_rating_with_index_vok500(zubbidi_printer_tag* printer, int32_t v_rating_type,
                                               int32_t print_head_index, int32_t v_rate, zubbidi_error_tag* error) {
  RunCommand(printer, error, [&](const Bidi& b) {
    // Arguments, order and narrowing match zubbidi_update_v_rating_with_index; only the Bidi
    // member differs. Change the conversions in both places together.
    b.UpdateVRatingWithIndexForVok500(LowByte(v_rating_type), LowByte(print_head_index),
                                      static_cast<uint32_t>(v_rate));
  });
}

void zubbidi_update_belt_pitch_print_head_length_correction_vok500(zubbidi_printer_tag* printer, uint8_t param_1,
                                                                   uint8_t param_2, uint8_t param_3, uint8_t param_4,
                                                                   uint8_t param_5, uint8_t param_6, uint8_t param_7,
                                                                   uint8_t param_8, zubbidi_error_tag* error) {
  RunCommand(printer, error, [&](const Bidi& b) {
    // Eight bytes go on strictly by position, against four in the plain and ProRoll corrections.
    // Nothing but the order links each one to its place, so keep it identical in the signature and
    // in this call.
    b.UpdateBeltPitchPrintHeadLengthCorrectionForVok500(param_1, param_2, param_3, param_4, param_5, param_6, param_7,
                                                        param_8);
  });
}

void zubbidi_reset_belt_pitch_print_head_length_correction_vok500(zubbidi_printer_tag* printer,
                                                                  zubbidi_error_tag* error) {
  // The Vok500 correction has its own reset member; the lambda needs no value from the caller and
  // captures nothing.
  RunCommand(printer, error, [](const Bidi& b) { b.ResetBeltPitchPrintHeadLengthCorrectionForVok500(); });
}
}
