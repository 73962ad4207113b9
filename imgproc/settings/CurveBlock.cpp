/*
 * Reads 256-entry curves and interpolates them in two directions: along the input for finer steps,
 * and between neighbouring curves of a level family. Both use integer arithmetic that drops the
 * fraction.
 */
#include "settings/CurveBlock.h"

#include "settings/SettingFile.h"

namespace imgproc {

bool ReadCurveBlock(std::FILE* file, CurveBlock& block) {
  uint8_t bytes[kCurveBlockBytes];
  if (std::fread(bytes, 1, sizeof bytes, file) != sizeof bytes) return false;
  for (size_t i = 0; i < kCurveBlockEntries; ++i) block[i] = ReadUint16Le(bytes + 2 * i);
  return true;
}

void ExpandCurveBlock(const CurveBlock& block, ExpandedCurve& curve) {
  for (size_t j = 0; j < 255; ++j) {
    for (uint32_t s = 0; s < 16; ++s) {
      // For neighbours 100 and 116, step s = 4 gives (4 * 116 + 12 * 100) / 16 = 104.
      curve[16 * j + s] = static_cast<uint16_t>((s * block[j + 1] + (16 - s) * block[j]) / 16);
    }
  }
  // The loop ends at entry 16 * 254 + 15 = 4079, so the last one is set here.
  curve[4080] = block[255];
}

CurveBlock BlendFivePointFamily(const std::array<CurveBlock, 5>& family, int level) {
  const size_t lower = static_cast<size_t>(level / 10);
  const uint32_t weight = static_cast<uint32_t>(level % 10);
  // Besides saving work, this keeps level 40 from reaching for a sixth curve at lower + 1.
  if (weight == 0) return family[lower];
  const CurveBlock& a = family[lower];
  const CurveBlock& b = family[lower + 1];
  CurveBlock blended;
  for (size_t i = 0; i < kCurveBlockEntries; ++i) {
    // Level 23 takes 3 tenths of the level 30 curve and 7 tenths of the level 20 curve.
    blended[i] = static_cast<uint16_t>((weight * b[i] + (10 - weight) * a[i]) / 10);
  }
  return blended;
}

CurveBlock IdentityPositionCurve() {
  CurveBlock identity;
  for (size_t i = 0; i < kCurveBlockEntries; ++i) identity[i] = static_cast<uint16_t>(4 * i);
  return identity;
}

}  // namespace imgproc
