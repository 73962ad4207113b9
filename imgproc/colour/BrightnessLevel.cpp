/*
 * Turns a brightness level into 17 node positions, held at ten times their byte value, and
 * converts these into a 256-entry curve or into whole node bytes. Both conversions take the output
 * of the blend and must divide its factor of ten out again.
 */
#include "colour/BrightnessLevel.h"

#include <cmath>

namespace imgproc {
namespace {

constexpr std::array<std::array<double, 17>, 5> kBrightnessRows = {{
    {0, 16, 32, 48, 64, 80, 96, 112, 128, 144, 160, 176, 192, 208, 224, 240, 255},
    {0, 17.0042, 34.0062, 51.006, 68.0123, 85.0273, 101.9922, 118.8986, 135.9983, 153.4912, 170.997, 188.0071,
     204.0032, 218.828, 233.0079, 245.9993, 255},
    {0, 17.8696, 36.0091, 54.5036, 72.9983, 91.1108, 109.0072, 126.876, 144.989, 163.3756, 180.9982, 197.1208,
     211.9964, 225.7853, 238.0073, 248.0046, 255},
    {0, 19.6401, 39.0036, 57.9871, 77.01, 96.425, 116.0137, 135.2952, 153.9921, 171.9275, 188.9949, 205.0208,
     218.9901, 230.6217, 241.0061, 249.9961, 255},
    {0, 20.5316, 41.0033, 61.3864, 82.0066, 103.0908, 123.9924, 144.0399, 163.0126, 180.7877, 196.9919,
     211.3919, 224.0097, 234.8702, 243.9994, 250.9944, 255},
}};

}  // namespace

LevelPositions BlendBrightnessRows(int level) {
  // Level 10 gives row 0 and share 10, which is row 1 alone; level 11 starts from row 1 with share
  // 1. Level 40 reads row 4, the last, so a higher level would run past the table.
  const size_t row = static_cast<size_t>((level - 1) / 10);
  const double share = (level - 1) % 10 + 1;
  LevelPositions blend;
  for (size_t n = 0; n < blend.size(); ++n) {
    blend[n] = (10 - share) * kBrightnessRows[row][n] + share * kBrightnessRows[row + 1][n];
  }
  return blend;
}

CurveBlock LevelCurveOf(const LevelPositions& positions) {
  CurveBlock curve;
  for (size_t k = 0; k < curve.size(); ++k) {
    const size_t c = k >> 4;
    const double s = static_cast<double>(k & 15);
    // Truncating after the factor 4 keeps quarter steps: at level 10, entry 16 has tenfold 170.542
    // and becomes 70.
    const double tenfold = (positions[c] * (16 - s) + positions[c + 1] * s + 8) / 16;
    curve[k] = static_cast<uint16_t>(std::trunc((tenfold + 5) / 10 * 4));
  }
  return curve;
}

std::array<uint8_t, 17> LevelNodeBytes(const LevelPositions& positions) {
  std::array<uint8_t, 17> bytes;
  for (size_t n = 0; n < bytes.size(); ++n)
    bytes[n] = static_cast<uint8_t>(std::trunc(positions[n] / 10 + 0.5));
  return bytes;
}

}  // namespace imgproc
