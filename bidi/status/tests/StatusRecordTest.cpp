/*
 * Builds one 864-byte status record and runs its prefixes through the realtime, extended and live
 * parsers. Each parser returns a record struct and reports success through a `bool&`; assigning
 * the struct to `json` gives the document that is compared with a golden file. Further tests cut
 * the record at and around the offsets where a parse stage begins, to fix what is still filled,
 * what reads as 0 and when a parse throws. The rest start from all-zero records and set single
 * fields.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "RecordBytes.h"
#include "status/JsonText.h"
#include "status/StatusRecord.h"

namespace {

using nlohmann::json;
using testing_records::ReadGolden;
using testing_records::RecordBytes;
using ZubBidi::SequenceRef;
using ZubBidi::ToJsonText;

// Seconds in a day. Times written as multiples of it decode to distinct whole dates, so a swapped
// pair of fields shows in the document.
constexpr uint32_t kDay = 86400;

// A full live record (864 bytes) with a distinct value in every field, laid out by the offsets of
// the record format. The realtime and extended forms are its prefixes.
RecordBytes FullRecord() {
  RecordBytes r(864);
  r.Bytes(0, {0x00, 0xAA, 0xBB, 0xCC});  // result code and bytes nobody reads
  r.U32(4, 0xFFFFFF85);                  // flags 0 and 2; bits from 7 up ignored
  // Six blocks of twenty 16-bit words fill bytes 8 to 247. The value tells its place: block 2,
  // word 3 lies at 8 + 80 + 6 = 94 and holds 204.
  for (std::size_t block = 0; block < 6; ++block)
    for (std::size_t i = 0; i < 20; ++i)
      r.U16(8 + 40 * block + 2 * i, static_cast<uint16_t>(100 * block + i + 1));
  r.Bytes(248, {2, 7, 3, 9, 4, 1, 2, 5, 1, 11, 12, 0, 1, 0xFF, 0, 1});
  // The first text ends at byte 273 and byte 274 stays 0. The second text lies inside the same
  // 32-byte window, so a reader that does not stop at the NUL would pick it up.
  r.Text(264, "printer-ab").Text(275, "ignored after the NUL");
  r.Bytes(296, {192, 168, 7, 21, 255, 255, 255, 0, 192, 168, 7, 1});
  r.U32(308, 123456);
  // Seven groups of four bytes fill 312 to 339; k = 2 writes 3, 12, 1, 2 at 320.
  for (std::size_t k = 0; k < 7; ++k)
    r.Bytes(312 + 4 * k,
            {static_cast<uint8_t>(k + 1), static_cast<uint8_t>(10 + k), 0x01, static_cast<uint8_t>(k)});
  // 0xFFFF and 0xFFFE are the 16-bit patterns of -1 and -2, which tell a signed read from an
  // unsigned one.
  r.U16(340, 0xFFFF).U16(342, 100).U16(344, 200).U16(346, 300).U16(348, 0xFFFE).U16(350, 0);
  r.U32(352, 17).U32(356, 1 * kDay);  // auto cleaning: count, then time
  r.U32(360, 2 * kDay).U32(364, 3 * kDay);
  r.U32(368, 4 * kDay).U32(372, 18);  // cap wiper: time, then count
  r.U32(376, 5 * kDay).U32(380, 19);
  r.U32(384, 6 * kDay).U32(388, 20);
  r.U32(392, 7 * kDay).U32(396, 21);
  r.U32(400, 22).U32(404, 23);
  // Days 8 to 12 at offsets 408 to 424. The last one ends at 428, the length of the realtime form.
  for (std::size_t k = 0; k < 5; ++k) r.U32(408 + 4 * k, static_cast<uint32_t>(8 + k) * kDay);
  // Job block
  r.U32(428, 0x3);
  // Each job is a 128-byte name window followed by a 4-byte id: 432 + 128 = 560 and 564 + 128 =
  // 692, which ends the extended form at 696.
  r.Text(432, "shirt front").U32(560, 4242);
  r.Text(564, "hoodie back").U32(692, 4343);
  // Live block
  r.U64(696, 0x5);
  // The first column of the fourth row is 256, whose low byte is 0, so a decoder that tests only
  // that byte would take the cartridge as missing. UINT64_MAX in the last column needs the full 64
  // bits.
  const uint64_t entries[6][4] = {{1, 0, 6, 1500},         {1, 1, 1, 200}, {0, 0, 0, 0},
                                  {256, 4, 8, UINT64_MAX}, {1, 2, 4, 10},  {1, 5, 9, 7}};
  for (std::size_t i = 0; i < 6; ++i) {
    // An entry takes 4 + 4 + 4 + 8 = 20 bytes. The fourth starts at 764, and the sixth ends at
    // 824, where the digit code begins.
    const std::size_t at = 704 + 20 * i;
    r.U32(at, static_cast<uint32_t>(entries[i][0]))
        .U32(at + 4, static_cast<uint32_t>(entries[i][1]))
        .U32(at + 8, static_cast<uint32_t>(entries[i][2]))
        .U64(at + 12, entries[i][3]);
  }
  r.Text(824, "123456789012345678");
  r.Text(844, "SN0001234");
  // -5 is stored as its 32-bit pattern 0xFFFFFFFB and has to come back negative.
  r.U32(856, static_cast<uint32_t>(-5)).U32(860, 40);
  return r;
}

// The golden files are kept readable; the comparison is on the library's compact text.
void ExpectGolden(const json& document, const char* file) {
  // Parsing the file and writing it out again drops its whitespace and sorts its keys, so neither
  // affects the comparison.
  EXPECT_EQ(ToJsonText(document), ToJsonText(json::parse(ReadGolden(file))));
}

// The member counts grow with the forms: 55, then 3 more for the extended one, then 6 more for the
// live one. A new member changes a count as well as a golden file.
TEST(StatusRecord, EachFormDecodesToItsGoldenDocument) {
  const RecordBytes bytes = FullRecord();
  bool ok = false;

  const auto core = bytes.Prefix(428);
  const json coreDoc = ZubBidi::ParseRealtimeStatus(ZubBidi::ViewOf(core), ok);
  ASSERT_TRUE(ok);
  EXPECT_EQ(coreDoc.size(), 55u);
  ExpectGolden(coreDoc, "status_core.json");

  const auto ex = bytes.Prefix(696);
  const json exDoc = ZubBidi::ParseRealtimeStatusEx(ZubBidi::ViewOf(ex), ok);
  ASSERT_TRUE(ok);
  EXPECT_EQ(exDoc.size(), 58u);
  ExpectGolden(exDoc, "status_ex.json");

  const json liveDoc = ZubBidi::ParseLiveStatus(bytes.view(), ok);
  ASSERT_TRUE(ok);
  EXPECT_EQ(liveDoc.size(), 64u);
  ExpectGolden(liveDoc, "status_live.json");
}

// Both parsers get all 864 bytes, so this also shows that the realtime parser accepts a longer
// record. A core key absent from the live document makes `at` throw, which fails the test.
TEST(StatusRecord, ExtendedDocumentsExtendTheCoreDocument) {
  const RecordBytes bytes = FullRecord();
  bool ok = false;
  const json core = ZubBidi::ParseRealtimeStatus(bytes.view(), ok);
  json live = ZubBidi::ParseLiveStatus(bytes.view(), ok);
  for (const auto& [key, value] : core.items()) EXPECT_EQ(live.at(key), value) << key;
}

struct LengthCase {
  std::size_t length;
  bool realtimeOk;
  bool exOk;
  bool liveOk;
};

// The limits are 428, 692 and 860. The last two are the offsets of the final field, not its end,
// so a record without that field's four bytes still counts as complete. Lengths 856 to 859 are
// left out because the live parse throws there.
TEST(StatusRecord, EachFormNeedsItsLength) {
  const RecordBytes bytes = FullRecord();
  const LengthCase cases[] = {
      {0, false, false, false},  {427, false, false, false}, {428, true, false, false},
      {431, true, false, false}, {691, true, false, false},  {692, true, true, false},
      {695, true, true, false},  {855, true, true, false},   {860, true, true, true},
      {862, true, true, true},   {864, true, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.length);
    const auto record = bytes.Prefix(c.length);
    const SequenceRef view = ZubBidi::ViewOf(record);
    // `ok` starts as the opposite of the expected value before each parse, so a parser that leaves
    // it unset fails the row.
    bool ok = !c.realtimeOk;
    (void)ZubBidi::ParseRealtimeStatus(view, ok);
    EXPECT_EQ(ok, c.realtimeOk);
    ok = !c.exOk;
    (void)ZubBidi::ParseRealtimeStatusEx(view, ok);
    EXPECT_EQ(ok, c.exOk);
    ok = !c.liveOk;
    (void)ZubBidi::ParseLiveStatus(view, ok);
    EXPECT_EQ(ok, c.liveOk);
  }
}

TEST(StatusRecord, ShortFormsKeepWhatTheirStagesFilled) {
  const RecordBytes bytes = FullRecord();
  bool ok = true;

  const auto tooShort = bytes.Prefix(427);
  // Below 428 bytes nothing is kept: the result equals a default record, although most fields were
  // present in the input.
  EXPECT_EQ(ZubBidi::ParseRealtimeStatus(ZubBidi::ViewOf(tooShort), ok), ZubBidi::StatusRecord{});
  EXPECT_FALSE(ok);

  // The current job is complete and the reserved job's name cut at the record's end.
  const auto ex600 = bytes.Prefix(600);
  const auto ex = ZubBidi::ParseRealtimeStatusEx(ZubBidi::ViewOf(ex600), ok);
  EXPECT_FALSE(ok);
  EXPECT_TRUE(ex.platen_status.operating);
  EXPECT_EQ(ex.current_job.name, "shirt front");
  EXPECT_EQ(ex.current_job.job_id, 4242u);
  EXPECT_EQ(ex.reserved_job.name, "hoodie back");
  EXPECT_EQ(ex.reserved_job.job_id, 0u);

  // A record that ends inside the reserved job id reads it as 0 and is complete.
  const auto ex692 = bytes.Prefix(692);
  EXPECT_EQ(ZubBidi::ParseRealtimeStatusEx(ZubBidi::ViewOf(ex692), ok).reserved_job.job_id, 0u);
  EXPECT_TRUE(ok);

  // The cartridge entries end at 824, so they are whole. Six bytes of the digit code remain, and
  // the text is what they hold.
  const auto live830 = bytes.Prefix(830);
  const auto live = ZubBidi::ParseLiveStatus(ZubBidi::ViewOf(live830), ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(live.ink_cartridge_status.magenta.remain, UINT64_MAX);
  EXPECT_EQ(live.digits_18_code, "123456");
  EXPECT_EQ(live.serial_number, "");

  // Cartridge entries the record does not reach read as 0.
  const auto live770 = bytes.Prefix(770);
  const auto cut = ZubBidi::ParseLiveStatus(ZubBidi::ViewOf(live770), ok);
  EXPECT_EQ(cut.ink_cartridge_status.cyan, ZubBidi::InkCartridge{});
  EXPECT_TRUE(cut.ink_cartridge_status.magenta.exists);
  EXPECT_EQ(cut.ink_cartridge_status.magenta.status, ZubBidi::InkCartridgeState::Normal);
  EXPECT_EQ(cut.ink_cartridge_status.magenta.remain, 0u);
  EXPECT_EQ(cut.ink_cartridge_status.white34, ZubBidi::InkCartridge{});

  // Two of the four humidity bytes are present. The number is not built from them but reads as 0,
  // and the parse still succeeds.
  const auto live862 = bytes.Prefix(862);
  const auto nearlyFull = ZubBidi::ParseLiveStatus(ZubBidi::ViewOf(live862), ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(nearlyFull.temperature, -5);
  EXPECT_EQ(nearlyFull.humidity, 0);
}

// The live stage begins once the record reaches the temperature at 856, but the humidity is taken
// from 860. With 856 to 859 bytes that start lies past the end and `substr` throws; with 860 it
// equals the end and yields no bytes.
TEST(StatusRecord, LiveRecordEndingBeforeTheHumidityThrows) {
  const RecordBytes bytes = FullRecord();
  for (std::size_t length : {856u, 858u, 859u}) {
    SCOPED_TRACE(length);
    const auto record = bytes.Prefix(length);
    bool ok = false;
    try {
      (void)ZubBidi::ParseLiveStatus(ZubBidi::ViewOf(record), ok);
      ADD_FAILURE() << "no exception";
    } catch (const std::out_of_range& e) {
      // The text ties the exception to the view's `substr` and not to some other range error.
      EXPECT_STREQ(e.what(), "SequenceRef::substr");
    }
  }
}

// Uses EXPECT because the ASSERT macros need a function returning void. On a failed parse the
// document is still returned.
json CoreDocument(const RecordBytes& r) {
  bool ok = false;
  json doc = ZubBidi::ParseRealtimeStatus(r.view(), ok);
  EXPECT_TRUE(ok);
  return doc;
}

TEST(StatusRecord, AllZeroRecordStillHasEveryMember) {
  const json doc = CoreDocument(RecordBytes(428));
  EXPECT_EQ(doc.size(), 55u);
  for (const char* key :
       {"errors_fatal", "errors_fatal_2", "errors_usual", "errors_wait_ok", "errors_wait_ok_2", "warnings"})
    EXPECT_EQ(doc.at(key).size(), 20u) << key;
  EXPECT_EQ(doc.at("hostname"), "");
  EXPECT_EQ(doc.at("print_direction"), "bidirectional");
}

TEST(StatusRecord, SingleFieldValues) {
  // The last byte 0x7F sets bits 0 to 6 and leaves bit 7 clear. The next record does the reverse,
  // so no flag may be set.
  json doc = CoreDocument(RecordBytes(428).Bytes(4, {0xFF, 0xFF, 0xFF, 0x7F}));
  for (const auto& [flag, value] : doc.at("printer_status").items()) EXPECT_TRUE(value) << flag;
  doc = CoreDocument(RecordBytes(428).U8(7, 0x80));
  for (const auto& [flag, value] : doc.at("printer_status").items()) EXPECT_FALSE(value) << flag;

  doc = CoreDocument(RecordBytes(428).U8(248, 1));
  // The member must be present with a null value; leaving it out for an unknown direction would be
  // a different document.
  ASSERT_TRUE(doc.contains("print_direction"));
  EXPECT_TRUE(doc.at("print_direction").is_null());

  // The name fills its whole window, 264 to 295, with no NUL. A read past the window would take in
  // the address byte 10 at 296.
  doc = CoreDocument(RecordBytes(428).Text(264, std::string(32, 'h')).U8(296, 10));
  EXPECT_EQ(doc.at("hostname"), std::string(32, 'h'));
  EXPECT_EQ(doc.at("ip_address"), "10.0.0.0");
}

TEST(StatusRecord, PlatenWordStoppingLooksAtTheWholeWord) {
  bool ok = false;
  auto ex = ZubBidi::ParseRealtimeStatusEx(RecordBytes(696).view(), ok);
  ASSERT_TRUE(ok);
  EXPECT_EQ(ex.platen_status, (ZubBidi::PlatenStatus{.stopping = true}));
  // 0x20 is outside the five flag bits yet makes the word nonzero, so `stopping` is off as well.
  ex = ZubBidi::ParseRealtimeStatusEx(RecordBytes(696).U32(428, 0x20).view(), ok);
  EXPECT_EQ(ex.platen_status, ZubBidi::PlatenStatus{});
}

TEST(StatusRecord, InvalidUtf8InPrinterTextsIsReplaced) {
  const RecordBytes r = RecordBytes(428).Bytes(264, {'a', 0xFF, 'b'});
  // The invalid byte 0xFF comes out as EF BF BD, the UTF-8 form of U+FFFD. The literal is split
  // before the b, which would otherwise be read as another hex digit of the escape.
  EXPECT_NE(ToJsonText(CoreDocument(r))
                .find("\"hostname\":\"a\xEF\xBF\xBD"
                      "b\""),
            std::string::npos);
}

}  // namespace
