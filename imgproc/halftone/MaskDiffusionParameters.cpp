#include "halftone/MaskDiffusionParameters.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "settings/SettingFile.h"

namespace imgproc {
namespace {

constexpr int32_t kOneBitType = 2;
constexpr size_t kPathFieldSize = 260;
constexpr size_t kLineBufferSize = 260;  // 259 characters and the NUL
constexpr int kPlaneFieldCount = 8;
constexpr int kBandFieldCount = 4;

// Reads "%d,%d,..." as scanf would: leading blanks allowed before each number, a comma right
// after it. Stops at the first field that does not match and leaves it and the rest untouched.
// Values keep their low bits, as they are stored in 16 (or 8) bits.
void ParseFields(const char* line, long* fields, int count) {
  const char* cursor = line;
  for (int i = 0; i < count; ++i) {
    if (i > 0) {
      if (*cursor != ',') return;
      ++cursor;
    }
    char* end = nullptr;
    const long value = std::strtol(cursor, &end, 10);
    if (end == cursor) return;
    fields[i] = value;
    cursor = end;
  }
}

MaskPlaneParameters PlaneFrom(const long (&f)[kPlaneFieldCount]) {
  auto s16 = [](long v) { return static_cast<int16_t>(v); };
  return {s16(f[0]), s16(f[1]), s16(f[2]), s16(f[3]), s16(f[4]), s16(f[5]), s16(f[6]), s16(f[7])};
}

MaskBandParameters BandsFrom(const long (&f)[kBandFieldCount]) {
  return {static_cast<int16_t>(f[0]), static_cast<int16_t>(f[1]), static_cast<uint8_t>(f[2]),
          static_cast<uint8_t>(f[3])};
}

std::optional<MaskDiffusionParameters> ReadFile(const std::string& path) {
  const FileHandle file = OpenSettingFile(path);
  if (!file) return std::nullopt;
  return ReadMaskDiffusionParameters(file.get());
}

}  // namespace

MaskDiffusionParameters DefaultMaskDiffusionParameters() {
  MaskDiffusionParameters p;
  for (MaskPlaneParameters& plane : p.planes) plane = {0, 0, 0, 1023, 1023, 1023, 0, 388};
  p.bands = {128, 80, 3, 5};
  return p;
}

MaskDiffusionParameters ReadMaskDiffusionParameters(std::FILE* file) {
  MaskDiffusionParameters p;
  char line[kLineBufferSize];
  for (int slot = 0; slot <= kMaxHalftonePlanes; ++slot) {
    if (std::fgets(line, sizeof line, file) == nullptr) break;
    if (line[0] == '#' || line[0] == ':') continue;
    if (slot < kMaxHalftonePlanes) {
      long fields[kPlaneFieldCount] = {};
      ParseFields(line, fields, kPlaneFieldCount);
      p.planes[slot] = PlaneFrom(fields);
    } else {
      long fields[kBandFieldCount] = {};
      ParseFields(line, fields, kBandFieldCount);
      p.bands = BandsFrom(fields);
    }
  }
  return p;
}

std::optional<MaskDiffusionParameters> LoadMaskDiffusionParameters(int32_t type, bool whiteSwitch,
                                                                   int32_t halftoneFileOn,
                                                                   const char* halftoneFilePath) {
  if (type == kOneBitType) {
    if (halftoneFileOn == 0) return DefaultMaskDiffusionParameters();
    // A path field without its NUL would be read past its end; it fails like a missing file.
    if (halftoneFilePath == nullptr || std::memchr(halftoneFilePath, 0, kPathFieldSize) == nullptr) {
      return std::nullopt;
    }
    return ReadFile(halftoneFilePath);
  }
  const auto path = DriverFilePath(whiteSwitch ? "Duvidu_HR_WCMYK.zkbh" : "Duvidu_HR_CO.zkbh");
  if (!path) return std::nullopt;
  return ReadFile(*path);
}

}  // namespace imgproc
