// The print-head-by-index commands and the printer operations of the C interface against the
// simulator: each call → the command the printer receives → the call's result and error record.
// The expected bytes are written out from the wire layouts, not from the builders.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/SimulatedPrinter.h"
#include "zubbidi.h"

namespace {

using Bytes = std::vector<uint8_t>;
using printer_sim::SimCommand;
using Call = std::function<void(zubbidi_printer_tag*, zubbidi_error_tag*)>;

// Every call here goes to a printer simulator, whose log of received commands is compared with
// bytes written by hand, next to the caller's error record. Two tables drive the parameterized
// tests: rows that must send exactly one command, and rows that must be refused with nothing sent.
// The tests after them cover what a row cannot express, such as returned values, read-back
// documents and firmware parts. The command with this code precedes a call's own command in the
// log, so Received() drops it, while tests that read the raw log count it.
constexpr uint16_t kOpeningCode = 0x16;

// Fills a short payload with zeros up to its wire length: Padded({3}, 8) is a 3 followed by seven
// zeros. A longer list would be cut to the size.
Bytes Padded(Bytes bytes, size_t size) {
  bytes.resize(size, 0);
  return bytes;
}

// Copies before releasing. A null text becomes "<null>", so a failed fetch shows up as a mismatch
// instead of a null pointer read.
std::string TextOf(char* text) {
  std::string copy = text ? text : "<null>";
  zubbidi_free_string(text);
  return copy;
}

// The count is given apart from the entries, so a row can claim nine periods without listing them.
// Entries not listed stay zero, and the list must fit the struct's array.
zubbidi_humidify_schedule_tag HumidifySchedule(uint8_t count,
                                               std::vector<zubbidi_humidify_schedule_record_tag> entries) {
  zubbidi_humidify_schedule_tag schedule{};
  schedule.count = count;
  for (size_t i = 0; i < entries.size(); ++i) schedule.entries[i] = entries[i];
  return schedule;
}

// The first entry reads back as "2":"08:00,17:45", so its values are the key, then hour and minute
// of the start, then hour and minute of the end.
const zubbidi_humidify_schedule_tag kTwoPeriods = HumidifySchedule(2, {{2, 8, 0, 17, 45}, {255, 255, 255, 255, 255}});
// The count alone must cause the refusal, as the entries are all zero.
const zubbidi_humidify_schedule_tag kNinePeriods = HumidifySchedule(9, {});
// An hour of 24 is one past the last valid hour. It is refused with 1006, unlike the 1000 for a
// bad count.
const zubbidi_humidify_schedule_tag kHour24 = HumidifySchedule(1, {{1, 24, 0, 17, 0}});
// Four bytes, half of the eight that the start command carries, so the StartPrint row also shows
// the zero fill.
const uint8_t kJob[] = {0xDE, 0xAD, 0xBE, 0xEF};

class CApiOperations : public ZubBidi::testing::SimulatedPrinter {
 protected:
  void SetUp() override {
    // The base fixture is set up before its address is used. TearDown goes the other way and
    // closes the handle first.
    SimulatedPrinter::SetUp();
    zubbidi_error_tag error{};
    handle_ = zubbidi_open_network_printer(AddressText().c_str(), &error);
    // If this fails, googletest skips the test body but still runs TearDown, which then closes a
    // null handle; zubbidi_close_printer ignores null.
    ASSERT_NE(handle_, nullptr);
  }
  void TearDown() override {
    zubbidi_close_printer(handle_);
    SimulatedPrinter::TearDown();
  }

  // What the printer received, without the opening commands.
  std::vector<SimCommand> Received() const {
    // Keeps the order of arrival. An opening command is dropped wherever it stands in the log, so
    // a call that sends nothing else gives an empty list.
    std::vector<SimCommand> commands;
    for (const auto& received : simulator_.Snapshot().commandLog) {
      if (received.command.code != kOpeningCode) commands.push_back(received.command);
    }
    return commands;
  }

