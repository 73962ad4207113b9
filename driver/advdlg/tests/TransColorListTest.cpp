// The transparent-colour list file: its count line, its entry lines and the display texts.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <sstream>
#include <string>
#include <vector>

#include "TransColorList.h"

namespace {

using advdlg::TransColorEntry;

// The tests feed list text to the parser through a string stream, so that only the last one needs
// a real file. Read returns the entries and hands the parser's result code back through the
// pointer; Texts reduces the entries to their display strings for comparison. The remaining tests
// check the colour value, the cut of long texts and the loading from a folder.
std::vector<TransColorEntry> Read(const std::string& text, int* result) {
  std::istringstream in(text);
  std::vector<TransColorEntry> entries;
  *result = advdlg::ReadTransColorList(in, entries);
  return entries;
}

// Copies each text into a std::string, so the comparison is by content and ends at the terminating
// zero.
std::vector<std::string> Texts(const std::vector<TransColorEntry>& entries) {
  std::vector<std::string> texts;
  for (const TransColorEntry& entry : entries) texts.emplace_back(entry.text);
  return texts;
}

// One row of the table: the whole file as text, the result code expected and the display texts in
// file order. A bad count expects no texts, even when a good entry line follows it.
struct Case {
  const char* name;
  std::string file;
  int result;
  std::vector<std::string> texts;
};

TEST(TransColorListTest, CountLineAndEntryLines) {
  // 120 characters; what lies past the 99th would read as an entry of its own if taken as a line.
  const std::string longName = std::string(93, 'n') + "4,5,6,Tail" + std::string(11, 'x');
  // Skipped lines and a count larger than the file still give result 0. In the long-line case
  // "1,2,3," and 93 n's make exactly 99 characters, so the remainder would start at "4,5,6,Tail"
  // and show up as an extra entry. The expected text is 31 n's because the display text is cut
  // there, before its "(1,2,3)".
  const Case cases[] = {
      {"count zero", "0\n1,2,3,A\n", advdlg::kListBadCount, {}},
      {"count not a number", "abc\n1,2,3,A\n", advdlg::kListBadCount, {}},
      {"count negative", "-3\n1,2,3,A\n", advdlg::kListBadCount, {}},
      {"empty file", "", advdlg::kListBadCount, {}},
      {"count bounds the entries", "3\n1,1,1,A\n2,2,2,B\n3,3,3,C\n4,4,4,D\n5,5,5,E\n", 0,
       {"A (1,1,1)", "B (2,2,2)", "C (3,3,3)"}},
      {"fewer lines than counted", "9\n1,1,1,A\n", 0, {"A (1,1,1)"}},
      {"huge count allocates nothing ahead", "2000000000\n7,8,9,Only\n", 0, {"Only (7,8,9)"}},
      {"leading comma and missing fields skipped", "4\n,0,0,Name\n1,2\n\n4,5,6,Kept\n", 0, {"Kept (4,5,6)"}},
      {"colour outside 0..255 skipped", "3\n256,0,0,Big\n-1,0,0,Neg\n0,0,0,Black\n", 0, {"Black (0,0,0)"}},
      {"CRLF lines", "2\r\n255,0,0,Red\r\n0,255,0,Green\r\n", 0, {"Red (255,0,0)", "Green (0,255,0)"}},
      {"name with commas", "1\n1,2,3,Ecru, washed\n", 0, {"Ecru, washed (1,2,3)"}},
      {"long line read to 99", "2\n1,2,3," + longName + "\n9,9,9,Next\n", 0, {std::string(31, 'n'), "Next (9,9,9)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int result = 1;
    const auto entries = Read(c.file, &result);
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(Texts(entries), c.texts);
  }
}

TEST(TransColorListTest, ColourIsRedInTheLowByte) {
  int result = 1;
  const auto entries = Read("1\n10,20,30,Slate\n", &result);
  ASSERT_EQ(entries.size(), 1u);
  // 10, 20 and 30 are 0x0A, 0x14 and 0x1E, with blue in the highest of the three bytes.
  EXPECT_EQ(entries[0].colour, 0x1E140Au);
}

TEST(TransColorListTest, LongDisplayTextIsCutAtACharacterBoundary) {
  // 40 bytes: 20 two-byte characters. "é" × 15 fills 30 bytes; the 16th would end at byte 32.
  std::string name;
  for (int i = 0; i < 20; ++i) name += "\xC3\xA9";
  int result = 1;
  const auto entries = Read("1\n1,2,3," + name + "\n", &result);
  ASSERT_EQ(entries.size(), 1u);
  // One of the 31 bytes stays unused, since half a character must not be kept.
  EXPECT_EQ(std::strlen(entries[0].text), 30u);
  EXPECT_EQ(std::string(entries[0].text), name.substr(0, 30));

  // Plain ASCII fills all 31 bytes.
  const auto ascii = Read("1\n1,2,3," + std::string(40, 'a') + "\n", &result);
  ASSERT_EQ(ascii.size(), 1u);
  EXPECT_EQ(std::string(ascii[0].text), std::string(31, 'a'));
}

// The limit counts bytes, not characters: "ab" and the 3-byte character need 5, so 4 keeps only
// "ab". If the first character does not fit, the result is empty and the later "z" is not taken in
// its place.
TEST(TransColorListTest, CutUtf8KeepsWholeCharacters) {
  EXPECT_EQ(advdlg::CutUtf8("abc", 5), "abc");
  EXPECT_EQ(advdlg::CutUtf8("ab\xE2\x82\xAC", 4), "ab");  // a 3-byte character that does not fit
  EXPECT_EQ(advdlg::CutUtf8("ab\xE2\x82\xAC", 5), "ab\xE2\x82\xAC");
  EXPECT_EQ(advdlg::CutUtf8("\xF0\x9F\x98\x80z", 3), "");
}

TEST(TransColorListTest, FileInAFolder) {
  // The process id keeps test processes running at the same time out of each other's folder.
  const auto folder = std::filesystem::temp_directory_path() /
                      ("lumadvui-list-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                       std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  // Starts with three entries so that the check below proves a missing file empties the vector.
  std::vector<TransColorEntry> entries(3);
  EXPECT_EQ(advdlg::LoadTransColorList(folder, entries), advdlg::kListMissing);
  EXPECT_TRUE(entries.empty());
  // The temporary stream is closed at the end of this statement, so the text is written out before
  // the load reads it.
  std::ofstream(folder / "Duvidu.zkt") << "1\n1,2,3,One\n";
  EXPECT_EQ(advdlg::LoadTransColorList(folder, entries), advdlg::kListLoaded);
  EXPECT_EQ(Texts(entries), std::vector<std::string>{"One (1,2,3)"});
  std::filesystem::remove_all(folder);
}

}  // namespace
