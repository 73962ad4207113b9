/*
 * Reads an auto-setting file in one piece, checks its text and version, and only then decodes the
 * fields from fixed offsets, so a rejected file leaves the result untouched.
 */
#include "settings/AutoSettingFile.h"

#include <cstring>

#include "settings/SettingFile.h"
#include "settings/SettingFileCodes.h"

namespace imgproc {

int ReadAutoSettingFile(const std::string& path, AutoSettingFile& result) {
  FileHandle file = OpenSettingFile(path);
  if (!file) return kAutoSettingFileMissing;
  uint8_t bytes[kAutoSettingFileSize];
  if (std::fread(bytes, 1, sizeof bytes, file.get()) != sizeof bytes) return kAutoSettingFileInvalid;
  // The + 1 includes the terminating zero, so a longer text with the same beginning is refused.
  if (std::memcmp(bytes, kAutoSettingKindText, std::strlen(kAutoSettingKindText) + 1) != 0 ||
      ReadInt32Le(bytes + 32) != kAutoSettingVersion) {
    return kAutoSettingFileInvalid;
  }
  result.baseInkLimit = ReadInt32Le(bytes + 108);
  result.pageOptionInkLimit = ReadInt32Le(bytes + 112);
  result.pageOptionDivisorBits = ReadUint32Le(bytes + 116);
  for (size_t k = 0; k < kMaskLevelCount; ++k) result.maskLevelDivisorBits[k] = ReadUint32Le(bytes + 120 + 4 * k);
  return 0;
}

}  // namespace imgproc