  zubbidi_printer_tag* handle_ = nullptr;
};

// One call and the single command it must produce. The name becomes part of the test's name.
struct CommandRow {
  const char* name;
  Call call;
  SimCommand command;
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// row type. Without it a failure would print the row's raw bytes.
void PrintTo(const CommandRow& row, std::ostream* os) { *os << row.name; }

// In the firing rows (0x30) byte 0 is the second argument, byte 1 the ink (0 color, 1 white, 2
// special), byte 2 the first argument and byte 3 is 1 for a reset. The four values are reordered:
// 1, 2, 3, 4 goes out as 4, 2, 1, 3 for color but as 1, 4, 3, 2 for white and special. Wider
// fields are big-endian: 258 seconds after the epoch ends in 1, 2. PlatenHeight passes 257 and
// expects 1, its low byte.
const CommandRow kCommandRows[] = {
    {"ColorFiring",
     [](auto p, auto e) { zubbidi_update_color_firing_adjustment_with_index(p, 2, 1, 1, 2, 3, 4, e); },
     {0x30, {1, 0, 2, 0, 4, 2, 1, 3}}},
    {"WhiteFiring",
     [](auto p, auto e) { zubbidi_update_white_firing_adjustment_with_index(p, 1, 0, 1, 2, 3, 4, e); },
     {0x30, {0, 1, 1, 0, 1, 4, 3, 2}}},
    {"SpecialFiring",
     [](auto p, auto e) { zubbidi_update_special_firing_adjustment_with_index(p, 1, 0, 1, 2, 3, 4, e); },
     {0x30, {0, 2, 1, 0, 1, 4, 3, 2}}},
    {"ResetColorFiring",
     [](auto p, auto e) { zubbidi_reset_color_firing_adjustment_with_index(p, 2, 0, e); },
     {0x30, {0, 0, 2, 1, 0, 0, 0, 0}}},
    {"ResetWhiteFiring",
     [](auto p, auto e) { zubbidi_reset_white_firing_adjustment_with_index(p, 0, 1, e); },
     {0x30, {1, 1, 0, 1, 0, 0, 0, 0}}},
    {"ResetSpecialFiring",
     [](auto p, auto e) { zubbidi_reset_special_firing_adjustment_with_index(p, 1, 1, e); },
     {0x30, {1, 2, 1, 1, 0, 0, 0, 0}}},
    {"WhiteHeads",
     [](auto p, auto e) { zubbidi_update_white_heads_alignment(p, 1, 5, e); },
     {0x9D, {1, 1, 0, 5, 0, 0, 0, 0}}},
    {"ColorHeads",
     [](auto p, auto e) { zubbidi_update_color_heads_alignment(p, 0, 9, e); },
     {0x9D, {0, 0, 0, 9, 0, 0, 0, 0}}},
    {"SpecialHeads",
     [](auto p, auto e) { zubbidi_update_special_heads_alignment(p, 1, 3, e); },
     {0x9D, {1, 2, 0, 3, 0, 0, 0, 0}}},
    {"ResetColorHeads",
     [](auto p, auto e) { zubbidi_reset_color_heads_alignment(p, 1, e); },
     {0x9D, {1, 0, 1, 0, 0, 0, 0, 0}}},
    {"ResetWhiteHeads",
     [](auto p, auto e) { zubbidi_reset_white_heads_alignment(p, 0, e); },
     {0x9D, {0, 1, 1, 0, 0, 0, 0, 0}}},
    {"ResetSpecialHeads",
     [](auto p, auto e) { zubbidi_reset_special_heads_alignment(p, 0, e); },
     {0x9D, {0, 2, 1, 0, 0, 0, 0, 0}}},
    {"VRatingAdjustment",
     [](auto p, auto e) { zubbidi_update_v_rating_adjustment(p, 1, 7, 9, e); },
     {0x74, {1, 0, 7, 9, 0, 0, 0, 0}}},
    {"ResetVRatingAdjustment",
     [](auto p, auto e) { zubbidi_reset_v_rating_adjustment(p, 2, e); },
     {0x74, {2, 1, 0, 0, 0, 0, 0, 0}}},
    {"VRatingWithIndex",
     [](auto p, auto e) { zubbidi_update_v_rating_with_index(p, 1, 1, 17, e); },
     {0x31, {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0x11, 0, 0, 0, 0}}},
    {"VRatingWithIndexVok500",
     [](auto p, auto e) { zubbidi_update_v_rating_with_index_vok500(p, 1, 1, 50, e); },
     {0x31, {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0x32, 0, 0, 0, 0}}},
    {"BeltPitchVok500",
     [](auto p, auto e) { zubbidi_update_belt_pitch_print_head_length_correction_vok500(p, 1, 2, 3, 4, 5, 6, 7, 8, e); },
     {0x76, Padded({0, 1, 2, 3, 4, 5, 6, 7, 8}, 16)}},
    {"ResetBeltPitchVok500",
     [](auto p, auto e) { zubbidi_reset_belt_pitch_print_head_length_correction_vok500(p, e); },
     {0x76, Padded({1}, 16)}},
    {"PlatenHeight",
     [](auto p, auto e) { zubbidi_adjust_platen_height(p, 257, 2, e); },
     {0xA0, Padded({1, 2}, 16)}},
    {"PushButton", [](auto p, auto e) { zubbidi_emulate_pressing_push_button(p, 3, e); }, {0xA2, Padded({3}, 8)}},
    {"PlatenDrive", [](auto p, auto e) { zubbidi_drive_platen_unit(p, 3, e); }, {0xA1, Padded({3}, 16)}},
    {"HumidifyExtension",
     [](auto p, auto e) { zubbidi_update_humidify_extension(p, 2, e); },
     {0x9B, Padded({2}, 8)}},
    // 2000-01-01 00:00:00 UTC is the printer's time 0.
    {"PolyesterAtEpoch",
     [](auto p, auto e) { zubbidi_update_polyester_printing_expiration_time(p, 946684800, 946684800 + 258, e); },
     {0x91, {0, 0, 0, 0, 0, 0, 1, 2}}},
    {"StartPrint",
     [](auto p, auto e) { zubbidi_start_print(p, kJob, sizeof kJob, e); },
     {0x89, {0xDE, 0xAD, 0xBE, 0xEF, 0, 0, 0, 0}}},
    {"StartPrintEmpty", [](auto p, auto e) { zubbidi_start_print(p, nullptr, 0, e); }, {0x89, Bytes(8, 0)}},
};

// Each row runs in a fixture of its own, so the log holds only what that row's call caused.
class CApiOperation : public CApiOperations, public ::testing::WithParamInterface<CommandRow> {};

TEST_P(CApiOperation, SendsItsRecordAndClearsTheErrorRecord) {
  const CommandRow& row = GetParam();
  // The old code and message are there to be cleared; an empty record would pass even if the call
  // never touched it.
  zubbidi_error_tag error{77, "earlier failure"};
  row.call(handle_, &error);
  EXPECT_EQ(error.code, 0);
  EXPECT_EQ(error.message, nullptr);
  // Compares the whole list, so a command sent twice fails just as a wrong byte does.
  EXPECT_EQ(Received(), std::vector<SimCommand>{row.command});
}

TEST_P(CApiOperation, PrintersResultCodeReachesTheRecord) {
  // Set after the handle is open, so the code answers the call under test. It must arrive
  // unchanged and without a message, since messages belong to failures found on the library's
  // side.
  simulator_.Update([](printer_sim::PrinterState& s) { s.resultCode = 5; });
  zubbidi_error_tag error{};
  GetParam().call(handle_, &error);
  EXPECT_EQ(error.code, 5);
  EXPECT_EQ(error.message, nullptr);
}

// googletest accepts only unique names of letters, digits and underscores here, so a new row needs
// such a name. The first one runs as
// Rows/CApiOperation.SendsItsRecordAndClearsTheErrorRecord/ColorFiring.
INSTANTIATE_TEST_SUITE_P(Rows, CApiOperation, ::testing::ValuesIn(kCommandRows),
                         [](const auto& info) { return std::string(info.param.name); });

// Refused arguments: the code, the argument's name for a missing pointer, nothing sent.
struct RefusalRow {
  // Like the name of a CommandRow, this ends up in the test's name and must be unique within its
  // table.
  const char* name;
  Call call;
  int32_t code;
  // Null means that the record must carry no message at all, not that the message goes unchecked.
  const char* message;
};

void PrintTo(const RefusalRow& row, std::ostream* os) { *os << row.name; }

// Many rows sit one step outside a value that kCommandRows sends: rate 18 against 17, Vok500 rate
// 51 against 50, and one second before 946684800. Nine characters are one more than the serial
// number field holds. A null job is refused only with a nonzero size; with size 0 it is a valid
// empty job.
const RefusalRow kRefusalRows[] = {
    {"HeadsResolution2", [](auto p, auto e) { zubbidi_update_white_heads_alignment(p, 2, 5, e); }, 1000, nullptr},
    {"ResetHeadsResolution2", [](auto p, auto e) { zubbidi_reset_color_heads_alignment(p, 2, e); }, 1000, nullptr},
    {"VRatingRate18", [](auto p, auto e) { zubbidi_update_v_rating_with_index(p, 1, 1, 18, e); }, 1000, nullptr},
    {"VRatingType3", [](auto p, auto e) { zubbidi_update_v_rating_with_index(p, 3, 0, 1, e); }, 1000, nullptr},
    {"VRatingIndex2", [](auto p, auto e) { zubbidi_update_v_rating_with_index(p, 2, 2, 1, e); }, 1000, nullptr},
    {"Vok500Rate51", [](auto p, auto e) { zubbidi_update_v_rating_with_index_vok500(p, 1, 1, 51, e); }, 1000, nullptr},
    {"Serial9Chars",
     [](auto p, auto e) { zubbidi_update_print_head_serial_number_with_index(p, 1, 1, "123456789", e); }, 1000,
     nullptr},
    {"SerialNull",
     [](auto p, auto e) { zubbidi_update_print_head_serial_number_with_index(p, 1, 1, nullptr, e); }, 1000,
     "number"},
    {"PolyesterBefore2000",
     [](auto p, auto e) { zubbidi_update_polyester_printing_expiration_time(p, 946684799, 946684800, e); }, 1000,
     nullptr},
    {"PolyesterPrinterBefore2000",
     [](auto p, auto e) { zubbidi_update_polyester_printing_expiration_time(p, 946684800, -1, e); }, 1000, nullptr},
    // Far beyond the printer's field, and beyond the range of the clock's ticks.
    {"PolyesterFarFuture",
     [](auto p, auto e) { zubbidi_update_polyester_printing_expiration_time(p, INT64_MAX, 946684800, e); }, 1000,
     nullptr},
    {"HumidifyCount9", [](auto p, auto e) { zubbidi_update_humidify_schedule(p, &kNinePeriods, e); }, 1000, nullptr},
    {"HumidifyHours24", [](auto p, auto e) { zubbidi_update_humidify_schedule(p, &kHour24, e); }, 1006, nullptr},
    {"HumidifyNull", [](auto p, auto e) { zubbidi_update_humidify_schedule(p, nullptr, e); }, 1000, "schedule"},
    {"HumidifyExtension4", [](auto p, auto e) { zubbidi_update_humidify_extension(p, 4, e); }, 1000, nullptr},
    {"HumidifyExtension0", [](auto p, auto e) { zubbidi_update_humidify_extension(p, 0, e); }, 1000, nullptr},
    {"StartPrintNullData", [](auto p, auto e) { zubbidi_start_print(p, nullptr, 4, e); }, 1000, "data"},
};

class CApiOperationRefusal : public CApiOperations, public ::testing::WithParamInterface<RefusalRow> {};

// The arguments have to be checked before the library talks to the printer.
TEST_P(CApiOperationRefusal, NothingIsSent) {
  const RefusalRow& row = GetParam();
  zubbidi_error_tag error{};
  row.call(handle_, &error);
  EXPECT_EQ(error.code, row.code);
  if (row.message) {
    EXPECT_STREQ(error.message, row.message);
  } else {
    EXPECT_EQ(error.message, nullptr);
  }
  // Reads the raw log and not Received(), because a refused call must not even send the opening
  // command.
  EXPECT_TRUE(simulator_.Snapshot().commandLog.empty());
}

INSTANTIATE_TEST_SUITE_P(Rows, CApiOperationRefusal, ::testing::ValuesIn(kRefusalRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CApiOperations, SerialNumberWithIndexPadsTheFieldWithZeros) {
  zubbidi_error_tag error{};
  zubbidi_update_print_head_serial_number_with_index(handle_, 1, 1, "AB12", &error);
  EXPECT_EQ(error.code, 0);
  const auto received = Received();
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].code, 0x32);
  // "AB12" in ASCII, then four zeros up to the field's eight bytes.
  const Bytes field{0x41, 0x42, 0x31, 0x32, 0, 0, 0, 0};
  const Bytes& data = received[0].data;
  // The field is searched for anywhere in the payload, so this test fixes its content but not its
  // position.
  EXPECT_NE(std::search(data.begin(), data.end(), field.begin(), field.end()), data.end());
}

TEST_F(CApiOperations, StartPrintReturnsTheValueAfterTheResultCode) {
  // The reply starts with a four-byte result code, here 0, followed by a four-byte big-endian
  // signed value: FF FF FF FE is -2.
  simulator_.Update([](printer_sim::PrinterState& s) { s.presetReplies[0x89] = Padded({0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFE}, 16); });
  zubbidi_error_tag error{};
  EXPECT_EQ(zubbidi_start_print(handle_, kJob, sizeof kJob, &error), -2);
  EXPECT_EQ(error.code, 0);
  // A refusal returns 0 too: only the record tells it from a value of 0.
  simulator_.Update([](printer_sim::PrinterState& s) { s.presetReplies[0x89] = Padded({0, 0, 0, 9, 0, 0, 0, 7}, 16); });
  // The reply carries code 9 and value 7. The value is dropped once the code is not 0, so the
  // caller gets 0.
  EXPECT_EQ(zubbidi_start_print(handle_, kJob, sizeof kJob, &error), 0);
  EXPECT_EQ(error.code, 9);
}

TEST_F(CApiOperations, HumidifyExtensionRoundTripsAndFailsAsZero) {
  zubbidi_error_tag error{};
  zubbidi_update_humidify_extension(handle_, 2, &error);
  // The simulator keeps what was written, so the fetch must return the 2 sent just before.
  EXPECT_EQ(zubbidi_fetch_humidify_extension(handle_, &error), 2);
  EXPECT_EQ(error.code, 0);
  simulator_.Update([](printer_sim::PrinterState& s) { s.resultCode = 4; });
  // The failing fetch gives 0 and not the stored 2. As an update value 0 is refused, as the
  // HumidifyExtension0 row shows.
  EXPECT_EQ(zubbidi_fetch_humidify_extension(handle_, &error), 0);
  EXPECT_EQ(error.code, 4);
}

TEST_F(CApiOperations, HumidifyScheduleGoesOutAsEntriesAndComesBackAsDocument) {
  zubbidi_error_tag error{};
  zubbidi_update_humidify_schedule(handle_, &kTwoPeriods, &error);
  EXPECT_EQ(error.code, 0);
  // Taken before the fetch below, which talks to the printer as well and would add to the list.
  const auto received = Received();
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].code, 0x99);
  // Only the payload's size is checked here; the content is checked through the document that is
  // read back.
  EXPECT_EQ(received[0].data.size(), 24u);
  const std::string document = TextOf(zubbidi_fetch_humidify_schedule(handle_, &error));
  // Hours and minutes come back with two digits, so the 8 and 0 of the entry read "08:00".
  EXPECT_NE(document.find(R"("2":"08:00,17:45")"), std::string::npos) << document;
  EXPECT_EQ(error.code, 0);
}

