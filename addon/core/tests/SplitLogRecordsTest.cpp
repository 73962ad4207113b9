/*
 * Checks how split_log_records packs log entries into JSON texts under a byte limit. Fixed cases
 * pin the written form, the split points, the effect of escaping and the time given to a text. A
 * randomised test then rebuilds the texts from the entries and compares them byte for byte. The
 * helpers make entries of known length, so the expected sizes can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "JsonWriting.h"
#include "SplitLogRecords.h"

namespace zubbidi_bindings {
namespace {

// With the defaults an entry's JSON length depends on `properties` alone: 109 bytes when it is
// empty.
LogEntry Entry(std::string properties, std::string timestamp = "2000-01-01T00:00:01Z", int32_t index = 0) {
  return LogEntry{std::move(timestamp), index, 1, "warning", "0x0000012C", std::move(properties)};
}

std::string EntryJson(const LogEntry& entry) {
  std::string text;
  AppendLogEntryJson(text, entry);
  return text;
}

// An entry whose JSON form is exactly `length` bytes (at least that of an empty payload).
LogEntry EntryOfLength(std::size_t length) {
  // Each 'A' is written unescaped as one byte, so length 150 needs 150 - 109 = 41 of them. A
  // length below `bare` would wrap the unsigned subtraction.
  const std::size_t bare = LogEntryJsonLength(Entry(""));
  return Entry(std::string(length - bare, 'A'));
}

TEST(SplitLogRecords, TheWrittenForm) {
  // {"client_id":"c1","logs":[ is 26 bytes and the closing ]} makes 28.
  EXPECT_EQ(SplitEnvelopeLength("c1"), 28u);
  const std::vector<LogEntry> entries = {Entry("")};
  const auto texts = split_log_records("c1", 4294967295u, entries);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text,
            R"({"client_id":"c1","logs":[{"code":"0x0000012C","index":0,"kind":1,"level":"warning","properties":"",)"
            R"("timestamp":"2000-01-01T00:00:01Z"}]})");
  EXPECT_EQ(texts[0].time, 946684801u);
  EXPECT_EQ(EntryJson(Entry("a\"\\\x01", "2000-01-01T00:00:01Z", -7)),
            R"({"code":"0x0000012C","index":-7,"kind":1,"level":"warning","properties":"a\"\\\u0001",)"
            R"("timestamp":"2000-01-01T00:00:01Z"})");
  // No entries give no texts at all, not an envelope with an empty list, whatever the limit.
  EXPECT_TRUE(split_log_records("c1", 4294967295u, {}).empty());
  EXPECT_TRUE(split_log_records("c1", 0, {}).empty());
}

TEST(SplitLogRecords, PacksGreedilyUnderTheLimit) {
  const LogEntry e150 = EntryOfLength(150);
  ASSERT_EQ(EntryJson(e150).size(), 150u);
  struct Case {
    uint32_t limit;
    std::size_t entryCount;
    std::vector<std::size_t> perText;  // entries per text
  };
  // Two entries need 28 + 150 + 1 + 150 = 329 bytes, three need 480, so 328 and 479 each fall one
  // byte short. Limits of 10 and 0 are below the envelope itself; an entry then still goes out,
  // alone in its text.
  const Case cases[] = {
      {329, 2, {2}},     {328, 2, {1, 1}},    {10, 3, {1, 1, 1}},         {4294967295u, 5, {5}},
      {329, 3, {2, 1}},  {480, 3, {3}},       {479, 3, {2, 1}},           {178, 3, {1, 1, 1}},
      {0, 1, {1}},       {479, 7, {2, 2, 2, 1}},
  };
  for (const Case& c : cases) {
    const std::vector<LogEntry> entries(c.entryCount, e150);
    const auto texts = split_log_records("c1", c.limit, entries);
    // Must stop the test on a mismatch, as the loop below indexes `perText` by text.
    ASSERT_EQ(texts.size(), c.perText.size()) << c.limit << "/" << c.entryCount;
    for (std::size_t i = 0; i < texts.size(); ++i) {
      // Envelope, entries, and one comma between neighbours: two entries give 28 + 300 + 1 = 329.
      EXPECT_EQ(texts[i].text.size(), 28 + 150 * c.perText[i] + (c.perText[i] - 1)) << c.limit << " text " << i;
    }
  }
}

TEST(SplitLogRecords, EscapedBytesMoveTheSplit) {
  const std::vector<LogEntry> plain = {Entry("ab"), Entry("cd")};
  // Exactly the size of both entries in one text: 28 + 2 * 111 + 1 = 251, so one more byte forces
  // a split.
  const uint32_t limit = static_cast<uint32_t>(SplitEnvelopeLength("c1") + 2 * LogEntryJsonLength(plain[0]) + 1);
  EXPECT_EQ(split_log_records("c1", limit, plain).size(), 1u);
  // Each of these is the same number of raw bytes, but escaped one byte or more longer.
  for (const char* escaped : {"a\"", "a\\", "a\n", "a\x01"}) {
    EXPECT_EQ(split_log_records("c1", limit, std::vector<LogEntry>{Entry("ab"), Entry(escaped)}).size(), 2u) << escaped;
  }
  // "c\u001f" is five bytes longer than "c1".
  EXPECT_EQ(split_log_records("c\x1F", limit + 5, plain).size(), 1u);
  // The single text needs 256 bytes and the limit is 255.
  EXPECT_EQ(split_log_records("c\x1F", limit + 4, plain).size(), 2u);
}

TEST(SplitLogRecords, TimeOfTheLastEntryModulo2To32) {
  struct Case {
    const char* timestamp;
    uint32_t time;
  };
  // The time is the seconds since 1970 modulo 2^32: one second before 1970 is -1 and becomes
  // 4294967295. The 1931 and 2068 dates lie 2^31 seconds before and 2^31 - 1 after the start of
  // 2000, and map to neighbouring values.
  const Case cases[] = {
      {"2000-01-01T00:00:01Z", 946684801u},  {"1970-01-01T00:00:00Z", 0u},
      {"1969-12-31T23:59:59Z", 4294967295u}, {"1931-12-13T20:45:52Z", 3094168448u},
      {"2068-01-19T03:14:07Z", 3094168447u}, {"2038-01-19T03:14:08Z", 2147483648u},
      {"2024-02-29T12:34:56Z", 1709210096u},
  };
  for (const Case& c : cases) {
    // The first entry has a different time, so taking it instead of the last would fail.
    const std::vector<LogEntry> entries = {Entry("", "2001-01-01T00:00:00Z"), Entry("", c.timestamp)};
    const auto texts = split_log_records("c1", 4294967295u, entries);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].time, c.time) << c.timestamp;
  }
}

// Random entries and limits: every entry lands once and in order, a text passes the limit only
// alone, lengths are counted exactly, and no text could have taken the next entry too.
TEST(SplitLogRecords, PropertiesOverRandomInput) {
  // The fixed seed repeats the same input on each run with the same standard library.
  std::mt19937 random(20261217);
  // The length 17 takes in the literal's terminating NUL, so NUL bytes occur as well. C3 and A9
  // are drawn separately, so payloads may be invalid UTF-8.
  const std::string alphabet = std::string("aZ09+/=\"\\\n\t\x01\x1F\x7F\xC3\xA9", 17);
  for (int round = 0; round < 400; ++round) {
    std::vector<LogEntry> entries(std::uniform_int_distribution<int>(0, 30)(random));
    for (LogEntry& entry : entries) {
      std::string properties(std::uniform_int_distribution<int>(0, 120)(random), 'x');
      for (char& c : properties) c = alphabet[std::uniform_int_distribution<std::size_t>(0, alphabet.size() - 1)(random)];
      const int64_t seconds = std::uniform_int_distribution<int64_t>(-2147483648LL, 2147483647LL)(random);
      entry = Entry(properties, "", std::uniform_int_distribution<int32_t>(-5, 1000000)(random));
      entry.timestamp = FormatRfc3339Utc(seconds + LogTimeBase());
      entry.kind = static_cast<uint8_t>(random() % 32);
      ASSERT_EQ(LogEntryJsonLength(entry), EntryJson(entry).size());
    }
    const std::string clientId = round % 3 == 0 ? "client \"7\"\n" : "c";
    // One round in ten is practically unlimited; the others include limits too small for the
    // envelope.
    const uint32_t limit = round % 10 == 0 ? 4294967295u : std::uniform_int_distribution<uint32_t>(0, 1500)(random);
    const auto texts = split_log_records(clientId, limit, entries);

    // Runs on across the texts and is never reset, so a lost, repeated or reordered entry breaks
    // the comparison.
    std::size_t next = 0;
    for (std::size_t t = 0; t < texts.size(); ++t) {
      std::string expected = "{\"client_id\":";
      AppendJsonString(expected, clientId);
      expected += ",\"logs\":[";
      const std::size_t first = next;
      // Adds entries until only the closing ]} is missing, which recovers from the text's size how
      // many it holds.
      while (next < entries.size() && texts[t].text.size() > expected.size() + 2) {
        if (next > first) expected += ',';
        expected += EntryJson(entries[next++]);
      }
      expected += "]}";
      ASSERT_EQ(texts[t].text, expected) << "round " << round << " text " << t;
      const std::size_t count = next - first;
      ASSERT_GE(count, 1u);
      if (texts[t].text.size() > limit) {
        EXPECT_EQ(count, 1u) << "round " << round;
      }
      if (next < entries.size()) {
        // The comma counts too: had the next entry fitted, the packing would not be greedy.
        EXPECT_GT(texts[t].text.size() + 1 + EntryJson(entries[next]).size(), limit) << "round " << round;
      }
      EXPECT_EQ(texts[t].time, static_cast<uint32_t>(ParseRfc3339Utc(entries[next - 1].timestamp)));
    }
    EXPECT_EQ(next, entries.size()) << "round " << round;
  }
}

}  // namespace
}  // namespace zubbidi_bindings
