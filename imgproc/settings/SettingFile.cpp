/*
 * Common ground for the setting-file loaders: opening a file, building its path in the driver
 * directory, decoding little-endian numbers and reading the header. The header read consumes
 * exactly kSettingHeaderSize bytes, so the loaders continue with the data from the same handle.
 */
#include "settings/SettingFile.h"

#include <cstring>

#include "platform/InputFile.h"
#include "toolsregistry/DriverDirectory.h"

namespace imgproc {

FileHandle OpenSettingFile(const std::string& path) {
  return FileHandle(path.empty() ? nullptr : platform::OpenInputStream(path, platform::kSettingFileCap));
}

std::optional<std::string> DriverFilePath(std::string_view name) {
  auto directory = toolsregistry::GetDriverDirectory();
  // The joined length must stay below the capacity, so a path of exactly kPathCapacity characters
  // is refused.
  if (!directory || directory->size() + name.size() >= toolsregistry::kPathCapacity) return std::nullopt;
  // No separator is inserted; the directory has to end with one.
  return *directory + std::string(name);
}

uint32_t ReadUint32Le(const uint8_t* bytes) {
  // The casts come before the shifts because a byte of 0x80 or more, shifted by 24 as an int,
  // would not fit its positive range.
  return static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
         static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24;
}

int32_t ReadInt32Le(const uint8_t* bytes) { return static_cast<int32_t>(ReadUint32Le(bytes)); }

uint16_t ReadUint16Le(const uint8_t* bytes) {
  return static_cast<uint16_t>(bytes[0] | bytes[1] << 8);
}

std::optional<SettingFileHeader> ReadSettingFileHeader(std::FILE* file) {
  uint8_t bytes[kSettingHeaderSize];
  if (std::fread(bytes, 1, sizeof bytes, file) != sizeof bytes) return std::nullopt;
  // Without a zero inside the text field the header is refused, which also keeps the text from
  // running into the codes.
  const void* end = std::memchr(bytes, 0, kSettingKindTextSize);
  if (end == nullptr) return std::nullopt;
  SettingFileHeader header;
  header.kindText.assign(reinterpret_cast<const char*>(bytes), static_cast<const uint8_t*>(end) - bytes);
  header.kindCode = ReadInt32Le(bytes + 32);
  header.secondCode = ReadInt32Le(bytes + 36);
  return header;
}

}  // namespace imgproc
