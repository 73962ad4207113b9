/*
 * Produces the chroma curve for one level by blending a five-curve family. The file holds only the
 * upper four curves, so level 0 is generated as the identity, and level 5 lies halfway between it
 * and the first stored curve.
 */
#include "settings/ChromaFile.h"

#include "settings/SettingFile.h"
#include "settings/SettingFileCodes.h"

namespace imgproc {

int LoadChromaCurve(int32_t level, CurveBlock& curve) {
  if (level < kLowestChromaLevel || level > kHighestChromaLevel) return kChromaLevelInvalid;
  const auto path = DriverFilePath(kChromaFileName);
  if (!path) return kChromaFileMissing;
  FileHandle file = OpenSettingFile(*path);
  if (!file) return kChromaFileMissing;
  const auto header = ReadSettingFileHeader(file.get());
  // The second code of a chroma file carries nothing.
  if (!header || header->kindText != kChromaKindText || header->kindCode != kChromaKind) {
    return kChromaHeaderInvalid;
  }
  std::array<CurveBlock, 5> family;
  family[0] = IdentityPositionCurve();
  for (size_t i = 1; i < family.size(); ++i) {
    if (!ReadCurveBlock(file.get(), family[i])) return kChromaDataShort;
  }
  // Reached only after each block was read, so a failure leaves the caller's curve unchanged.
  curve = BlendFivePointFamily(family, level);
  return 0;
}

}  // namespace imgproc
