/*
 * Checks the text forms of schedules, maps, lists and optional values, the exact bytes of the
 * schedule records given to the library, and which headers yield a PartsLog. The record tests
 * start from memory filled with 0xAA, so a byte that a fill function leaves unwritten shows up in
 * the comparison. Static assertions fix the field offsets those byte positions rest on.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "PartsLog.h"
#include "ScheduleRecords.h"
#include "TextForm.h"

namespace zubbidi_bindings {
namespace {

TEST(TextForm, RecordsListsOptionalsAndMaps) {
  // The second entry holds the smallest int32 and the largest byte values. The smallest value is
  // written as a subtraction because 2147483648 does not fit an int.
  const std::vector<HumidifySchedule> entries = {{1, 9, 0, 18, 30}, {-2147483647 - 1, 255, 0, 0, 255}};
  struct Case {
    std::string text;
    std::string expected;
  };
  // Counts are printed as given, even 7 beside an empty list. MapText quotes and escapes its keys
  // but writes the values bare, so "true" comes out as true; OptionalText adds no quotes either.
  const Case cases[] = {
      {FormatHumidifyScheduleRecord({1, 8, 0, 17, 30}),
       "zubbidi_humidify_schedule_record_tag { weekday: 1, start_hours: 8, start_minutes: 0, stop_hours: 17, "
       "stop_minutes: 30 }"},
      {FormatCirculationScheduleRecord({6, 15, 1}),
       "zubbidi_circulation_schedule_record_tag { hours: 6, minutes: 15, type_: 1 }"},
      {format_humidify_schedules({1, {entries[0]}}),
       "HumidifySchedules { count: 1, schedules: [HumidifySchedule { weekday: 1, start_hours: 9, start_minutes: 0, "
       "stop_hours: 18, stop_minutes: 30 }] }"},
      {format_humidify_schedule(entries[1]),
       "HumidifySchedule { weekday: -2147483648, start_hours: 255, start_minutes: 0, stop_hours: 0, stop_minutes: 255 }"},
      {format_humidify_schedule_list(entries),
       "[" + format_humidify_schedule(entries[0]) + ", " + format_humidify_schedule(entries[1]) + "]"},
      {format_humidify_schedule_list({}), "[]"},
      {format_humidify_schedules({7, {}}), "HumidifySchedules { count: 7, schedules: [] }"},
      {FormatCirculationScheduleRecordList({}), "[]"},
      {FormatOptionalPartsLog(std::nullopt), "None"},
      {FormatOptionalPartsLog(PartsLog{"10\"24", "a\x01\\", "\n"}),
       R"(Some(PartsLog { log_size: "10\"24", digits_18_code: "a\u0001\\", serial_number: "\n" }))"},
      {MapText(std::vector<std::pair<std::string, std::string>>{{"b", "1"}, {"a\"\t", "true"}}),
       R"({"b": 1, "a\"\t": true})"},
      {MapText({}), "{}"},
      {QuotedListText(std::vector<std::string>{"a", "b\x1F"}), R"(["a", "b\u001f"])"},
      {QuotedListText({}), "[]"},
      {OptionalText("x"), "Some(x)"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.text, c.expected);
}

// The layout the library reads: entry i at 4 + 8i; a humidify weekday little-endian in the
// entry's first four bytes; a circulation type_ at 8 + 8i.
static_assert(offsetof(zubbidi_humidify_schedule_tag, entries) + 3 * sizeof(zubbidi_humidify_schedule_record_tag) == 28);
// 4 for the count, 2 * 8 for two entries and 4 within the third make 24, which is 8 + 8 * 2.
static_assert(offsetof(zubbidi_circulation_schedule_tag, entries) +
                  2 * sizeof(zubbidi_circulation_schedule_record_tag) +
                  offsetof(zubbidi_circulation_schedule_record_tag, type_) ==
              8 + 8 * 2);
// HumidifySchedule must agree with the library's record at its first and last fields.
static_assert(offsetof(HumidifySchedule, weekday) == offsetof(zubbidi_humidify_schedule_record_tag, weekday));
static_assert(offsetof(HumidifySchedule, stop_minutes) == offsetof(zubbidi_humidify_schedule_record_tag, stop_minutes));

// Copies the whole object, padding included, so padding bytes are compared as well.
template <typename Record>
std::vector<uint8_t> BytesOf(const Record& record) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
  return {bytes, bytes + sizeof record};
}

// The pattern serves both ways: a successful fill must replace it even in the padding, and a
// refused one must leave it intact. Record has to be trivially copyable for the memset.
template <typename Record>
Record Dirty() {
  Record record;
  std::memset(&record, 0xAA, sizeof record);
  return record;
}

TEST(ScheduleRecords, HumidifyRecordTakesExactlySevenEntries) {
  HumidifySchedules value{9, {}};
  for (int i = 0; i < 7; ++i) {
    // Values differ from entry to entry, so a swapped slot is noticed. The last weekday is
    // negative to test all four of its bytes.
    value.schedules.push_back({i == 6 ? -2 : i, static_cast<uint8_t>(10 + i), 20, 30, static_cast<uint8_t>(40 + i)});
  }
  auto record = Dirty<zubbidi_humidify_schedule_tag>();
  ASSERT_TRUE(FillHumidifyScheduleRecord(value, record));
  const std::vector<uint8_t> bytes = BytesOf(record);
  // A 4-byte count and eight slots of 8 bytes, although only seven are filled.
  ASSERT_EQ(bytes.size(), 68u);
  EXPECT_EQ(bytes[0], 9);  // the count as given, not the number of entries
  // The padding after the one-byte count must be zeroed.
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 1, bytes.begin() + 4), std::vector<uint8_t>(3, 0));
  for (int i = 0; i < 6; ++i) {
    // Entry 2, for example, covers bytes 20 to 27: weekday 2, then 12, 20, 30, 42.
    const std::size_t at = 4 + 8 * i;
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + at, bytes.begin() + at + 8),
              (std::vector<uint8_t>{static_cast<uint8_t>(i), 0, 0, 0, static_cast<uint8_t>(10 + i), 20, 30,
                                    static_cast<uint8_t>(40 + i)}))
        << "entry " << i;
  }
  // Entry 6 starts at 4 + 8 * 6 = 52. Weekday -2 is FE FF FF FF in little-endian order, followed
  // by 10 + 6 = 16 and, at the end, 40 + 6 = 46.
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 52, bytes.begin() + 60),
            (std::vector<uint8_t>{0xFE, 0xFF, 0xFF, 0xFF, 16, 20, 30, 46}));
  // The eighth slot stays zero.
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 60, bytes.end()), std::vector<uint8_t>(8, 0));

  // Anything but seven entries is refused before the record is touched. The resize cuts the list
  // to none, grows it to six, then to eight.
  for (const std::size_t count : {0u, 6u, 8u}) {
    value.schedules.resize(count, HumidifySchedule{1, 2, 3, 4, 5});
    auto untouched = Dirty<zubbidi_humidify_schedule_tag>();
    EXPECT_FALSE(FillHumidifyScheduleRecord(value, untouched)) << count;
    EXPECT_EQ(BytesOf(untouched), std::vector<uint8_t>(68, 0xAA)) << count;
  }
}

TEST(ScheduleRecords, CirculationRecordPadsWithNormalMidnightFillers) {
  const std::vector<zubbidi_circulation_schedule_record_tag> entries = {{8, 0, 2}, {20, 30, 1}};
  auto record = Dirty<zubbidi_circulation_schedule_tag>();
  ASSERT_TRUE(FillCirculationScheduleRecord(entries, record));
  // An entry here is hours, minutes, two zero padding bytes and a four-byte type_; {20, 30, 1}
  // becomes 20, 30, 0, 0, 1, 0, 0, 0.
  std::vector<uint8_t> expected = {2, 0, 0, 0, 8, 0, 0, 0, 2, 0, 0, 0, 20, 30, 0, 0, 1, 0, 0, 0};
  // Six fillers complete the eight slots: 4 + 2 * 8 + 6 * 8 = 68 bytes. They carry type_ 1 but are
  // left out of the count, which stays 2.
  for (int i = 0; i < 6; ++i) expected.insert(expected.end(), {0, 0, 0, 0, 1, 0, 0, 0});
  EXPECT_EQ(BytesOf(record), expected);

  std::vector<zubbidi_circulation_schedule_record_tag> full(8, {23, 59, 2});
  ASSERT_TRUE(FillCirculationScheduleRecord(full, record));
  EXPECT_EQ(record.count, 8);
  // The last slot starts at byte 60, and its type_ at byte 64.
  EXPECT_EQ(BytesOf(record)[4 + 8 * 7], 23);
  EXPECT_EQ(BytesOf(record)[8 + 8 * 7], 2);

  // The same record just held eight entries of type_ 2, so reading 1 proves that an empty list
  // overwrites old slots.
  ASSERT_TRUE(FillCirculationScheduleRecord({}, record));
  EXPECT_EQ(record.count, 0);
  EXPECT_EQ(record.entries[0].type_, 1);

  // A ninth entry has no slot; the fill is refused and leaves the record alone.
  full.push_back({0, 0, 1});
  auto untouched = Dirty<zubbidi_circulation_schedule_tag>();
  EXPECT_FALSE(FillCirculationScheduleRecord(full, untouched));
  EXPECT_EQ(BytesOf(untouched), std::vector<uint8_t>(68, 0xAA));
}

TEST(PartsLog, MadeFromTheHeaderOnlyWhenEveryKeyFits) {
  struct Case {
    const char* header;
    std::optional<std::string> logSize;
  };
  // log_size may be a string, kept as written, or a non-negative integer, turned into decimal
  // digits up to 2^64 - 1. A floating value is refused even when whole, as 1024.0 is, and so are
  // null and negative numbers. The other two keys must be present as strings, and extra keys do no
  // harm.
  const Case cases[] = {
      {R"({"log_size":1024,"digits_18_code":"123456789012345678","serial_number":"A1"})", "1024"},
      {R"({"log_size":"0x400","digits_18_code":"123456789012345678","serial_number":"A1","x":1})", "0x400"},
      {R"({"log_size":0,"digits_18_code":"123456789012345678","serial_number":"A1"})", "0"},
      {R"({"log_size":-0,"digits_18_code":"123456789012345678","serial_number":"A1"})", "0"},
      {R"({"log_size":18446744073709551615,"digits_18_code":"1","serial_number":"A1"})", "18446744073709551615"},
      {R"({"log_size":-1,"digits_18_code":"123456789012345678","serial_number":"A1"})", std::nullopt},
      {R"({"log_size":1.5,"digits_18_code":"123456789012345678","serial_number":"A1"})", std::nullopt},
      {R"({"log_size":1024.0,"digits_18_code":"1","serial_number":"A1"})", std::nullopt},
      {R"({"log_size":null,"digits_18_code":"1","serial_number":"A1"})", std::nullopt},
      {R"({"digits_18_code":"123456789012345678","serial_number":"A1"})", std::nullopt},
      {R"({"log_size":1,"digits_18_code":123456789012345678,"serial_number":"A1"})", std::nullopt},
      {R"({"log_size":1,"digits_18_code":"1"})", std::nullopt},
      {R"([1024,"1","A1"])", std::nullopt},
  };
  for (const Case& c : cases) {
    const auto header = nlohmann::json::parse(c.header);
    const std::optional<PartsLog> partsLog = MakePartsLog(header);
    // Ends the test on a mismatch, so `logSize` below is dereferenced only when it holds a value.
    ASSERT_EQ(partsLog.has_value(), c.logSize.has_value()) << c.header;
    if (!partsLog) continue;
    EXPECT_EQ(partsLog->log_size, *c.logSize);
    EXPECT_EQ(partsLog->serial_number, "A1");
  }
  // The code differs between the accepted cases, so it is checked on the first one alone.
  const auto example = MakePartsLog(nlohmann::json::parse(cases[0].header));
  ASSERT_TRUE(example);
  EXPECT_EQ(example->digits_18_code, "123456789012345678");
}

}  // namespace
}  // namespace zubbidi_bindings
