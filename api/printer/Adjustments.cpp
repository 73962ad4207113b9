/*
 * Sends adjustment and reset commands to a printer through the communication library. Each
 * exported function packs its arguments into lambdas and hands them to RunAdjustment, which opens
 * the printer, runs the lambdas in order and turns the outcome into a code. Each function has its
 * own pair of codes, one for a failed open and the next lower one for a refused command. Arguments
 * are cut to single bytes without a range check, so callers must pass values that fit.
 */
#include "printerquery/Adjustments.h"

#include "printerquery/BidiPrinter.h"
#include "zubbidi.h"

namespace printerquery {
namespace {

// Runs the calls of one adjustment on the opened printer; the first call the library refuses
// ends it.
template <class... Calls>
int32_t RunAdjustment(std::u16string_view printer, int32_t openCode, int32_t commandCode, Calls... calls) {
  BidiPrinterHolder holder;
  // The adjustments take the printer by its spooler name only.
  if (OpenBidiPrinterByName(holder, printer) != 0) return openCode;
  zubbidi_error_tag error{};
  // The fold runs one call, looks at its error code and goes on only if that is 0. All calls share
  // the same error record, so a later call must not run after a failure or it could overwrite the
  // code.
  const bool succeeded = ((calls(holder.Get(), &error), error.code == 0) && ...);
  return succeeded ? 0 : commandCode;
}

// Keeps the low 8 bits, so -1 is sent as 255 and 300 as 44.
uint8_t Byte(int32_t value) { return static_cast<uint8_t>(value); }
// Shifts as unsigned so that a negative or large value cannot overflow a signed integer. 100
// becomes 200, -3 becomes 250, and 128 wraps to 0.
uint8_t DoubledByte(int32_t value) { return static_cast<uint8_t>(static_cast<uint32_t>(value) << 1); }

}  // namespace

int32_t VRatingImpl(std::u16string_view printer, int32_t headType, int32_t rating) {
  return RunAdjustment(printer, -5501, -5502, [&](zubbidi_printer_tag* p, zubbidi_error_tag* e) {
    zubbidi_update_v_rating(p, Byte(headType), Byte(rating), e);
  });
}

int32_t ResetFiringAdjustImpl(std::u16string_view printer, int32_t head) {
  return RunAdjustment(printer, -5503, -5504, [&](zubbidi_printer_tag* p, zubbidi_error_tag* e) {
    if (head == kWhiteHead) {
      zubbidi_reset_white_firing_adjustment(p, 1, e);
    } else {
      zubbidi_reset_color_firing_adjustment(p, 1, e);
    }
  });
}

int32_t FiringAdjustImpl(std::u16string_view printer, int32_t head, int32_t value) {
  // The printer counts in 1200-dpi steps, the caller in 600-dpi ones.
  const uint8_t doubled = DoubledByte(value);
  return RunAdjustment(printer, -5505, -5506, [&](zubbidi_printer_tag* p, zubbidi_error_tag* e) {
    if (head == kWhiteHead) {
      // The doubled value goes into the first of the four value slots for the white head but into
      // the last for color; the other three are sent as 0.
      zubbidi_update_white_firing_adjustment(p, 1, doubled, 0, 0, 0, e);
    } else {
      zubbidi_update_color_firing_adjustment(p, 1, 0, 0, 0, doubled, e);
    }
  });
}

int32_t ResetPlatenAdjustImpl(std::u16string_view printer) {
  return RunAdjustment(printer, -5507, -5508, [](zubbidi_printer_tag* p, zubbidi_error_tag* e) {
    zubbidi_reset_carriage_round_trip_misalignment_correction(p, e);
  });
}

int32_t PlatenAdjustImpl(std::u16string_view printer, int32_t a, int32_t b) {
  return RunAdjustment(printer, -5509, -5510, [&](zubbidi_printer_tag* p, zubbidi_error_tag* e) {
    // The library call takes b before a, the reverse of this function's own parameters.
    zubbidi_update_carriage_round_trip_misalignment_correction(p, Byte(b), Byte(a), e);
  });
}

int32_t PlatenAdjust2Impl(std::u16string_view printer, int32_t a, int32_t b, int32_t c, int32_t d) {
  return RunAdjustment(printer, -5511, -5512, [&](zubbidi_printer_tag* p, zubbidi_error_tag* e) {
    zubbidi_update_belt_pitch_print_head_length_correction(p, Byte(a), Byte(b), Byte(c), Byte(d), e);
  });
}

int32_t ResetWhiteColorAdjustImpl(std::u16string_view printer) {
  // Two resets are sent, with flag 1 and then 0. If the first is refused the second is not sent;
  // if the second is refused the first is not undone, and both cases return -5514.
  return RunAdjustment(
      printer, -5513, -5514,
      [](zubbidi_printer_tag* p, zubbidi_error_tag* e) { zubbidi_reset_white_color_alignment(p, 1, e); },
      [](zubbidi_printer_tag* p, zubbidi_error_tag* e) { zubbidi_reset_white_color_alignment(p, 0, e); });
}

int32_t WhiteColorAdjustImpl(std::u16string_view printer, int32_t a, int32_t b) {
  return RunAdjustment(
      printer, -5515, -5516,
      [&](zubbidi_printer_tag* p, zubbidi_error_tag* e) {
        // Only the call with flag 1 doubles the values: a = 5 is sent as 10 here and as 5 in the
        // call with flag 0.
        zubbidi_update_white_color_alignment(p, 1, DoubledByte(a), DoubledByte(b), e);
      },
      [&](zubbidi_printer_tag* p, zubbidi_error_tag* e) {
        zubbidi_update_white_color_alignment(p, 0, Byte(a), Byte(b), e);
      });
}

}  // namespace printerquery
