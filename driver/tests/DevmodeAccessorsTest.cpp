// The bounded readers of the private data: the override switch, the override mode and the texts.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "driver/DevmodeAccessors.h"

namespace {

using driver::OemPrivateDevmode;

// Starts from the defaults, so only the size and the two switch words decide the outcome.
OemPrivateDevmode WithOverrides(uint32_t size, int32_t first, int32_t second) {
  OemPrivateDevmode dm = driver::DefaultOemDevmode();
  dm.dwOverrideSize = size;
  dm.overrides.bEnable1 = first;
  dm.overrides.bEnable2 = second;
  return dm;
}

TEST(DevmodeAccessors, OverridesNeedTheSizeAndBothWords) {
  // The size must be exactly 1756, so one byte less or more switches the overrides off. Each word
  // counts as set when it is not zero, as 7 and -1 show, and one zero is enough to turn them off.
  struct Case {
    uint32_t size;
    int32_t first, second;
    bool active;
  } const cases[] = {
      {1756, 1, 1, true}, {1756, 7, -1, true}, {1756, 0, 1, false}, {1756, 1, 0, false},
      {1755, 1, 1, false}, {1757, 1, 1, false}, {0, 1, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.size << " " << c.first << " " << c.second);
    EXPECT_EQ(driver::OverridesActive(WithOverrides(c.size, c.first, c.second)), c.active);
  }
  EXPECT_FALSE(driver::OverridesActive(driver::DefaultOemDevmode()));
}

TEST(DevmodeAccessors, ModeIndexOutsideTheRangeReadsAsZero) {
  OemPrivateDevmode dm = driver::DefaultOemDevmode();
  // The valid range is 0 to 4, both ends included. Values outside it are not clamped to the
  // nearest end: 5 reads as 0, not 4.
  const std::pair<int32_t, int> cases[] = {{0, 0}, {1, 1}, {4, 4}, {5, 0}, {-1, 0}, {INT32_MIN, 0}, {INT32_MAX, 0}};
  for (const auto& [stored, read] : cases) {
    dm.overrides.iModeIndex = stored;
    EXPECT_EQ(driver::OverrideModeIndex(dm), read) << stored;
  }
}

TEST(DevmodeAccessors, TextsEndAtTheirNulOrAt259) {
  OemPrivateDevmode dm = driver::DefaultOemDevmode();
  std::strcpy(dm.szTransFile, "/srv/transfer/job.zktr");
  // Each field has 260 bytes and a text holds at most 259, so the reader has to stop by count
  // here; a search for the NUL alone would run on into the following bytes.
  std::memset(dm.overrides.szSettingFile168, 'a', 260);  // no NUL at all
  std::strcpy(dm.overrides.szSettingFile428, "gamma.zez");
  std::memset(dm.overrides.szSettingFile688, 'c', 259);  // the NUL in the last byte
  std::strcpy(dm.overrides.szParam1256, "");
  // Fills the field and then cuts it at index 3, so the result must be "eee" and the letters
  // behind the NUL must not come back.
  std::memset(dm.overrides.szParam1520, 'e', 260);
  dm.overrides.szParam1520[3] = '\0';
  // The byte behind each field is not part of it.
  dm.overrides.reserved1060[0] = 'X';

  EXPECT_EQ(driver::TransFileOf(dm), "/srv/transfer/job.zktr");
  EXPECT_EQ(driver::OverrideTextOf(dm, driver::OverrideText::SettingFile168), std::string(259, 'a'));
  EXPECT_EQ(driver::OverrideTextOf(dm, driver::OverrideText::SettingFile428), "gamma.zez");
  EXPECT_EQ(driver::OverrideTextOf(dm, driver::OverrideText::SettingFile688), std::string(259, 'c'));
  EXPECT_EQ(driver::OverrideTextOf(dm, driver::OverrideText::Param1256), "");
  EXPECT_EQ(driver::OverrideTextOf(dm, driver::OverrideText::Param1520), "eee");

  // The transfer file's name is a field outside the overrides and has its own reader, so the limit
  // is checked there as well, once the short text has been read.
  std::memset(dm.szTransFile, 't', 260);
  EXPECT_EQ(driver::TransFileOf(dm), std::string(259, 't'));
}

}  // namespace
