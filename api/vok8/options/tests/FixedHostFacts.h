// Host facts fixed for the golden bytes of a parameter block's host block, and the host block
// those facts give: caller kind at 0, three versions, the operating system, processor and memory.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "RecordBytes.h"
#include "access/HostInformation.h"

namespace vok8family_test {

class FixedHostFacts final : public printeraccess::HostFacts {
 public:
  // The host program's and this library's versions, and the plug-in version of one model bit
  // (other model bits' plug-ins answer 0x55555555).
  FixedHostFacts(uint32_t hostProgram, uint32_t ownLibrary, uint32_t pluginModelBit, uint32_t plugin)
      : hostProgram_(hostProgram), ownLibrary_(ownLibrary), pluginModelBit_(pluginModelBit), plugin_(plugin) {}

  std::array<uint8_t, 4> OsVersionBytes() const override { return {0, 6, 8, 0}; }
  std::array<char, 48> CpuBrand() const override {
    std::array<char, 48> brand{};
    std::memcpy(brand.data(), "Test CPU", 8);
    return brand;
  }
  std::array<uint16_t, 3> MemoryMiB() const override { return {0x1234, 0x0567, 0x89AB}; }
  uint32_t HostProgramVersion() const override { return hostProgram_; }
  uint32_t OwnLibraryVersion() const override { return ownLibrary_; }
  uint32_t UiPluginVersion() const override { return 0x66666666; }
  uint32_t UiPluginVersion(uint32_t modelBit) const override {
    return modelBit == pluginModelBit_ ? plugin_ : 0x55555555;
  }

 private:
  uint32_t hostProgram_;
  uint32_t ownLibrary_;
  uint32_t pluginModelBit_;
  uint32_t plugin_;
};

// The 76-byte host block of the facts above with this kind and versions.
inline std::vector<uint8_t> FixedHostBlock(uint8_t kind, uint32_t v0, uint32_t v1, uint32_t v2) {
  Bytes host(76);
  host.Block(0, {kind}).I32(4, static_cast<int32_t>(v0)).I32(8, static_cast<int32_t>(v1));
  host.I32(12, static_cast<int32_t>(v2)).Block(16, {0, 6, 8, 0}).Text(20, "Test CPU");
  host.U16(68, 0x1234).U16(70, 0x0567).U16(72, 0x89AB);
  return host.Get();
}

}  // namespace vok8family_test
