// Expected bytes of a fixed-layout record, written at literal offsets, and their comparison with
// the record a test made; host facts of known values for the host block, and the checks every
// build's record takes: the Default record and every field's bytes through the build's layout.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "access/HostInformation.h"
#include "vok8family/Options.h"

namespace vok8family_test {

// Expected bytes, written at literal offsets.
class Bytes {
 public:
  explicit Bytes(size_t size) : bytes_(size, 0) {}
  Bytes& I32(size_t offset, int32_t value) {
    std::memcpy(bytes_.data() + offset, &value, 4);
    return *this;
  }
  Bytes& U16(size_t offset, uint16_t value) {
    std::memcpy(bytes_.data() + offset, &value, 2);
    return *this;
  }
  Bytes& Text(size_t offset, const std::string& text) {
    std::memcpy(bytes_.data() + offset, text.data(), text.size());
    return *this;
  }
  Bytes& Block(size_t offset, const std::vector<uint8_t>& block) {
    std::memcpy(bytes_.data() + offset, block.data(), block.size());
    return *this;
  }
  const std::vector<uint8_t>& Get() const { return bytes_; }

 private:
  std::vector<uint8_t> bytes_;
};

template <class T>
std::vector<uint8_t> BytesOf(const T& value) {
  const auto* p = reinterpret_cast<const uint8_t*>(&value);
  return {p, p + sizeof value};
}

// The first offset at which two byte strings differ, for a readable failure.
inline ::testing::AssertionResult SameBytes(const std::vector<uint8_t>& actual, const std::vector<uint8_t>& expected) {
  if (actual.size() != expected.size()) return ::testing::AssertionFailure() << "sizes differ";
  for (size_t i = 0; i < actual.size(); ++i) {
    if (actual[i] != expected[i]) {
      return ::testing::AssertionFailure()
             << "first difference at byte " << i << ": " << int(actual[i]) << " instead of " << int(expected[i]);
    }
  }
  return ::testing::AssertionSuccess();
}

// Host facts of known values; only the plug-in of `pluginModelBit` has the version `plugin`.
class FixedFacts final : public printeraccess::HostFacts {
 public:
  FixedFacts(uint32_t hostProgram, uint32_t ownLibrary, uint32_t pluginModelBit, uint32_t plugin)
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
  uint32_t hostProgram_, ownLibrary_, pluginModelBit_, plugin_;
};

// The host block of FixedFacts: kind at 0, three versions, the operating system, processor and
// memory.
inline std::vector<uint8_t> HostBlock(uint8_t kind, uint32_t v0, uint32_t v1, uint32_t v2) {
  Bytes host(76);
  host.Block(0, {kind}).I32(4, static_cast<int32_t>(v0)).I32(8, static_cast<int32_t>(v1));
  host.I32(12, static_cast<int32_t>(v2)).Block(16, {0, 6, 8, 0}).Text(20, "Test CPU");
  host.U16(68, 0x1234).U16(70, 0x0567).U16(72, 0x89AB);
  return host.Get();
}

// The fields the dialog's Default button sets in every build's record.
template <class Record>
Record DialogDefaults() {
  Record expected{};
  expected.uiCopies = 1;
  expected.byPlatenSize = 2;
  expected.byInk = 2;
  expected.byWhiteInkVer = 1;
  expected.byResolution = 1;
  expected.byHighlight = 5;
  expected.byMask = 3;
  expected.byInkVolume = 10;
  expected.byDoublePrint = 1;
  expected.byDivideSpan = 20;
  expected.byPauseSpan = 20;
  expected.colorTrans = 0xFFFFFF;
  expected.byTolerance = 30;
  expected.byMinWhite = 1;
  expected.byChoke = 2;
  expected.bySaturation = 5;
  expected.byBrightness = 5;
  expected.byContrast = 5;
  return expected;
}

// A record of distinct bytes loaded through `layout` and stored back into a cleared record gives
// the same bytes: every field has its own bytes. The loaded options go to `loaded`.
template <class Record>
::testing::AssertionResult EveryFieldRoundTrips(const vok8family::RecordLayout& layout, Record& record,
                                                vok8family::Options& loaded) {
  auto* bytes = reinterpret_cast<uint8_t*>(&record);
  for (size_t i = 0; i < sizeof record; ++i) bytes[i] = static_cast<uint8_t>(i * 7 + 1);
  loaded = vok8family::LoadOptions(layout, BytesOf(record));
  std::vector<uint8_t> stored(sizeof record, 0);
  vok8family::StoreOptions(layout, loaded, stored);
  return SameBytes(stored, BytesOf(record));
}

}  // namespace vok8family_test
