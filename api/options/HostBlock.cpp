/*
 * Fills the host block sent along with a print job, from two reserved words of the record and the
 * facts known about this computer. The low byte of the first word picks the host kind, and the
 * kind together with the rules decides which version goes into which of the three slots.
 */
#include "options/HostBlock.h"

#include <cstring>

#include "access/HostInformation.h"

namespace printoptions {
namespace {

constexpr uint8_t kDefaultHostKind = 4;
constexpr uint8_t kHostProgramKind = 3;
constexpr uint32_t kAllOnes = 0xFFFFFFFF;

}  // namespace

ZkHostInformation FillHostInformation(uint32_t uiReserved1, uint32_t uiReserved2, uint32_t modelBit,
                                      const HostBlockRules& rules) {
  const printeraccess::HostFacts& facts = printeraccess::CurrentHostFacts();
  ZkHostInformation host{};
  // Only the low byte counts, so 0x0103 gives kind 3; 0 means the default, 4.
  const uint8_t kindByte = static_cast<uint8_t>(uiReserved1 & 0xFF);
  host.kind = kindByte == 0 ? kDefaultHostKind : kindByte;
  const uint32_t versionWord = uiReserved2;
  // One agreed value of the word means "look the version up"; any other value is itself the
  // version.
  const bool fromFile = versionWord == rules.versionFromFile;
  // For this kind the record's word describes the third slot instead of the first.
  if (rules.hostProgramKind && host.kind == kHostProgramKind) {
    host.versions[0] = facts.HostProgramVersion();
    host.versions[1] = 0;
    host.versions[2] = fromFile ? facts.UiPluginVersion(modelBit) : versionWord;
  } else {
    host.versions[0] = fromFile ? facts.HostProgramVersion() : versionWord;
    host.versions[1] = rules.ownVersion == OwnVersionRule::kOwnLibraryVersion ? facts.OwnLibraryVersion() : kAllOnes;
    host.versions[2] = facts.UiPluginVersion(modelBit);
  }
  const auto os = facts.OsVersionBytes();
  std::memcpy(host.value1804, os.data(), os.size());
  const auto brand = facts.CpuBrand();
  std::memcpy(host.text1808, brand.data(), brand.size());
  const auto memory = facts.MemoryMiB();
  host.value1856 = memory[0];
  host.value1858 = memory[1];
  host.value1860 = memory[2];
  return host;
}

ZkHostInformation FillHostInformation(uint32_t uiReserved1, uint32_t uiReserved2, uint32_t modelBit,
                                      OwnVersionRule ownVersion) {
  // Only the own-version rule is given; the other rules keep their defaults.
  return FillHostInformation(uiReserved1, uiReserved2, modelBit, HostBlockRules{ownVersion});
}

}  // namespace printoptions
