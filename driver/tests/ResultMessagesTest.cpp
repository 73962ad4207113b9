// Which message each result shows, the language of the plug-in's messages, and how the code is
// appended to a text.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "MessageReport.h"
#include "PluginLanguage.h"
#include "ResultMessages.h"
#include "platform/Registry.h"
#include "platform/TestConfigDirectory.h"
#include "ui/StringTable.h"
#include "ui_modules/ZokunUniModule.h"

namespace {

// The published table, range by range (both ends included).
std::map<int32_t, uint32_t> PublishedTable() {
  struct Range {
    int32_t from, to;
    uint32_t id;
  };
  // One row per run of results that share a text; a single result repeats its number at both ends.
  // Results with the fallback text 205 have no row, so a negative number missing here is expected
  // to give 205.
  const std::vector<Range> ranges = {
      {-712, -712, 200}, {-522, -521, 200}, {-503, -501, 200}, {-104, -102, 200}, {-86, -84, 200},
      {-71, -71, 200},   {-65, -63, 200},   {-5, -5, 200},     {-492, -492, 201}, {-4, -4, 201},
      {-422, -422, 202}, {-493, -493, 203}, {-488, -488, 203}, {-484, -484, 203}, {-482, -482, 203},
      {-480, -470, 203}, {-462, -462, 203}, {-457, -457, 203}, {-452, -451, 203}, {-444, -444, 203},
      {-440, -440, 203}, {-437, -437, 203}, {-429, -427, 203}, {-423, -423, 203}, {-421, -421, 203},
      {-419, -419, 203}, {-416, -415, 203}, {-412, -412, 203}, {-410, -410, 203}, {-401, -401, 204},
      {-496, -496, 206},
  };
  std::map<int32_t, uint32_t> table;
  for (const Range& r : ranges) {
    // Both ends count, so {-480, -470, 203} adds eleven entries. If two rows overlapped, the later
    // one would silently win.
    for (int32_t result = r.from; result <= r.to; ++result) table[result] = r.id;
  }
  return table;
}

TEST(ResultMessages, EveryResultAndItsNeighbours) {
  const auto table = PublishedTable();
  // Every listed result, the numbers around each range, and far beyond.
  for (int32_t result = -1000; result <= 5; ++result) {
    const auto found = table.find(result);
    // Zero and above are no failure and have no message. Of the negatives, -484 is listed and
    // gives 203, while -483 has no row and gives 205.
    const std::optional<uint32_t> expected =
        result >= 0 ? std::nullopt : std::optional<uint32_t>(found != table.end() ? found->second : 205u);
    ASSERT_EQ(zokununi::MessageIdOfResult(result), expected) << result;
  }
  // The ends of the 32-bit range lie far outside the loop. INT32_MIN has no positive counterpart,
  // so a lookup that negated its argument would overflow here.
  EXPECT_EQ(zokununi::MessageIdOfResult(INT32_MIN), 205u);
  EXPECT_EQ(zokununi::MessageIdOfResult(INT32_MAX), std::nullopt);
  // A few neighbours named on their own, so a shifted range shows at once.
  EXPECT_EQ(zokununi::MessageIdOfResult(-500), 205u);
  // -504 lies just below the run -503 to -501, as -500 lies just above it.
  EXPECT_EQ(zokununi::MessageIdOfResult(-504), 205u);
  // -469 is one above the run -480 to -470, and -481 is the gap between that run and -482.
  EXPECT_EQ(zokununi::MessageIdOfResult(-469), 205u);
  EXPECT_EQ(zokununi::MessageIdOfResult(-481), 205u);
  EXPECT_EQ(zokununi::MessageIdOfResult(-413), 205u);
}

TEST(PluginLanguage, MapsTheToolsKeysValue) {
  platform::TestConfigDirectory config;
  platform::Registry registry;
  EXPECT_EQ(zokununi::PluginLanguage(registry), 1033);  // no value
  // A language may be stored as its short number or its full identifier: 7 and 1031 both give
  // 1031. Masking to the low ten bits would not do: 3082 masks to 10, which maps to 3082, yet 3082
  // itself must give 1033.
  const std::pair<uint32_t, uint16_t> dwords[] = {
      {4, 2052},   {2052, 2052}, {7, 1031},   {1031, 1031}, {10, 3082}, {1034, 3082}, {3082, 1033},
      {12, 1036},  {1036, 1036}, {16, 1040},  {1040, 1040}, {17, 1041}, {1041, 1041}, {18, 1033},
      {1042, 1033}, {9, 1033},   {1033, 1033}, {0, 1033},
  };
  for (const auto& [stored, language] : dwords) {
    ASSERT_TRUE(registry.SetDword("SOFTWARE\\Quorvel\\Duvidu Tools", "SetupLangID", stored));
    EXPECT_EQ(zokununi::PluginLanguage(registry), language) << stored;
  }
  // Only a value of exactly four bytes counts.
  for (const std::vector<uint8_t>& data : {std::vector<uint8_t>{7, 0, 0}, std::vector<uint8_t>{7, 0, 0, 0, 0, 0, 0, 0}}) {
    ASSERT_TRUE(registry.SetValue("SOFTWARE\\Quorvel\\Duvidu Tools", "SetupLangID",
                                  {platform::RegistryType::Binary, data}));
    // Both values begin with the byte 7, and the number 7 selects 1031 above. Getting 1033 shows
    // that neither a short nor a long value is read as that number.
    EXPECT_EQ(zokununi::PluginLanguage(registry), 1033) << data.size();
  }
}

TEST(ResultMessages, TheTableHoldsFiveLanguages) {
  const std::u16string english[] = {
      u"Some of Printer Driver files are missing.\nPlease reinstall.", u"File open failed.", u"Platen Size Error",
      u"Printer Disconnected", u"Spooler Error", u"Internal Error", u"ZKTR file is not found."};
  for (uint16_t language : {1033, 1031, 1036, 1040, 3082}) {
    for (uint32_t id = 200; id <= 206; ++id) {
      // The texts are English under each of the five identifiers, so one list serves them all,
      // indexed from 200.
      EXPECT_EQ(ui::LoadString(ZokunUniModule(), id, language), english[id - 200]) << language << " " << id;
    }
  }
  for (uint16_t language : {1041, 2052, 1042}) {
    // PluginLanguage can return 1041 and 2052, but the table has no text for them. The lookup must
    // report that instead of falling back to English.
    EXPECT_EQ(ui::LoadString(ZokunUniModule(), 204, language), std::nullopt) << language;
  }
}

TEST(MessageReport, TheCodeFollowsShortTextsDirectly) {
  EXPECT_EQ(zokununi::WithResultCode(u"Spooler Error", -401), u"Spooler Error(-401)");
  EXPECT_EQ(zokununi::WithResultCode(std::u16string(193, u'x'), -5), std::u16string(193, u'x') + u"(-5)");
  // 193 units is the longest text that still takes a code; at 194 the text comes back unchanged,
  // with no part of the code added.
  EXPECT_EQ(zokununi::WithResultCode(std::u16string(194, u'x'), -5), std::u16string(194, u'x'));
  // Units, not characters: 97 characters outside the basic plane are 194 units.
  std::u16string pairs;
  // This character takes a surrogate pair, so 97 of them make 194 units and reach the limit,
  // though a count of characters would stay far below it.
  for (int i = 0; i < 97; ++i) pairs += u"\U0001F5A8";
  EXPECT_EQ(zokununi::WithResultCode(pairs, -5), pairs);
}

}  // namespace
