// The status texts' value kinds and tables, from records built byte by byte.
#include "printerquery/StatusFields.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "HostilePaths.h"
#include "platform/TextConversion.h"

namespace {

using printerquery::FieldKind;
using printerquery::StatusField;

// Formats one field under the default rules by viewing it as a span of length one. The expectation
// is not fatal, so a failing call still returns its text for the caller to compare.
std::string Format(const std::vector<uint8_t>& record, const StatusField& field) {
  std::string text;
  EXPECT_EQ(printerquery::FormatStatusFields(text, record, std::span(&field, 1)), 0);
  return text;
}

// Pins the time zone to UTC, so the expected Time texts don't depend on the machine. TZ belongs to
// the whole process, hence the restoring in TearDown.
class InUtc : public ::testing::Test {
 protected:
  void SetUp() override {
    // Copied into a string because the pointer from getenv may become invalid once setenv changes
    // the variable.
    if (const char* tz = std::getenv("TZ")) previous_ = tz;
    ::setenv("TZ", "UTC", 1);
    ::tzset();
  }
  void TearDown() override {
    // An unset TZ has to be removed again, not set to empty: unset means the system's local zone,
    // while an empty value is read as UTC.
    if (previous_) {
      ::setenv("TZ", previous_->c_str(), 1);
    } else {
      ::unsetenv("TZ");
    }
    ::tzset();
  }
  std::optional<std::string> previous_;
};

struct KindCase {
  const char* label;
  std::vector<uint8_t> bytes;  // at offset 0
  FieldKind kind;
  // Bytes per value; count is the number of consecutive values, so a field covers size * count
  // bytes.
  size_t size;
  size_t count;
  const char* line;
};

using ValueKinds = InUtc;

TEST_F(ValueKinds, EachKindWritesItsForm) {
  // Values are big-endian. Dec is unsigned at one and two bytes (FF FE gives 65534) but signed at
  // four (FF FF FF FE gives -2). Ver writes its first two bytes in lower-case hex and the last two
  // as one upper-case word. Time counts unsigned seconds, so FF FF FF FF lands in 2136 and not
  // before 2000. Text ends at a zero byte or at its size and passes bytes through raw: a quote
  // isn't doubled and invalid UTF-8 is kept. Ink turns FF FF into a dash.
  const KindCase cases[] = {
      {"dec1", {0xFF}, FieldKind::Dec, 1, 1, "\"F\",255\n"},
      {"dec2", {0xFF, 0xFE}, FieldKind::Dec, 2, 1, "\"F\",65534\n"},
      {"dec4 signed", {0xFF, 0xFF, 0xFF, 0xFE}, FieldKind::Dec, 4, 1, "\"F\",-2\n"},
      {"dec4", {0x00, 0x01, 0x00, 0x00}, FieldKind::Dec, 4, 1, "\"F\",65536\n"},
      {"hex1", {0x0A}, FieldKind::Hex, 1, 1, "\"F\",0A\n"},
      {"hex2 x3", {0x00, 0x01, 0xAB, 0xCD, 0xFF, 0xFF}, FieldKind::Hex, 2, 3, "\"F\",0001,ABCD,FFFF\n"},
      {"hex4", {0x00, 0x00, 0x00, 0x05}, FieldKind::Hex, 4, 1, "\"F\",00000005\n"},
      {"ver", {0x1A, 0x05, 0x01, 0x2C}, FieldKind::Ver, 4, 1, "\"F\",1a.05.012C\n"},
      {"ip", {192, 168, 0, 10}, FieldKind::Ip, 4, 1, "\"F\",192.168.0.10\n"},
      {"time zero", {0, 0, 0, 0}, FieldKind::Time, 4, 1, "\"F\",01/01/2000 00:00:00\n"},
      // 0x31E64F5B seconds after 2000-01-01: 2026-07-12 13:12:59 UTC.
      {"time", {0x31, 0xE6, 0x4F, 0x5B}, FieldKind::Time, 4, 1, "\"F\",12/07/2026 13:12:59\n"},
      {"time max", {0xFF, 0xFF, 0xFF, 0xFF}, FieldKind::Time, 4, 1, "\"F\",07/02/2136 06:28:15\n"},
      {"text", {'a', 'b', 0, 'c'}, FieldKind::Text, 4, 1, "\"F\",\"ab\"\n"},
      {"text full", {'a', 'b', 'c', 'd', 'e'}, FieldKind::Text, 4, 1, "\"F\",\"abcd\"\n"},
      {"text bytes", {0xC3, 0x28, '"', 0}, FieldKind::Text, 4, 1, "\"F\",\"\xC3(\"\"\n"},
      {"ink", {0x00, 0x50}, FieldKind::Ink, 2, 1, "\"F\",80\n"},
      {"ink unknown", {0xFF, 0xFF}, FieldKind::Ink, 2, 1, "\"F\",-\n"},
  };
  for (const KindCase& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(Format(c.bytes, {"F", 0, c.kind, c.size, c.count}), c.line);
  }
}

// The two kinds of the other models' tables, and the rules a table may ask for fields outside
// the listed kinds and sizes.
TEST(StatusFields, SignedValuesWordPairsAndTheRulesForUnlistedFields) {
  // A value that matches no listed kind, to reach the formatter's fallback.
  const auto unknown = static_cast<FieldKind>(99);
  const printerquery::FieldTableRules lenient{};
  // With both rules on, an unknown kind writes one dash per value, so count 2 gives "-,-", and a
  // numeric field of an unlisted size keeps its name but loses its values. With the rules off, the
  // unknown kind writes the bare name and a three-byte Dec is still read, 00 00 05 giving 5.
  const printerquery::FieldTableRules marked{.markUnknownKinds = true, .skipUnlistedSizes = true};
  struct Case {
    const char* label;
    std::vector<uint8_t> bytes;
    StatusField field;
    printerquery::FieldTableRules rules;
    const char* line;
  };
  // Two rows don't follow from the rules alone: a word pair of two bytes has no values even under
  // the lenient rules, and Text is exempt from the size rule, so three bytes are written in full.
  const Case cases[] = {
      {"signed1", {0xFE}, {"F", 0, FieldKind::SignedBe, 1, 1}, lenient, "\"F\",-2\n"},
      {"signed1 positive", {0x7F}, {"F", 0, FieldKind::SignedBe, 1, 1}, lenient, "\"F\",127\n"},
      {"signed2 x2", {0x80, 0x00, 0x01, 0x00}, {"F", 0, FieldKind::SignedBe, 2, 2}, lenient, "\"F\",-32768,256\n"},
      {"signed4", {0xFF, 0xFF, 0xFF, 0x9C}, {"F", 0, FieldKind::SignedBe, 4, 1}, marked, "\"F\",-100\n"},
      {"word pair", {0x01, 0x02, 0x0A, 0x0B}, {"F", 0, FieldKind::WordPair, 4, 1}, marked, "\"F\",0102.0A0B\n"},
      {"word pairs", {0, 0, 0xFF, 0xFF, 0x12, 0x34, 0, 1}, {"F", 0, FieldKind::WordPair, 4, 2}, lenient,
       "\"F\",0000.FFFF,1234.0001\n"},
      {"unknown kind", {1, 2}, {"F", 0, unknown, 1, 2}, lenient, "\"F\"\n"},
      {"unknown kind marked", {1, 2}, {"F", 0, unknown, 1, 2}, marked, "\"F\",-,-\n"},
      {"unlisted size", {0, 0, 5}, {"F", 0, FieldKind::Dec, 3, 1}, lenient, "\"F\",5\n"},
      {"unlisted size skipped", {0, 0, 5}, {"F", 0, FieldKind::Dec, 3, 1}, marked, "\"F\"\n"},
      {"unlisted signed size skipped", {0xFF, 0xFF, 0xFF}, {"F", 0, FieldKind::SignedBe, 3, 1}, marked, "\"F\"\n"},
      {"short word pair", {1, 2}, {"F", 0, FieldKind::WordPair, 2, 1}, lenient, "\"F\"\n"},
      {"ink of 4 bytes skipped", {0, 1, 0, 2}, {"F", 0, FieldKind::Ink, 4, 1}, marked, "\"F\"\n"},
      {"text of any size", {'a', 'b', 'c'}, {"F", 0, FieldKind::Text, 3, 1}, marked, "\"F\",\"abc\"\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    std::string text;
    EXPECT_EQ(printerquery::FormatStatusFields(text, c.bytes, std::span(&c.field, 1), c.rules), 0);
    EXPECT_EQ(text, c.line);
  }
}

TEST(StatusFields, AFieldPastTheRecordStopsAfterTheLinesBeforeIt) {
  // Ten bytes. B starts at 8 and needs 2 * 2 = 4 bytes, so it would end at 12. Its first value
  // would fit, but no part of its line is written, and C, which fits at offset 9, is not reached.
  const std::vector<uint8_t> record(10, 1);
  const StatusField fields[] = {
      {"A", 0, FieldKind::Dec, 1, 1}, {"B", 8, FieldKind::Hex, 2, 2}, {"C", 9, FieldKind::Dec, 1, 1}};
  std::string text;
  EXPECT_EQ(printerquery::FormatStatusFields(text, record, fields), printerquery::kFieldBeyondRecord);
  EXPECT_EQ(text, "\"A\",1\n");
  // The end, SIZE_MAX - 1 + 8, wraps around to 6, which is below 10. A bounds check that simply
  // adds offset and length would accept this field and read far outside the record.
  const StatusField farAway[] = {{"Far", SIZE_MAX - 1, FieldKind::Hex, 4, 2}};
  // Emptied so that the last expectation speaks for the second call alone.
  text.clear();
  EXPECT_EQ(printerquery::FormatStatusFields(text, record, farAway), printerquery::kFieldBeyondRecord);
  EXPECT_EQ(text, "");
}

// Written in place: emptied first, or appended to (as the ink lines go after the counter text). A
// device, FIFO, socket, folder or symbolic link is refused in both modes and left as it was.
TEST(StatusFields, WritesOrAppendsInPlaceButOnlyToARegularFile) {
  test_support::ScratchFolder scratch;
  const std::vector<uint8_t> record = {7, 9};
  const StatusField first[] = {{"First", 0, FieldKind::Dec, 1, 1}};
  const StatusField second[] = {{"Second", 1, FieldKind::Dec, 1, 1}};
  const std::filesystem::path file = scratch.Path() / "fields.txt";
  const std::u16string path = platform::Utf8ToUtf16Lossy(file.string());
  { std::ofstream(file) << "old text\n"; }
  // The first call must remove "old text", the second must keep the line just written; swapping
  // the append flags would fail the comparison below.
  ASSERT_EQ(printerquery::WriteStatusFieldsCsv(path, false, record, first), 0);
  ASSERT_EQ(printerquery::WriteStatusFieldsCsv(path, true, record, second), 0);
  // Binary mode, so that line ends are compared as written.
  std::ifstream written(file, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(written), {}), "\"First\",7\n\"Second\",9\n");

  for (const test_support::HostilePath& output : test_support::MakeNonRegularOutputs(scratch.Path())) {
    SCOPED_TRACE(output.kind);
    const std::u16string hostile = platform::Utf8ToUtf16Lossy(output.path.string());
    const std::string before = test_support::DescribeFolder(scratch.Path());
    // Append mode doesn't empty the file, so it needs its own check. One folder description taken
    // before both calls catches a change made by either.
    for (const bool append : {false, true}) {
      EXPECT_EQ(printerquery::WriteStatusFieldsCsv(hostile, append, record, first), printerquery::kFieldOutputNotOpened);
    }
    EXPECT_EQ(test_support::DescribeFolder(scratch.Path()), before);
  }
}

TEST(StatusFields, TablesHaveTheirLineCountsAndFitTheRecord) {
  // A zero-filled record of exactly the declared length: a result of 0 shows that no field in the
  // table reaches past its end. A table edit that adds or drops a field must change the count
  // here.
  const std::vector<uint8_t> record(printerquery::kStatusRecordLength, 0);
  const std::pair<std::span<const StatusField>, size_t> tables[] = {{printerquery::kStatusFileFields, 11},
                                                                     {printerquery::kSettingsFileFields, 21},
                                                                     {printerquery::kCounterFileFields, 33}};
  for (const auto& [fields, lines] : tables) {
    std::string text;
    EXPECT_EQ(printerquery::FormatStatusFields(text, record, fields), 0);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), static_cast<long>(lines));
  }
  // Ten distinct bytes, though the field table prints just the first six; the numbers 1 to 6 in
  // the output pin the order of the names.
  const uint8_t ink[printerquery::kInkVersionTableLength] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  std::string text;
  EXPECT_EQ(printerquery::FormatStatusFields(text, ink, printerquery::kInkVersionFields), 0);
  EXPECT_EQ(text,
            "\"ICStickVerK\",1\n\"ICStickVerY\",2\n\"ICStickVerC\",3\n\"ICStickVerM\",4\n\"ICStickVerW12\",5\n"
            "\"ICStickVerW34\",6\n");
}

