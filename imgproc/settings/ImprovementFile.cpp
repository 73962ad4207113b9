/*
 * Loads the improvement curve for one level: it checks level and header, reads the five stored
 * curves and blends the two around the level.
 */
#include "settings/ImprovementFile.h"

#include "settings/SettingFile.h"
#include "settings/SettingFileCodes.h"

namespace imgproc {

int LoadImprovementCurve(const std::string& path, int32_t level, CurveBlock& curve) {
  if (level < kLowestImprovementLevel || level > kHighestImprovementLevel) return kImprovementLevelInvalid;
  FileHandle file = OpenSettingFile(path);
  if (!file) return kImprovementFileMissing;
  const auto header = ReadSettingFileHeader(file.get());
  if (!header || header->kindText != kImprovementKindText || header->kindCode != kImprovementKind ||
      header->secondCode != kImprovementSecondCode) {
    return kImprovementHeaderInvalid;
  }
  std::array<CurveBlock, 5> family;
  // All five are read even if the level needs just one, so a short file fails at every level.
  for (CurveBlock& block : family) {
    if (!ReadCurveBlock(file.get(), block)) return kImprovementDataShort;
  }
  curve = BlendFivePointFamily(family, level);
  return 0;
}

}  // namespace imgproc
