// The host block of every model's library: the version words by caller kind, model bit and the
// rule for the library's own version, from host facts fixed per model bit.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "access/HostInformation.h"
#include "options/ImageParams.h"
#include "platform/TestConfigDirectory.h"

namespace printoptions {
namespace {

constexpr uint32_t kHostProgram = 0x01020304;
constexpr uint32_t kOwnLibrary = 0x05060708;
constexpr uint32_t kVokProPlugin = 0x090A0B0C;

// A plug-in version of its own for each model bit.
uint32_t PluginOfBit(uint32_t bit) { return 0x0A000000 | bit; }

class PerModelFacts final : public printeraccess::HostFacts {
 public:
  std::array<uint8_t, 4> OsVersionBytes() const override { return {0, 6, 8, 0}; }
  std::array<char, 48> CpuBrand() const override { return {}; }
  std::array<uint16_t, 3> MemoryMiB() const override { return {1, 2, 3}; }
  uint32_t HostProgramVersion() const override { return kHostProgram; }
  uint32_t OwnLibraryVersion() const override { return kOwnLibrary; }
  uint32_t UiPluginVersion() const override { return kVokProPlugin; }
  uint32_t UiPluginVersion(uint32_t modelBit) const override { return PluginOfBit(modelBit); }
};

struct HostCase {
  const char* name;
  uint32_t modelBit;
  uint32_t reserved1;
  uint32_t reserved2;
  OwnVersionRule rule;
  uint8_t kind;
  uint32_t versions[3];
};

constexpr uint32_t kFromFile = 0xFFFFFFFF;

const HostCase kCases[] = {
    // Caller kinds other than 3: the version word (or the host program's file), the own-version
    // rule at byte 8, the model's plug-in.
    {"Bit2OwnVersion", 2, 0, 0x42, OwnVersionRule::kOwnLibraryVersion, 4, {0x42, kOwnLibrary, PluginOfBit(2)}},
    {"Bit8AllOnes", 8, 0, 0x42, OwnVersionRule::kAllOnes, 4, {0x42, 0xFFFFFFFF, PluginOfBit(8)}},
    {"Bit16FromFile", 16, 5, kFromFile, OwnVersionRule::kOwnLibraryVersion, 5,
     {kHostProgram, kOwnLibrary, PluginOfBit(16)}},
    {"Bit256AllOnesKind1", 256, 0x301, 7, OwnVersionRule::kAllOnes, 1, {7, 0xFFFFFFFF, PluginOfBit(256)}},
    {"Bit1024", 1024, 4, 9, OwnVersionRule::kOwnLibraryVersion, 4, {9, kOwnLibrary, PluginOfBit(1024)}},
    // Kind 3, the host program: byte 8 stays 0 whatever the rule; the plug-in from its file only
    // when the version word asks for it.
    {"Kind3WordGiven", 8, 3, 0x42, OwnVersionRule::kAllOnes, 3, {kHostProgram, 0, 0x42}},
    {"Kind3FromFile", 256, 3, kFromFile, OwnVersionRule::kAllOnes, 3, {kHostProgram, 0, PluginOfBit(256)}},
    {"Kind3OwnRule", 2, 3, kFromFile, OwnVersionRule::kOwnLibraryVersion, 3, {kHostProgram, 0, PluginOfBit(2)}},
};

class HostBlockForm : public ::testing::TestWithParam<HostCase> {};

TEST_P(HostBlockForm, FillsTheVersionWords) {
  const HostCase& c = GetParam();
  PerModelFacts facts;
  printeraccess::ScopedHostFacts fixed(facts);
  const ZkHostInformation host = FillHostInformation(c.reserved1, c.reserved2, c.modelBit, c.rule);
  EXPECT_EQ(host.kind, c.kind);
  EXPECT_EQ(host.versions[0], c.versions[0]);
  EXPECT_EQ(host.versions[1], c.versions[1]);
  EXPECT_EQ(host.versions[2], c.versions[2]);
  EXPECT_EQ(host.value1804[2], 8);
  EXPECT_EQ(host.value1860, 3u);
}

INSTANTIATE_TEST_SUITE_P(Cases, HostBlockForm, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A build whose version word 0 stands for the program's file and whose kind 3 has no layout of its
// own: all-ones is then a version like any other.
TEST(HostBlockForm, ZeroWordReadsTheFileAndKind3IsPlain) {
  PerModelFacts facts;
  printeraccess::ScopedHostFacts fixed(facts);
  const HostBlockRules rules{OwnVersionRule::kOwnLibraryVersion, 0, false};
  struct Case {
    uint32_t reserved1, reserved2;
    uint32_t versions[3];
  };
  for (const Case& c : {Case{0, 0, {kHostProgram, kOwnLibrary, PluginOfBit(2)}},
                        Case{0, kFromFile, {kFromFile, kOwnLibrary, PluginOfBit(2)}},
                        Case{3, 0, {kHostProgram, kOwnLibrary, PluginOfBit(2)}},
                        Case{3, 0x42, {0x42, kOwnLibrary, PluginOfBit(2)}}}) {
    const ZkHostInformation host = FillHostInformation(c.reserved1, c.reserved2, 2, rules);
    EXPECT_EQ(host.versions[0], c.versions[0]) << c.reserved1 << " " << c.reserved2;
    EXPECT_EQ(host.versions[1], c.versions[1]);
    EXPECT_EQ(host.versions[2], c.versions[2]);
  }
}

// Facts that fix only the Vok pro plug-in answer it for bit 4; other bits are read from the
// driver directory, which a machine without one does not have.
class VokProOnlyFacts final : public printeraccess::HostFacts {
 public:
  std::array<uint8_t, 4> OsVersionBytes() const override { return {}; }
  std::array<char, 48> CpuBrand() const override { return {}; }
  std::array<uint16_t, 3> MemoryMiB() const override { return {}; }
  uint32_t HostProgramVersion() const override { return kHostProgram; }
  uint32_t OwnLibraryVersion() const override { return kOwnLibrary; }
  uint32_t UiPluginVersion() const override { return kVokProPlugin; }
};

TEST(HostBlockForm, VokProBitIsThePluginOfTheFactsAndOtherBitsReadTheDriverDirectory) {
  platform::TestConfigDirectory config;
  VokProOnlyFacts facts;
  printeraccess::ScopedHostFacts fixed(facts);
  EXPECT_EQ(printeraccess::CurrentHostFacts().UiPluginVersion(4), kVokProPlugin);
  EXPECT_EQ(printeraccess::CurrentHostFacts().UiPluginVersion(8), 0u);
  EXPECT_EQ(printeraccess::DriverUiPluginVersion(8), 0u);
}

// The record form is the Vok pro library's: bit 4 and its own version.
TEST(HostBlockForm, RecordFormIsVokProWithOwnVersion) {
  PerModelFacts facts;
  printeraccess::ScopedHostFacts fixed(facts);
  PrintOption record{};
  record.uiReserved2 = 0x42;
  const ZkHostInformation fromRecord = FillHostInformation(record);
  const ZkHostInformation fromWords = FillHostInformation(0, 0x42, 4, OwnVersionRule::kOwnLibraryVersion);
  EXPECT_EQ(std::memcmp(&fromRecord, &fromWords, sizeof fromRecord), 0);
  EXPECT_EQ(fromRecord.versions[2], PluginOfBit(4));
}

}  // namespace
}  // namespace printoptions
