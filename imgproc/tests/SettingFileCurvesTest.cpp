#include <gtest/gtest.h>

#include <cmath>

#include "settings/CurveBlock.h"
#include "settings/GammaFile.h"
#include "SettingFileFixtures.h"

namespace {

using imgproc::CurveBlock;
using settings_test::Ramp;

TEST(SettingFileCurves, ExpansionInterpolatesSixteenStepsPerEntry) {
  CurveBlock block = Ramp(0, 256);
  block[1] = 100;  // between 0 and 512: entry 16 + s is (s·512 + (16 − s)·100) / 16
  imgproc::ExpandedCurve curve;
  imgproc::ExpandCurveBlock(block, curve);
  EXPECT_EQ(curve[0], 0);
  EXPECT_EQ(curve[8], 50);
  EXPECT_EQ(curve[16], 100);
  EXPECT_EQ(curve[17], (1 * 512 + 15 * 100) / 16);
  EXPECT_EQ(curve[4079], (15 * 65280 + 1 * 65024) / 16);
  EXPECT_EQ(curve[4080], 65280);
}

TEST(SettingFileCurves, FivePointFamilyCopiesAndBlends) {
  std::array<CurveBlock, 5> family;
  for (size_t i = 0; i < family.size(); ++i) family[i] = Ramp(static_cast<uint16_t>(1000 * i), 1);
  EXPECT_EQ(imgproc::BlendFivePointFamily(family, 10), family[1]);
  EXPECT_EQ(imgproc::BlendFivePointFamily(family, 40), family[4]);
  family[2][7] = 3001;  // the mean of 1007 and 3001 rounds down
  EXPECT_EQ(imgproc::BlendFivePointFamily(family, 15)[7], (1007 + 3001) / 2);
  EXPECT_EQ(imgproc::BlendFivePointFamily(family, 13)[0], (3 * 2000 + 7 * 1000) / 10);
}

TEST(SettingFileCurves, GammaOfOneLeavesTheBlockUntouched) {
  CurveBlock block = Ramp(0, 256);
  block[100] = 7;  // not smoothed away
  const CurveBlock before = block;
  imgproc::ApplyGamma(block, 1.0f);
  EXPECT_EQ(block, before);
}

TEST(SettingFileCurves, GammaRemapsAndSmooths) {
  CurveBlock block = Ramp(0, 256);
  imgproc::ApplyGamma(block, 2.0f);
  // t[k] = v[trunc(255·sqrt(k/255))]; then v[k] = (t[k−1] + t[k+1]) / 2.
  auto t = [](int k) { return k == 0 ? 0 : 256 * static_cast<int>(255.0 * std::sqrt(k / 255.0)); };
  EXPECT_EQ(block[0], 0);
  EXPECT_EQ(block[1], (t(0) + t(2)) / 2);
  EXPECT_EQ(block[128], (t(127) + t(129)) / 2);
  EXPECT_EQ(block[255], 65280);
  // A gamma of 0.5 darkens less: every inner entry lies below the straight line.
  CurveBlock lighter = Ramp(0, 256);
  imgproc::ApplyGamma(lighter, 0.5f);
  for (size_t k = 2; k < 254; ++k) EXPECT_LT(lighter[k], 256 * k) << k;
}

TEST(SettingFileCurves, NegativeGammaStaysInsideTheBlock) {
  CurveBlock block = Ramp(0, 256);
  imgproc::ApplyGamma(block, -0.1f);
  // Every position lies beyond the top, so the remapped inner entries are all v[255].
  EXPECT_EQ(block[1], 65280 / 2);
  for (size_t k = 2; k < 255; ++k) EXPECT_EQ(block[k], 65280) << k;
}

}  // namespace
