/*
 * Checks the parser that splits a byte log into records and turns each into an entry with time,
 * index, level, kind, code and Base64 payload. The helpers build records from field values and
 * join them with a marker, so a test can change one field or cut one byte. Records that are too
 * short are dropped without failing the rest. The index and the optional skip depend on the times
 * of earlier records, so the order of records matters.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "LogEntryParser.h"

namespace zubbidi_bindings {
namespace {

using Bytes = std::vector<uint8_t>;

const Bytes kMarker = {'E', 'd', 'G', 'e'};

// A record without its marker, laid out from its fields.
Bytes Record(uint32_t baseTime, uint8_t addend, uint8_t level, uint8_t kind, uint32_t code, const Bytes& payload = {}) {
  const std::size_t length = payload.size();
  // The addend is split: its upper five bits fill the low end of byte 4 and its lower three the
  // top of byte 5, so 9 becomes 0x01 and 0x20. The rest of byte 5 and byte 6 hold a 13-bit length,
  // so a payload over 8191 bytes would spill into the addend. Byte 7 holds the kind above a 3-bit
  // level: kind 1 with level 3 is 0x0B.
  Bytes bytes = {static_cast<uint8_t>(baseTime >> 24), static_cast<uint8_t>(baseTime >> 16),
                 static_cast<uint8_t>(baseTime >> 8),  static_cast<uint8_t>(baseTime),
                 static_cast<uint8_t>(addend >> 3),    static_cast<uint8_t>((addend & 7) << 5 | length >> 8),
                 static_cast<uint8_t>(length),         static_cast<uint8_t>(kind << 3 | level),
                 static_cast<uint8_t>(code >> 24),     static_cast<uint8_t>(code >> 16),
                 static_cast<uint8_t>(code >> 8),      static_cast<uint8_t>(code)};
  bytes.insert(bytes.end(), payload.begin(), payload.end());
  return bytes;
}

Bytes Marked(const std::vector<Bytes>& records) {
  Bytes bytes;
  for (const Bytes& record : records) {
    bytes.insert(bytes.end(), kMarker.begin(), kMarker.end());
    bytes.insert(bytes.end(), record.begin(), record.end());
  }
  return bytes;
}

// The head is taken by value, so joining onto the shared constants leaves them unchanged for later
// tests.
Bytes Concat(Bytes head, const Bytes& tail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

std::vector<LogEntry> Parse(const Bytes& bytes, bool skip = false) {
  auto entries = parse_log_entries(bytes, skip);
  // An absent list is recorded as a failure but replaced by an empty one, so the test goes on. It
  // makes this helper unfit for empty input, for which absence is the right answer.
  EXPECT_TRUE(entries.has_value());
  return entries.value_or(std::vector<LogEntry>{});
}

const Bytes kExample = {0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x0B, 0x00, 0x00, 0x01, 0x2C};

TEST(ParseLogEntries, TheExampleRecordWithAndWithoutMarker) {
  // A record is found with its marker, without one at the very start, and after ten stray bytes.
  // Those ten are fewer than the 12 of a header, so they yield no entry of their own.
  const Bytes inputs[] = {Concat(kMarker, kExample), kExample,
                          Concat(Concat(Bytes{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, kMarker), kExample)};
  for (const Bytes& input : inputs) {
    const auto entries = Parse(input);
    ASSERT_EQ(entries.size(), 1u) << input.size();
    EXPECT_EQ(entries[0].timestamp, "2000-01-01T00:00:01Z");
    EXPECT_EQ(entries[0].index, 0);
    EXPECT_EQ(entries[0].kind, 1);
    EXPECT_EQ(entries[0].level, "warning");
    EXPECT_EQ(entries[0].code, "0x0000012C");
    EXPECT_EQ(entries[0].properties, "");
  }
}

TEST(ParseLogEntries, FieldsOfTheHeader) {
  // Byte 4 = 0x01 and byte 5 = 0x20: addend 9 and L 0.
  Bytes addendNine = kExample;
  // With the base time at zero, the timestamp shows the addend alone.
  addendNine[3] = 0;
  addendNine[4] = 0x01;
  addendNine[5] = 0x20;
  EXPECT_EQ(Parse(addendNine).at(0).timestamp, "2000-01-01T00:00:09Z");
  // Bits 7..5 of byte 4 are not part of the addend: 0xFF and 0xE0 give 255.
  Bytes highBits = addendNine;
  // The low five bits of 0xFF give 31 * 8 = 248 and the top three of 0xE0 give 7, together 255
  // seconds or 4:15. The low bits of 0xE0 are zero, so the length stays 0 and the record remains
  // complete.
  highBits[4] = 0xFF;
  highBits[5] = 0xE0;
  EXPECT_EQ(Parse(highBits).at(0).timestamp, "2000-01-01T00:04:15Z");

  const char* levels[] = {"unknown0", "fatal_error", "middle_error", "warning",
                          "event1",   "event2",      "unknown6",     "unknown7"};
  for (uint8_t level = 0; level < 8; ++level) {
    // Kind 31 sets every bit beside the level, so a missing mask on either field would show up in
    // the other.
    const auto entry = Parse(Record(5, 0, level, 31, 0xFEDCBA98)).at(0);
    EXPECT_EQ(entry.level, levels[level]);
    EXPECT_EQ(entry.kind, 31);
    EXPECT_EQ(entry.code, "0xFEDCBA98");
  }
}

TEST(ParseLogEntries, PayloadLengthAndBase64) {
  struct Case {
    Bytes payload;
    std::string properties;
  };
  const Case cases[] = {
      {{'a', 'b', 'c'}, "YWJj"}, {{0xFF}, "/w=="}, {{'a', 'b'}, "YWI="}, {{0xFB, 0xEF, 0xBE, 0, 1}, "++++AAE="}};
  for (const Case& c : cases) {
    // Bytes after the payload, up to the next marker, are ignored.
    EXPECT_EQ(Parse(Concat(Record(1, 0, 3, 1, 0, c.payload), {9, 9})).at(0).properties, c.properties);
  }
  // L = 8191 from bytes 5 and 6 = 1F FF: the record needs 8203 bytes.
  Bytes longest = Record(1, 0, 3, 1, 0, Bytes(8191, 0x41));
  // These two assertions confirm that the length field is at its maximum with addend 0, so the
  // size check below really tests the largest payload.
  ASSERT_EQ(longest[5], 0x1F);
  ASSERT_EQ(longest[6], 0xFF);
  // 8191 bytes are 2730 full groups of three and one byte left over, which makes 2730 * 4 + 4 =
  // 10924 characters with padding.
  EXPECT_EQ(Parse(longest).at(0).properties.size(), 8192u / 3 * 4 + 4);
  // One byte short of the claimed length drops the whole record; no shortened payload is reported.
  longest.pop_back();
  EXPECT_TRUE(Parse(longest).empty());
}

TEST(ParseLogEntries, TimesAcrossTheWholeRange) {
  struct Case {
    uint32_t baseTime;
    uint8_t addend;
    const char* timestamp;
  };
  // The base time plus the addend wraps in 32 bits and is then read as signed seconds from 2000.
  // 0xFFFFFFFF + 1 is therefore 2000 itself, and 0x7FFFFFF0 + 255 lands 239 seconds after the
  // earliest time, in 1931. The remaining rows cover the step across 1970 and the ends of February
  // in a common and a leap year.
  const Case cases[] = {
      {0xFFFFFFFF, 1, "2000-01-01T00:00:00Z"}, {0x80000000, 0, "1931-12-13T20:45:52Z"},
      {0x7FFFFFFF, 0, "2068-01-19T03:14:07Z"}, {0xC792BC7F, 0, "1969-12-31T23:59:59Z"},
      {0xC792BC80, 0, "1970-01-01T00:00:00Z"}, {0x7FFFFFF0, 255, "1931-12-13T20:49:51Z"},
      {0x0BEBC200, 0, "2006-05-03T19:33:20Z"}, {0x03C3B880, 0, "2002-01-01T00:00:00Z"},
      {0x05F2B47F, 0, "2003-02-28T23:59:59Z"}, {0x07D3E800, 0, "2004-02-29T00:00:00Z"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Parse(Record(c.baseTime, c.addend, 3, 1, 0)).at(0).timestamp, c.timestamp) << c.timestamp;
  }
}

TEST(ParseLogEntries, IndexesAndTheFirstSecondSkip) {
  struct Case {
    std::vector<uint32_t> times;
    bool skip;
    std::vector<uint32_t> keptTimes;
    std::vector<int32_t> indexes;
  };
  // The index counts up while a record has the time of the one before and returns to 0 when it
  // differs. With skip set, only the opening run of equal times is dropped: in 50, 50, 51, 50 the
  // last record stays although its time matches the dropped ones. If the time never changes,
  // nothing is left.
  const Case cases[] = {
      {{0}, false, {0}, {1}},  // the previous time starts at 0
      {{100, 100, 101}, false, {100, 100, 101}, {0, 1, 0}},
      {{0, 0, 5, 5, 5}, false, {0, 0, 5, 5, 5}, {1, 2, 0, 1, 2}},
      {{50, 50, 51, 50}, false, {50, 50, 51, 50}, {0, 1, 0, 0}},
      {{50, 50, 51, 50}, true, {51, 50}, {0, 0}},
      {{7, 7}, true, {}, {}},
      {{0, 0, 0, 3}, true, {3}, {0}},
  };
  for (const Case& c : cases) {
    std::vector<Bytes> records;
    for (const uint32_t time : c.times) records.push_back(Record(time, 0, 4, 2, 0));
    // A record too short for its header in between is skipped and changes nothing.
    records.insert(records.begin() + 1, Bytes{0, 0, 0});
    const auto entries = Parse(Marked(records), c.skip);
    ASSERT_EQ(entries.size(), c.keptTimes.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
      // The expected text comes from the parser itself, run on a lone record, so this compares
      // which records were kept; the format is checked against literals in the tests above.
      const auto kept = Parse(Record(c.keptTimes[i], 0, 4, 2, 0)).at(0).timestamp;
      EXPECT_EQ(entries[i].timestamp, kept) << i;
      EXPECT_EQ(entries[i].index, c.indexes[i]) << i;
    }
  }
}

TEST(ParseLogEntries, NoBytesGiveNoListAndUnusableBytesAnEmptyOne) {
  EXPECT_FALSE(parse_log_entries({}, false).has_value());
  EXPECT_FALSE(parse_log_entries({}, true).has_value());
  // Eleven bytes are one short of a header. Alone, behind a marker, or with nothing after the
  // marker, such input gives a list that is present but empty, unlike input of no bytes.
  const Bytes unusable[] = {{1}, Bytes(11, 0), kMarker, Marked({Bytes(11, 0), {}}),
                            Concat(Bytes(10, 7), kMarker)};
  for (const Bytes& bytes : unusable) {
    const auto entries = parse_log_entries(bytes, false);
    ASSERT_TRUE(entries.has_value()) << bytes.size();
    EXPECT_TRUE(entries->empty()) << bytes.size();
  }
  // A payload that claims more bytes than the record holds.
  Bytes cut = Record(1, 0, 3, 1, 0, {1, 2, 3});
  // The header still claims 3 payload bytes while 2 remain.
  cut.pop_back();
  EXPECT_TRUE(Parse(Marked({cut})).empty());
}

}  // namespace
}  // namespace zubbidi_bindings
