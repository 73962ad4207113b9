// The status records of the Vok8 family: each layout and form against its golden document, the
// staged length tests, and single field values at the edges of the record format.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "RecordBytes.h"
#include "Vok8FamilyRecordBytes.h"
#include "status/JsonText.h"
#include "status/StatusRecordForVok8.h"
#include "status/StatusRecordForVok8sp.h"
#include "status/StatusRecordForVok8spEnhance.h"

namespace {

using nlohmann::json;
using namespace testing_records;
using ZubBidi::SequenceRef;
using ZubBidi::ToJsonText;

// What a parse gave: ok, false, or the range error of a record that ends before a humidity field.
enum class Outcome { Ok, False, Throws };

// One layout's record types and functions, so that each test runs the same steps on all three.
template <class Plain, class Realtime, class Live>
struct Layout {
  const char* name;
  // Decodes the plain part alone and reports success by its return value, where the two parsers
  // return the record and set a flag.
  bool (*decode)(SequenceRef, Plain&);
  Realtime (*parseRealtime)(SequenceRef, bool&);
  Live (*parseLive)(SequenceRef, bool&);
  // Writes the plain members into a document that the caller supplies.
  void (*writePlain)(json&, const Plain&);
  // Takes the size because the same plain bytes also begin the longer realtime and live records.
  RecordBytes (*plainBytes)(std::size_t);
  RecordBytes (*realtimeBytes)();
  RecordBytes (*liveBytes)();
};

// The initializers are positional, so they must follow the order of the `Layout` fields. The
// function types catch most mix-ups, but `realtimeBytes` and `liveBytes` have the same type and
// could be swapped without a compile error.
const Layout<ZubBidi::StatusRecordForVok8, ZubBidi::RealtimeStatusRecordForVok8,
             ZubBidi::LiveStatusRecordForVok8>
    kVok8{"vok8",
          ZubBidi::DecodeStatusRecordForVok8,
          ZubBidi::ParseRealtimeStatusForVok8,
          ZubBidi::ParseLiveStatusForVok8,
          ZubBidi::StatusCoreForVok8ToJson,
          Vok8Plain,
          Vok8Realtime,
          Vok8Live};
const Layout<ZubBidi::StatusRecordForVok8sp, ZubBidi::RealtimeStatusRecordForVok8sp,
             ZubBidi::LiveStatusRecordForVok8sp>
    kVok8sp{"vok8sp",
            ZubBidi::DecodeStatusRecordForVok8sp,
            ZubBidi::ParseRealtimeStatusForVok8sp,
            ZubBidi::ParseLiveStatusForVok8sp,
            ZubBidi::StatusCoreForVok8spToJson,
            Vok8spPlain,
            Vok8spRealtime,
            Vok8spLive};
const Layout<ZubBidi::StatusRecordForVok8spEnhance, ZubBidi::RealtimeStatusRecordForVok8spEnhance,
             ZubBidi::LiveStatusRecordForVok8spEnhance>
    kEnhance{"vok8sp_enhance",
             ZubBidi::DecodeStatusRecordForVok8spEnhance,
             ZubBidi::ParseRealtimeStatusForVok8spEnhance,
             ZubBidi::ParseLiveStatusForVok8spEnhance,
             ZubBidi::StatusCoreForVok8spEnhanceToJson,
             Vok8spEnhancePlain,
             Vok8spEnhanceRealtime,
             Vok8spEnhanceLive};

// The file name is added to the failure message because one helper serves nine golden files.
void ExpectGolden(const json& document, const std::string& file) {
  EXPECT_EQ(ToJsonText(document), ToJsonText(json::parse(ReadGolden(file)))) << file;
}

// Runs the plain, realtime and live forms of one layout, in that order, since the later steps
// reuse the plain document. A failed ASSERT leaves only this helper, so the caller goes on to the
// next layout.
template <class L>
void ExpectGoldenDocuments(const L& layout, std::size_t plainLength, std::size_t plainMembers) {
  SCOPED_TRACE(layout.name);
  const RecordBytes plainBytes = layout.plainBytes(plainLength);
  // Declares a realtime record, yet `decode` takes a `Plain&`. This compiles because the realtime
  // record can be used as its plain part. The call inside `decltype` is never run.
  decltype(layout.parseRealtime(SequenceRef{}, std::declval<bool&>())) plain;
  ASSERT_TRUE(layout.decode(plainBytes.view(), plain));
  // Starts as null, so every member counted below was put there by `writePlain`.
  json plainDoc;
  layout.writePlain(plainDoc, plain);
  EXPECT_EQ(plainDoc.size(), plainMembers);
  ExpectGolden(plainDoc, std::string(layout.name) + "_plain.json");

  bool ok = false;
  // The temporary record lives until the end of this statement, so its bytes outlast the parse
  // that views them.
  const json realtimeDoc = layout.parseRealtime(layout.realtimeBytes().view(), ok);
  ASSERT_TRUE(ok);
  // The three extra members are the counters behind the plain part.
  EXPECT_EQ(realtimeDoc.size(), plainMembers + 3);
  ExpectGolden(realtimeDoc, std::string(layout.name) + "_realtime.json");

  const json liveDoc = layout.parseLive(layout.liveBytes().view(), ok);
  ASSERT_TRUE(ok);
  // The six extra members are the maintaining status, the digit code, the serial number and the
  // three environments.
  EXPECT_EQ(liveDoc.size(), plainMembers + 6);
  ExpectGolden(liveDoc, std::string(layout.name) + "_live.json");

  // Both extended documents are the plain one plus their own members.
  for (const auto& [key, value] : plainDoc.items()) {
    EXPECT_EQ(realtimeDoc.at(key), value) << key;
    EXPECT_EQ(liveDoc.at(key), value) << key;
  }
}

TEST(Vok8FamilyStatusRecord, EachLayoutAndFormDecodesToItsGoldenDocument) {
  ExpectGoldenDocuments(kVok8, 696, 55);
  ExpectGoldenDocuments(kVok8sp, 700, 57);
  ExpectGoldenDocuments(kEnhance, 768, 59);
}

// `decodeOk` and `realtime` are checked on prefixes of the realtime record, `live` on those of the
// live record, so one row can test two different inputs of equal length.
struct LengthCase {
  std::size_t length;
  bool decodeOk;
  Outcome realtime;
  Outcome live;
};

// Folds the three ways a parse can end into one value that a table can hold. Only
// `std::out_of_range` is caught; another exception type leaves the helper and fails the test.
template <class Parse>
Outcome Run(Parse parse, SequenceRef record) {
  // Starting from false, a parse that never sets the flag is reported as `False` and fails the
  // rows that expect `Ok`.
  bool ok = false;
  try {
    (void)parse(record, ok);
  } catch (const std::out_of_range& e) {
    // The text is checked too, so a range error from another source does not pass for the expected
    // one.
    EXPECT_STREQ(e.what(), "SequenceRef::substr");
    return Outcome::Throws;
  }
  return ok ? Outcome::Ok : Outcome::False;
}

// The realtime cases run on the realtime record's prefixes, the live cases on the live record's.
template <class L>
void ExpectLengths(const L& layout, std::initializer_list<LengthCase> cases,
                   std::initializer_list<std::size_t> throwsFrom) {
  const RecordBytes realtime = layout.realtimeBytes();
  const RecordBytes live = layout.liveBytes();
  // Copied into a vector so that rows can be added. Each start in `throwsFrom` stands for four
  // lengths: 736 adds 736 to 739, which reach the temperature at 736 but end before the humidity
  // at 740.
  std::vector<LengthCase> all(cases);
  for (std::size_t from : throwsFrom)
    for (std::size_t n = from; n < from + 4; ++n) all.push_back({n, true, Outcome::Ok, Outcome::Throws});
  for (const LengthCase& c : all) {
    SCOPED_TRACE(std::string(layout.name) + " " + std::to_string(c.length));
    // The realtime record is shorter than the live one, so rows above its size skip this block,
    // and their `decodeOk` and `realtime` values are not tested. That holds for all the rows added
    // from `throwsFrom`.
    if (c.length <= realtime.bytes().size()) {
      const auto bytes = realtime.Prefix(c.length);
      decltype(layout.parseRealtime(SequenceRef{}, std::declval<bool&>())) plain;
      EXPECT_EQ(layout.decode(ZubBidi::ViewOf(bytes), plain), c.decodeOk);
      EXPECT_EQ(Run(layout.parseRealtime, ZubBidi::ViewOf(bytes)), c.realtime);
    }
    if (c.length <= live.bytes().size()) {
      const auto bytes = live.Prefix(c.length);
      EXPECT_EQ(Run(layout.parseLive, ZubBidi::ViewOf(bytes)), c.live);
    }
  }
}

TEST(Vok8FamilyStatusRecord, EachFormNeedsItsLength) {
  using enum Outcome;
  // The realtime form is complete at 704, the offset of its third counter, and the live form at
  // 756, the offset of the last humidity. Between the environments, lengths such as 741 and 748
  // give `False` without throwing: the humidity just read was within reach, but the next
  // environment has not begun.
  ExpectLengths(kVok8,
                {{0, false, False, False},
                 {695, false, False, False},
                 {696, true, False, False},
                 {703, true, False, False},
                 {704, true, Ok, False},
                 {708, true, Ok, False},
                 {735, true, Ok, False},
                 {741, true, Ok, False},
                 {748, true, Ok, False},
                 {756, true, Ok, Ok},
                 {760, true, Ok, Ok}},
                {736, 744, 752});
  // Two more ink levels move the blocks behind them by 4 bytes, so the limits are those of the
  // first layout plus 4: 700, 708 and 760.
  ExpectLengths(kVok8sp,
                {{699, false, False, False},
                 {700, true, False, False},
                 {707, true, False, False},
                 {708, true, Ok, False},
                 {712, true, Ok, False},
                 {746, true, Ok, False},
                 {760, true, Ok, Ok},
                 {762, true, Ok, Ok},
                 {764, true, Ok, Ok}},
                {740, 748, 756});
  // Here the plain part is 72 bytes longer than in the first layout, and the limits move with it:
  // 696 + 72 = 768, 704 + 72 = 776 and 756 + 72 = 828.
  ExpectLengths(kEnhance,
                {{767, false, False, False},
                 {768, true, False, False},
                 {775, true, False, False},
                 {776, true, Ok, False},
                 {780, true, Ok, False},
                 {812, true, Ok, False},
                 {828, true, Ok, Ok},
                 {832, true, Ok, Ok}},
                {808, 816, 824});
}

// What a parse keeps where the record stops: nothing below the plain length, the read stages
// above it, and 0 for a number the record cuts short.
TEST(Vok8FamilyStatusRecord, ShortRecordsKeepWhatTheirStagesRead) {
  // Starts as true, so the first check of `ok` shows that the parse itself cleared it.
  bool ok = true;
  const auto vok8Short = Vok8Realtime().Prefix(695);
  EXPECT_EQ(ZubBidi::ParseRealtimeStatusForVok8(ZubBidi::ViewOf(vok8Short), ok),
            ZubBidi::RealtimeStatusRecordForVok8{});
  EXPECT_FALSE(ok);
  EXPECT_EQ(ZubBidi::ParseLiveStatusForVok8(ZubBidi::ViewOf(vok8Short), ok),
            ZubBidi::LiveStatusRecordForVok8{});
  // One byte below the plain length of 700. The last id is the only field cut, yet the whole
  // result is a default record.
  const auto sp699 = Vok8spRealtime().Prefix(699);
  EXPECT_EQ(ZubBidi::ParseRealtimeStatusForVok8sp(ZubBidi::ViewOf(sp699), ok),
            ZubBidi::RealtimeStatusRecordForVok8sp{});
  const auto enhance767 = Vok8spEnhanceLive().Prefix(767);
  EXPECT_EQ(ZubBidi::ParseLiveStatusForVok8spEnhance(ZubBidi::ViewOf(enhance767), ok),
            ZubBidi::LiveStatusRecordForVok8spEnhance{});

  // The plain part is whole, so the reserved id in bytes 692 to 695 is kept although the live
  // parse reports false. None of the live block is present.
  const auto vok8At696 = Vok8Live().Prefix(696);
  const auto vok8Live = ZubBidi::ParseLiveStatusForVok8(ZubBidi::ViewOf(vok8At696), ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(vok8Live.maintaining_status, ZubBidi::MaintainingStatus{});
  EXPECT_EQ(vok8Live.reserved_job.job_id, 4343u);

  // The counters at 696 and 700 are whole, and the second, 0xFFFFFFFF, reads as -1. The third
  // starts right at the record's end and reads as 0, while the parse counts as successful.
  const auto vok8At704 = Vok8Realtime().Prefix(704);
  const auto vok8Realtime = ZubBidi::ParseRealtimeStatusForVok8(ZubBidi::ViewOf(vok8At704), ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(vok8Realtime.long_time_maintenance_time_remaining, -1);
  EXPECT_EQ(vok8Realtime.printing_time_remaining, 0);

  // One of the four humidity bytes at 740 is present, so the humidity reads as 0 beside a valid
  // -5. The parse stops before the next environment at 744, which keeps its defaults.
  const auto vok8At741 = Vok8Live().Prefix(741);
  const auto outsideOnly = ZubBidi::ParseLiveStatusForVok8(ZubBidi::ViewOf(vok8At741), ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(outsideOnly.serial_number, "SN0008");
  // The outer parentheses are needed: the comma inside the braces would otherwise split the
  // macro's arguments.
  EXPECT_EQ(outsideOnly.outside, (ZubBidi::Environment{-5, 0}));
  EXPECT_EQ(outsideOnly.right_side, ZubBidi::Environment{});

  // The last temperature, in bytes 752 to 755, is whole and its humidity has no bytes. That is
  // enough for success, so a humidity of 0 can also mean that the record ended there.
  const auto vok8At756 = Vok8Live().Prefix(756);
  EXPECT_EQ(ZubBidi::ParseLiveStatusForVok8(ZubBidi::ViewOf(vok8At756), ok).left_side,
            (ZubBidi::Environment{25, 0}));
  EXPECT_TRUE(ok);

  // The same limit as in the first layout, 4 bytes further on: the first counter at 700 is whole,
  // and the third at 708 has no bytes.
  const auto spAt708 = Vok8spRealtime().Prefix(708);
  const auto spRealtime = ZubBidi::ParseRealtimeStatusForVok8sp(ZubBidi::ViewOf(spAt708), ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(spRealtime.white_ink_circulation_time_until_next_run, 3600);
  EXPECT_EQ(spRealtime.printing_time_remaining, 0);

  // Two of the four humidity bytes at 760 are present. As with no bytes at all, the value is 0 and
  // the parse succeeds.
  const auto spAt762 = Vok8spLive().Prefix(762);
  EXPECT_EQ(ZubBidi::ParseLiveStatusForVok8sp(ZubBidi::ViewOf(spAt762), ok).left_side,
            (ZubBidi::Environment{25, 0}));
  EXPECT_TRUE(ok);

  // Ends at the offset of the third counter, 776, which therefore reads as 0.
  const auto enhanceAt776 = Vok8spEnhanceRealtime().Prefix(776);
  EXPECT_EQ(
      ZubBidi::ParseRealtimeStatusForVok8spEnhance(ZubBidi::ViewOf(enhanceAt776), ok).printing_time_remaining,
      0);
  EXPECT_TRUE(ok);

  // The last temperature ends at 828, where its humidity would start.
  const auto enhanceAt828 = Vok8spEnhanceLive().Prefix(828);
  EXPECT_EQ(ZubBidi::ParseLiveStatusForVok8spEnhance(ZubBidi::ViewOf(enhanceAt828), ok).left_side,
            (ZubBidi::Environment{25, 0}));
  EXPECT_TRUE(ok);
}

// Documents of records that differ from an all-zero record in the named bytes only.
json Vok8Document(const RecordBytes& r) {
  // The record converts to `json` on return. The check is an EXPECT because ASSERT cannot be used
  // in a function that returns a value, so a failed decode still yields a document.
  ZubBidi::StatusRecordForVok8 record;
  EXPECT_TRUE(ZubBidi::DecodeStatusRecordForVok8(r.view(), record));
  return record;
}
// Needs a record of at least 756 bytes, the shortest that the live parse accepts; the callers pass
// the full 760.
json Vok8LiveDocument(const RecordBytes& r) {
  bool ok = false;
  json doc = ZubBidi::ParseLiveStatusForVok8(r.view(), ok);
  EXPECT_TRUE(ok);
  return doc;
}
// Needs at least 704 bytes for `ok` to be true; the callers pass the full 708.
json Vok8RealtimeDocument(const RecordBytes& r) {
  bool ok = false;
  json doc = ZubBidi::ParseRealtimeStatusForVok8(r.view(), ok);
  EXPECT_TRUE(ok);
  return doc;
}
json Vok8spRealtimeDocument(const RecordBytes& r) {
  bool ok = false;
  json doc = ZubBidi::ParseRealtimeStatusForVok8sp(r.view(), ok);
  EXPECT_TRUE(ok);
  return doc;
}
json EnhanceRealtimeDocument(const RecordBytes& r) {
  bool ok = false;
  json doc = ZubBidi::ParseRealtimeStatusForVok8spEnhance(r.view(), ok);
  EXPECT_TRUE(ok);
  return doc;
}
json EnhanceLiveDocument(const RecordBytes& r) {
  bool ok = false;
  json doc = ZubBidi::ParseLiveStatusForVok8spEnhance(r.view(), ok);
  EXPECT_TRUE(ok);
  return doc;
}

// Gives every name the same value. Comparing the result with a document's object also fails on a
// missing or an additional member, not only on a wrong flag.
json Flags(bool all, std::initializer_list<const char*> names) {
  // Made an object from the start, because a default `json` is null and an empty name list would
  // then not give an empty object.
  json out = json::object();
  for (const char* n : names) out[n] = all;
  return out;
}

struct ValueCase {
  const char* name;
  // A function and not a finished document, so the parse runs inside the loop, under the trace of
  // its own row.
  std::function<json()> document;
  // A JSON pointer, which lets a row reach a nested member such as the time inside the cap wiper's
  // object.
  const char* pointer;
  json expected;
};

TEST(Vok8FamilyStatusRecord, FieldValues) {
  // Expected for the byte 0x81: bit 7 gives this flag, and bit 0 has no flag in this family.
  const json platenOnlyStoppingAtUnload = {{"line_feeding", false},
                                           {"loading", false},
                                           {"unloading", false},
                                           {"stopping_at_unload_position", true}};
  const json platenFeedLoadUnload = {
      {"line_feeding", true}, {"loading", true}, {"unloading", true}, {"stopping_at_unload_position", false}};
  // `auto` with a braced list deduces `std::initializer_list<const char*>`, the parameter type of
  // `Flags`.
  const auto printerFlags = {
      "initialized", "standby", "ready", "printing", "menu_active", "error", "platen_operation_completed"};
  // Expected for the word 0x100: the bit has no flag of its own, but a nonzero word still sets
  // `under_maintenance`.
  const json maintainingBit8 = {{"under_maintenance", true},      {"auto_cleaning", false},
                                {"white_ink_circulation", false}, {"white_tank_agitation", false},
                                {"closure_cleaning", false},      {"subtank_refill", false},
                                {"white_ink_refill", false}};
  // 0x21 is bits 0 and 5, so two flags are added to the one that any nonzero word sets.
  json maintaining21 = maintainingBit8;
  maintaining21["auto_cleaning"] = true;
  maintaining21["white_ink_refill"] = true;

  // Each row writes a few bytes into a zeroed record and looks at one member. The two rows on byte
  // 431 of the enhanced record guard an offset that differs between layouts: in the first layout
  // it is the platen's flag byte, but here the platen word is at 500 and 431 is the low byte of a
  // time. Its value 0xFF is 255 seconds, or 00:04:15.
  const ValueCase cases[] = {
      {"vok8 counter FF FF FF FF", [] { return Vok8RealtimeDocument(RecordBytes(708).U32(696, 0xFFFFFFFF)); },
       "/white_ink_circulation_time_until_next_run", -1},
      {"vok8sp counter FF FF FF FF",
       [] { return Vok8spRealtimeDocument(RecordBytes(712).U32(708, 0xFFFFFFFF)); },
       "/printing_time_remaining", -1},
      {"enhanced counter FF FF FF FF",
       [] { return EnhanceRealtimeDocument(RecordBytes(780).U32(772, 0xFFFFFFFF)); },
       "/long_time_maintenance_time_remaining", -1},
      {"vok8sp special 1 = 00 05",
       [] {
         // The levels are signed big-endian 16-bit values: 00 05 is 5 and FF FE is -2. This row
         // and the next use the same bytes and each read one of the two levels, so exchanged
         // offsets fail both.
         return Vok8spRealtimeDocument(RecordBytes(712).Bytes(352, {0x00, 0x05, 0xFF, 0xFE}));
       },
       "/ink_level_special1", 5},
      {"vok8sp special 2 = FF FE",
       [] {
         return Vok8spRealtimeDocument(RecordBytes(712).Bytes(352, {0x00, 0x05, 0xFF, 0xFE}));
       },
       "/ink_level_special2", -2},
      {"vok8sp platen byte 435 = 0x81", [] { return Vok8spRealtimeDocument(RecordBytes(712).U8(435, 0x81)); },
       "/platen_status", platenOnlyStoppingAtUnload},
      {"enhanced special 1 = 00 64",
       [] {
         // Four neighbouring levels with different values: 00 64 is 100, FF FF is -1, 00 00 is 0
         // and 80 00 is -32768, the lowest a signed 16-bit level can hold. Each of the four rows
         // reads one of them.
         return EnhanceRealtimeDocument(RecordBytes(780).Bytes(352, {0, 0x64, 0xFF, 0xFF, 0, 0, 0x80, 0}));
       },
       "/ink_level_special1", 100},
      {"enhanced special 2 = FF FF",
       [] {
         return EnhanceRealtimeDocument(RecordBytes(780).Bytes(352, {0, 0x64, 0xFF, 0xFF, 0, 0, 0x80, 0}));
       },
       "/ink_level_special2", -1},
      {"enhanced finishing fluid 1 = 00 00",
       [] {
         return EnhanceRealtimeDocument(RecordBytes(780).Bytes(352, {0, 0x64, 0xFF, 0xFF, 0, 0, 0x80, 0}));
       },
       "/ink_level_finishing_fluid1", 0},
      {"enhanced finishing fluid 2 = 80 00",
       [] {
         return EnhanceRealtimeDocument(RecordBytes(780).Bytes(352, {0, 0x64, 0xFF, 0xFF, 0, 0, 0x80, 0}));
       },
       "/ink_level_finishing_fluid2", -32768},
      {"enhanced platen byte 503 = 0x0E",
       [] { return EnhanceRealtimeDocument(RecordBytes(780).U8(503, 0x0E)); }, "/platen_status",
       platenFeedLoadUnload},
      {"enhanced byte 431 leaves the platen",
       [] { return EnhanceRealtimeDocument(RecordBytes(780).U8(431, 0xFF)); }, "/platen_status",
       Flags(false, {"line_feeding", "loading", "unloading", "stopping_at_unload_position"})},
      {"enhanced byte 431 is the rolling adjustment's",
       [] { return EnhanceRealtimeDocument(RecordBytes(780).U8(431, 0xFF)); },
       "/platen_rolling_adjustment/last_updated_at", "2000-01-01T00:04:15Z"},
      {"enhanced maintaining 0x21",
       [] { return EnhanceLiveDocument(RecordBytes(832).U64(768, 0x21).Text(776, "123456789012345678")); },
       "/maintaining_status", maintaining21},
      {"enhanced 18 digits",
       [] { return EnhanceLiveDocument(RecordBytes(832).U64(768, 0x21).Text(776, "123456789012345678")); },
       "/digits_18_code", "123456789012345678"},
      {"vok8 cap wiper time",
       [] {
         // The cap wiper stores its time before its count, the reverse of the auto cleaning
         // record. With 10 and 5 in the two fields, reading them in the wrong order would give
         // 00:00:05 and a count of 10.
         return Vok8Document(RecordBytes(696).Bytes(368, {0, 0, 0, 0x0A, 0, 0, 0, 0x05}));
       },
       "/cap_wiper/last_cleaned_at", "2000-01-01T00:00:10Z"},
      {"vok8 cap wiper count",
       [] {
         return Vok8Document(RecordBytes(696).Bytes(368, {0, 0, 0, 0x0A, 0, 0, 0, 0x05}));
       },
       "/cap_wiper/prints_since_last_cleaned", 5},
      {"vok8 flag word 0x80", [] { return Vok8Document(RecordBytes(696).U32(4, 0x80)); }, "/printer_status",
       Flags(false, printerFlags)},
      {"vok8 flag word 0x7F", [] { return Vok8Document(RecordBytes(696).U32(4, 0x7F)); }, "/printer_status",
       Flags(true, printerFlags)},
      {"vok8 host name of 32 bytes",
       [] { return Vok8Document(RecordBytes(696).Text(264, std::string(32, 'h'))); }, "/hostname",
       std::string(32, 'h')},
      {"vok8 host name starting with NUL",
       [] { return Vok8Document(RecordBytes(696).Text(265, "after the NUL")); }, "/hostname", ""},
      {"vok8 print direction 1", [] { return Vok8Document(RecordBytes(696).U8(248, 1)); }, "/print_direction",
       nullptr},
      {"vok8 total prints FF FF FF FF", [] { return Vok8Document(RecordBytes(696).U32(308, 0xFFFFFFFF)); },
       "/total_prints", 4294967295u},
      {"vok8 white FF FE", [] { return Vok8Document(RecordBytes(696).U16(348, 0xFFFE)); }, "/ink_level_white",
       -2},
      {"vok8 platen byte 431 = 0x81, bytes 428-430 set",
       [] {
         // The platen word covers bytes 428 to 431, and only the last one counts. The three 0xFF
         // bytes before it must not set a flag.
         return Vok8Document(RecordBytes(696).Bytes(428, {0xFF, 0xFF, 0xFF, 0x81}));
       },
       "/platen_status", platenOnlyStoppingAtUnload},
      {"vok8 maintaining 0x100", [] { return Vok8LiveDocument(RecordBytes(760).U64(696, 0x100)); },
       "/maintaining_status", maintainingBit8},
  };
  for (const ValueCase& c : cases) {
    SCOPED_TRACE(c.name);
    const json doc = c.document();
    // Checked first because `at` throws on a missing member. A failed ASSERT ends the whole test,
    // so the rows after it do not run.
    ASSERT_TRUE(doc.contains(json::json_pointer(c.pointer)));
    EXPECT_EQ(doc.at(json::json_pointer(c.pointer)), c.expected);
  }
}

TEST(Vok8FamilyStatusRecord, DocumentsNameTheirModelsMembers) {
  const std::string plain = ToJsonText(Vok8Document(RecordBytes(696)));
  // `rfind` with position 0 can match only at the start, which makes this a prefix test. Keys are
  // written in sorted order, so this member comes first. On failure the first 40 characters are
  // shown.
  EXPECT_EQ(plain.rfind("{\"actuator_firmware_version\"", 0), 0u) << plain.substr(0, 40);

  ZubBidi::StatusRecordForVok8sp sp;
  ASSERT_TRUE(ZubBidi::DecodeStatusRecordForVok8sp(RecordBytes(700).view(), sp));
  const json spDoc = sp;
  // Two more than the first layout's 55 members, for the two special ink levels.
  EXPECT_EQ(spDoc.size(), 57u);
  EXPECT_TRUE(spDoc.contains("actuator_firmware_version"));
  // These names must not appear in this layout's document at all, not even with a null or zero
  // value.
  for (const char* absent :
       {"maintenance_firmware_version", "carriage_speed_adjustment", "ink_level_white_12"})
    EXPECT_FALSE(spDoc.contains(absent)) << absent;
}

// Bytes the record format leaves undecoded change nothing: the fixtures fill them with 0xEE.
TEST(Vok8FamilyStatusRecord, UndecodedBytesChangeNothing) {
  // Takes the record by value, so the fixture keeps its filler bytes and can be parsed next to the
  // zeroed copy. Both ends of a range are included: {1, 3} clears three bytes.
  const auto zeroed = [](RecordBytes r, std::initializer_list<std::pair<std::size_t, std::size_t>> ranges) {
    for (const auto& [from, to] : ranges)
      for (std::size_t i = from; i <= to; ++i) r.U8(i, 0);
    return r;
  };
  bool ok = false;
  // The ranges are this layout's own: bytes 1 to 3 after the result code and the three areas
  // filled with 0xEE. A decoder reading any of them would produce two different records.
  const RecordBytes enhance = Vok8spEnhanceRealtime();
  EXPECT_EQ(ZubBidi::ParseRealtimeStatusForVok8spEnhance(enhance.view(), ok),
            ZubBidi::ParseRealtimeStatusForVok8spEnhance(
                zeroed(enhance, {{1, 3}, {400, 407}, {412, 419}, {436, 499}}).view(), ok));
  // Besides the filler, 428 to 430 are cleared, the upper three bytes of the platen word. The
  // fixture has 0xAB in the first of them.
  const RecordBytes vok8 = Vok8Realtime();
  EXPECT_EQ(ZubBidi::ParseRealtimeStatusForVok8(vok8.view(), ok),
            ZubBidi::ParseRealtimeStatusForVok8(
                zeroed(vok8, {{1, 3}, {392, 399}, {404, 411}, {428, 430}}).view(), ok));
  // The upper bytes of the platen word are at 432 to 434 in this layout.
  const RecordBytes sp = Vok8spRealtime();
  EXPECT_EQ(ZubBidi::ParseRealtimeStatusForVok8sp(sp.view(), ok),
            ZubBidi::ParseRealtimeStatusForVok8sp(
                zeroed(sp, {{1, 3}, {396, 403}, {408, 415}, {432, 434}}).view(), ok));
}

TEST(Vok8FamilyStatusRecord, InvalidUtf8InJobNamesIsReplaced) {
  // Two kinds of invalid text: 0xFF can never occur in UTF-8, and 0xC3 opens a two-byte character
  // whose second byte is missing because the NUL ends the name.
  const std::string text =
      ToJsonText(Vok8Document(RecordBytes(696).Bytes(432, {'a', 0xFF, 'b'}).Bytes(264, {0xC3})));
  EXPECT_NE(text.find("\"name\":\"a\xEF\xBF\xBD"
                      "b\""),
            std::string::npos);
  // The cut character becomes a single replacement character, and the closing quote after it stays
  // intact.
  EXPECT_NE(text.find("\"hostname\":\"\xEF\xBF\xBD\""), std::string::npos);
}

}  // namespace
