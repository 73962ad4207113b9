// Printer operations and model-specific settings: push-button press, start of a print, platen
// height and platen drive, the polyester printing expiration time, the humidify schedule and
// extension, the ink cartridge status and the firmware versions of the Vok8 and Vok500 models.
#include <chrono>
#include <cstdint>
#include <limits>

#include "capi/CommandCall.h"
#include "communications/Error.h"

namespace {

using ZubBidi::Bidi;
using ZubBidi::Printer;
using ZubBidi::capi::CallOnPrinter;
using ZubBidi::capi::IsMissingArgument;
using ZubBidi::capi::RunCommand;
using ZubBidi::capi::TextQuery;

// Seconds since 1970 as a clock time for the polyester request. Times before 2000-01-01 or more
// than the printer's 31-bit field after it are refused here, as the command set would refuse
// them, so no time is ever scaled past the range of the clock's ticks.
std::chrono::system_clock::time_point PolyesterTime(int64_t seconds) {
  constexpr int64_t kPrinterEpochUnixSeconds = 946684800;
  ZubBidi::RequireValidArgument(seconds >= kPrinterEpochUnixSeconds &&
                                seconds - kPrinterEpochUnixSeconds <= std::numeric_limits<int32_t>::max());
  return std::chrono::sys_seconds{std::chrono::seconds{seconds}};
}

// A value result: 0 on every failure, the record tells failure from a value of 0.
template <class Body>
int32_t ValueQuery(zubbidi_printer_tag* printer, zubbidi_error_tag* error, Body&& body) {
  return CallOnPrinter(printer, error, int32_t{0}, [&](const Printer& p) { return body(Bidi(p)); });
}

}  // namespace

extern "C" {

void zubbidi_emulate_pressing_push_button(zubbidi_printer_tag* printer, int32_t button, zubbidi_error_tag* error) {
  RunCommand(printer, error, [&](const Bidi& b) { b.EmulatePressingPushButton(button); });
}

// The printer's value that follows its result code. With `size` 0 the data may be null and the
// command carries 8 zero bytes.
int32_t zubbidi_start_print(zubbidi_printer_tag* printer, const uint8_t* data, uint64_t size,
                            zubbidi_error_tag* error) {
  if (IsMissingArgument(printer, "printer", error) || (size > 0 && IsMissingArgument(data, "data", error))) {
    return 0;
  }
  return ValueQuery(printer, error, [&](const Bidi& b) { return b.StartPrint(data, static_cast<size_t>(size)); });
}

void zubbidi_adjust_platen_height(zubbidi_printer_tag* printer, int32_t value_1, int32_t value_2,
                                  zubbidi_error_tag* error) {
  RunCommand(printer, error, [&](const Bidi& b) { b.AdjustPlatenHeight(value_1, value_2); });
}

void zubbidi_drive_platen_unit(zubbidi_printer_tag* printer, int32_t value, zubbidi_error_tag* error) {
  RunCommand(printer, error, [&](const Bidi& b) { b.DrivePlatenUnit(value); });
}

void zubbidi_update_polyester_printing_expiration_time(zubbidi_printer_tag* printer, int64_t expiration_time,
                                                       int64_t printer_time, zubbidi_error_tag* error) {
  RunCommand(printer, error, [&](const Bidi& b) {
    b.UpdatePolyesterPrintingExpirationTime(PolyesterTime(expiration_time), PolyesterTime(printer_time));
  });
}

char* zubbidi_fetch_polyester_printing_expiration_time(zubbidi_printer_tag* printer, zubbidi_error_tag* error) {
  return TextQuery(printer, error, &Bidi::FetchPolyesterPrintingExpirationTime);
}

void zubbidi_update_humidify_schedule(zubbidi_printer_tag* printer, const zubbidi_humidify_schedule_tag* schedule,
                                      zubbidi_error_tag* error) {
  RunCommand(printer, error, {{schedule, "schedule"}}, [&](const Bidi& b) { b.UpdateHumidifySchedule(*schedule); });
}

char* zubbidi_fetch_humidify_schedule(zubbidi_printer_tag* printer, zubbidi_error_tag* error) {
  return TextQuery(printer, error, &Bidi::FetchHumidifySchedule);
}

void zubbidi_update_humidify_extension(zubbidi_printer_tag* printer, int32_t param, zubbidi_error_tag* error) {
  RunCommand(printer, error, [&](const Bidi& b) { b.UpdateHumidifyExtension(param); });
}

int32_t zubbidi_fetch_humidify_extension(zubbidi_printer_tag* printer, zubbidi_error_tag* error) {
  return ValueQuery(printer, error, [](const Bidi& b) { return b.FetchHumidifyExtension(); });
}

char* zubbidi_fetch_ink_cartridge_status(zubbidi_printer_tag* printer, zubbidi_error_tag* error) {
  return TextQuery(printer, error, &Bidi::FetchInkCartridgeStatus);
}

char* zubbidi_fetch_firmware_version_for_vok8(zubbidi_printer_tag* printer, zubbidi_error_tag* error) {
  return TextQuery(printer, error, &Bidi::FetchFirmwareVersionForVok8);
}

char* zubbidi_fetch_firmware_version_for_vok500(zubbidi_printer_tag* printer, zubbidi_error_tag* error) {
  return TextQuery(printer, error, &Bidi::FetchFirmwareVersionForVok500);
}
}
