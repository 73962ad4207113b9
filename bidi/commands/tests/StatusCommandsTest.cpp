// The system status and the three forms of firmware versions: decoders, documents and the
// operations' requests and extractors.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "platform/ByteOrder.h"
#include "commands/FirmwareVersionReply.h"
#include "commands/PrinterStatusReply.h"
#include "commands/operations/StatusOperations.h"
#include "commands/tests/OperationChecks.h"
#include "status/JsonText.h"

namespace {

using namespace ZubBidi;
using namespace ZubBidi::testing;

// Feeds hand-built byte blocks to the decoders and checks both the decoded fields and the JSON
// text made from them. View passes a block to a decoder directly, while the extractors get the
// same kind of block wrapped in a reply command: 0x00 for the printer status and 0x04 for the
// firmware versions. The two decoders treat length differently: a short status fills the fields it
// reaches, but a firmware reply of the wrong length is refused. The three firmware forms share one
// request and one reply layout and differ in how they map identifiers to fields.
SequenceRef View(const Bytes& bytes) { return SequenceRef(bytes.data(), bytes.size()); }

// Bytes 0-31 of a status reply hold 0x01 … 0x20, so every field shows where it was read from.
Bytes CountingStatus(size_t size) {
  Bytes data(size, 0);
  // For the sizes used here no byte becomes 0, so a field that was read can be told from one left
  // at its default.
  for (size_t i = 0; i < size; ++i) data[i] = static_cast<uint8_t>(i + 1);
  return data;
}

TEST(PrinterStatus, FieldsComeFromTheirOffsetsWhenPresent) {
  // The fields end at byte 32; the 8 bytes after them must be ignored and not refused.
  const PrinterStatus full = DecodePrinterStatus(View(CountingStatus(40)));
  // Big-endian: bytes 01 02 03 04 give 0x01020304.
  EXPECT_EQ(full.result_code, 0x01020304);
  EXPECT_EQ(full.machine_type, 5);
  EXPECT_EQ(full.optional_equipment, 6);
  EXPECT_EQ(full.wiper_sensor_1, 7);
  EXPECT_EQ(full.wiper_sensor_2, 8);
  // The white sensors do not arrive in numerical order: offsets 8 to 11 hold white 1, 4, 3 and 2.
  // Sorting these fields by name would mix up the cartridges.
  EXPECT_EQ(full.inkcartridge_sensor_white_1, 9);
  EXPECT_EQ(full.inkcartridge_sensor_white_4, 10);
  EXPECT_EQ(full.inkcartridge_sensor_white_3, 11);
  EXPECT_EQ(full.inkcartridge_sensor_white_2, 12);
  EXPECT_EQ(full.inkcartridge_sensor_black, 13);
  EXPECT_EQ(full.inkcartridge_sensor_magenta, 14);
  EXPECT_EQ(full.inkcartridge_sensor_cyan, 15);
  EXPECT_EQ(full.inkcartridge_sensor_yellow, 16);
  EXPECT_EQ(full.maintenance_parts_error, 0x11121314u);
  EXPECT_EQ(full.maintenance_parts_warning, 0x15161718u);
  EXPECT_EQ(full.lcd_displayed_error_code, 0x191A1B1Cu);
  EXPECT_EQ(full.system_status_flag, 0x1D1E1F20u);
  EXPECT_EQ(ExtractFetchPrinterStatusReply(AnswerWith(0x00, CountingStatus(40))), full);

  // A shorter reply fills exactly the fields whose bytes it holds.
  for (size_t size = 0; size <= 32; ++size) {
    SCOPED_TRACE(size);
    const PrinterStatus part = DecodePrinterStatus(View(CountingStatus(size)));
    EXPECT_EQ(part.result_code, size >= 4 ? full.result_code : 0);
    EXPECT_EQ(part.machine_type, size >= 5 ? full.machine_type : 0);
    EXPECT_EQ(part.optional_equipment, size >= 6 ? full.optional_equipment : 0);
    EXPECT_EQ(part.inkcartridge_sensor_white_2, size >= 12 ? full.inkcartridge_sensor_white_2 : 0);
    EXPECT_EQ(part.inkcartridge_sensor_yellow, size >= 16 ? full.inkcartridge_sensor_yellow : 0);
    EXPECT_EQ(part.maintenance_parts_error, size >= 20 ? full.maintenance_parts_error : 0);
    EXPECT_EQ(part.system_status_flag, size >= 32 ? full.system_status_flag : 0);
  }
  // The cut falls between two white sensors: white 4 at offset 9 is the last byte present, and
  // white 3 at offset 10 is already outside.
  const PrinterStatus ten = DecodePrinterStatus(View(CountingStatus(10)));
  EXPECT_EQ(ten.inkcartridge_sensor_white_4, 10);
  EXPECT_EQ(ten.inkcartridge_sensor_white_3, 0);
}

TEST(PrinterStatus, DocumentHasSixteenMembersAndNoResultCode) {
  Bytes data(32, 0);
  data[3] = 9;  // result code, not written
  data[4] = 7;
  data[5] = 1;
  // The largest value shows that the flags are written as an unsigned number, 4294967295 and not
  // -1.
  platform::StoreBe32(&data[28], 0xFFFFFFFF);
  const nlohmann::json j = DecodePrinterStatus(View(data));
  // The members come out sorted by name, since nlohmann::json keeps an object's keys in order, so
  // the whole text can be compared regardless of the order in which they were set.
  EXPECT_EQ(
      ToJsonText(j),
      R"({"inkcartridge_sensor_black":0,"inkcartridge_sensor_cyan":0,"inkcartridge_sensor_magenta":0,)"
      R"("inkcartridge_sensor_white_1":0,"inkcartridge_sensor_white_2":0,"inkcartridge_sensor_white_3":0,)"
      R"("inkcartridge_sensor_white_4":0,"inkcartridge_sensor_yellow":0,"lcd_displayed_error_code":0,)"
      R"("machine_type":7,"maintenance_parts_error":0,"maintenance_parts_warning":0,"optional_equipment":1,)"
      R"("system_status_flag":4294967295,"wiper_sensor_1":0,"wiper_sensor_2":0})");
  // Starts as a string to show that the function replaces whatever the target held before.
  nlohmann::json out = "old";
  PrinterStatusToJson(out, DecodePrinterStatus(View(data)));
  EXPECT_EQ(out, j);
}

// A firmware reply: result code, then one 16-byte entry per (identifier, version), with the
// ignored bytes of each entry set so that reading them would show.
Bytes FirmwareReply(uint32_t resultCode, std::initializer_list<std::pair<uint16_t, uint32_t>> entries) {
  Bytes data;
  platform::AppendBe32(data, resultCode);
  // Each entry is identifier (2 bytes), ignored (2), version (4) and ignored (8), 16 bytes in
  // total. A reply with n entries therefore has 4 + 16 * n bytes, for example 132 for eight
  // entries.
  for (const auto& [id, version] : entries) {
    platform::AppendBe16(data, id);
    platform::AppendBe16(data, 0xEEEE);
    platform::AppendBe32(data, version);
    platform::AppendBe64(data, 0xEEEEEEEEEEEEEEEE);
  }
  return data;
}

TEST(FirmwareVersions, LengthMustBeFourPlusWholeEntries) {
  // Apart from 0, the sizes lie one byte on either side of the valid lengths 4, 20 and 36, which
  // stand for no entry, one entry and two entries.
  for (size_t size : {0, 3, 5, 19, 21, 35, 37}) {
    SCOPED_TRACE(size);
    const Bytes data(size, 0);
    EXPECT_EQ(ErrorCodeOf([&] { DecodeFirmwareVersion(View(data)); }), 1006);
    EXPECT_EQ(ErrorCodeOf([&] { DecodeFirmwareVersionForVok8(View(data)); }), 1006);
    EXPECT_EQ(ErrorCodeOf([&] { DecodeFirmwareVersionForVok500(View(data)); }), 1006);
    EXPECT_EQ(ErrorCodeOf([&] { ExtractFetchFirmwareVersionReply(AnswerWith(0x04, data)); }), 1006);
  }
  // A result code without entries is a valid reply. A non-zero code such as 3 is handed back to
  // the caller and not thrown.
  const Bytes four{0, 0, 0, 3};
  EXPECT_EQ(DecodeFirmwareVersion(View(four)), (FirmwareVersions{.result_code = 3}));
  EXPECT_EQ(DecodeFirmwareVersionForVok8(View(four)), (FirmwareVersionsForVok8{.result_code = 3}));
  EXPECT_EQ(DecodeFirmwareVersionForVok500(View(four)), (FirmwareVersionsForVok500{.result_code = 3}));
  // The nine regular members are written even when their version is 0, but bottle_firmware is left
  // out while it is 0.
  EXPECT_EQ(
      ToJsonText(nlohmann::json(DecodeFirmwareVersion(View(four)))),
      R"({"font_data":"00.00.0000","head_firmware_color":"00.00.0000","head_firmware_white":"00.00.0000",)"
      R"("lcd_firmware":"00.00.0000","main_pcb_firmware":"00.00.0000",)"
      R"("maintenance_pcb_firmware_color":"00.00.0000","maintenance_pcb_firmware_white":"00.00.0000",)"
      R"("message_data":"00.00.0000","test_print_data":"00.00.0000"})");
}

TEST(FirmwareVersions, EachFormReadsItsOwnIdentifiers) {
  // One reply is read by all three forms, since an identifier means something else in each: 0x0201
  // is the white maintenance board for the base form, actuator board 2 for Vok8 and the ink supply
  // FPGA for Vok500. 0x0100 appears twice to show which entry counts, and 0x1234 belongs to no
  // form and must be skipped without an error.
  const Bytes data = FirmwareReply(0, {{0x0100, 0x01020003},
                                       {0x0201, 0x0A0B0C0D},
                                       {0x0202, 0x02000000},
                                       {0x0800, 0x08000001},
                                       {0x0900, 0x09000000},
                                       {0x0605, 0x06050000},
                                       {0x0100, 0x01020004},
                                       {0x1234, 0xFFFFFFFF}});
  const FirmwareVersions base = ExtractFetchFirmwareVersionReply(AnswerWith(0x04, data));
  EXPECT_EQ(base.main_pcb_firmware, 0x01020004u);  // the later entry wins
  EXPECT_EQ(base.maintenance_pcb_firmware_white, 0x0A0B0C0Du);
  EXPECT_EQ(base.bottle_firmware, 0x08000001u);
  EXPECT_EQ(base, DecodeFirmwareVersion(View(data)));
  // With a non-zero version bottle_firmware now appears as a tenth member.
  EXPECT_EQ(
      ToJsonText(nlohmann::json(base)),
      R"({"bottle_firmware":"08.00.0001","font_data":"00.00.0000","head_firmware_color":"00.00.0000",)"
      R"("head_firmware_white":"00.00.0000","lcd_firmware":"00.00.0000","main_pcb_firmware":"01.02.0004",)"
      R"("maintenance_pcb_firmware_color":"00.00.0000","maintenance_pcb_firmware_white":"0a.0b.0c0d",)"
      R"("message_data":"00.00.0000","test_print_data":"00.00.0000"})");

  const FirmwareVersionsForVok8 vok8 = ExtractFetchFirmwareVersionForVok8Reply(AnswerWith(0x04, data));
  // Fields not named here keep their default of 0, so the comparison also proves that the entries
  // 0x0800, 0x0900 and 0x1234 ended up in no field of this form.
  EXPECT_EQ(vok8, (FirmwareVersionsForVok8{.main_pcb_firmware = 0x01020004,
                                           .actuator_pcb_firmware_2 = 0x0A0B0C0D,
                                           .actuator_pcb_firmware_3 = 0x02000000,
                                           .head_firmware_special_b = 0x06050000}));

  const FirmwareVersionsForVok500 vok500 = ExtractFetchFirmwareVersionForVok500Reply(AnswerWith(0x04, data));
  EXPECT_EQ(vok500, (FirmwareVersionsForVok500{.main_pcb_firmware = 0x01020004,
                                               .bottle_fpga = 0x02000000,
                                               .carriage_firmware = 0x09000000,
                                               .ink_supply_fpga = 0x0A0B0C0D}));
  EXPECT_EQ(
      ToJsonText(nlohmann::json(vok500)),
      R"({"bottle_fpga":"02.00.0000","carriage_firmware":"09.00.0000","font_data":"00.00.0000",)"
      R"("head_firmware_color":"00.00.0000","head_firmware_white":"00.00.0000",)"
      R"("ink_supply_fpga":"0a.0b.0c0d","lcd_firmware":"00.00.0000","main_pcb_firmware":"01.02.0004",)"
      R"("maintenance_pcb_fpga":"00.00.0000","message_data":"00.00.0000","platen_firmware":"00.00.0000",)"
      R"("test_print_data":"00.00.0000"})");
  // bottle_fpga is the optional member of this form: 12 members with it, as in the text above, and
  // 11 while its version is 0.
  EXPECT_EQ(nlohmann::json(FirmwareVersionsForVok500{}).size(), 11u);
  EXPECT_FALSE(nlohmann::json(FirmwareVersionsForVok500{}).contains("bottle_fpga"));
}

TEST(FirmwareVersions, Vok8DocumentChoosesItsMemberSet) {
  // Both special head members appear together or not at all, so a single flag covers them.
  struct Case {
    const char* name;
    FirmwareVersionsForVok8 versions;
    size_t members;
    bool special;
    bool actuator4;
  };
  // Twelve members are fixed. A version in either special head adds both special members, giving
  // 14. Actuator 4 is written only along with the special heads, giving 15; on its own it is
  // dropped and the count stays at 12.
  const Case cases[] = {
      {"nothing optional", {}, 12, false, false},
      {"actuator 4 without special heads", {.actuator_pcb_firmware_4 = 1}, 12, false, false},
      {"special head a", {.head_firmware_special_a = 1}, 14, true, false},
      {"special head b", {.head_firmware_special_b = 1}, 14, true, false},
      {"special head a and actuator 4",
       {.actuator_pcb_firmware_4 = 1, .head_firmware_special_a = 1},
       15,
       true,
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    nlohmann::json j;
    FirmwareVersionForVok8ToJson(j, c.versions);
    // The count together with the names checked below leaves no room for an unexpected member.
    EXPECT_EQ(j.size(), c.members);
    EXPECT_EQ(j.contains("head_firmware_special_a"), c.special);
    EXPECT_EQ(j.contains("head_firmware_special_b"), c.special);
    EXPECT_EQ(j.contains("actuator_pcb_firmware_4"), c.actuator4);
    for (const char* always :
         {"main_pcb_firmware", "actuator_pcb_firmware_1", "actuator_pcb_firmware_2",
          "actuator_pcb_firmware_3", "message_data", "font_data", "test_print_data", "head_firmware_color_a",
          "head_firmware_color_b", "head_firmware_white_a", "head_firmware_white_b", "lcd_firmware"}) {
      EXPECT_TRUE(j.contains(always)) << always;
    }
  }
}

TEST(FirmwareVersions, VersionText) {
  // The top two bytes are written as two hex digits each and the low 16 bits as four, in lower
  // case and with leading zeros. The parts are hexadecimal, not decimal, so 0x0A becomes "0a" and
  // not "10".
  EXPECT_EQ(FormatVersionNumber(0x01020003), "01.02.0003");
  EXPECT_EQ(FormatVersionNumber(0x0A0B0C0D), "0a.0b.0c0d");
  EXPECT_EQ(FormatVersionNumber(0xFFFFFFFF), "ff.ff.ffff");
  EXPECT_EQ(FormatVersionNumber(0), "00.00.0000");
  EXPECT_EQ(FormatString("%d-%d-%d", 255, 0, 65535), "255-0-65535");
}

TEST(StatusOperations, Requests) {
  ExpectOpenedRequest(MakeFetchPrinterStatusRequest({}, kTransactionId), 0x1B, kEightZeros);
  // Status and firmware queries use the same command 0x1B and are told apart by the payload, whose
  // first byte is 5 for firmware. The three firmware forms send identical requests, so the caller
  // has to pick the extractor that fits the printer.
  const Bytes firmwareKind{5, 0, 0, 0, 0, 0, 0, 0};
  ExpectOpenedRequest(MakeFetchFirmwareVersionRequest({}, kTransactionId), 0x1B, firmwareKind);
  ExpectOpenedRequest(MakeFetchFirmwareVersionForVok8Request({}, kTransactionId), 0x1B, firmwareKind);
  ExpectOpenedRequest(MakeFetchFirmwareVersionForVok500Request({}, kTransactionId), 0x1B, firmwareKind);
}

TEST(StatusOperations, ExtractorsTakeTheFirstReplyCommandOfTheirCode) {
  // Code 0x04 occurs in the first message with result 1 and in the second with 3. Code 0x00 is
  // absent from the first message and occurs in the second with 2 and in the third with 4. The
  // expected results are therefore 1 and 2, which also shows that the search goes on past a
  // message without a match.
  const std::vector<Reply> replies{
      ReplyOf({Command{0x30, Bytes(16, 0)}, Command{0x04, FirmwareReply(1, {})}}),
      ReplyOf({Command{0x00, {0, 0, 0, 2, 9}}, Command{0x04, FirmwareReply(3, {})}}),
      ReplyOf({Command{0x00, {0, 0, 0, 4}}})};
  EXPECT_EQ(ExtractFetchPrinterStatusReply(replies).result_code, 2);
  // The chosen block has only 5 bytes, just enough for the result code and the machine type.
  EXPECT_EQ(ExtractFetchPrinterStatusReply(replies).machine_type, 9);
  EXPECT_EQ(ExtractFetchFirmwareVersionReply(replies).result_code, 1);
  EXPECT_EQ(ExtractFetchFirmwareVersionForVok8Reply(replies).result_code, 1);
  EXPECT_EQ(ExtractFetchFirmwareVersionForVok500Reply(replies).result_code, 1);

  // The answer to the opening command alone is not a result, so each extractor has to report an
  // unexpected reply instead of returning a structure full of zeros.
  const std::vector<Reply> openingOnly{ReplyOf({Command{0x30, Bytes(16, 0)}})};
  EXPECT_EQ(ErrorCodeOf([&] { ExtractFetchPrinterStatusReply(openingOnly); }), 1006);
  EXPECT_EQ(ErrorCodeOf([&] { ExtractFetchFirmwareVersionReply(openingOnly); }), 1006);
  EXPECT_EQ(ErrorCodeOf([&] { ExtractFetchFirmwareVersionForVok8Reply(openingOnly); }), 1006);
  EXPECT_EQ(ErrorCodeOf([&] { ExtractFetchFirmwareVersionForVok500Reply(openingOnly); }), 1006);
}

}  // namespace