TEST(StatusFields, UnpackIndexedBytesKeepsPairsWithIndexesBelowTen) {
  struct Case {
    std::vector<uint8_t> bytes;
    std::array<uint8_t, 10> expected;
  };
  // Input is read as (index, value) pairs. In the second row, index 0 gets 7 and index 9 gets 8,
  // while indexes 10 and 255 are dropped. In the third, index 3 appears twice and the later value,
  // 2, wins.
  const Case cases[] = {
      {{}, {}},
      {{0, 7, 9, 8, 10, 6, 255, 5}, {7, 0, 0, 0, 0, 0, 0, 0, 0, 8}},
      {{3, 1, 3, 2}, {0, 0, 0, 2, 0, 0, 0, 0, 0, 0}},
      {{4, 9, 5}, {0, 0, 0, 0, 9, 0, 0, 0, 0, 0}},  // a last odd byte is ignored
  };
  for (const Case& c : cases) {
    uint8_t table[10];
    // Filled with a non-zero pattern, so that the expected zeros must come from the function, even
    // for empty input.
    std::fill(std::begin(table), std::end(table), 0xEE);
    printerquery::UnpackIndexedBytes(table, c.bytes);
    EXPECT_TRUE(std::equal(std::begin(table), std::end(table), c.expected.begin()));
  }
}

}  // namespace
