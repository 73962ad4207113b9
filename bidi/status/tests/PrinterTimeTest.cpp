/*
 * Checks the printer's clock, a signed 32-bit count of seconds from 2000-01-01T00:00:00Z, in each
 * direction: to text and JSON, to and from system_clock time points, and from calendar fields.
 * Conversions towards the printer return 64-bit counts, so a result outside the 32-bit range is
 * still visible to the caller.
 */
#include <gtest/gtest.h>

#include <climits>
#include <nlohmann/json.hpp>

#include "status/PrinterTime.h"

namespace {

using ZubBidi::PrinterTime;
using namespace std::chrono_literals;
namespace chr = std::chrono;

struct TextCase {
  int32_t seconds;
  const char* want;
};

TEST(PrinterTime, UtcText) {
  // 2000 is a leap year: 31 + 28 = 59 days lead to 29 February, and 366 days to the next January.
  // The 32-bit limits bound the dates that can be written, from 1931 to 2068.
  const TextCase cases[] = {
      {0, "2000-01-01T00:00:00Z"},           {1, "2000-01-01T00:00:01Z"},
      {-1, "1999-12-31T23:59:59Z"},          {86400, "2000-01-02T00:00:00Z"},
      {59 * 86400, "2000-02-29T00:00:00Z"},  {60 * 86400, "2000-03-01T00:00:00Z"},
      {366 * 86400, "2001-01-01T00:00:00Z"}, {-946684800, "1970-01-01T00:00:00Z"},
      {-946684801, "1969-12-31T23:59:59Z"},  {INT32_MIN, "1931-12-13T20:45:52Z"},
      {INT32_MAX, "2068-01-19T03:14:07Z"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seconds);
    EXPECT_EQ(ZubBidi::PrinterTimeText(PrinterTime{c.seconds}), c.want);
    nlohmann::json j;
    ZubBidi::PrinterTimeToJson(j, PrinterTime{c.seconds});
    EXPECT_EQ(j, c.want);
    // Converting the value directly must give the same text as calling PrinterTimeToJson.
    EXPECT_EQ(nlohmann::json(PrinterTime{c.seconds}), c.want);
  }
}

TEST(PrinterTime, RawBitsAreSigned) {
  EXPECT_EQ(PrinterTime::FromBits(0xFFFFFFFF), PrinterTime{-1});
  EXPECT_EQ(PrinterTime::FromBits(0x80000000), PrinterTime{INT32_MIN});
  EXPECT_EQ(PrinterTime::FromBits(0x7FFFFFFF), PrinterTime{INT32_MAX});
  EXPECT_EQ(ZubBidi::PrinterTimeText(PrinterTime::FromBits(0xFFFFFFFF)), "1999-12-31T23:59:59Z");
}

TEST(PrinterTime, EpochIsUnixSeconds946684800) {
  EXPECT_EQ(ZubBidi::kPrinterEpoch.time_since_epoch(), 946684800s);
}

struct TimePointCase {
  chr::nanoseconds fromEpoch;
  int64_t want;
};

TEST(PrinterTime, TimePointToSecondsTruncatesTowardZero) {
  // Truncation differs from flooring only below the epoch: -1500ms gives -1, where flooring would
  // give -2. So 999ms beyond either 32-bit limit still lands on that limit, while a whole second
  // more passes it.
  const TimePointCase cases[] = {
      {0ns, 0},
      {-500ms, 0},
      {-900ms, 0},
      {-1500ms, -1},
      {-1s, -1},
      {500ms, 0},
      {1500ms, 1},
      {chr::seconds{INT32_MAX}, INT32_MAX},
      {chr::seconds{INT32_MIN}, INT32_MIN},
      {chr::seconds{INT32_MAX} + 999ms, INT32_MAX},
      {chr::seconds{INT32_MIN} - 999ms, INT32_MIN},
      {chr::seconds{int64_t{INT32_MAX} + 1}, int64_t{INT32_MAX} + 1},
      {-946684800s, -946684800},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fromEpoch.count());
    const chr::system_clock::time_point tp = ZubBidi::kPrinterEpoch + c.fromEpoch;
    EXPECT_EQ(ZubBidi::ToPrinterSeconds(tp), c.want);
  }
}

TEST(PrinterTime, SecondsToTimePointAndBack) {
  for (int32_t s : {0, 1, -1, 86400, INT32_MIN, INT32_MAX}) {
    SCOPED_TRACE(s);
    const auto tp = ZubBidi::ToSystemTime(PrinterTime{s});
    // The count is widened before the addition, since INT32_MAX + 946684800 does not fit in 32
    // bits.
    EXPECT_EQ(tp.time_since_epoch(), chr::seconds{int64_t{s} + 946684800});
    EXPECT_EQ(ZubBidi::ToPrinterSeconds(tp), s);
  }
}

struct CalendarCase {
  int year, month, day, hour, minute, second;
  int64_t want;
};

TEST(PrinterTime, MakePrinterTime) {
  // Fields outside their usual range carry into the next larger one. A date whose year leaves the
  // calendar's range gives -946684801, which is Unix time -1 counted from 2000 (-1 - 946684800).
  // The real second 1969-12-31T23:59:59Z has the same count, so the result alone cannot tell the
  // two apart.
  const CalendarCase cases[] = {
      {2000, 1, 1, 0, 0, 0, 0},
      {2000, 1, 1, 0, 0, 1, 1},
      {1999, 12, 31, 23, 59, 59, -1},
      {2000, 2, 29, 0, 0, 0, 59 * 86400},
      {2000, 13, 1, 0, 0, 0, 366 * 86400},  // month 13: January 2001
      {2001, 1, 1, 0, 0, 0, 366 * 86400},
      {2000, 0, 1, 0, 0, 0, -31 * 86400},     // month 0: December 1999
      {2000, -11, 1, 0, 0, 0, -365 * 86400},  // January 1999
      {2000, 1, 1, 0, 0, 60, 60},             // second 60: the next minute
      {2000, 1, 0, 0, 0, 0, -86400},          // day 0: the last day of December
      {2000, 3, 0, 0, 0, 0, 59 * 86400},      // day 0 of March: 29 February
      {2000, 1, 1, -1, 0, 0, -3600},
      {2000, 1, 1, 24, 0, 0, 86400},
      {2000, 1, 1, 0, -1, 0, -60},
      {2068, 1, 19, 3, 14, 7, INT32_MAX},
      {1931, 12, 13, 20, 45, 52, INT32_MIN},
      {2068, 1, 19, 3, 14, 8, int64_t{INT32_MAX} + 1},  // a 64-bit count, not cut to 32 bits
      {1970, 1, 1, 0, 0, 0, -946684800},
      {32767, 12, 31, 23, 59, 59, 970944278399},
      {32767, 13, 1, 0, 0, 0, -946684801},  // carries into a year the calendar rejects
      {INT_MAX, 1, 1, 0, 0, 0, -946684801},
      {INT_MIN, 1, 1, 0, 0, 0, -946684801},
      {2000, INT_MAX, 1, 0, 0, 0, -946684801},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day << " " << c.hour << ":"
                                    << c.minute << ":" << c.second);
    // The result is compared as 64 bits; narrowed to 32, the second after INT32_MAX would wrap to
    // INT32_MIN.
    EXPECT_EQ(ZubBidi::MakePrinterTime(c.year, c.month, c.day, c.hour, c.minute, c.second), c.want);
  }
}

}  // namespace
