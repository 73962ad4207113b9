// The circulation schedule, humidify schedule and humidify extension: payloads, reply parsers,
// JSON documents and the operations' requests and extractors.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <nlohmann/json.hpp>

#include "platform/ByteOrder.h"
#include "commands/SchedulePayloads.h"
#include "commands/operations/ScheduleOperations.h"
#include "commands/tests/OperationChecks.h"
#include "status/JsonText.h"

namespace {

using namespace ZubBidi;
using namespace ZubBidi::testing;

// Builds a schedule from a list. A negative count means the length of the list; an explicit one
// lets a test claim a count that does not fit the entries, such as 9 with none filled in. Unused
// entries stay zero. The list must fit the fixed array, since nothing checks it here.
zubbidi_circulation_schedule_tag Circulation(
    std::initializer_list<zubbidi_circulation_schedule_record_tag> entries, int count = -1) {
  zubbidi_circulation_schedule_tag s{};
  size_t i = 0;
  for (const auto& e : entries) s.entries[i++] = e;
  s.count = static_cast<uint8_t>(count < 0 ? entries.size() : count);
  return s;
}

// Same scheme as Circulation. An entry is written as weekday, start hour, start minute, stop hour,
// stop minute.
zubbidi_humidify_schedule_tag Humidify(std::initializer_list<zubbidi_humidify_schedule_record_tag> entries,
                                       int count = -1) {
  zubbidi_humidify_schedule_tag s{};
  size_t i = 0;
  for (const auto& e : entries) s.entries[i++] = e;
  s.count = static_cast<uint8_t>(count < 0 ? entries.size() : count);
  return s;
}

// Both names of each encoder, so one table holds them to the same bytes and errors.
template <class Schedule>
using Encoder = std::function<Bytes(const Schedule&)>;

const std::pair<const char*, Encoder<CirculationScheduleList>> kCirculationEncoders[] = {
    {"MakeCirculationSchedulePayload", MakeCirculationSchedulePayload},
    {"EncodeCirculationSchedule", EncodeCirculationSchedule},
};
const std::pair<const char*, Encoder<HumidifyScheduleList>> kHumidifyEncoders[] = {
    {"MakeHumidifySchedulePayload", MakeHumidifySchedulePayload},
    {"EncodeHumidifySchedule", EncodeHumidifySchedule},
};

// Three ways into the same decoding: from a byte view, from a pointer with a size, and from a
// whole answer whose reply command is 0x53. One table runs through all of them, so they must agree
// on values and on error codes.
const std::pair<const char*, std::function<CirculationScheduleReply(const Bytes&)>> kCirculationDecoders[] = {
    {"ParseCirculationScheduleReply",
     [](const Bytes& d) { return ParseCirculationScheduleReply(SequenceRef(d.data(), d.size())); }},
    {"DecodeCirculationSchedule",
     [](const Bytes& d) { return DecodeCirculationSchedule(d.data(), d.size()); }},
    {"ExtractFetchCirculationScheduleReply",
     [](const Bytes& d) { return ExtractFetchCirculationScheduleReply(AnswerWith(0x53, d)); }},
};
// The humidify schedule has the same three ways in; its reply command is 0x64.
const std::pair<const char*, std::function<HumidifyScheduleReply(const Bytes&)>> kHumidifyDecoders[] = {
    {"ParseHumidifyScheduleReply",
     [](const Bytes& d) { return ParseHumidifyScheduleReply(SequenceRef(d.data(), d.size())); }},
    {"DecodeHumidifySchedule", [](const Bytes& d) { return DecodeHumidifySchedule(d.data(), d.size()); }},
    {"ExtractFetchHumidifyScheduleReply",
     [](const Bytes& d) { return ExtractFetchHumidifyScheduleReply(AnswerWith(0x64, d)); }},
};
// The extension has two ways in, the second through reply command 0x66.
const std::pair<const char*, std::function<HumidifyExtensionReply(const Bytes&)>> kExtensionDecoders[] = {
    {"ParseHumidifyExtensionReply",
     [](const Bytes& d) { return ParseHumidifyExtensionReply(SequenceRef(d.data(), d.size())); }},
    {"ExtractFetchHumidifyExtensionReply",
     [](const Bytes& d) { return ExtractFetchHumidifyExtensionReply(AnswerWith(0x66, d)); }},
};

struct PayloadCase {
  const char* name;
  Bytes want;  // empty when the encoder must fail
  // Zero means that the encoder must succeed and deliver the wanted bytes; otherwise it is the
  // code it must throw.
  int32_t error = 0;
};

TEST(CirculationSchedulePayload, BytesAndRangeErrors) {
  // The payload is a count, three zeros and four bytes per entry: type, zero, hour, minute. An
  // empty list is not sent as count 0 but as one entry of type 1 with 0xFF for hour and minute.
  // Type 0x101 must be refused although its low byte is a valid 1, so the type has to be checked
  // before it is narrowed to a byte.
  const std::pair<zubbidi_circulation_schedule_tag, PayloadCase> cases[] = {
      {Circulation({}), {"empty", {0x01, 0, 0, 0, 0x01, 0, 0xFF, 0xFF}}},
      {Circulation({{6, 30, 1}, {18, 0, 2}}), {"two", {0x02, 0, 0, 0, 0x01, 0, 6, 30, 0x02, 0, 18, 0}}},
      {Circulation({{23, 59, 2}}), {"last minute of the day", {0x01, 0, 0, 0, 0x02, 0, 23, 59}}},
      {Circulation({}, 9), {"nine entries", {}, 1000}},
      {Circulation({{24, 0, 1}}), {"24:00", {}, 1000}},
      {Circulation({{12, 60, 1}}), {"minute 60", {}, 1000}},
      {Circulation({{12, 0, 0}}), {"type 0", {}, 1000}},
      {Circulation({{12, 0, 3}}), {"type 3", {}, 1000}},
      {Circulation({{12, 0, 1}, {12, 0, 0x101}}), {"type whose low byte is 1", {}, 1000}},
  };
  // Plain names, not structured bindings: the lambdas below capture them, which clang 14 refuses.
  for (const auto& entry : kCirculationEncoders) {
    const auto& name = entry.first;
    const auto& encode = entry.second;
    for (const auto& item : cases) {
      const auto& schedule = item.first;
      const auto& c = item.second;
      SCOPED_TRACE(std::string(name) + ": " + c.name);
      if (c.error) {
        EXPECT_EQ(ErrorCodeOf([&] { encode(schedule); }), c.error);
      } else {
        EXPECT_EQ(encode(schedule), c.want);
      }
    }
  }
}

TEST(CirculationSchedulePayload, EightEntriesFillTheBlock) {
  // Eight is the highest count accepted; the table above refuses nine. The block is 4 + 8 * 4 = 36
  // bytes. The last entry has i = 7, so its hour is 21, its minute 7 and its type 1 + 7 % 2 = 2,
  // which gives the final bytes 2, 0, 21, 7.
  zubbidi_circulation_schedule_tag s{};
  s.count = 8;
  for (uint8_t i = 0; i < 8; ++i)
    s.entries[i] = {static_cast<uint8_t>(i * 3), static_cast<uint8_t>(i), 1 + i % 2};
  const Bytes payload = MakeCirculationSchedulePayload(s);
  ASSERT_EQ(payload.size(), 36u);
  EXPECT_EQ(payload[0], 8);
  EXPECT_EQ((Bytes(payload.end() - 4, payload.end())), (Bytes{2, 0, 21, 7}));
}

TEST(HumidifySchedulePayload, BytesAndRangeErrorsInListOrder) {
  // An empty list goes out as one entry whose day is 255. A list holding that entry explicitly
  // gives the same 16 bytes, as the "no day" case shows.
  const Bytes empty{0x01, 0, 0, 0, 0, 0, 0, 0, 0x01, 0xFF, 0, 0, 0, 0, 0, 0};
  // Days 0 to 6 and 255 are valid, other days fail with 1000. A bad time fails with 1006, but 255
  // for both hour and minute stands for a time that is not set. Entries are checked in list order,
  // and within an entry the day comes before the times, so the first fault found decides the code.
  // The last three cases pin this down, and callers that tell the codes apart depend on it.
  const std::pair<zubbidi_humidify_schedule_tag, PayloadCase> cases[] = {
      {Humidify({}), {"empty", empty}},
      {Humidify({{1, 8, 0, 17, 30}}), {"one", {0x01, 0, 0, 0, 0, 0, 0, 0, 0x01, 0x01, 8, 0, 17, 30, 0, 0}}},
      {Humidify({{6, 255, 255, 23, 59}}),
       {"start not set", {0x01, 0, 0, 0, 0, 0, 0, 0, 0x01, 0x06, 0xFF, 0xFF, 23, 59, 0, 0}}},
      {Humidify({{255, 0, 0, 0, 0}}), {"no day", {0x01, 0, 0, 0, 0, 0, 0, 0, 0x01, 0xFF, 0, 0, 0, 0, 0, 0}}},
      {Humidify({}, 9), {"nine entries", {}, 1000}},
      {Humidify({{7, 8, 0, 9, 0}}), {"day 7", {}, 1000}},
      {Humidify({{-1, 8, 0, 9, 0}}), {"day -1", {}, 1000}},
      {Humidify({{0x101, 8, 0, 9, 0}}), {"day whose low byte is 1", {}, 1000}},
      {Humidify({{1, 24, 0, 9, 0}}), {"start hour 24", {}, 1006}},
      {Humidify({{1, 8, 60, 9, 0}}), {"start minute 60", {}, 1006}},
      {Humidify({{1, 8, 0, 254, 0}}), {"stop hour 254", {}, 1006}},
      {Humidify({{1, 8, 0, 9, 60}}), {"stop minute 60", {}, 1006}},
      {Humidify({{7, 8, 60, 9, 0}}), {"day before times", {}, 1000}},
      {Humidify({{1, 8, 60, 9, 0}, {7, 8, 0, 9, 0}}), {"bad time, then bad day", {}, 1006}},
      {Humidify({{7, 8, 0, 9, 0}, {1, 8, 60, 9, 0}}), {"bad day, then bad time", {}, 1000}},
  };
  // Both encoder names run through the complete table, so a change to one that skips the other is
  // noticed.
  for (const auto& entry : kHumidifyEncoders) {
    const auto& name = entry.first;
    const auto& encode = entry.second;
    for (const auto& item : cases) {
      const auto& schedule = item.first;
      const auto& c = item.second;
      SCOPED_TRACE(std::string(name) + ": " + c.name);
      if (c.error) {
        EXPECT_EQ(ErrorCodeOf([&] { encode(schedule); }), c.error);
      } else {
        EXPECT_EQ(encode(schedule), c.want);
      }
    }
  }
}

// Appends entry bytes of value 1. They read as type 1 at 01:01, which is valid, so in the case
// with count 9 neither a short reply nor a bad entry can explain the error: the count itself must
// be refused.
Bytes WithEntryBytes(Bytes head, size_t entryBytes) {
  head.resize(head.size() + entryBytes, 1);
  return head;
}

struct CirculationReplyCase {
  const char* name;
  Bytes data;
  // Zero means that the reply must decode; otherwise result_code and entries are not looked at.
  int32_t error;
  uint32_t result_code;
  std::vector<std::array<int, 3>> entries;  // hours, minutes, type
};

TEST(CirculationScheduleReply, ParsesCheckedEntries) {
  // The result code fills bytes 0-3, the count is byte 4, and the four-byte entries start at byte
  // 8. Two entries therefore need 16 bytes, and 15 are refused. The second byte of an entry is
  // ignored, as 0xAA shows. Hour and minute both 255 make the whole list empty, even after a valid
  // entry, while hour 255 alone is an error. The type is checked before the time, so an entry with
  // both wrong gives 1000.
  const CirculationReplyCase cases[] = {
      {"two", {0, 0, 0, 5, 2, 0, 0, 0, 1, 0, 6, 30, 2, 0xAA, 18, 0}, 0, 5, {{6, 30, 1}, {18, 0, 2}}},
      {"count 0", {0, 0, 0, 0, 0, 0, 0, 0}, 0, 0, {}},
      {"printer's empty form", {0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0xFF, 0xFF}, 0, 0, {}},
      {"empty marker after an entry", {0, 0, 0, 0, 2, 0, 0, 0, 1, 0, 6, 30, 1, 0, 0xFF, 0xFF}, 0, 0, {}},
      {"extra bytes", {0, 0, 0, 0, 1, 0, 0, 0, 2, 0, 23, 59, 9, 9}, 0, 0, {{23, 59, 2}}},
      {"count 2 in 15 bytes", {0, 0, 0, 0, 2, 0, 0, 0, 1, 0, 6, 30, 2, 0, 18}, 1006, 0, {}},
      {"count 9", WithEntryBytes({0, 0, 0, 0, 9, 0, 0, 0}, 36), 1006, 0, {}},
      {"shorter than 8 bytes", {0, 0, 0, 0, 0, 0, 0}, 1006, 0, {}},
      {"no bytes", {}, 1006, 0, {}},
      {"hour 24", {0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 24, 0}, 1006, 0, {}},
      {"minute 60", {0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 60}, 1006, 0, {}},
      {"hour 255 alone", {0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0xFF, 0}, 1006, 0, {}},
      {"type 3", {0, 0, 0, 0, 1, 0, 0, 0, 3, 0, 6, 0}, 1000, 0, {}},
      {"type before time", {0, 0, 0, 0, 1, 0, 0, 0, 3, 0, 24, 0}, 1000, 0, {}},
  };
  for (const auto& entry : kCirculationDecoders) {
    const auto& name = entry.first;
    const auto& decode = entry.second;
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(name) + ": " + c.name);
      if (c.error) {
        EXPECT_EQ(ErrorCodeOf([&] { decode(c.data); }), c.error);
        continue;
      }
      const CirculationScheduleReply reply = decode(c.data);
      EXPECT_EQ(reply.result_code, c.result_code);
      // Has to stop the test on a mismatch, because the loop below indexes both lists up to the
      // expected size.
      ASSERT_EQ(reply.schedule.count, c.entries.size());
      for (size_t i = 0; i < c.entries.size(); ++i) {
        EXPECT_EQ(reply.schedule.entries[i].hours, c.entries[i][0]);
        EXPECT_EQ(reply.schedule.entries[i].minutes, c.entries[i][1]);
        EXPECT_EQ(reply.schedule.entries[i].type_, c.entries[i][2]);
      }
    }
  }
}

