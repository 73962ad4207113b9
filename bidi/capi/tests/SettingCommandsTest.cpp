// The setting, adjustment and maintenance functions of the C interface against the simulator:
// each call → the commands the printer receives → the call's result and error record. The
// expected bytes are written out from the wire layouts, not from the builders.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/SimulatedPrinter.h"
#include "zubbidi.h"

namespace {

using Bytes = std::vector<uint8_t>;
using printer_sim::SimCommand;
using Call = std::function<void(zubbidi_printer_tag*, zubbidi_error_tag*)>;

// The command expected ahead of each row's own commands. A row with an empty list still expects
// this one.
const SimCommand kOpening{0x16, Bytes(8, 0)};

// Stands in for a null message, which std::string cannot be built from, so a missing name fails
// the comparison instead of crashing the test.
std::string MessageText(const zubbidi_error_tag& error) { return error.message ? error.message : "<null>"; }

// Sets TZ for the life of the object, so the host's local calendar is known.
class ScopedTimeZone {
 public:
  // The old value is copied before setenv, which may invalidate the pointer from getenv. TZ
  // belongs to the whole process, so no other thread should be using local time while the object
  // lives.
  explicit ScopedTimeZone(const char* zone) {
    if (const char* current = std::getenv("TZ")) saved_ = current;
    setenv("TZ", zone, 1);
    // Makes the C library take up the new TZ; the destructor needs the same call after it has put
    // the old value back.
    tzset();
  }
  ~ScopedTimeZone() {
    // An unset TZ is not the same as an empty one, which is why saved_ is optional and the
    // variable is removed when there was none.
    if (saved_) {
      setenv("TZ", saved_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }

 private:
  std::optional<std::string> saved_;
};

// Firmware parts: {part 1, version 01 02 03 04, 00 00 00 05} and {part 8, version 2, 01-05}.
const uint8_t kPartOne[] = {0, 0, 0, 5};
// Five bytes, so the last four-byte group is incomplete. The expected checksum 06 02 03 04 is the
// sum of 01 02 03 04 and 05 00 00 00, that is, of big-endian words with the last one filled up
// with zeros.
const uint8_t kPartEight[] = {1, 2, 3, 4, 5};
// The fields are part, reserved, version, length and bytes; in the command the length comes before
// the version. The entries only point at the arrays above, which therefore have to live as long.
const FirmwareUpdateEntry kTwoParts[] = {{1, 0, 0x01020304, 4, kPartOne}, {8, 0, 2, 5, kPartEight}};

// The count is given apart from the entries, so a test can claim nine entries without filling in
// any. Unfilled entries stay zero. The list must fit the fixed array of the struct, as nothing
// here checks it.
zubbidi_circulation_schedule_tag Schedule(uint8_t count, std::vector<zubbidi_circulation_schedule_record_tag> entries) {
  zubbidi_circulation_schedule_tag schedule{};
  schedule.count = count;
  for (size_t i = 0; i < entries.size(); ++i) schedule.entries[i] = entries[i];
  return schedule;
}

// The three groups go out in this order as twelve plain bytes.
const zubbidi_ipv4_address_tag kAddress{{192, 168, 0, 10}, {255, 255, 255, 0}, {192, 168, 0, 1}};
// Each entry is hours, minutes, type, but is sent as type, zero, hours, minutes: {8, 30, 1}
// becomes 1, 0, 8, 30. The count takes four bytes, with the value in the first. 23:59 is the
// latest time of day, so the upper limits are covered too.
const zubbidi_circulation_schedule_tag kValidSchedule = Schedule(2, {{8, 30, 1}, {23, 59, 2}});

// One function called with valid arguments and what the printer receives: the commands after
// the opening command that most requests start with.
struct CommandRow {
  const char* name;
  Call call;
  std::vector<SimCommand> commands;
};

void PrintTo(const CommandRow& row, std::ostream* os) { *os << row.name; }

// The arguments mostly differ within a row, so that a swap shows. Color firing values 1, 2, 3, 4
// go out as 4, 2, 1, 3, and white ones as 1, 4, 3, 2. In command 0x2E the first byte is the
// resolution, the second tells white from color, and the third marks a reset, which carries no
// values. A new row is picked up by the three parameterised tests and by the null-handle test, so
// its function has to fit all four.
const CommandRow kCommandRows[] = {
    {"ColorFiring",
     [](auto p, auto e) { zubbidi_update_color_firing_adjustment(p, 1, 1, 2, 3, 4, e); },
     {{0x2E, {1, 0, 0, 4, 2, 1, 3, 0}}}},
    {"WhiteFiring",
     [](auto p, auto e) { zubbidi_update_white_firing_adjustment(p, 0, 1, 2, 3, 4, e); },
     {{0x2E, {0, 1, 0, 1, 4, 3, 2, 0}}}},
    {"ResetColorFiring",
     [](auto p, auto e) { zubbidi_reset_color_firing_adjustment(p, 0, e); },
     {{0x2E, {0, 0, 1, 0, 0, 0, 0, 0}}}},
    {"ResetWhiteFiring",
     [](auto p, auto e) { zubbidi_reset_white_firing_adjustment(p, 1, e); },
     {{0x2E, {1, 1, 1, 0, 0, 0, 0, 0}}}},
    // Only the low 8 bits of a resolution are used: 256 is resolution 0.
    {"FiringResolution256",
     [](auto p, auto e) { zubbidi_update_color_firing_adjustment(p, 256, 1, 2, 3, 4, e); },
     {{0x2E, {0, 0, 0, 4, 2, 1, 3, 0}}}},
    {"WhiteColor",
     [](auto p, auto e) { zubbidi_update_white_color_alignment(p, 1, 5, 6, e); },
     {{0x3F, {1, 0, 5, 6, 0, 0, 0, 0}}}},
    {"ResetWhiteColor",
     [](auto p, auto e) { zubbidi_reset_white_color_alignment(p, 1, e); },
     {{0x3F, {1, 1, 0, 0, 0, 0, 0, 0}}}},
    {"WhiteSpecial",
     [](auto p, auto e) { zubbidi_update_white_special_alignment(p, 1, 5, 7, e); },
     {{0x3E, {1, 0, 5, 7, 0, 0, 0, 0}}}},
    {"ResetWhiteSpecial",
     [](auto p, auto e) { zubbidi_reset_white_special_alignment(p, 257, e); },
     {{0x3E, {1, 1, 0, 0, 0, 0, 0, 0}}}},
    {"CarriageRoundTrip",
     [](auto p, auto e) { zubbidi_update_carriage_round_trip_misalignment_correction(p, 7, 9, e); },
     {{0x6D, {0, 7, 9, 0, 0, 0, 0, 0}}}},
    {"ResetCarriageRoundTrip",
     [](auto p, auto e) { zubbidi_reset_carriage_round_trip_misalignment_correction(p, e); },
     {{0x6D, {1, 0, 0, 0, 0, 0, 0, 0}}}},
    {"CarriageSpeedReset",
     [](auto p, auto e) { zubbidi_execute_carriage_speed_adjustment(p, true, e); },
     {{0x35, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}}},
    {"CarriageSpeed",
     [](auto p, auto e) { zubbidi_execute_carriage_speed_adjustment(p, false, e); },
     {{0x35, Bytes(16, 0)}}},
    {"BeltPitch",
     [](auto p, auto e) { zubbidi_update_belt_pitch_print_head_length_correction(p, 1, 2, 3, 4, e); },
     {{0x72, {1, 2, 3, 4, 0, 0, 0, 0}}}},
    {"BeltPitchProRoll",
     [](auto p, auto e) { zubbidi_update_belt_pitch_print_head_length_correction_proroll(p, 1, 2, 3, 4, e); },
     {{0x76, {0, 1, 2, 3, 4, 0, 0, 0}}}},
    {"ResetBeltPitchProRoll",
     [](auto p, auto e) { zubbidi_reset_belt_pitch_print_head_length_correction_proroll(p, e); },
     {{0x76, {1, 0, 0, 0, 0, 0, 0, 0}}}},
    {"VRating",
     [](auto p, auto e) { zubbidi_update_v_rating(p, 1, 17, e); },
     {{0x48, {0, 0, 0, 1, 0, 0, 0, 0x11}}}},
    {"SerialNumber",
     [](auto p, auto e) { zubbidi_update_print_head_serial_number(p, 1, "A12345", e); },
     {{0x88, {0, 0, 0, 1, 0x41, 0x31, 0x32, 0x33, 0x34, 0x35, 0, 0}}}},
    {"Ipv4Address",
     [](auto p, auto e) { zubbidi_update_ipv4_address(p, &kAddress, e); },
     {{0x41, {0xC0, 0xA8, 0x00, 0x0A, 0xFF, 0xFF, 0xFF, 0x00, 0xC0, 0xA8, 0x00, 0x01}}}},
    {"IpConfigurationDhcp",
     [](auto p, auto e) { zubbidi_update_ip_address_configuration(p, 1, e); },
     {{0x4C, {0, 0, 0, 1, 0, 0, 0, 0}}}},
    {"IpConfigurationFixed",
     [](auto p, auto e) { zubbidi_update_ip_address_configuration(p, 0, e); },
     {{0x4C, Bytes(8, 0)}}},
    // A 40-byte name: the printer's field takes the first 32 bytes.
    {"LongHostname",
     [](auto p, auto e) { zubbidi_update_hostname(p, "abcdefghijklmnopqrstuvwxyz0123456789WXYZ", e); },
     {{0x4A, Bytes{'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k', 'l', 'm', 'n', 'o', 'p',
                   'q', 'r', 's', 't', 'u', 'v', 'w', 'x', 'y', 'z', '0', '1', '2', '3', '4', '5'}}}},
    {"ShortHostname",
     [](auto p, auto e) { zubbidi_update_hostname(p, "press-1", e); },
     {{0x4A, [] {
         // The field has a fixed 32 bytes: the 7 of the name and 25 zeros. The 40-byte name above
         // fills it completely and leaves no room for a closing zero.
         Bytes field(32, 0);
         const std::string name = "press-1";
         std::copy(name.begin(), name.end(), field.begin());
         return field;
       }()}}},
    // 2000-01-02 03:04:05 UTC is 05:04:05 on a clock two hours east: 1 day and 5:04:05 from
    // 2000-01-01 00:00 of that clock, 104645 seconds (0x000198C5).
    {"LocalTime",
     [](auto p, auto e) {
       // In a POSIX TZ string the sign is reversed, so UTC-2 lies two hours east of UTC. The
       // object lives until the call has returned. Check: 946782245 - 946684800 = 97445, plus 7200
       // for the zone gives 104645.
       ScopedTimeZone zone("UTC-2");
       zubbidi_update_local_time(p, 946782245, e);
     },
     {{0x80, {0x00, 0x01, 0x98, 0xC5, 0, 0, 0, 0}}}},
    {"CirculationSchedule",
     [](auto p, auto e) { zubbidi_update_circulation_schedule(p, &kValidSchedule, e); },
     {{0x82, {2, 0, 0, 0, 1, 0, 8, 30, 2, 0, 23, 59}}}},
    // Firmware: the opening command's answer is the request's result; each part is one 0x1A of
    // part id, reserved, two zeros, length, version, the bytes and their checksum.
    {"FirmwareTwoParts",
     [](auto p, auto e) { zubbidi_update_firmware(p, kTwoParts, 2, e); },
     {{0x1A, {1, 0, 0, 0, 0, 0, 0, 4, 1, 2, 3, 4, 0, 0, 0, 5, 0, 0, 0, 5}},
      {0x1A, {8, 0, 0, 0, 0, 0, 0, 5, 0, 0, 0, 2, 1, 2, 3, 4, 5, 6, 2, 3, 4}}}},
    {"FirmwareNoParts", [](auto p, auto e) { zubbidi_update_firmware(p, nullptr, 0, e); }, {}},
    // Its bool is checked in MaintenanceModeIsTheBoolOfThePrintersAnswer.
    {"MaintenanceMode", [](auto p, auto e) { zubbidi_is_maintenance_mode_acceptable(p, e); }, {}},
};

class CApiCommands : public ZubBidi::testing::SimulatedPrinter {
 protected:
  void SetUp() override {
    SimulatedPrinter::SetUp();
    zubbidi_error_tag error{};
    // The opening of the handle does not show up in the command log; the tests compare the log
    // with their own commands only.
    handle_ = zubbidi_open_network_printer(AddressText().c_str(), &error);
    // Stops the test before its body when there is no handle; TearDown is still run.
    ASSERT_NE(handle_, nullptr);
  }
  void TearDown() override {
    // Closed while the simulator's fixture is still up, in the reverse order of SetUp.
    zubbidi_close_printer(handle_);
    SimulatedPrinter::TearDown();
  }

  // Reduces each log entry to its command, in the order of arrival, so that a test can compare the
  // whole exchange at once.
  std::vector<SimCommand> Received() const {
    std::vector<SimCommand> commands;
    for (const auto& received : simulator_.Snapshot().commandLog) commands.push_back(received.command);
    return commands;
  }

  zubbidi_printer_tag* handle_ = nullptr;
};

class CApiCommand : public CApiCommands, public ::testing::WithParamInterface<CommandRow> {};

TEST_P(CApiCommand, SendsItsRecordAndClearsTheErrorRecord) {
  const CommandRow& row = GetParam();
  // Starts out with a failure in it, so the cleared fields below must be the work of the call.
  zubbidi_error_tag error{77, "earlier failure"};
  row.call(handle_, &error);
  EXPECT_EQ(error.code, 0);
  EXPECT_EQ(error.message, nullptr);
  std::vector<SimCommand> expected{kOpening};
  expected.insert(expected.end(), row.commands.begin(), row.commands.end());
  // Comparing the full list catches a missing, repeated or reordered command as well as a wrong
  // byte.
  EXPECT_EQ(Received(), expected);
}

// The printer's refusal is its result code with no message, whatever the reply command.
TEST_P(CApiCommand, PrintersResultCodeReachesTheRecord) {
  const CommandRow& row = GetParam();
  // Set after the handle is open. It also reaches the rows that send nothing but the opening
  // command, so the answer to that command alone can fail a call.
  simulator_.Update([](printer_sim::PrinterState& s) { s.resultCode = 5; });
  zubbidi_error_tag error{};
  row.call(handle_, &error);
  EXPECT_EQ(error.code, 5);
  EXPECT_EQ(error.message, nullptr);
}

// A call without an error record still runs.
TEST_P(CApiCommand, RunsWithoutAnErrorRecord) {
  GetParam().call(handle_, nullptr);
  // The bytes are already compared in the first test; what counts here is that a null record does
  // not keep the call from reaching the printer.
  EXPECT_FALSE(Received().empty());
}

// The row's name becomes part of the test's name, so it has to be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Rows, CApiCommand, ::testing::ValuesIn(kCommandRows),
                         [](const auto& info) { return std::string(info.param.name); });

// Arguments the command set refuses: {1000, null} and nothing reaches the printer.
struct RefusalRow {
  const char* name;
  Call call;
};

void PrintTo(const RefusalRow& row, std::ostream* os) { *os << row.name; }

// No entry is filled in; the count of nine is what this row is about.
const zubbidi_circulation_schedule_tag kNineEntries = Schedule(9, {});
// The first entry is valid and the second is not, so a check that looked only at the first would
// let this through.
const zubbidi_circulation_schedule_tag kHour24 = Schedule(2, {{8, 0, 1}, {24, 0, 1}});
const zubbidi_circulation_schedule_tag kMinute60 = Schedule(1, {{8, 60, 1}});
const zubbidi_circulation_schedule_tag kType3 = Schedule(1, {{8, 0, 3}});
// The first part is acceptable. Since nothing may reach the printer, all parts have to be checked
// before the opening command and the first part are sent.
const FirmwareUpdateEntry kPartNine[] = {{1, 0, 1, 4, kPartOne}, {9, 0, 1, 4, kPartOne}};
const uint8_t kOneByte[] = {0};
// The size is 2 to the power of 32, whose low 32 bits are zero, so a check made after narrowing it
// would see a length of 0. Only one byte stands behind the pointer, so the refusal has to come
// before the data is read. The cast is needed because the field is not const.
const zubbidi_eeprom_block_data_tag kBlockOf4GiB{0x8011, 1, uint64_t{1} << 32, const_cast<uint8_t*>(kOneByte)};

// Many rows sit just past a limit that kCommandRows shows to be accepted: rate 18 after 17,
// resolution 258, whose low byte is 2, after 257, whose low byte is 1. The serial number has 9
// bytes for a field of 8.
const RefusalRow kRefusalRows[] = {
    {"WhiteColorResolution2", [](auto p, auto e) { zubbidi_update_white_color_alignment(p, 2, 5, 6, e); }},
    {"WhiteSpecialResolution2", [](auto p, auto e) { zubbidi_update_white_special_alignment(p, 2, 5, 7, e); }},
    {"ResetWhiteColorResolution2", [](auto p, auto e) { zubbidi_reset_white_color_alignment(p, 2, e); }},
    {"ResetWhiteSpecialResolution258", [](auto p, auto e) { zubbidi_reset_white_special_alignment(p, 258, e); }},
    {"IpConfiguration2", [](auto p, auto e) { zubbidi_update_ip_address_configuration(p, 2, e); }},
    {"IpConfigurationNegative", [](auto p, auto e) { zubbidi_update_ip_address_configuration(p, -1, e); }},
    {"SerialNumber9Bytes",
     [](auto p, auto e) { zubbidi_update_print_head_serial_number(p, 1, "123456789", e); }},
    {"SerialType2", [](auto p, auto e) { zubbidi_update_print_head_serial_number(p, 2, "A1", e); }},
    {"SerialTypeNegative", [](auto p, auto e) { zubbidi_update_print_head_serial_number(p, -1, "A1", e); }},
    {"VRatingType2", [](auto p, auto e) { zubbidi_update_v_rating(p, 2, 300, e); }},
    {"VRatingRate18", [](auto p, auto e) { zubbidi_update_v_rating(p, 1, 18, e); }},
    {"VRatingRateNegative", [](auto p, auto e) { zubbidi_update_v_rating(p, 0, -1, e); }},
    {"ScheduleCount9", [](auto p, auto e) { zubbidi_update_circulation_schedule(p, &kNineEntries, e); }},
    {"ScheduleHours24", [](auto p, auto e) { zubbidi_update_circulation_schedule(p, &kHour24, e); }},
    {"ScheduleMinutes60", [](auto p, auto e) { zubbidi_update_circulation_schedule(p, &kMinute60, e); }},
    {"ScheduleType3", [](auto p, auto e) { zubbidi_update_circulation_schedule(p, &kType3, e); }},
    {"FirmwarePart9", [](auto p, auto e) { zubbidi_update_firmware(p, kPartNine, 2, e); }},
    {"EepromBlockOf4GiB", [](auto p, auto e) { zubbidi_store_eeprom_block_data(p, &kBlockOf4GiB, e); }},
};

class CApiRefusal : public CApiCommands, public ::testing::WithParamInterface<RefusalRow> {};

TEST_P(CApiRefusal, IsInvalidArgumentAndSendsNothing) {
  zubbidi_error_tag error{};
  GetParam().call(handle_, &error);
  EXPECT_EQ(error.code, 1000);
  // A value out of range gives no message; only a null pointer argument is named. Callers can tell
  // the two apart by this, as the code is 1000 for both.
  EXPECT_EQ(error.message, nullptr);
  // Not even the opening command is sent, so the arguments are checked before the exchange starts.
  EXPECT_TRUE(Received().empty());
}

INSTANTIATE_TEST_SUITE_P(Rows, CApiRefusal, ::testing::ValuesIn(kRefusalRows),
                         [](const auto& info) { return std::string(info.param.name); });

// A null pointer argument: {1000, its name}; the record is not cleared first, and nothing is sent.
TEST_F(CApiCommands, NullPointerArgumentsAreNamed) {
  // The struct is there but its bytes are missing although it claims 4 of them. It is reported
  // under the same name as a missing struct.
  const zubbidi_eeprom_block_data_tag noBytes{0x8011, 1, 4, nullptr};
  const struct {
    Call call;
    const char* name;
  } rows[] = {
      {[](auto p, auto e) { zubbidi_update_ipv4_address(p, nullptr, e); }, "address"},
      {[](auto p, auto e) { zubbidi_update_hostname(p, nullptr, e); }, "host_name"},
      {[](auto p, auto e) { zubbidi_update_print_head_serial_number(p, 1, nullptr, e); }, "number"},
      {[](auto p, auto e) { zubbidi_update_circulation_schedule(p, nullptr, e); }, "schedule"},
      {[](auto p, auto e) { zubbidi_update_firmware(p, nullptr, 1, e); }, "entries"},
      {[](auto p, auto e) { zubbidi_store_eeprom_block_data(p, nullptr, e); }, "block_data"},
      {[&](auto p, auto e) { zubbidi_store_eeprom_block_data(p, &noBytes, e); }, "block_data"},
  };
  // Firmware entries may be null only when the count is 0, as the row FirmwareNoParts shows; with
  // a count of 1 they are refused.
  for (const auto& row : rows) {
    zubbidi_error_tag error{};
    row.call(handle_, &error);
    EXPECT_EQ(error.code, 1000) << row.name;
    EXPECT_EQ(MessageText(error), row.name);
    // The same call without a record has nowhere to report to; the empty command log at the end
    // shows that it is refused all the same.
    row.call(handle_, nullptr);
  }
  EXPECT_TRUE(Received().empty());
}

// Every function of this family with a null handle: {1000, "printer"}, with or without a record,
// and nothing sent.
TEST_F(CApiCommands, NullHandleIsNamedForEveryFunction) {
  std::vector<Call> calls;
  // These take the handle from their argument, which the loop below passes as null. The calls
  // added after them pass null themselves and also check the failure value, where the function has
  // one.
  for (const CommandRow& row : kCommandRows) calls.push_back(row.call);
  calls.push_back([](auto, auto e) { EXPECT_FALSE(zubbidi_is_maintenance_mode_acceptable(nullptr, e)); });
  calls.push_back([](auto, auto e) {
    const zubbidi_eeprom_block_info_list_tag list = zubbidi_list_eeprom_blocks(nullptr, e);
    // The list is returned by value, so failure shows as an empty list and not as a null result.
    EXPECT_EQ(list.count, 0u);
    EXPECT_EQ(list.blocks, nullptr);
  });
  calls.push_back([](auto, auto e) { EXPECT_EQ(zubbidi_load_eeprom_block_data(nullptr, 0x8011, e), nullptr); });
  calls.push_back([](auto, auto e) {
    uint8_t byte = 0;
    // A complete block, so the handle is the only thing wrong with this call.
    const zubbidi_eeprom_block_data_tag block{0x8011, 1, 1, &byte};
    zubbidi_store_eeprom_block_data(nullptr, &block, e);
  });
  // Null pointer arguments too: the handle is tested first.
  calls.push_back([](auto, auto e) { zubbidi_update_hostname(nullptr, nullptr, e); });
  // Both arguments are null, yet the loop expects the name "printer". Testing the block first
  // would report "block_data" instead.
  calls.push_back([](auto, auto e) { zubbidi_store_eeprom_block_data(nullptr, nullptr, e); });
  for (size_t i = 0; i < calls.size(); ++i) {
    zubbidi_error_tag error{};
    calls[i](nullptr, &error);
    EXPECT_EQ(error.code, 1000) << "call " << i;
    EXPECT_EQ(MessageText(error), "printer") << "call " << i;
    // Runs the checks inside the added calls a second time, now without a record.
    calls[i](nullptr, nullptr);
  }
  EXPECT_TRUE(Received().empty());
}

TEST_F(CApiCommands, MaintenanceModeIsTheBoolOfThePrintersAnswer) {
  zubbidi_error_tag error{77, "earlier failure"};
  // True needs a result code of zero from the printer. False can mean a refusal or a failed
  // exchange, and only the record tells which.
  EXPECT_TRUE(zubbidi_is_maintenance_mode_acceptable(handle_, &error));
  EXPECT_EQ(error.code, 0);
  EXPECT_EQ(error.message, nullptr);
  EXPECT_TRUE(zubbidi_is_maintenance_mode_acceptable(handle_, nullptr));

  // From here on the same record is reused, so 14 replaces the 0 of the successful call.
  simulator_.Update([](printer_sim::PrinterState& s) { s.resultCode = 14; });
  EXPECT_FALSE(zubbidi_is_maintenance_mode_acceptable(handle_, &error));
  EXPECT_EQ(error.code, 14);
  EXPECT_EQ(error.message, nullptr);
  EXPECT_FALSE(zubbidi_is_maintenance_mode_acceptable(handle_, nullptr));

  simulator_.Stop();
  // With the simulator stopped the function still returns false instead of throwing, and the code
  // 1002 differs from the printer's own 14.
  EXPECT_FALSE(zubbidi_is_maintenance_mode_acceptable(handle_, &error));
  EXPECT_EQ(error.code, 1002);
}

// The settings the printer keeps: what a later fetch through the C interface reads back.
TEST_F(CApiCommands, SettingsReadBackThroughTheQueries) {
  zubbidi_error_tag error{};
  zubbidi_update_hostname(handle_, "press-7", &error);
  // Ends the test if the update failed, since the name read back would then say nothing about it.
  ASSERT_EQ(error.code, 0);
  char* hostname = zubbidi_fetch_hostname(handle_, &error);
  ASSERT_NE(hostname, nullptr);
  EXPECT_STREQ(hostname, "press-7");
  // The fetched string belongs to the caller and is released with the library's function.
  zubbidi_free_string(hostname);

  zubbidi_update_ip_address_configuration(handle_, 1, &error);
  // The update's own record is not looked at; a setting that was not stored would show up in this
  // value. The code checked next is that of the fetch.
  EXPECT_EQ(zubbidi_fetch_ip_address_configuration(handle_, &error), 1);
  EXPECT_EQ(error.code, 0);
}

}  // namespace
