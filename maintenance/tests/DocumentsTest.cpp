// The readers of the operations' documents and blocks as tables: accepted forms, bounds and
// refusals, and that a refused input changes nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "maintenance/PrinterDocuments.h"

namespace maintenance {
namespace {

// Keys must be five characters of the form HH:MM, from 00:00 to 23:59, and at most eight are
// taken: the row with nine is refused. An empty object is a valid schedule of none, while an
// array, broken JSON or empty text gives 1006.
TEST(Documents, ScheduleKeysAndBounds) {
  const struct {
    const char* text;
    int32_t code;
    uint32_t count;
  } cases[] = {
      {R"({})", 0, 0},
      {R"({"08:30":"long","23:59":"normal"})", 0, 2},
      {R"({"00:00":"","00:01":"","00:02":"","00:03":"","00:04":"","00:05":"","00:06":"","00:07":""})", 0, 8},
      {R"({"00:00":"","00:01":"","00:02":"","00:03":"","00:04":"","00:05":"","00:06":"","00:07":"","00:08":""})", 1006, 0},
      {R"({"24:00":"long"})", 1006, 0},
      {R"({"12:60":"long"})", 1006, 0},
      {R"({"8:30":"long"})", 1006, 0},
      {R"({"08-30":"long"})", 1006, 0},
      {R"({"08:3x":"long"})", 1006, 0},
      {R"([])", 1006, 0},
      {R"(not json)", 1006, 0},
      {"", 1006, 0},
  };
  for (const auto& c : cases) {
    // Filled with values that no case would produce, so that even a partial write before a refusal
    // shows up in the comparison.
    CirculationSchedule schedule{5, {1}, {1}};
    const CirculationSchedule before = schedule;
    EXPECT_EQ(ReadScheduleDocument(c.text, schedule), c.code) << c.text;
    if (c.code == 0) {
      EXPECT_EQ(schedule.count, c.count) << c.text;
    } else {
      EXPECT_EQ(schedule, before) << "replaced only after the whole document was read: " << c.text;
    }
  }
  CirculationSchedule schedule;
  ASSERT_EQ(ReadScheduleDocument(R"({"23:59":"normal","08:30":"long"})", schedule), 0);
  // A time is packed as minute + 256 * hour: 08:30 is 30 + 2048 = 2078 and 23:59 is 59 + 5888 =
  // 5947. The document names 23:59 first, so this also proves the sorting and that each flag moves
  // with its time.
  EXPECT_EQ(schedule.times[0], 30u + 256 * 8) << "by time, as the library writes them";
  EXPECT_EQ(schedule.longFlags[0], 1u);
  EXPECT_EQ(schedule.times[1], 59u + 256 * 23);
  EXPECT_EQ(schedule.longFlags[1], 0u);
}

TEST(Documents, IdentifiersNeedAllThreeTexts) {
  std::u16string code = u"c", serial = u"s", mac = u"m";
  EXPECT_EQ(ReadIdentifiersDocument(R"({"digits_18_code":"1","serial_number":"A\u00e9","mac_address":"02"})", code,
                                    serial, mac),
            0);
  EXPECT_EQ(serial, u"A\u00e9");
  // One text missing, one that is a number, and a document that is no object: each is refused as a
  // whole, and the serial number keeps its old value although the first two documents hold a good
  // one.
  for (const char* text : {R"({"digits_18_code":"1","serial_number":"A"})",
                           R"({"digits_18_code":1,"serial_number":"A","mac_address":"02"})", R"("text")"}) {
    std::u16string c = u"c", s = u"s", m = u"m";
    EXPECT_EQ(ReadIdentifiersDocument(text, c, s, m), 1006) << text;
    EXPECT_EQ(s, u"s") << text;
  }
  // An ordinary string literal, unlike the ones above, because here \xff has to be a real byte in
  // the input.
  EXPECT_EQ(ReadIdentifiersDocument("{\"digits_18_code\":\"1\",\"serial_number\":\"A\xff\",\"mac_address\":\"02\"}", code,
                                    serial, mac),
            1006)
      << "not valid UTF-8 is not JSON";
}

// Numbers lose their fraction and keep the low byte, so 257 becomes 1 and -1 becomes 255; true and
// false count as 1 and 0. A number as large as 1e300 is refused, as are texts, null and a missing
// key.
TEST(Documents, OptionalEquipmentTypes) {
  const struct {
    const char* text;
    int32_t code;
    uint8_t value;
  } cases[] = {
      {R"({"optional_equipment":0})", 0, 0},      {R"({"optional_equipment":1})", 0, 1},
      {R"({"optional_equipment":257})", 0, 1},    {R"({"optional_equipment":-1})", 0, 255},
      {R"({"optional_equipment":true})", 0, 1},   {R"({"optional_equipment":false})", 0, 0},
      {R"({"optional_equipment":2.9})", 0, 2},    {R"({"optional_equipment":1e300})", 1006, 9},
      {R"({"optional_equipment":"1"})", 1006, 9}, {R"({"optional_equipment":null})", 1006, 9},
      {R"({"other":1})", 1006, 9},                {R"([1])", 1006, 9},
  };
  for (const auto& c : cases) {
    // 9 is no accepted case's result, so finding it afterwards proves that a refusal wrote
    // nothing.
    uint8_t value = 9;
    EXPECT_EQ(ReadOptionalEquipment(c.text, value), c.code) << c.text;
    EXPECT_EQ(value, c.value) << c.text;
  }
}

TEST(Documents, BlockFieldsOnlyInsideTheBlock) {
  std::vector<uint8_t> bytes(434, 0);
  bytes[50] = 0xFF, bytes[51] = 0xFE, bytes[42] = 0x01, bytes[43] = 0x02;
  bytes[84] = 192, bytes[85] = 168, bytes[86] = 0, bytes[87] = 9;
  bytes[432] = 4, bytes[433] = 5;
  int16_t first = 0, second = 0;
  // Each length ends right behind the last byte its reader needs: 52, 96 and 434 are the smallest
  // accepted.
  EXPECT_EQ(ReadCurrentAlignment({bytes.data(), 52}, first, second), 0);
  EXPECT_EQ(first, -2);
  EXPECT_EQ(second, 0x0102);
  uint32_t address = 0, mask = 0, gateway = 0;
  EXPECT_EQ(ReadStoredIpv4({bytes.data(), 96}, address, mask, gateway), 0);
  EXPECT_EQ(address, 0xC0A80009u);
  uint8_t colour = 0, white = 0;
  EXPECT_EQ(ReadHeadSettingState({bytes.data(), 434}, colour, white), 0);
  EXPECT_EQ(colour, 4);
  EXPECT_EQ(white, 5);

  // One byte less than the smallest length is refused in each reader, though the bytes behind it
  // exist in the vector: the given length decides. A null pointer is refused whatever length comes
  // with it.
  EXPECT_EQ(ReadCurrentAlignment({bytes.data(), 51}, first, second), 1006);
  EXPECT_EQ(ReadStoredIpv4({bytes.data(), 95}, address, mask, gateway), 1006);
  EXPECT_EQ(ReadHeadSettingState({bytes.data(), 433}, colour, white), 1006);
  EXPECT_EQ(ReadHeadSettingState({nullptr, 434}, colour, white), 1006);
}

}  // namespace
}  // namespace maintenance
