#include "status/LocalTime.h"

#include <cstdio>
#include <ctime>
#include <nlohmann/json.hpp>
#include <string>

#include "communications/Error.h"

namespace ZubBidi {
namespace {

// The C `asctime` form, written out here because `asctime` itself is neither thread-safe nor
// defined for years of more than four digits.
std::string AsctimeText(int64_t utcTime) {
  static constexpr const char* kWeekdays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const std::time_t t = static_cast<std::time_t>(utcTime);
  std::tm tm{};
  RequireValidArgument(static_cast<int64_t>(t) == utcTime && gmtime_r(&t, &tm) != nullptr);
  char text[64];
  const int length =
      std::snprintf(text, sizeof text, "%.3s %.3s%3d %.2d:%.2d:%.2d %d\n", kWeekdays[tm.tm_wday],
                    kMonths[tm.tm_mon], tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, 1900 + tm.tm_year);
  return std::string(text, static_cast<size_t>(length));
}

}  // namespace

void LocalTimeToJson(nlohmann::json& j, const LocalTime& time) {
  j = nlohmann::json{{"utc_offset", time.utc_offset}, {"utc_time", AsctimeText(time.utc_time)}};
}

void to_json(nlohmann::json& j, const LocalTime& time) { LocalTimeToJson(j, time); }

}  // namespace ZubBidi