// A 64-byte humidify reply with the given result code and up to seven entries from byte 9.
Bytes HumidifyReply(uint32_t resultCode, std::vector<std::array<uint8_t, 5>> entries, size_t size = 64) {
  // Unfilled slots stay zero, which reads as day 0 from 00:00 to 00:00, a valid entry. A single
  // bad entry is thus the sole cause of an error.
  Bytes data(size, 0);
  platform::StoreBe32(data.data(), resultCode);
  // Slots are eight bytes apart, and their first byte, at offset 8 + 8 * i, is left zero. Seven
  // entries end at byte 62, so they still fit into the 63-byte reply used below; a smaller size
  // would write past the buffer.
  for (size_t i = 0; i < entries.size(); ++i)
    std::copy(entries[i].begin(), entries[i].end(), data.begin() + 9 + 8 * i);
  return data;
}

TEST(HumidifyScheduleReply, ParsesSevenEntriesOrNone) {
  const std::vector<std::array<uint8_t, 5>> week = {
      {0, 8, 0, 17, 30}, {1, 255, 255, 12, 0}, {2, 9, 5, 255, 255}, {3, 0, 0, 23, 59},
      {4, 1, 2, 3, 4},   {5, 6, 7, 8, 9},      {6, 10, 11, 12, 13}};
  for (const auto& entry : kHumidifyDecoders) {
    const auto& name = entry.first;
    const auto& decode = entry.second;
    SCOPED_TRACE(name);
    // The reply is built without a count, yet all seven slots are read. The week mixes set times
    // with 255 pairs, which must come through unchanged.
    const HumidifyScheduleReply full = decode(HumidifyReply(0x01020304, week));
    EXPECT_EQ(full.result_code, 0x01020304u);
    ASSERT_EQ(full.schedule.count, 7);
    for (size_t i = 0; i < 7; ++i) {
      const auto& e = full.schedule.entries[i];
      EXPECT_EQ((std::array<int, 5>{e.weekday, e.start_hours, e.start_minutes, e.stop_hours, e.stop_minutes}),
                (std::array<int, 5>{week[i][0], week[i][1], week[i][2], week[i][3], week[i][4]}));
    }
    // Bytes after the first 64 are ignored.
    EXPECT_EQ(decode(HumidifyReply(0, week, 100)).schedule.count, 7);

    // Day 255 in the first slot means that there is no schedule. The result code is still
    // delivered, so an empty schedule does not hide it.
    EXPECT_EQ(decode(HumidifyReply(7, {{255, 0, 0, 0, 0}})).schedule.count, 0);
    EXPECT_EQ(decode(HumidifyReply(7, {{255, 0, 0, 0, 0}})).result_code, 7u);
    // Day 255 in a later slot empties the list as well: the five valid entries before it are not
    // reported as a shorter schedule.
    auto sixthEmpty = week;
    sixthEmpty[5][0] = 255;
    const HumidifyScheduleReply cut = decode(HumidifyReply(0, sixthEmpty));
    EXPECT_EQ(cut.schedule.count, 0);
    EXPECT_EQ(cut.schedule.entries[0].weekday, 0);

    // 63 bytes are one short of the head plus seven slots, 8 + 7 * 8 = 64, and are refused
    // although the entry data itself is all there.
    EXPECT_EQ(ErrorCodeOf([&] { decode(HumidifyReply(0, week, 63)); }), 1006);
    EXPECT_EQ(ErrorCodeOf([&] { decode({}); }), 1006);
    // Received entries follow the rules of the encoder: a bad day gives 1000 and a bad time 1006.
    EXPECT_EQ(ErrorCodeOf([&] { decode(HumidifyReply(0, {{7, 8, 0, 9, 0}})); }), 1000);
    EXPECT_EQ(ErrorCodeOf([&] { decode(HumidifyReply(0, {{1, 24, 0, 9, 0}})); }), 1006);
    EXPECT_EQ(ErrorCodeOf([&] { decode(HumidifyReply(0, {{1, 8, 0, 9, 254}})); }), 1006);
    // The bad time in the first entry is reported before the bad day in the second, so slots are
    // checked in order.
    EXPECT_EQ(ErrorCodeOf([&] { decode(HumidifyReply(0, {{1, 8, 60, 9, 0}, {7, 0, 0, 0, 0}})); }), 1006);
  }
}

