/*
 * Checks the reader of asctime-style text and the reader of a JSON document that holds a time and
 * an offset. The text reader yields 64-bit seconds since 1970 or nothing, and accepts a single
 * exact form. The document reader does not fail on odd members: it puts 0 where a value is missing
 * or unusable and narrows the rest to 32 bits.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "AsctimeText.h"
#include "LocalTimeDocument.h"

namespace zubbidi_bindings {
namespace {

TEST(AsctimeText, ReadsTheFormAsUtc) {
  struct Case {
    const char* text;
    int64_t seconds;
  };
  const Case cases[] = {
      {"Sat Jan  1 00:00:00 2000\n", 946684800},   // a one-digit day
      {"Fri Dec 31 23:59:59 1999\n", 946684799},   // day 31, the last second of a year
      {"Tue Feb 29 00:00:00 2000\n", 951782400},   // a leap day
      {"Thu Jan  1 00:00:00 1970\n", 0},
      {"Wed Dec 31 23:59:59 1969\n", -1},
      {"Tue Jan 19 03:14:07 2038\n", 2147483647},
      {"Tue Jan 19 03:14:08 2038\n", 2147483648},
      {"Sun Feb  7 06:28:15 2106\n", 4294967295},
      {"Sun Feb  7 06:28:16 2106\n", 4294967296},
  };
  // The last second of 1969 is a valid -1, which is why failure is an empty optional and not a
  // reserved number. Values past 2147483647 must come through whole; narrowing belongs to the
  // document reader.
  for (const Case& c : cases) {
    EXPECT_EQ(ParseAsctimeText(c.text), std::optional<int64_t>(c.seconds)) << c.text;
  }
}

TEST(AsctimeText, RefusesEverythingElse) {
  // Length alone decides little, as several of these have the right 25 characters, among them the
  // one-digit hour with two newlines and the five-digit year. February 30 carries the weekday of
  // March 1, 2000, so a reader that rolls the date over before comparing weekdays would wrongly
  // accept it.
  const char* const refused[] = {
      "Sat Jan  1 00:00:00 2000",      // no newline
      "Sat Jan  1 00:00:00 2000\n\n",  // a character more
      " Sat Jan  1 00:00:00 2000\n",
      "Sat Jan  1 00:00:00 2000\r",
      "sat Jan  1 00:00:00 2000\n",  // names are English and capitalised
      "Sam Jan  1 00:00:00 2000\n",
      "Sat Jän  1 00:00:00 2000\n",
      "Sat JAN  1 00:00:00 2000\n",
      "Sun Jan  1 00:00:00 2000\n",  // the weekday does not match the date
      "Sat Jan 01 00:00:00 2000\n",  // day with a leading zero
      "Sat Jan 1  00:00:00 2000\n",
      "Sat Jan  0 00:00:00 2000\n",
      "Wed Feb 30 00:00:00 2000\n",
      "Sat Jan  1 24:00:00 2000\n",
      "Sat Jan  1 00:60:00 2000\n",
      "Sat Jan  1 00:00:60 2000\n",
      "Sat Jan  1 0:00:00 2000\n\n",
      "Sat Jan  1 00-00-00 2000\n",
      "Sat Jan  1 00:00:00 02000",
      "Sat Jan  1 00:00:00 +200\n",
      "Sat Jan  1 00:00:00 20x0\n",
      "",
  };
  for (const char* text : refused) EXPECT_EQ(ParseAsctimeText(text), std::nullopt) << text;
  // The explicit length keeps the zero byte, which stands where the newline belongs.
  const std::string withNul("Sat Jan  1 00:00:00 2000\0", 25);
  EXPECT_EQ(ParseAsctimeText(withNul), std::nullopt);
}

TEST(LocalTimeDocument, TakesTheLow32BitsOfWholeNumbersAndTheAsctimeText) {
  struct Case {
    const char* document;
    int32_t utcTime, utcOffset;
  };
  // Whole numbers keep their low 32 bits, read as signed: 2147483648 becomes -2147483648,
  // 4294967296 becomes 0 and -4294967297 becomes -1. The text for 2106 yields 4294967295 and so
  // also ends as -1. Fractions and exponent forms are not whole numbers here, so 5.5 gives 0 and
  // not 5, and 1e3 gives 0. A document that is no object gives two zeros.
  const Case cases[] = {
      {R"({"utc_offset":32400,"utc_time":946684800})", 946684800, 32400},
      {R"({"utc_offset":-18000})", 0, -18000},
      {R"({"utc_offset":5.5,"utc_time":4294967296})", 0, 0},
      {R"({"utc_time":2147483648})", -2147483648, 0},
      {R"({"utc_time":-4294967297})", -1, 0},
      {R"({"utc_time":9223372036854775807})", -1, 0},
      {R"({"utc_time":9223372036854775808})", 0, 0},  // beyond signed 64 bits
      {R"({"utc_time":1e3})", 0, 0},
      {R"({"utc_offset":0,"utc_time":"Sat Jan  1 00:00:00 2000\n"})", 946684800, 0},
      {R"({"utc_time":"Sun Feb  7 06:28:15 2106\n"})", -1, 0},
      {R"({"utc_time":"946684800"})", 0, 0},
      {R"({"utc_offset":"Sat Jan  1 00:00:00 2000\n"})", 0, 0},  // only the time is a text
      {R"({"utc_time":true,"utc_offset":null})", 0, 0},
      {R"([946684800,32400])", 0, 0},
      {"null", 0, 0},
  };
  for (const Case& c : cases) {
    const LocalTimeValues values = ReadLocalTimeDocument(nlohmann::json::parse(c.document));
    EXPECT_EQ(values.utcTime, c.utcTime) << c.document;
    EXPECT_EQ(values.utcOffset, c.utcOffset) << c.document;
  }
}

}  // namespace
}  // namespace zubbidi_bindings
