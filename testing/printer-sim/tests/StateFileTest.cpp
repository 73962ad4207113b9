// The --state file: every member it takes lands in the printer's state, and a file that is not of
// that form is refused whole.
#include <gtest/gtest.h>

#include "printer_sim/StateFile.h"

namespace {

// One document sets all the members checked below, so a single call also shows that they can stand
// together. If the text is refused, the message left in error is printed and the checks after it
// are skipped.
TEST(StateFile, SeedsEveryMemberItTakes) {
  printer_sim::PrinterState state;
  std::string error;
  ASSERT_TRUE(printer_sim::ApplyStateText(R"({
      "serial_number": "S1", "digits_18_code": "ABCDEFGH0000000001", "mac_address": "0a:0b:0c:0d:0e:0f",
      "hostname": "press-7", "result_code": 14, "ip_address_configuration": 1,
      "ipv4": {"address": "192.0.2.5", "subnet_mask": "255.255.255.0", "default_gateway": "192.0.2.1"},
      "eeprom_blocks": {"0x8013": "00ff", "7": {"attribute": 3, "data": "01"}},
      "printer_log": [{"sequence": 1, "last": true, "payload": "45644765"}],
      "printer_log_later": [{"sequence": 2, "last": false, "payload": ""}],
      "parts_log": {"result_code": 0, "body": "0102", "piece_size": 1, "reply_code": 97},
      "preset_replies": {"0x98": "aa"}, "control_payloads": {"12": "bb"},
      "firmware_versions": [{"part_id": 1, "version": 16909060}]})",
                                          state, error))
      << error;
  EXPECT_EQ(state.serialNumber, "S1");
  EXPECT_EQ(state.digits18Code, "ABCDEFGH0000000001");
  // Each pair of hex digits becomes one byte in written order, so 0a is 10 and 0f is 15.
  EXPECT_EQ(state.macAddress, (std::array<uint8_t, 6>{10, 11, 12, 13, 14, 15}));
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(state.hostname.data())), "press-7");
  EXPECT_EQ(state.resultCode, 14);
  EXPECT_EQ(state.ipAddressConfiguration, 1u);
  EXPECT_EQ(state.status.ipAddress, (std::array<uint8_t, 4>{192, 0, 2, 5}));
  EXPECT_EQ(state.status.subnetMask, (std::array<uint8_t, 4>{255, 255, 255, 0}));
  EXPECT_EQ(state.status.defaultGateway, (std::array<uint8_t, 4>{192, 0, 2, 1}));
  // Block numbers are JSON keys, hence strings, and are taken as hex with 0x or as decimal. A
  // block's value is either bare hex data or an object that adds an attribute.
  EXPECT_EQ(state.eepromBlocks.at(0x8013).data, (std::vector<uint8_t>{0, 0xff}));
  EXPECT_EQ(state.eepromBlocks.at(7).attribute, 3);
  ASSERT_EQ(state.printerLog.size(), 1u);
  EXPECT_TRUE(state.printerLog[0].last);
  // The payload is hex text: 45 64 47 65 are the character codes of E, d, G and e.
  EXPECT_EQ(state.printerLog[0].payload, (std::vector<uint8_t>{'E', 'd', 'G', 'e'}));
  EXPECT_EQ(state.printerLogLater.at(0).sequence, 2u);
  EXPECT_EQ(state.partsLog.body, (std::vector<uint8_t>{1, 2}));
  EXPECT_EQ(state.partsLog.pieceSize, 1u);
  EXPECT_EQ(state.presetReplies.at(0x98), (std::vector<uint8_t>{0xaa}));
  EXPECT_EQ(state.controlPayloads.at(12), (std::vector<uint8_t>{0xbb}));
  ASSERT_EQ(state.firmwareVersions.size(), 1u);
  // 16909060 is 1 * 2^24 + 2 * 2^16 + 3 * 2^8 + 4, which is 0x01020304.
  EXPECT_EQ(state.firmwareVersions[0].version, 0x01020304u);
}

TEST(StateFile, RefusesWhatItCannotTakeAndKeepsTheState) {
  // The cases cover text that is no object, an unknown member, wrong types, bad lengths, malformed
  // hex and values out of range. In the one with serial S2 the first member is good and only the
  // second is bad, so it would catch a parser that stores members as it goes.
  const char* cases[] = {
      "",
      "[]",
      R"({"serial": "S1"})",
      R"({"serial_number": 5})",
      R"({"hostname": "a-host-name-that-is-longer-than-32-bytes"})",
      R"({"mac_address": "0a:0b:0c"})",
      R"({"eeprom_blocks": {"block": "00"}})",
      R"({"eeprom_blocks": {"1": "0"}})",
      R"({"preset_replies": {"0x98": "zz"}})",
      R"({"printer_log": [{"sequence": 1, "last": 1}]})",
      R"({"parts_log": {"piece_size": 0}})",
      R"({"ipv4": {"address": "192.0.2"}})",
      R"({"serial_number": "S2", "result_code": "14"})",
      R"({"optional_equipment": 256})",
      R"({"optional_equipment": true})",
  };
  for (const char* text : cases) {
    printer_sim::PrinterState state;
    std::string error;
    EXPECT_FALSE(printer_sim::ApplyStateText(text, state, error)) << text;
    EXPECT_FALSE(error.empty()) << text;
    // Each case starts from a new state, so the default serial number must still stand after the
    // refusal.
    EXPECT_EQ(state.serialNumber, "SIM0000001") << text;
  }
}

// 255 is the largest value taken; 256 is among the refused cases above.
TEST(StateFile, OptionalEquipmentIsAByte) {
  printer_sim::PrinterState state;
  std::string error;
  ASSERT_TRUE(printer_sim::ApplyStateText(R"({"optional_equipment": 255})", state, error)) << error;
  EXPECT_EQ(state.optionalEquipment, 255);
}

}  // namespace