TEST(HumidifyExtension, PayloadAndReply) {
  EXPECT_EQ(MakeHumidifyExtensionPayload(3), (Bytes{3, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(MakeHumidifyExtensionPayload(1), (Bytes{1, 0, 0, 0, 0, 0, 0, 0}));
  // Levels 1 to 3 are valid. The value 0x101 would pass if it were cut to its low byte first.
  for (int32_t level : {0, 4, -1, 0x101})
    EXPECT_EQ(ErrorCodeOf([&] { MakeHumidifyExtensionPayload(level); }), 1000);

  for (const auto& entry : kExtensionDecoders) {
    const auto& name = entry.first;
    const auto& decode = entry.second;
    SCOPED_TRACE(name);
    // Five bytes are enough: four of result code and the level in byte 4.
    const HumidifyExtensionReply three = decode({0, 0, 0, 0, 3});
    EXPECT_EQ(three.result_code, 0u);
    EXPECT_EQ(three.level, 3);
    // 0x0102 is 258, so the result code is read with the most significant byte first. The bytes
    // after the level are ignored.
    EXPECT_EQ(decode({0, 0, 1, 2, 1, 9, 9, 9}).result_code, 258u);
    EXPECT_EQ(decode({0, 0, 1, 2, 1, 9, 9, 9}).level, 1);
    // A level out of range in a reply counts as a bad reply, 1006, while the same level passed in
    // by a caller is a bad argument, 1000.
    EXPECT_EQ(ErrorCodeOf([&] { decode({0, 0, 0, 0, 4}); }), 1006);
    EXPECT_EQ(ErrorCodeOf([&] { decode({0, 0, 0, 0, 0}); }), 1006);
    EXPECT_EQ(ErrorCodeOf([&] { decode({0, 0, 0, 0}); }), 1006);
    EXPECT_EQ(ErrorCodeOf([&] { decode({}); }), 1006);
  }
}

TEST(ScheduleJson, Documents) {
  // Generic, so that both kinds of schedule take the same path through their JSON conversions.
  const auto text = [](const auto& schedule) { return ToJsonText(nlohmann::json(schedule)); };
  // The keys come out sorted, whatever the order of the entries. A time that is not set leaves its
  // side of the comma empty, so the comma has to stay for a reader to tell start from stop.
  EXPECT_EQ(text(Humidify({{3, 9, 5, 255, 255}, {1, 8, 0, 17, 30}})), R"({"1":"08:00,17:30","3":"09:05,"})");
  // With two entries for one day the later one replaces the earlier one.
  EXPECT_EQ(text(Humidify({{1, 255, 0, 17, 30}, {1, 6, 0, 7, 0}})), R"({"1":"06:00,07:00"})");
  // Day 255 gets no special treatment here and appears as a key of its own. An empty schedule is
  // recognised by its count, as the next check shows with a filled entry that is not printed.
  EXPECT_EQ(text(Humidify({{255, 0, 0, 0, 0}})), R"({"255":"00:00,00:00"})");
  EXPECT_EQ(text(Humidify({{1, 2, 3, 4, 5}}, 0)), "{}");
  EXPECT_EQ(text(Circulation({{18, 0, 2}, {6, 30, 1}})), R"({"06:30":"normal","18:00":"long"})");
  // The time is the key, so a second entry at 06:30 overwrites the type of the first.
  EXPECT_EQ(text(Circulation({{6, 30, 1}, {6, 30, 2}})), R"({"06:30":"long"})");
  // An unknown type gives an empty text instead of an error; the range check belongs to the
  // encoder.
  EXPECT_EQ(text(Circulation({{6, 30, 7}})), R"({"06:30":""})");
  EXPECT_EQ(text(Circulation({}, 0)), "{}");

  // Starts as a number to prove that the converters replace what the value held before, and that
  // an empty schedule becomes an object and not null.
  nlohmann::json j = 5;
  HumidifyScheduleToJson(j, Humidify({}));
  EXPECT_EQ(j, nlohmann::json::object());
  CirculationScheduleToJson(j, Circulation({{1, 2, 1}}));
  EXPECT_EQ(ToJsonText(j), R"({"01:02":"normal"})");

  // A count above the eight entries must be refused before the loop, which would otherwise read
  // past the array.
  EXPECT_EQ(ErrorCodeOf([&] { HumidifyScheduleToJson(j, Humidify({}, 9)); }), 1000);
  EXPECT_EQ(ErrorCodeOf([&] { CirculationScheduleToJson(j, Circulation({}, 9)); }), 1000);
  EXPECT_EQ(FormatScheduleTime(5, 7), "05:07");
  // Pads to two digits and does not cut longer numbers. It knows nothing of 255 as a time that is
  // not set, so the caller must handle that case first.
  EXPECT_EQ(FormatScheduleTime(255, 255), "255:255");
}

TEST(ScheduleOperations, Requests) {
  const auto circulation = Circulation({{6, 30, 1}});
  const auto humidify = Humidify({{1, 8, 0, 17, 30}});
  ExpectOpenedRequest(MakeUpdateCirculationScheduleRequest({circulation}, kTransactionId), 0x82,
                      {1, 0, 0, 0, 1, 0, 6, 30});
  // The empty list also reaches the request as the marker entry, not as a payload without entries.
  ExpectOpenedRequest(MakeUpdateCirculationScheduleRequest({Circulation({})}, kTransactionId), 0x82,
                      {1, 0, 0, 0, 1, 0, 0xFF, 0xFF});
  // Fetches have nothing to say, yet still carry eight zero bytes.
  ExpectOpenedRequest(MakeFetchCirculationScheduleRequest({}, kTransactionId), 0x83, kEightZeros);
  ExpectOpenedRequest(MakeUpdateHumidifyScheduleRequest({humidify}, kTransactionId), 0x99,
                      {1, 0, 0, 0, 0, 0, 0, 0, 1, 1, 8, 0, 17, 30, 0, 0});
  ExpectOpenedRequest(MakeFetchHumidifyScheduleRequest({}, kTransactionId), 0x9A, kEightZeros);
  ExpectOpenedRequest(MakeUpdateHumidifyExtensionRequest({3}, kTransactionId), 0x9B,
                      {3, 0, 0, 0, 0, 0, 0, 0});
  ExpectOpenedRequest(MakeFetchHumidifyExtensionRequest({}, kTransactionId), 0x9C, kEightZeros);

  // Errors of the payload encoders must come out of the request builders with their codes
  // unchanged, 1000 for a circulation time and 1006 for a humidify time.
  EXPECT_EQ(ErrorCodeOf([&] {
              MakeUpdateCirculationScheduleRequest({Circulation({{24, 0, 1}})}, kTransactionId);
            }),
            1000);
  EXPECT_EQ(ErrorCodeOf([&] {
              MakeUpdateHumidifyScheduleRequest({Humidify({{1, 8, 60, 9, 0}})}, kTransactionId);
            }),
            1006);
  // The values just below and just above the valid levels.
  EXPECT_EQ(ErrorCodeOf([&] { MakeUpdateHumidifyExtensionRequest({0}, kTransactionId); }), 1000);
  EXPECT_EQ(ErrorCodeOf([&] { MakeUpdateHumidifyExtensionRequest({4}, kTransactionId); }), 1000);
}

TEST(ScheduleOperations, ResultBlockExtractors) {
  const ResultBlockRow rows[] = {
      {"UpdateCirculationSchedule", ExtractUpdateCirculationScheduleReply, 0x52, 8},
      {"UpdateHumidifySchedule", ExtractUpdateHumidifyScheduleReply, 0x63, 8},
      {"UpdateHumidifyExtension", ExtractUpdateHumidifyExtensionReply, 0x65, 8},
  };
  // The three updates share one check, and differ in the row by their extractor and the command
  // code of their reply.
  for (const auto& row : rows) CheckResultBlockExtractor(row);
}

TEST(ScheduleOperations, FetchExtractorsNeedTheirReplyCommand) {
  // The 16 zero bytes would decode as a valid circulation reply with count 0. The error therefore
  // shows that the extractor looks for its own command code and does not take whatever reply is
  // there.
  const std::vector<Reply> openingOnly{ReplyOf({Command{0x30, Bytes(16, 0)}})};
  EXPECT_EQ(ErrorCodeOf([&] { ExtractFetchCirculationScheduleReply(openingOnly); }), 1006);
  EXPECT_EQ(ErrorCodeOf([&] { ExtractFetchHumidifyScheduleReply(openingOnly); }), 1006);
  EXPECT_EQ(ErrorCodeOf([&] { ExtractFetchHumidifyExtensionReply(openingOnly); }), 1006);
}

}  // namespace
