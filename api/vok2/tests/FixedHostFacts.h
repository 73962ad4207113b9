// Host facts of known values, so that a driver record compares whole.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>

#include "access/HostInformation.h"

namespace vok2_test {

inline constexpr uint32_t kHostProgram = 0x01020304;
inline constexpr uint32_t kOwnLibrary = 0x05060708;
inline constexpr uint32_t kVok2Plugin = 0x0A0B0C0D;

class FixedHostFacts final : public printeraccess::HostFacts {
 public:
  std::array<uint8_t, 4> OsVersionBytes() const override { return {0, 6, 8, 0}; }
  std::array<char, 48> CpuBrand() const override {
    std::array<char, 48> brand{};
    std::memcpy(brand.data(), "Test CPU", 8);
    return brand;
  }
  std::array<uint16_t, 3> MemoryMiB() const override { return {16000, 8000, 4000}; }
  uint32_t HostProgramVersion() const override { return kHostProgram; }
  uint32_t OwnLibraryVersion() const override { return kOwnLibrary; }
  uint32_t UiPluginVersion() const override { return 0x99999999; }
  // Only the Vok2 driver's plug-in has this version: any other bit shows up as wrong.
  uint32_t UiPluginVersion(uint32_t modelBit) const override { return modelBit == 2 ? kVok2Plugin : 0x77777777; }
};

}  // namespace vok2_test
