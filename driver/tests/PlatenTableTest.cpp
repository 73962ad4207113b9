// The platen table file: what it must look like, and what it gives.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "driver/PlatenTable.h"
#include "platform/TestConfigDirectory.h"

namespace {

// A heading line, the count, then one line for each platen: identifier, name, width, height and
// two offsets. Both the parser test and the file test use it, and both expect five entries.
const std::string kFivePlatens =
    "Duvidu platen table\n"
    "Num:5\n"
    "200,16x21,1600,2100,-100,-100\n"
    "201,16x18,1600,1800,-100,-100\n"
    "202,14x16,1400,1600,0,0\n"
    "203,10x12,1000,1200,200,200\n"
    "204,7 x 8,700,800,350,300\n";

TEST(PlatenTable, ReadsEveryRow) {
  driver::PlatenTable table;
  ASSERT_EQ(driver::ParsePlatenTable(kFivePlatens, table), 0);
  ASSERT_EQ(table.entries.size(), 5u);
  // The identifiers are also kept in a list of their own, in the order of the lines.
  EXPECT_EQ(table.identifiers, (std::vector<int32_t>{200, 201, 202, 203, 204}));
  const PlatenEntry* fourth = driver::FindPlaten(table, 203);
  ASSERT_NE(fourth, nullptr);
  EXPECT_STREQ(fourth->name, "10x12");
  EXPECT_EQ(fourth->width, 1000);
  EXPECT_EQ(fourth->height, 1200);
  EXPECT_EQ(fourth->xOffset, 200);
  EXPECT_EQ(fourth->yOffset, 200);
  // Blanks inside a name are kept.
  EXPECT_STREQ(table.entries[4].name, "7 x 8");
  EXPECT_EQ(table.entries[0].xOffset, -100);
  EXPECT_EQ(driver::FindPlaten(table, 299), nullptr);
}

TEST(PlatenTable, AcceptsAndRefuses) {
  // The two lengths on either side of the limit: 31 bytes are accepted, 32 refused.
  const std::string name31(31, 'n'), name32(32, 'n');
  struct Case {
    const char* name;
    std::string text;
    int result;
    // Cases that are refused leave this at 0, so a failure must give an empty table even when good
    // lines came before the bad one, as in "a line more than Num".
    size_t entries = 0;
  } const cases[] = {
      {"blank runs and CRLF", "head\r\n\r\n \t Num: 2\r\n\r\n200,A,1,2,3,4\r\n\t \r\n201,B,5,6,7,8\r\n\r\n", 0, 2},
      {"no LF at the end", "head\nNum:1\n200,A,1,2,3,4", 0, 1},
      {"a name of 31 bytes", "head\nNum:1\n200," + name31 + ",1,2,3,4\n", 0, 1},
      {"an empty name", "head\nNum:1\n200,,1,2,3,4\n", 0, 1},
      {"999 platens", [] {
         // Builds the largest table accepted, identifiers 200 to 1198; the case "Num 1000" lies
         // one past it.
         std::string t = "head\nNum:999\n";
         for (int i = 0; i < 999; ++i) t += std::to_string(200 + i) + ",p,1,2,3,4\n";
         return t;
       }(), 0, 999},
      {"Num says 5, four lines", "head\nNum:5\n200,a,1,2,3,4\n201,b,1,2,3,4\n202,c,1,2,3,4\n203,d,1,2,3,4\n", -5},
      {"a line more than Num", "head\nNum:1\n200,a,1,2,3,4\n201,b,1,2,3,4\n", -5},
      {"a name of 32 bytes", "head\nNum:1\n200," + name32 + ",1,2,3,4\n", -5},
      {"six commas", "head\nNum:1\n200,a,1,2,3,4,5\n", -5},
      {"four commas", "head\nNum:1\n200,a,1,2,3\n", -5},
      {"Num 0", "head\nNum:0\n", -5},
      {"Num 1000", "head\nNum:1000\n", -5},
      {"Num not a number", "head\nNum:five\n200,a,1,2,3,4\n", -5},
      {"no Num line", "head\n200,a,1,2,3,4\n", -5},
      {"a word for a size", "head\nNum:1\n200,a,wide,2,3,4\n", -5},
      {"a number too large", "head\nNum:1\n200,a,99999999999,2,3,4\n", -5},
      {"only the first line", "head\n", -5},
      {"no line at all", "Num:1\n", -5},
      {"empty", "", -5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh table for each case, so no entries of an earlier case can be counted. Clearing a
    // used table is tested in ReadsTheFile.
    driver::PlatenTable table;
    EXPECT_EQ(driver::ParsePlatenTable(c.text, table), c.result);
    EXPECT_EQ(table.entries.size(), c.entries);
    // Both lists must stay the same length, on success and on failure.
    EXPECT_EQ(table.identifiers.size(), c.entries);
  }
}

TEST(PlatenTable, ReadsTheFile) {
  platform::TestConfigDirectory folder;
  driver::PlatenTable table;
  EXPECT_EQ(driver::ReadPlatenTable(folder.Path() / "Duvidu.zkpi", table), -5);  // missing
  folder.WriteFile("Duvidu.zkpi", kFivePlatens);
  // Must succeed before the folder case below, which needs a filled table.
  ASSERT_EQ(driver::ReadPlatenTable(folder.Path() / "Duvidu.zkpi", table), 0);
  EXPECT_EQ(table.entries.size(), 5u);
  // The table still holds the five platens read above, so this also shows that a failed read
  // empties it instead of leaving old entries behind with the error.
  EXPECT_EQ(driver::ReadPlatenTable(folder.Path(), table), -5);  // a folder
  EXPECT_TRUE(table.entries.empty());
}

}  // namespace
