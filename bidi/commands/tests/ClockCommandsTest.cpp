// The printer clock: the clock value sent from a host time in zones with and without daylight
// saving, the fetched clock's decoder and document, and the operations' requests and extractors.
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "commands/LocalTimePayloads.h"
#include "commands/operations/ClockOperations.h"
#include "commands/tests/OperationChecks.h"
#include "status/JsonText.h"
#include "status/PrinterTime.h"

namespace {

using namespace ZubBidi;
using namespace ZubBidi::testing;
namespace chr = std::chrono;

// Runs the test in the time zone the case names and puts the process's zone back afterwards.
class HostTimeZone : public ::testing::Test {
 protected:
  // An empty saved_ means TZ was not set. No zone is chosen here, so each test has to call Use
  // before it converts a time.
  void SetUp() override {
    if (const char* tz = std::getenv("TZ")) saved_ = tz;
  }
  // GoogleTest runs this even when a fatal assertion ended the test early, so a case's zone does
  // not reach later tests in the process.
  void TearDown() override {
    if (saved_) {
      setenv("TZ", saved_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }
  // May be called many times in one test, since saved_ is filled only in SetUp and keeps the
  // original zone.
  static void Use(const char* zone) {
    setenv("TZ", zone, 1);
    tzset();
  }

 private:
  std::optional<std::string> saved_;
};

std::time_t Utc(chr::year_month_day date, chr::seconds timeOfDay) {
  // sys_days counts from 1970-01-01 without leap seconds, as POSIX time does, so midnight of
  // 2000-01-01 gives 946684800.
  return static_cast<std::time_t>((chr::sys_days{date} + timeOfDay).time_since_epoch().count());
}

// Calendar seconds from 2000-01-01 00:00:00 to the wall-clock reading.
uint32_t WallClock(chr::year_month_day date, chr::seconds timeOfDay) {
  // For 2024-07-01 14:00 this is 8948 days of 86400 seconds plus 50400, or 773157600. The Tokyo
  // case at 05:00 UTC and the Berlin case at 12:00 UTC both expect that number.
  return static_cast<uint32_t>((chr::sys_days{date} + timeOfDay - kPrinterEpoch).count());
}

struct ClockCase {
  const char* zone;
  std::time_t utc;
  // Unsigned and 32 bits wide, so a wall clock one second before 2000 is expected as 0xFFFFFFFF.
  uint32_t want;
};

TEST_F(HostTimeZone, ClockValueIsTheLocalWallClock) {
  using namespace std::chrono_literals;
  // Tokyo is nine hours ahead: at 946684800 its wall clock reads 09:00, hence 9 * 3600 = 32400,
  // and nine hours earlier it reads midnight, hence 0.
  const ClockCase cases[] = {
      {"UTC", 946684810, 10},
      {"UTC", 946684799, 0xFFFFFFFF},
      {"Asia/Tokyo", 946684800, 32400},
      {"Asia/Tokyo", 946684800 - 32400, 0},
      {"Asia/Tokyo", Utc(2024y / 7 / 1, 5h), WallClock(2024y / 7 / 1, 14h)},
      // Berlin: 14:00 on the wall clock counts the same in summer (UTC+2) and winter (UTC+1).
      {"Europe/Berlin", Utc(2024y / 7 / 1, 12h), WallClock(2024y / 7 / 1, 14h)},
      {"Europe/Berlin", Utc(2024y / 1 / 15, 13h), WallClock(2024y / 1 / 15, 14h)},
      {"Europe/Berlin", Utc(1999y / 12 / 31, 23h), 0},
      {"Europe/Berlin", Utc(1999y / 12 / 31, 23h) - 1, 0xFFFFFFFF},
      // Either side of the spring change, one second apart on the UTC clock.
      {"Europe/Berlin", Utc(2024y / 3 / 31, 1h) - 1, WallClock(2024y / 3 / 31, 1h + 59min + 59s)},
      {"Europe/Berlin", Utc(2024y / 3 / 31, 1h), WallClock(2024y / 3 / 31, 3h)},
      // Autumn: the hour 02:00-03:00 is shown twice and counted twice.
      {"Europe/Berlin", Utc(2024y / 10 / 27, 0h + 30min), WallClock(2024y / 10 / 27, 2h + 30min)},
      {"Europe/Berlin", Utc(2024y / 10 / 27, 1h + 30min), WallClock(2024y / 10 / 27, 2h + 30min)},
      // Moscow kept UTC+4 as its standard time in 2012 but UTC+3 in 2000: still the wall clock.
      {"Europe/Moscow", Utc(2012y / 7 / 1, 8h), WallClock(2012y / 7 / 1, 12h)},
      {"America/New_York", Utc(2024y / 7 / 4, 16h), WallClock(2024y / 7 / 4, 12h)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.zone) + " " + std::to_string(c.utc));
    // Must precede the conversions below, which depend on the zone in force when they run.
    Use(c.zone);
    Bytes want(8, 0);
    // The clock fills the first four bytes, high byte first, and the other four stay zero: 32400
    // is 0x7E90, so the payload starts 00 00 7E 90.
    platform::StoreBe32(want.data(), c.want);
    EXPECT_EQ(MakePrinterClockValue(c.utc), c.want);
    EXPECT_EQ(MakeUpdateLocalTimePayload(c.utc), want);
    EXPECT_EQ(MakeUpdateLocalTimePayload(&c.utc), want);
    ExpectOpenedRequest(MakeUpdateLocalTimeRequest({c.utc}, kTransactionId), 0x80, want);
  }
}

TEST_F(HostTimeZone, TimeTheCalendarCannotHoldIsRefused) {
  Use("Europe/Berlin");
  // The year of such a time does not fit the int in std::tm, so no wall clock exists and the
  // request is refused with 1000. A null time pointer gives the same code.
  EXPECT_EQ(ErrorCodeOf([] { MakeUpdateLocalTimeRequest({INT64_MAX}, kTransactionId); }), 1000);
  EXPECT_EQ(ErrorCodeOf([] { MakeUpdateLocalTimeRequest({INT64_MIN}, kTransactionId); }), 1000);
  EXPECT_EQ(ErrorCodeOf([] { MakeUpdateLocalTimePayload(static_cast<const std::time_t*>(nullptr)); }), 1000);
}

TEST(LocalTimeReply, DecodesClockAndOffset) {
  struct Case {
    const char* name;
    Bytes data;
    int32_t result_code;
    int64_t utc_time;
    int32_t utc_offset;
  };
  // Result code at byte 0, clock at 4, then sign, hours, minutes and seconds, where missing offset
  // bytes count as zero. In "west" 5 hours and 0x1E = 30 minutes make 19800 seconds, negated by
  // the sign. The last case has a thirteenth byte, which is ignored.
  const Case cases[] = {
      {"epoch", Bytes(8, 0), 0, 946684800, 0},
      {"west", {0, 0, 0, 0, 0, 0, 0, 0, 0x01, 0x05, 0x1E, 0x00}, 0, 946684800, -19800},
      {"east", {0, 0, 0, 0, 0, 0, 0, 0, 0x00, 0x09, 0x00, 0x00}, 0, 946684800, 32400},
      {"any non-zero sign is west", {0, 0, 0, 0, 0, 0, 0, 1, 0x80, 0x00, 0x00, 0x01}, 0, 946684801, -1},
      {"offset cut after hours", {0, 0, 0, 0, 0, 0, 0, 0, 0x00, 0x09}, 0, 946684800, 32400},
      {"sign alone", {0, 0, 0, 0, 0, 0, 0, 0, 0x01}, 0, 946684800, 0},
      {"unchecked offset bytes", {0, 0, 0, 0, 0, 0, 0, 0, 0x00, 0xFF, 0xFF, 0xFF}, 0, 946684800, 255 * 3661},
      {"seconds not sign-extended", {0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}, 0, 0xFFFFFFFFll + 946684800, 0},
      {"signed result code", {0xFF, 0xFF, 0xFF, 0xFE, 0, 0, 0, 0x3C, 0, 0, 0, 0, 9}, -2, 946684860, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case is decoded twice, directly and out of a reply with code 0x51, so both ways must
    // give the same values.
    for (const LocalTimeReply& reply : {DecodeLocalTime(SequenceRef(c.data.data(), c.data.size())),
                                        ExtractFetchLocalTimeReply(AnswerWith(0x51, c.data))}) {
      EXPECT_EQ(reply.result_code, c.result_code);
      EXPECT_EQ(reply.local_time.utc_time, c.utc_time);
      EXPECT_EQ(reply.local_time.utc_offset, c.utc_offset);
    }
  }
  // One byte short of a whole clock; the "epoch" case shows that eight bytes are enough.
  const Bytes seven(7, 0);
  EXPECT_EQ(ErrorCodeOf([&] { DecodeLocalTime(SequenceRef(seven.data(), seven.size())); }), 1006);
  EXPECT_EQ(ErrorCodeOf([&] { ExtractFetchLocalTimeReply(AnswerWith(0x51, seven)); }), 1006);
  // Long enough, but under 0x50, the code of the update's reply, so it does not count as a fetched
  // clock.
  EXPECT_EQ(ErrorCodeOf([&] { ExtractFetchLocalTimeReply(AnswerWith(0x50, Bytes(16, 0))); }), 1006);
}

TEST(LocalTimeJson, AsctimeFormInUtc) {
  EXPECT_EQ(ToJsonText(nlohmann::json(LocalTime{946684800, 0})),
            R"({"utc_offset":0,"utc_time":"Sat Jan  1 00:00:00 2000\n"})");
  nlohmann::json j;
  // Nine days, 13 hours and 61 seconds after the epoch give January 10, 13:01:01. The offset is
  // reported beside the time and not applied to it.
  LocalTimeToJson(j, LocalTime{946684800 + 86400 * 9 + 3600 * 13 + 61, -19800});
  EXPECT_EQ(j["utc_time"], "Mon Jan 10 13:01:01 2000\n");
  EXPECT_EQ(j["utc_offset"], -19800);
  // The largest 32-bit clock: the sum is 5241652095, which needs the 64-bit time.
  EXPECT_EQ(nlohmann::json(LocalTime{0xFFFFFFFFll + 946684800, 32400})["utc_time"],
            "Tue Feb  7 06:28:15 2136\n");
  EXPECT_EQ(ErrorCodeOf([] { nlohmann::json(LocalTime{INT64_MAX, 0}); }), 1000);
}

TEST(ClockOperations, RequestsAndResult) {
  ExpectOpenedRequest(MakeFetchLocalTimeRequest({}, kTransactionId), 0x81, kEightZeros);
  CheckResultBlockExtractor({"UpdateLocalTime", ExtractUpdateLocalTimeReply, 0x50, 16});
  // The ones after the result code must not affect it: only the first four bytes are read, giving
  // 9. At 15 bytes the block is refused although those four are present.
  const Bytes sixteen{0, 0, 0, 9, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  EXPECT_EQ(ExtractUpdateLocalTimeResult(SequenceRef(sixteen.data(), sixteen.size())), 9u);
  EXPECT_EQ(ErrorCodeOf([&] { ExtractUpdateLocalTimeResult(SequenceRef(sixteen.data(), 15)); }), 1006);
}

}  // namespace
