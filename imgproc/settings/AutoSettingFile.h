// Auto-setting files (".zka", 160 bytes): the ink limits and the K divisors the automatic choice
// sets. The divisors are single-precision bit patterns and are passed on unconverted.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace imgproc {

constexpr size_t kAutoSettingFileSize = 160;
constexpr const char* kAutoSettingKindText = "Zokuna AutoSetting File";
constexpr int32_t kAutoSettingVersion = 5;
constexpr size_t kMaskLevelCount = 10;

struct AutoSettingFile {
  int32_t baseInkLimit = 0;
  int32_t pageOptionInkLimit = 0;
  uint32_t pageOptionDivisorBits = 0;
  std::array<uint32_t, kMaskLevelCount> maskLevelDivisorBits{};
};

// 0, kAutoSettingFileMissing when the file cannot be opened, kAutoSettingFileInvalid when it is
// short or its text or version differ.
int ReadAutoSettingFile(const std::string& path, AutoSettingFile& file);

}  // namespace imgproc