// Each JSON fetch gives a document of the printer's answer, and null with the code on refusal.
TEST_F(CApiOperations, JsonFetchesGiveDocuments) {
  using Fetch = char* (*)(zubbidi_printer_tag*, zubbidi_error_tag*);
  // These functions share one signature, which lets a single loop cover them. A new fetch of the
  // same shape only needs an entry here.
  const Fetch fetches[] = {&zubbidi_fetch_ink_cartridge_status, &zubbidi_fetch_polyester_printing_expiration_time,
                           &zubbidi_fetch_humidify_schedule, &zubbidi_fetch_firmware_version_for_vok8,
                           &zubbidi_fetch_firmware_version_for_vok500};
  for (Fetch fetch : fetches) {
    zubbidi_error_tag error{77, "earlier"};
    const std::string text = TextOf(fetch(handle_, &error));
    EXPECT_EQ(error.code, 0) << text;
    // A null result arrives as "<null>" and fails on its first character.
    EXPECT_EQ(text.front(), '{') << text;
  }
  simulator_.Update([](printer_sim::PrinterState& s) { s.resultCode = 6; });
  for (Fetch fetch : fetches) {
    zubbidi_error_tag error{};
    // Called without TextOf, since null is expected and there is then nothing to release.
    EXPECT_EQ(fetch(handle_, &error), nullptr);
    EXPECT_EQ(error.code, 6);
  }
}

