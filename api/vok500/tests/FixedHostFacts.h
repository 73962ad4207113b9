// Host facts of fixed values for the tests of the parameter block's host record: the computer's
// facts, the program's and this library's file versions, and the Vok500 plug-in's version (or,
// with FactsReadingThePlugin, the version note of the plug-in file in the driver directory).
#pragma once

#include <array>
#include <cstdint>
#include <cstring>

#include "access/HostInformation.h"

namespace vok500::testing {

inline constexpr uint32_t kHostProgram = 0x01020304;
inline constexpr uint32_t kOwnLibrary = 0x05060708;
inline constexpr uint32_t kPlugin = 0x090A0B0C;

class FactsReadingThePlugin : public printeraccess::HostFacts {
 public:
  std::array<uint8_t, 4> OsVersionBytes() const override { return {0, 6, 8, 0}; }
  std::array<char, 48> CpuBrand() const override {
    std::array<char, 48> brand{};
    std::memcpy(brand.data(), "Test CPU", 8);
    return brand;
  }
  std::array<uint16_t, 3> MemoryMiB() const override { return {0x1111, 0x2222, 0x3333}; }
  uint32_t HostProgramVersion() const override { return kHostProgram; }
  uint32_t OwnLibraryVersion() const override { return kOwnLibrary; }
  uint32_t UiPluginVersion() const override { return 0xDEADBEEF; }
};

class FixedHostFacts final : public FactsReadingThePlugin {
 public:
  uint32_t UiPluginVersion(uint32_t modelBit) const override { return modelBit == 1024 ? kPlugin : 0xBADBAD; }
};

}  // namespace vok500::testing
