/*
 * Checks how a model bit leads to a registry key, how values under that key are read as numbers
 * and as a setup language, and how the driver directory is formed. The fixture points
 * DUVIDU_CONFIG_DIR at a fresh directory; values are then stored through platform::Registry() and
 * read back through the toolsregistry calls.
 */
#include "toolsregistry/DriverDirectory.h"
#include "toolsregistry/ToolsRegistry.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "platform/Registry.h"

namespace {

using namespace toolsregistry;

class ToolsKey : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/tools-registry-test-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    dir_ = pattern;
    ::setenv("DUVIDU_CONFIG_DIR", dir_.c_str(), 1);
  }
  void TearDown() override {
    ::unsetenv("DUVIDU_CONFIG_DIR");
    std::filesystem::remove_all(dir_);
  }

  void Store(uint32_t model, const char* name, platform::RegistryValue value) {
    // The key is dereferenced unchecked, so the model must be one that has a key; 3, for example,
    // has none.
    ASSERT_TRUE(platform::Registry().SetValue(*ToolsRegistryKeyOf(model), name, value));
  }

  std::filesystem::path dir_;
};

TEST(ToolsRegistryKey, NamesEveryModelBit) {
  const std::pair<uint32_t, const char*> cases[] = {
      {1, "Zub-5"},    {2, "Vok-2"},     {4, "Duvidu"},    {8, "Vok-8"},     {16, "Vok-8 SP"},
      {32, "Vok-8 IS"}, {64, "Vok900PB"}, {128, "Vok230"}, {256, "Vok-8e"}, {512, "Vok-8e SP"},
      {1024, "Vok500"},
  };
  for (const auto& [bit, name] : cases) {
    EXPECT_EQ(ToolsRegistryKeyOf(bit), std::string("SOFTWARE\\Quorvel\\") + name + " Tools");
  }
  EXPECT_EQ(ToolsRegistryKeyOf(kVokProModelBit), "SOFTWARE\\Quorvel\\Duvidu Tools");
  // Exactly one known bit is accepted: neither none, nor a combination such as 3 = 1 + 2, nor
  // 2048, the bit after the last model.
  for (uint32_t other : {0u, 3u, 5u, 2048u, 0xFFFFFFFFu}) EXPECT_FALSE(ToolsRegistryKeyOf(other)) << other;
}

TEST_F(ToolsKey, OnlyFourByteDataIsANumber) {
  Store(4, "SetupMode", {platform::RegistryType::Dword, {1, 0, 0, 0}});
  EXPECT_EQ(GetSetupModeOfModel(4), 1u);
  // Any type is accepted as long as the size is right.
  Store(4, "SetupMode", {platform::RegistryType::Binary, {0x78, 0x56, 0x34, 0x12}});
  // The bytes are little-endian: 78 56 34 12 reads as 0x12345678.
  EXPECT_EQ(GetSetupModeOfModel(4), 0x12345678u);
  // Eight bytes give 0 although the low four would read as 1: data of the wrong size is not cut to
  // fit.
  Store(4, "SetupMode", {platform::RegistryType::Qword, {1, 0, 0, 0, 0, 0, 0, 0}});
  EXPECT_EQ(GetSetupModeOfModel(4), 0u);
  Store(4, "SetupMode", {platform::RegistryType::Dword, {1, 0, 0}});
  EXPECT_EQ(GetSetupModeOfModel(4), 0u);
  // Another model's key, a missing value and a model without a key.
  EXPECT_EQ(GetSetupModeOfModel(2), 0u);
  EXPECT_EQ(ReadToolsDword(4, "PlatenMode"), 0u);
  EXPECT_EQ(ReadToolsDword(3, "SetupMode"), 0u);
}

TEST_F(ToolsKey, SetupLanguageMapping) {
  EXPECT_EQ(SetupLanguageOf(4), kDefaultLanguage);  // no value
  // A bare primary language and its full identifier lead to the same result: 7 and 1031 (0x0407)
  // both give 1031. Stored numbers outside the known set, such as 0 or 1046, give 1033.
  const std::pair<uint32_t, uint32_t> cases[] = {
      {4, 2052},    {2052, 2052}, {7, 1031},    {1031, 1031}, {10, 3082},   {1034, 3082},
      {12, 1036},   {1036, 1036}, {16, 1040},   {1040, 1040}, {17, 1041},   {1041, 1041},
      {18, 1042},   {1042, 1042}, {25, 1049},   {1049, 1049}, {31, 1055},   {1055, 1055},
      {1046, 1033}, {3082, 1033}, {0, 1033},    {9, 1033},
  };
  for (const auto& [stored, language] : cases) {
    ASSERT_TRUE(platform::Registry().SetDword(*ToolsRegistryKeyOf(8), "SetupLangID", stored));
    EXPECT_EQ(SetupLanguageOf(8), language) << stored;
  }
}

TEST(DriverDirectoryPath, EndsInSlashAndFitsThePathBuffer) {
  ::setenv("DUVIDU_DRIVER_DIR", "/opt/drivers", 1);
  EXPECT_EQ(GetDriverDirectory(), "/opt/drivers/");
  ::setenv("DUVIDU_DRIVER_DIR", "/opt/drivers/", 1);
  EXPECT_EQ(GetDriverDirectory(), "/opt/drivers/");
  // The text is kPathCapacity - 2 long, so the added slash and NUL fill the buffer exactly. One
  // more letter must give no path at all, not a cut one.
  const std::string longest = "/" + std::string(kPathCapacity - 3, 'd');  // plus "/" and NUL: 260
  ::setenv("DUVIDU_DRIVER_DIR", longest.c_str(), 1);
  EXPECT_EQ(GetDriverDirectory(), longest + "/");
  ::setenv("DUVIDU_DRIVER_DIR", (longest + "d").c_str(), 1);
  EXPECT_FALSE(GetDriverDirectory());
  ::unsetenv("DUVIDU_DRIVER_DIR");
  // Without the variable the built-in directory is used.
  EXPECT_EQ(GetDriverDirectory(), "/usr/lib/duvidu/drivers/");
}

}  // namespace