TEST_F(CApiOperations, PolyesterTimeComesBackAsTheDocument) {
  zubbidi_error_tag error{};
  // The expiration time comes first and the printer's time second. They lie one day (86400
  // seconds) apart, so swapped arguments would show in the document.
  zubbidi_update_polyester_printing_expiration_time(handle_, 946684800 + 86400, 946684800, &error);
  // Stops here on failure, because the document would then not hold the times that were sent.
  ASSERT_EQ(error.code, 0);
  const std::string text = TextOf(zubbidi_fetch_polyester_printing_expiration_time(handle_, &error));
  EXPECT_NE(text.find(R"("expiration_time":"2000-01-02T00:00:00Z")"), std::string::npos) << text;
  EXPECT_NE(text.find(R"("printer_time":"2000-01-01T00:00:00Z")"), std::string::npos) << text;
}

// The Vok500 firmware has a ninth part; a tenth is refused before anything is sent.
TEST_F(CApiOperations, Vok500FirmwareTakesPartIdsUpToNine) {
  const uint8_t part[] = {0, 0, 0, 5};
  // The entry only points to the part's bytes, so the array must outlive the calls that use it.
  const FirmwareUpdateEntry nine[] = {{9, 0, 1, 4, part}};
  zubbidi_error_tag error{};
  zubbidi_update_firmware_vok500(handle_, nine, 1, &error);
  EXPECT_EQ(error.code, 0);
  // The payload holds the part id 9, then the length 4 ahead of the entry's 1, both as four
  // big-endian bytes, and ends with the part's own four bytes.
  EXPECT_EQ(Received(), (std::vector<SimCommand>{{0x1A, {9, 0, 0, 0, 0, 0, 0, 4, 0, 0, 0, 1, 0, 0, 0, 5, 0, 0, 0, 5}}}));

  const FirmwareUpdateEntry ten[] = {{10, 0, 1, 4, part}};
  // The record still holds the success of the call before, so the 1000 can only come from this
  // refusal.
  zubbidi_update_firmware_vok500(handle_, ten, 1, &error);
  EXPECT_EQ(error.code, 1000);
  EXPECT_EQ(error.message, nullptr);
  // The same part 9 is refused by the general function: the higher limit belongs to the Vok500 one
  // alone.
  zubbidi_update_firmware(handle_, nine, 1, &error);
  EXPECT_EQ(error.code, 1000);
  // The two commands are the opening and the part from the first call. Neither refusal added one.
  EXPECT_EQ(simulator_.Snapshot().commandLog.size(), 2u);

  // An empty list may come with a null pointer. It succeeds, yet still reaches the printer with
  // the opening command.
  zubbidi_update_firmware_vok500(handle_, nullptr, 0, &error);
  EXPECT_EQ(error.code, 0);
  const auto log = simulator_.Snapshot().commandLog;
  ASSERT_EQ(log.size(), 3u);
  // The last entry is an opening, sent again although the handle was already used, so opening
  // commands can recur on one handle.
  EXPECT_EQ(log[2].command, (SimCommand{kOpeningCode, Bytes(8, 0)}));
}

