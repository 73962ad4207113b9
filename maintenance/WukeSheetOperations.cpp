// The sheet's printer operations: open the selected printer, one or two calls of the C
// interface, close; results that the sheet keeps are read after the printer was closed.
#include <cstring>

#include "maintenance/Variant.h"
#include "maintenance/WukeSheet.h"
#include "maintenance/WukeToolApp.h"
#include "platform/TextConversion.h"

namespace maintenance {
namespace {

// The demonstration identifiers.
constexpr char16_t kDemoCode[] = u"VTRN451K0000000";
constexpr char16_t kDemoSerial[] = u"A0000000";
constexpr char16_t kDemoMac[] = u"00-00-00-00-00-00";

// Keeps the low eight bits, so a negative value travels as two's complement: -1 becomes 255, and
// 300 becomes 44.
uint8_t Low8(int value) { return static_cast<uint8_t>(value); }

// The record's code; a call that failed without one (no handle) still counts as a failure.
int32_t CodeOf(const zubbidi_error_tag& error) { return error.code; }

}  // namespace

// Opens the printer chosen by name, runs the given calls on it, closes it and returns the code
// left in the error record. If opening fails, the calls are not run. The other helpers and setters
// below all go through here, so each operation has its own open and close.
int32_t CWukeSheet::WithPrinter(const Calls& calls) const {
  zubbidi_error_tag error{};
  const std::string name = platform::Utf16ToUtf8Lossy(printerName_);
  zubbidi_printer_tag* printer = zubbidi_open_printer(name.c_str(), &error);
  if (error.code != 0) return error.code;
  // No handle and no error code must not come back as 0, which callers take for success.
  if (printer == nullptr) return ZUBBIDI_INVALID_ARGUMENT;
  calls(printer, &error);
  zubbidi_close_printer(printer);
  // The record is a local, separate from the handle, so its code can still be read after closing.
  return CodeOf(error);
}

// Loads one memory block and hands it to a reader once the printer is closed. The reader's result
// replaces the call's code only if the call succeeded.
int32_t CWukeSheet::WithBlock(int32_t blockId, const std::function<int32_t(BlockBytes)>& read) const {
  zubbidi_eeprom_block_data_tag* block = nullptr;
  const int32_t code = WithPrinter([&](auto printer, auto error) {
    block = zubbidi_load_eeprom_block_data(printer, blockId, error);
  });
  int32_t result = code;
  if (block != nullptr) {
    // BlockBytes points into the library's block, which is freed on the next step, so the reader
    // must copy out what it needs.
    if (code == 0) result = read(BlockBytes{block->data, block->size});
    // Runs for a block that came with an error code too; otherwise that block would leak.
    zubbidi_free_eeprom_block_data(block);
  }
  return result;
}

// Takes the library function itself as fetch, so each text operation supplies only the function
// and a reader. The string view is valid only during the read call, because the text is freed
// right after it.
int32_t CWukeSheet::WithText(char* (*fetch)(zubbidi_printer_tag*, zubbidi_error_tag*),
                             const std::function<int32_t(std::string_view)>& read) const {
  char* text = nullptr;
  const int32_t code = WithPrinter([&](auto printer, auto error) { text = fetch(printer, error); });
  int32_t result = code;
  if (text != nullptr) {
    if (code == 0) result = read(text);
    zubbidi_free_string(text);
  } else if (code == 0) {
    // Success without a text would otherwise be reported as 0 although the reader never ran.
    result = kUnreadableReply;
  }
  return result;
}

int32_t CWukeSheet::FetchHostname() {
  if (IsDemoMode()) return 0;
  return WithText(zubbidi_fetch_hostname, [this](std::string_view text) {
    hostname_ = platform::Utf8ToUtf16Lossy(text);
    return 0;
  });
}

int32_t CWukeSheet::SetHostname(const std::u16string& name) {
  // Stored before the printer is asked, so the sheet shows the new name in demo mode and keeps it
  // even when the printer refuses.
  hostname_ = name;
  if (IsDemoMode()) return 0;
  // The lambda passes a pointer into this string, so it has to live until WithPrinter returns.
  const std::string utf8 = platform::Utf16ToUtf8Lossy(name);
  return WithPrinter([&](auto printer, auto error) { zubbidi_update_hostname(printer, utf8.c_str(), error); });
}

int32_t CWukeSheet::FetchIdentifiers(std::u16string& code, std::u16string& serial, std::u16string& mac) {
  if (IsDemoMode()) {
    code = kDemoCode;
    serial = kDemoSerial;
    mac = kDemoMac;
    return 0;
  }
  // The three strings change together or not at all, as the reader assigns them only when all are
  // present.
  return WithText(zubbidi_fetch_identifiers,
                  [&](std::string_view text) { return ReadIdentifiersDocument(text, code, serial, mac); });
}

int32_t CWukeSheet::FetchStoredIpSettings() {
  if (IsDemoMode()) return 0;
  return WithBlock(0x8011, [this](BlockBytes block) {
    return ReadStoredIpv4(block, ipAddress_, subnetMask_, defaultGateway_);
  });
}

int32_t CWukeSheet::SetIpv4Address(uint32_t address, uint32_t mask, uint32_t gateway) {
  // As with the host name, the sheet's copies change before the write and do not depend on its
  // result.
  ipAddress_ = address;
  subnetMask_ = mask;
  defaultGateway_ = gateway;
  if (IsDemoMode()) return 0;
  zubbidi_ipv4_address_tag record{};
  const uint32_t values[3] = {address, mask, gateway};
  // Pointers into the record, so that one loop fills its three arrays.
  uint8_t* fields[3] = {record.ip_address, record.subnet_mask, record.default_gateway};
  for (int i = 0; i < 3; ++i) {
    // The shifts 24, 16, 8, 0 put the most significant byte first: 0x01020304 becomes 1, 2, 3, 4.
    // ReadStoredIpv4 loads its values in the same order.
    for (int b = 0; b < 4; ++b) fields[i][b] = static_cast<uint8_t>(values[i] >> (24 - 8 * b));
  }
  return WithPrinter([&](auto printer, auto error) { zubbidi_update_ipv4_address(printer, &record, error); });
}

int32_t CWukeSheet::FetchIpAddressMode() {
  if (IsDemoMode()) return 0;
  int32_t mode = 0;
  const int32_t code =
      WithPrinter([&](auto printer, auto error) { mode = zubbidi_fetch_ip_address_configuration(printer, error); });
  // The mode is the function's return value and the error comes separately, so the member is
  // updated only when the code is 0.
  if (code == 0) ipAddressMode_ = static_cast<uint8_t>(mode);
  return code;
}

int32_t CWukeSheet::SetIpAddressMode(uint8_t value) {
  ipAddressMode_ = value;
  if (IsDemoMode()) return 0;
  return WithPrinter([&](auto printer, auto error) { zubbidi_update_ip_address_configuration(printer, value, error); });
}

int32_t CWukeSheet::FetchOptionalEquipment(uint8_t& value) {
  if (IsDemoMode()) {
    // In demo mode the variant supplies the value; no printer is opened.
    value = GetVariant().demoEquipment;
    return 0;
  }
  return WithText(zubbidi_fetch_printer_status,
                  [&](std::string_view text) { return ReadOptionalEquipment(text, value); });
}

int32_t CWukeSheet::FetchLog(zubbidi_log_callback sink, void* user) {
  // In demo mode the sink is never called, so a caller sees success with no log data.
  if (IsDemoMode()) return 0;
  return WithPrinter([&](auto printer, auto error) { zubbidi_fetch_log(printer, sink, user, error); });
}

int32_t CWukeSheet::FetchHeadSettingState(uint8_t& colour, uint8_t& white) {
  // Demo mode reports success without touching colour or white, so the caller has to initialise
  // them.
  if (IsDemoMode()) return 0;
  return WithBlock(0x8016, [&](BlockBytes block) { return ReadHeadSettingState(block, colour, white); });
}

int32_t CWukeSheet::FetchCurrentAlignment(int16_t& first, int16_t& second) {
  // Here too the out-parameters stay as they were in demo mode.
  if (IsDemoMode()) return 0;
  return WithBlock(0x8013, [&](BlockBytes block) { return ReadCurrentAlignment(block, first, second); });
}

int32_t CWukeSheet::SetFiringAdjustment(int a, int b, int c, int d) {
  if (IsDemoMode()) return 0;
  // The 1200-dpi modes (0 and 1) double the values and pass flag 1; the white heads take the
  // values in the order d, c, a, b.
  const int mode = headMode_;
  // In mode 0 a value of 3 is sent as 6 with flag 1; in mode 2 it is sent as 3 with flag 0.
  // Doubling happens before the cut to eight bits, so -5 becomes -10 and travels as 246.
  const int factor = mode == 0 || mode == 1 ? 2 : 1;
  const int32_t flag = factor == 2 ? 1 : 0;
  return WithPrinter([&](auto printer, auto error) {
    if (mode == 1 || mode == 3) {
      zubbidi_update_white_firing_adjustment(printer, flag, Low8(factor * d), Low8(factor * c), Low8(factor * a),
                                             Low8(factor * b), error);
    } else {
      zubbidi_update_color_firing_adjustment(printer, flag, Low8(factor * a), Low8(factor * b), Low8(factor * c),
                                             Low8(factor * d), error);
    }
  });
}

int32_t CWukeSheet::ResetFiringAdjustment() {
  // The mode's done flag is cleared first, in demo mode as well and whatever the printer answers,
  // so the mode has to be marked done again.
  if (headMode_ >= 0 && headMode_ < 4) FiringDone[static_cast<size_t>(headMode_)] = 0;
  if (IsDemoMode()) return 0;
  const bool white = IsWhiteHeadMode();
  return WithPrinter([&](auto printer, auto error) {
    if (white) {
      zubbidi_reset_white_firing_adjustment(printer, 1, error);
    } else {
      zubbidi_reset_color_firing_adjustment(printer, 1, error);
    }
  });
}

// Both calls are made; the first refusal is the result, so a refused 1200-dpi write followed by
// an accepted 600-dpi one is not reported as success.
int32_t CWukeSheet::SetWhiteColorAlignment(int first, int second) {
  if (IsDemoMode()) return 0;
  return WithPrinter([&](auto printer, auto error) {
    // The library takes second before first. With first 3 and second -2 this call sends 252 and 6,
    // and the one with flag 0 sends 254 and 3.
    zubbidi_update_white_color_alignment(printer, 1, Low8(2 * second), Low8(2 * first), error);
    // Copied because the next call writes to the same record and could hide this failure.
    const zubbidi_error_tag firstCall = *error;
    zubbidi_update_white_color_alignment(printer, 0, Low8(second), Low8(first), error);
    if (firstCall.code != 0) *error = firstCall;
  });
}

int32_t CWukeSheet::ResetWhiteColorAlignment() {
  if (IsDemoMode()) return 0;
  // Resets flag 1 and then flag 0, the same two settings that SetWhiteColorAlignment writes, and
  // keeps the first failure in the same way.
  return WithPrinter([&](auto printer, auto error) {
    zubbidi_reset_white_color_alignment(printer, 1, error);
    const zubbidi_error_tag firstCall = *error;
    zubbidi_reset_white_color_alignment(printer, 0, error);
    if (firstCall.code != 0) *error = firstCall;
  });
}

int32_t CWukeSheet::SetCarriageRoundTripCorrection(int first, int second) {
  if (IsDemoMode()) return 0;
  return WithPrinter([&](auto printer, auto error) {
    // The arguments are swapped here as well: second goes before first.
    zubbidi_update_carriage_round_trip_misalignment_correction(printer, Low8(second), Low8(first), error);
  });
}

int32_t CWukeSheet::ResetCarriageRoundTripCorrection() {
  if (IsDemoMode()) return 0;
  return WithPrinter(
      [&](auto printer, auto error) { zubbidi_reset_carriage_round_trip_misalignment_correction(printer, error); });
}

int32_t CWukeSheet::SetBeltPitch(int a, int b, int c, int d) {
  if (IsDemoMode()) return 0;
  return WithPrinter([&](auto printer, auto error) {
    // The variant decides which of the two library functions gets the four values; their order and
    // narrowing are the same for both.
    if (GetVariant().rollBeltPitch) {
      zubbidi_update_belt_pitch_print_head_length_correction_proroll(printer, Low8(a), Low8(b), Low8(c), Low8(d), error);
    } else {
      zubbidi_update_belt_pitch_print_head_length_correction(printer, Low8(a), Low8(b), Low8(c), Low8(d), error);
    }
  });
}

int32_t CWukeSheet::ResetBeltPitch() {
  if (IsDemoMode()) return 0;
  return WithPrinter([](auto printer, auto error) {
    zubbidi_reset_belt_pitch_print_head_length_correction_proroll(printer, error);
  });
}

int32_t CWukeSheet::SetPrintHeadSerialNumber(const std::u16string& serial) {
  if (IsDemoMode()) return 0;
  const std::string utf8 = platform::Utf16ToUtf8Lossy(serial);
  // Only head 1 selects white; any other selectedHead_ value is sent as 0.
  const int32_t white = selectedHead_ == 1 ? 1 : 0;
  return WithPrinter(
      [&](auto printer, auto error) { zubbidi_update_print_head_serial_number(printer, white, utf8.c_str(), error); });
}

int32_t CWukeSheet::SetVRating(int value) {
  if (IsDemoMode()) return 0;
  const int32_t white = selectedHead_ == 1 ? 1 : 0;
  // Unlike the adjustments, the value is passed on at full width, not cut to eight bits.
  return WithPrinter([&](auto printer, auto error) { zubbidi_update_v_rating(printer, white, value, error); });
}

int32_t CWukeSheet::SetLocalTime(uint32_t time) {
  if (IsDemoMode()) return 0;
  // Widening from unsigned keeps times above 2^31 - 1 positive.
  return WithPrinter(
      [&](auto printer, auto error) { zubbidi_update_local_time(printer, static_cast<int64_t>(time), error); });
}

int32_t CWukeSheet::FetchCirculationSchedule() {
  if (IsDemoMode()) return 0;
  // The stored schedule is replaced only if the whole document can be read; a failed fetch leaves
  // the previous one.
  return WithText(zubbidi_fetch_circulation_schedule,
                  [this](std::string_view text) { return ReadScheduleDocument(text, CirculationScheduleData); });
}

// Sends the caller's schedule without storing it in the sheet; CirculationScheduleData is filled
// by FetchCirculationSchedule.
int32_t CWukeSheet::SetCirculationSchedule(uint32_t count, const uint32_t* times, const uint32_t* longFlags) {
  if (IsDemoMode()) return 0;
  zubbidi_circulation_schedule_tag record{};
  // The record holds eight entries: a larger count is passed on for the library to refuse, and
  // no entry is written past the eighth.
  record.count = static_cast<uint8_t>(count > 255 ? 255 : count);
  for (uint32_t i = 0; i < count && i < 8; ++i) {
    // Reverses the packing of ParseTimeKey: 5893 gives 5893 >> 8 = 23 hours and a low byte of 5
    // minutes.
    record.entries[i].hours = static_cast<uint8_t>(times[i] >> 8);
    record.entries[i].minutes = static_cast<uint8_t>(times[i]);
    record.entries[i].type_ = longFlags[i] != 0 ? 2 : 1;
  }
  return WithPrinter([&](auto printer, auto error) { zubbidi_update_circulation_schedule(printer, &record, error); });
}

}  // namespace maintenance
