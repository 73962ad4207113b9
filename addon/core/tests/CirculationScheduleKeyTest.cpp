#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "CirculationScheduleKey.h"

namespace zubbidi_bindings {
namespace {

TEST(CirculationScheduleKey, ParsesTheHourAndMinutePairs) {
  struct Case {
    std::string key;
    std::optional<std::pair<int, int>> time;
  };
  const Case cases[] = {
      {"08:30", std::pair{8, 30}},
      {"08h30", std::pair{8, 30}},      // byte 2 is not examined
      {"08:30:15", std::pair{8, 30}},   // bytes from 5 on are ignored
      {"+7:+5", std::pair{7, 5}},
      {"99:99", std::pair{99, 99}},     // no range: the library checks
      {"25:00", std::pair{25, 0}},
      {"8:00", std::nullopt},           // byte 1 is the colon
      {"0800", std::nullopt},           // shorter than five bytes
      {"7h:30", std::nullopt},          // the hour pair holds a letter
      {"7+:30", std::nullopt},          // a plus sign only leads
      {"++:00", std::nullopt},
      {"08:3x", std::nullopt},
      {"08\xc3\xa9" "30", std::nullopt},  // a two-byte character at byte 2 shifts the minute pair
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    auto time = ParseCirculationScheduleKey(c.key);
    ASSERT_EQ(time.has_value(), c.time.has_value()) << c.key;
    if (time) {
      EXPECT_EQ(time->hours, c.time->first) << c.key;
      EXPECT_EQ(time->minutes, c.time->second) << c.key;
    }
  }
}

TEST(CirculationScheduleKey, EntriesFollowTheKeyOrderAndOneBadKeyFailsAll) {
  const std::map<std::string, bool> schedule = {{"20:30", false}, {"08:00", true}};
  auto entries = CirculationScheduleEntries(schedule);
  ASSERT_TRUE(entries);
  ASSERT_EQ(entries->size(), 2u);
  EXPECT_EQ((*entries)[0].hours, 8);
  EXPECT_EQ((*entries)[0].type_, 2);
  EXPECT_EQ((*entries)[1].hours, 20);
  EXPECT_EQ((*entries)[1].minutes, 30);
  EXPECT_EQ((*entries)[1].type_, 1);
  EXPECT_EQ(FormatCirculationScheduleMap(schedule), "{\"08:00\": true, \"20:30\": false}");

  EXPECT_FALSE(CirculationScheduleEntries({{"08:00", true}, {"8:00", false}}));
  EXPECT_EQ(FormatCirculationScheduleMap({}), "{}");
}

}  // namespace
}  // namespace zubbidi_bindings
