// The language choice from "SetupLangID": the mapping table and the reading rules.
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/Registry.h"
#include "platform/TestConfigDirectory.h"
#include "ui/Language.h"

namespace {

// Tests ui::MapSetupLangId alone as a plain number mapping, then ui::ReadSetupLangId on top of a
// registry kept in a test directory. The reading tests share a fixture that can store raw bytes
// under a chosen type, so values of the wrong type or length can be made too. In both halves 1033
// is the answer when the value gives no other language.
TEST(SetupLangId, MapsEveryRowOfTheTable) {
  // The last row is 0x10411, whose low 16 bits are 0x0411 (1041). Expecting 1033 shows that the
  // whole 32-bit value is matched, not a truncated one.
  const struct {
    uint32_t value;
    uint16_t language;
  } rows[] = {{4, 2052},    {2052, 2052}, {7, 1031},    {1031, 1031}, {10, 3082},   {1034, 3082},
              {12, 1036},   {1036, 1036}, {16, 1040},   {1040, 1040}, {17, 1041},   {1041, 1041},
              {18, 1042},   {1042, 1042}, {22, 1046},   {1046, 1046}, {25, 1049},   {1049, 1049},
              {31, 1055},   {1055, 1055}, {3082, 1033}, {9, 1033},    {1033, 1033}, {0, 1033},
              {0xFFFFFFFF, 1033}, {0x10411, 1033}};
  for (const auto& row : rows) EXPECT_EQ(ui::MapSetupLangId(row.value), row.language) << row.value;
}

class SetupLangIdReading : public testing::Test {
 protected:
  platform::TestConfigDirectory config;
  // Declared after config because its initialiser uses config's path, and members are built in
  // declaration order.
  platform::Registry registry{config.Path() / "registry.ini"};

  void Store(platform::RegistryType type, std::vector<uint8_t> data) {
    ASSERT_TRUE(registry.SetValue(ui::kToolsKey, "SetupLangID", {type, std::move(data)}));
  }
};

TEST_F(SetupLangIdReading, MissingKeyOrValueGivesEnglish) {
  EXPECT_EQ(ui::ReadSetupLangId(registry), 1033);
  // Creates the key with a different value in it, so the second read meets a missing value, not a
  // missing key.
  ASSERT_TRUE(registry.SetDword(ui::kToolsKey, "SetupMode", 2));
  EXPECT_EQ(ui::ReadSetupLangId(registry), 1033);
}

TEST_F(SetupLangIdReading, DwordIsMapped) {
  ASSERT_TRUE(registry.SetDword(ui::kToolsKey, "SetupLangID", 17));
  EXPECT_EQ(ui::ReadSetupLangId(registry), 1041);
  ASSERT_TRUE(registry.SetDword(ui::kToolsKey, "SetupLangID", 1034));
  EXPECT_EQ(ui::ReadSetupLangId(registry), 3082);
}

TEST_F(SetupLangIdReading, OtherTypesAndShortValuesGiveEnglish) {
  Store(platform::RegistryType::String, {'1', '0', '4', '1', 0});
  EXPECT_EQ(ui::ReadSetupLangId(registry), 1033);
  Store(platform::RegistryType::Binary, {0x11, 0x04, 0, 0});
  EXPECT_EQ(ui::ReadSetupLangId(registry), 1033);
  // Read as little-endian these two bytes would be 0x0411, or 1041, so 1033 proves that a short
  // value is rejected and not padded.
  Store(platform::RegistryType::Dword, {0x11, 0x04});
  EXPECT_EQ(ui::ReadSetupLangId(registry), 1033);
}

TEST_F(SetupLangIdReading, LongDwordCountsByItsFirst32Bits) {
  // The first four bytes are 0x00000411 in little-endian order, which is 1041; the other four must
  // not change the result.
  Store(platform::RegistryType::Dword, {0x11, 0x04, 0, 0, 0xAA, 0xBB, 0xCC, 0xDD});
  EXPECT_EQ(ui::ReadSetupLangId(registry), 1041);
}

}  // namespace