// The two unbuilt Vok500 live-status functions send nothing.
TEST_F(CApiOperations, Vok500LiveStatusIsNotImplemented) {
  // Both functions must keep the same signature, or the braced list has no common type to loop
  // over.
  for (auto fetch : {&zubbidi_fetch_live_status_vok500, &zubbidictrl_fetch_live_status_vok500}) {
    zubbidi_error_tag error{};
    EXPECT_EQ(fetch(handle_, &error), nullptr);
    EXPECT_EQ(error.code, -1);
    EXPECT_STREQ(error.message, "not implemented");
  }
  const auto state = simulator_.Snapshot();
  // Looks at the raw command log and the control log, so traffic on either one fails the test.
  EXPECT_TRUE(state.commandLog.empty());
  EXPECT_TRUE(state.controlLog.empty());
}

// Every function refuses a null handle before anything else.
TEST(CApiOperationsWithoutPrinter, NullHandleIsNamedInTheRecord) {
  // Calls with a result check their failure value inside the lambda, null for pointers and 0 for
  // numbers. The live-status functions belong here too: with a null handle they report 1000, and
  // -1 only once a handle is given.
  const Call calls[] = {
      [](auto p, auto e) { zubbidi_update_color_firing_adjustment_with_index(p, 0, 0, 1, 2, 3, 4, e); },
      [](auto p, auto e) { zubbidi_reset_color_firing_adjustment_with_index(p, 0, 0, e); },
      [](auto p, auto e) { zubbidi_update_white_firing_adjustment_with_index(p, 0, 0, 1, 2, 3, 4, e); },
      [](auto p, auto e) { zubbidi_reset_white_firing_adjustment_with_index(p, 0, 0, e); },
      [](auto p, auto e) { zubbidi_update_special_firing_adjustment_with_index(p, 0, 0, 1, 2, 3, 4, e); },
      [](auto p, auto e) { zubbidi_reset_special_firing_adjustment_with_index(p, 0, 0, e); },
      [](auto p, auto e) { zubbidi_update_color_heads_alignment(p, 0, 1, e); },
      [](auto p, auto e) { zubbidi_update_white_heads_alignment(p, 0, 1, e); },
      [](auto p, auto e) { zubbidi_update_special_heads_alignment(p, 0, 1, e); },
      [](auto p, auto e) { zubbidi_reset_color_heads_alignment(p, 0, e); },
      [](auto p, auto e) { zubbidi_reset_white_heads_alignment(p, 0, e); },
      [](auto p, auto e) { zubbidi_reset_special_heads_alignment(p, 0, e); },
      [](auto p, auto e) { zubbidi_update_v_rating_adjustment(p, 0, 1, 2, e); },
      [](auto p, auto e) { zubbidi_reset_v_rating_adjustment(p, 0, e); },
      [](auto p, auto e) { zubbidi_update_print_head_serial_number_with_index(p, 0, 0, "A", e); },
      [](auto p, auto e) { zubbidi_update_v_rating_with_index(p, 0, 0, 1, e); },
      [](auto p, auto e) { zubbidi_update_v_rating_with_index_vok500(p, 0, 0, 1, e); },
      [](auto p, auto e) { zubbidi_update_belt_pitch_print_head_length_correction_vok500(p, 1, 2, 3, 4, 5, 6, 7, 8, e); },
      [](auto p, auto e) { zubbidi_reset_belt_pitch_print_head_length_correction_vok500(p, e); },
      [](auto p, auto e) { zubbidi_emulate_pressing_push_button(p, 1, e); },
      [](auto p, auto e) { EXPECT_EQ(zubbidi_start_print(p, kJob, sizeof kJob, e), 0); },
      [](auto p, auto e) { zubbidi_adjust_platen_height(p, 1, 2, e); },
      [](auto p, auto e) { zubbidi_drive_platen_unit(p, 1, e); },
      [](auto p, auto e) { zubbidi_update_polyester_printing_expiration_time(p, 946684800, 946684800, e); },
      [](auto p, auto e) { EXPECT_EQ(zubbidi_fetch_polyester_printing_expiration_time(p, e), nullptr); },
      [](auto p, auto e) { zubbidi_update_humidify_schedule(p, &kTwoPeriods, e); },
      [](auto p, auto e) { zubbidi_update_firmware_vok500(p, nullptr, 0, e); },
      [](auto p, auto e) { EXPECT_EQ(zubbidi_fetch_live_status_vok500(p, e), nullptr); },
      [](auto p, auto e) { EXPECT_EQ(zubbidictrl_fetch_live_status_vok500(p, e), nullptr); },
      [](auto p, auto e) { EXPECT_EQ(zubbidi_fetch_humidify_schedule(p, e), nullptr); },
      [](auto p, auto e) { zubbidi_update_humidify_extension(p, 2, e); },
      [](auto p, auto e) { EXPECT_EQ(zubbidi_fetch_humidify_extension(p, e), 0); },
      [](auto p, auto e) { EXPECT_EQ(zubbidi_fetch_ink_cartridge_status(p, e), nullptr); },
      [](auto p, auto e) { EXPECT_EQ(zubbidi_fetch_firmware_version_for_vok8(p, e), nullptr); },
      [](auto p, auto e) { EXPECT_EQ(zubbidi_fetch_firmware_version_for_vok500(p, e), nullptr); },
  };
  // The lambdas have no names, so a failure prints the index into the table.
  for (size_t i = 0; i < std::size(calls); ++i) {
    zubbidi_error_tag error{};
    calls[i](nullptr, &error);
    EXPECT_EQ(error.code, 1000) << i;
    // Bad arguments give 1000 as well, so it is the message that ties the refusal to the handle.
    EXPECT_STREQ(error.message, "printer") << i;
  }
}

}  // namespace
