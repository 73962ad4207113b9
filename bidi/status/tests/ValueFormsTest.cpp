/*
 * Checks how single status values turn into JSON, apart from any whole record. Most cases build a
 * value struct directly, let the json library convert it and compare the compact text or one
 * member. A few begin with raw bytes in a `SequenceRef`, to show how short input, a NUL and an
 * invalid UTF-8 byte are handled on the way in. The tables cover the ends of the 32-bit ranges,
 * where a wrong signedness or width would show.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "status/JsonText.h"
#include "status/MaintenanceRecords.h"
#include "status/SequenceRef.h"
#include "status/WireValues.h"

namespace {

using nlohmann::json;
using ZubBidi::PrinterTime;
using ZubBidi::ToJsonText;

// `value` is already `json`, so a row's struct is converted while the table is being built, before
// the loop sets its trace.
struct FormCase {
  const char* what;
  json value;
  const char* want;
};

// Times are signed seconds from the start of 2000, so 0xFFFFFFFF is -1 and gives the last second
// of 1999. 59 days are 31 for January plus 28, which lands on 29 February of that leap year.
// INT32_MIN and INT32_MAX mark the earliest and latest dates. Counts are unsigned and reach
// 4294967295.
TEST(ValueForms, MaintenanceAndAdjustmentRecords) {
  const FormCase cases[] = {
      {"maintenance record {12, 0}", ZubBidi::MaintenanceRecord{12, PrinterTime{0}},
       R"({"last_maintained_at":"2000-01-01T00:00:00Z","prints_since_last_maintained":12})"},
      {"maintenance record, largest count and time -1",
       ZubBidi::MaintenanceRecord{4294967295u, PrinterTime::FromBits(0xFFFFFFFF)},
       R"({"last_maintained_at":"1999-12-31T23:59:59Z","prints_since_last_maintained":4294967295})"},
      {"maintenance time", ZubBidi::MaintenanceTime{PrinterTime{86400}},
       R"({"last_maintained_at":"2000-01-02T00:00:00Z"})"},
      {"cleaning record", ZubBidi::CleaningRecord{3, PrinterTime{1}},
       R"({"last_cleaned_at":"2000-01-01T00:00:01Z","prints_since_last_cleaned":3})"},
      {"maintenance unit parts", ZubBidi::MaintenanceUnitPartsRecord{4, PrinterTime{59 * 86400}},
       R"({"last_cleaned_at":"2000-02-29T00:00:00Z","prints_since_last_cleaned":4})"},
      {"replacement record", ZubBidi::ReplacementRecord{5, PrinterTime{INT32_MAX}},
       R"({"last_replaced_at":"2068-01-19T03:14:07Z","usages_since_last_replaced":5})"},
      {"usage count", ZubBidi::UsageCount{4294967295u}, R"({"usages_since_last_replaced":4294967295})"},
      {"print count", ZubBidi::PrintCount{0}, R"({"prints_since_last_replaced":0})"},
      {"adjustment record", ZubBidi::AdjustmentRecord{PrinterTime{INT32_MIN}},
       R"({"last_updated_at":"1931-12-13T20:45:52Z"})"},
      {"default maintenance record", ZubBidi::MaintenanceRecord{},
       R"({"last_maintained_at":"2000-01-01T00:00:00Z","prints_since_last_maintained":0})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ToJsonText(c.value), c.want);
  }
}

// Guards the forms that hold just one member: for a JSON object, `size()` is the number of its
// members, so an added field fails here.
TEST(ValueForms, SingleMemberForms) {
  EXPECT_EQ(json(ZubBidi::UsageCount{}).size(), 1u);
  EXPECT_EQ(json(ZubBidi::PrintCount{}).size(), 1u);
  EXPECT_EQ(json(ZubBidi::MaintenanceTime{}).size(), 1u);
  EXPECT_EQ(json(ZubBidi::AdjustmentRecord{}).size(), 1u);
}

TEST(ValueForms, NumbersKeepTheirSign) {
  const json count = ZubBidi::UsageCount{4294967295u};
  // The largest count must stay an unsigned number; held as a signed 32-bit value it would turn
  // into -1.
  EXPECT_TRUE(count["usages_since_last_replaced"].is_number_unsigned());
  const json env = ZubBidi::Environment{-5, 40};
  EXPECT_TRUE(env["temperature"].is_number_integer());
  EXPECT_EQ(env["temperature"].get<int64_t>(), -5);
}

// The invalid byte in a name appears in the text as EF BF BD, while the valid two-byte character
// C3 BC passes unchanged. The literals with 0xFF are split because the B after it would be read as
// part of the hex escape.
TEST(ValueForms, JobAndEnvironment) {
  const FormCase cases[] = {
      {"job", ZubBidi::JobInfo{"shirt front", 42}, R"({"job_id":42,"name":"shirt front"})"},
      {"empty job", ZubBidi::JobInfo{}, R"({"job_id":0,"name":""})"},
      {"job with the largest id", ZubBidi::JobInfo{"A", 4294967295u}, R"({"job_id":4294967295,"name":"A"})"},
      {"job name in UTF-8",
       ZubBidi::JobInfo{"T\xC3\xBC"
                        "ten",
                        1},
       "{\"job_id\":1,\"name\":\"T\xC3\xBCten\"}"},
      {"job name with 0xFF",
       ZubBidi::JobInfo{"A\xFF"
                        "B",
                        1},
       "{\"job_id\":1,\"name\":\"A\xEF\xBF\xBD"
       "B\"}"},
      {"environment {-5, 40}", ZubBidi::Environment{-5, 40}, R"({"humidity":40,"temperature":-5})"},
      {"environment limits", ZubBidi::Environment{INT32_MIN, INT32_MAX},
       R"({"humidity":2147483647,"temperature":-2147483648})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ToJsonText(c.value), c.want);
  }
}

TEST(ValueForms, JobNameWithABadByteIsStoredUnchanged) {
  // The NUL ends the text, so the x behind it must not appear in the name.
  const std::vector<uint8_t> window{'A', 0xFF, 'B', 0, 'x'};
  const ZubBidi::JobInfo job{ZubBidi::TextUpToNul(ZubBidi::SequenceRef(window.data(), window.size())), 9};
  // The stored name keeps the raw 0xFF. The replacement happens only when the text is written, so
  // code that reads `name` directly can meet invalid UTF-8.
  EXPECT_EQ(job.name,
            "A\xFF"
            "B");
  EXPECT_EQ(ToJsonText(job),
            "{\"job_id\":9,\"name\":\"A\xEF\xBF\xBD"
            "B\"}");
}

struct VersionCase {
  ZubBidi::Version v;
  const char* want;
};

// All three parts are lower-case hex. The first has no padding, the second is padded to two digits
// and the third to four, so {0x0A, 0x0B, 0x000C} gives a.0b.000c.
TEST(ValueForms, Version) {
  const VersionCase cases[] = {
      {{1, 2, 0x0304}, "1.02.0304"},
      {{0x12, 0xAB, 0xBEEF}, "12.ab.beef"},
      {{0, 0, 0}, "0.00.0000"},
      {{0xFF, 0xFF, 0xFFFF}, "ff.ff.ffff"},
      {{0x0A, 0x0B, 0x000C}, "a.0b.000c"},
      {{0x10, 0x00, 0x1000}, "10.00.1000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.want);
    EXPECT_EQ(json(c.v), c.want);
  }
}

struct AddressCase {
  ZubBidi::Ipv4Address a;
  const char* want;
};

// The last row reads an address from two bytes only: the missing ones count as 0, giving 10.1.0.0.
TEST(ValueForms, Ipv4Address) {
  const std::vector<uint8_t> twoBytes{10, 1};
  const AddressCase cases[] = {
      {ZubBidi::MakeIpv4Address(192, 168, 0, 1), "192.168.0.1"},
      {ZubBidi::MakeIpv4Address(192, 168, 0, 10), "192.168.0.10"},
      {ZubBidi::MakeIpv4Address(0, 0, 0, 0), "0.0.0.0"},
      {ZubBidi::MakeIpv4Address(255, 255, 255, 255), "255.255.255.255"},
      {ZubBidi::ReadIpv4Address(ZubBidi::SequenceRef(twoBytes.data(), twoBytes.size())), "10.1.0.0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.want);
    EXPECT_EQ(json(c.a), c.want);
  }
  const ZubBidi::Ipv4Address a = ZubBidi::MakeIpv4Address(1, 2, 3, 4);
  ZubBidi::Ipv4Address copy = a;
  EXPECT_EQ(copy, a);
}

// Four bytes hold two big-endian words, 0x1234 = 4660 and 0xFFFF = 65535. The other 18 entries are
// 0, so the array has the same length however short the input is.
TEST(ValueForms, ErrorWordsAlwaysTwentyEntries) {
  const std::vector<uint8_t> bytes{0x12, 0x34, 0xFF, 0xFF};
  const ZubBidi::ErrorWords w = ZubBidi::ReadErrorWords(ZubBidi::SequenceRef(bytes.data(), bytes.size()));
  const json j = w;
  // Both checks are ASSERTs, so the text comparison runs only on an array of the right size.
  ASSERT_TRUE(j.is_array());
  ASSERT_EQ(j.size(), 20u);
  EXPECT_EQ(ToJsonText(j), "[4660,65535,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]");
  EXPECT_EQ(ToJsonText(ZubBidi::ErrorWords{}), "[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]");
}

}  // namespace
