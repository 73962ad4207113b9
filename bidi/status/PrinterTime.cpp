/*
 * Converts between printer time, counted in seconds from 2000-01-01 00:00:00 UTC, and system time,
 * calendar fields and ISO 8601 text.
 */
#include "status/PrinterTime.h"

#include <cstdio>
#include <nlohmann/json.hpp>

namespace ZubBidi {

namespace chr = std::chrono;

// 10957 days of 86400 seconds lie between the 1970 and 2000 epochs.
static_assert(kPrinterEpoch.time_since_epoch().count() == 946684800);

// The cast drops fractions of a second toward zero.
int64_t ToPrinterSeconds(chr::system_clock::time_point tp) {
  return chr::duration_cast<chr::seconds>(tp - kPrinterEpoch).count();
}

chr::system_clock::time_point ToSystemTime(PrinterTime t) { return kPrinterEpoch + chr::seconds{t.seconds}; }

int64_t MakePrinterTime(int year, int month, int day, int hour, int minute, int second) {
  // Carry whole years out of the month first; the rest carries as plain durations.
  const int64_t monthIndex = int64_t{month} - 1;
  // Division truncates toward zero, so negative indexes need the - 11 to round down: month 0 has
  // index -1, carries -1 year and becomes month 12.
  const int64_t yearCarry = monthIndex >= 0 ? monthIndex / 12 : (monthIndex - 11) / 12;
  const int64_t y = year + yearCarry;
  const auto m = static_cast<unsigned>(monthIndex - 12 * yearCarry + 1);
  if (y < int{chr::year::min()} || y > int{chr::year::max()}) {
    // This is Unix time -1 expressed in printer seconds, -946684801.
    return -1 - kPrinterEpoch.time_since_epoch().count();
  }
  const chr::sys_days firstOfMonth{chr::year{static_cast<int>(y)} / chr::month{m} / 1};
  // Out-of-range values carry over: day 0 is the last day of the previous month.
  const chr::sys_seconds t = firstOfMonth + chr::days{int64_t{day} - 1} + chr::hours{hour} +
                             chr::minutes{minute} + chr::seconds{second};
  return (t - kPrinterEpoch).count();
}

std::string PrinterTimeText(PrinterTime t) {
  const chr::sys_seconds u = kPrinterEpoch + chr::seconds{t.seconds};
  // Rounds down, so the time of day stays non-negative even before 1970.
  const chr::sys_days day = chr::floor<chr::days>(u);
  const chr::year_month_day ymd{day};
  const chr::hh_mm_ss hms{u - day};
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ", int{ymd.year()}, unsigned{ymd.month()},
                unsigned{ymd.day()}, static_cast<int>(hms.hours().count()),
                static_cast<int>(hms.minutes().count()), static_cast<int>(hms.seconds().count()));
  return text;
}

void PrinterTimeToJson(nlohmann::json& j, PrinterTime t) { j = PrinterTimeText(t); }

void to_json(nlohmann::json& j, PrinterTime t) { PrinterTimeToJson(j, t); }

}  // namespace ZubBidi
