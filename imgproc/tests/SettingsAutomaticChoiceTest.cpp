/*
 * Checks the automatic choice of setting files against a real directory: each test writes a
 * synthetic automatic-setting file there, calls ChooseSettingFiles and looks at the paths,
 * halftone mode and ink limit, or at the error code. The file's name follows from the selection,
 * so the content must be written under the name that HighResolutionWhite leads to. Other tests
 * damage the content, remove the file or lengthen the directory.
 */
#include <gtest/gtest.h>

#include <bit>

#include "SettingFileFixtures.h"
#include "settings/AutomaticSettingFiles.h"
#include "settings/SettingFileCodes.h"

namespace {

using namespace imgproc;
using settings_test::Bytes;
using settings_test::PutInt32;

// Builds the block front to back: 23 characters of text padded with zeros to 32 bytes, the
// version, filler up to byte 108, then base, page limit, the page divisor 1.0 and ten mask
// divisors 2.0 to 11.0. The filler is not zero, so a read at a wrong offset does not pass for an
// empty field.
Bytes AutoSetting(int32_t version, int32_t base, int32_t pageLimit) {
  Bytes out(32, 0);
  const std::string text = "Zokuna AutoSetting File";
  std::copy(text.begin(), text.end(), out.begin());
  PutInt32(out, static_cast<uint32_t>(version));
  out.resize(108, 0xEE);
  PutInt32(out, static_cast<uint32_t>(base));
  PutInt32(out, static_cast<uint32_t>(pageLimit));
  PutInt32(out, std::bit_cast<uint32_t>(1.0f));
  for (int k = 0; k < 10; ++k) PutInt32(out, std::bit_cast<uint32_t>(2.0f + static_cast<float>(k)));
  return out;
}

class SettingsAutomaticChoice : public settings_test::DriverDirectoryTest {
 protected:
  SettingFileSelection HighResolutionWhite() const {
    SettingFileSelection s;
    s.horizontalResolution = 3;
    s.whiteInk = 1;
    s.colourMode = 2;
    return s;
  }
};

TEST_F(SettingsAutomaticChoice, FillsPathsModeAndInkLimit) {
  Write("Duvidu_HR_WCMYK.zka", AutoSetting(5, 300, 250));
  SettingFileSelection s = HighResolutionWhite();
  s.maskLevel = 3;
  AutomaticSettings chosen;
  ASSERT_EQ(ChooseSettingFiles(s, chosen), 0);
  const std::string dir = dir_.string() + "/";
  EXPECT_EQ(chosen.halftoneMode, 6);
  EXPECT_EQ(chosen.inkLimitFlag, 0);
  EXPECT_EQ(chosen.calibrationPath, dir + "DuviduN_HR_WCMYK.zkc");
  EXPECT_EQ(chosen.lookUpTablePath, dir + "DuviduN_HR_WCMYK_W0.zkl");
  EXPECT_EQ(chosen.improvementPath, dir + "DuviduN.zkia");
  // Level 3 takes three tenths off the base: 300 - 90 = 210. Its divisor is entry 3 of the ten,
  // 2.0 + 3 = 5.0.
  EXPECT_EQ(chosen.inkLimitPercent, 210);
  EXPECT_EQ(chosen.inkLimitDivisorBits, std::bit_cast<uint32_t>(5.0f));

  s.printMethod = 1;
  s.pageOption = 1;
  ASSERT_EQ(ChooseSettingFiles(s, chosen), 0);
  EXPECT_EQ(chosen.halftoneMode, 5);
  // With pageOption 1 the block's page limit and its 1.0 divisor replace the values worked out
  // from the mask level.
  EXPECT_EQ(chosen.inkLimitPercent, 250);
  EXPECT_EQ(chosen.inkLimitDivisorBits, std::bit_cast<uint32_t>(1.0f));

  // A mask level without a divisor leaves the block's own divisor.
  s.pageOption = 0;
  s.maskLevel = 10;
  ASSERT_EQ(ChooseSettingFiles(s, chosen), 0);
  // Level 10 takes off the whole base, and level -1 below adds a tenth, 330. Since chosen still
  // holds 1.0 from the previous call, the empty divisor also shows that a new choice clears the
  // old one.
  EXPECT_EQ(chosen.inkLimitPercent, 0);
  EXPECT_FALSE(chosen.inkLimitDivisorBits.has_value());
  s.maskLevel = -1;
  ASSERT_EQ(ChooseSettingFiles(s, chosen), 0);
  EXPECT_EQ(chosen.inkLimitPercent, 330);
  EXPECT_FALSE(chosen.inkLimitDivisorBits.has_value());
}

TEST_F(SettingsAutomaticChoice, AutoSettingFileFaults) {
  const Bytes good = AutoSetting(5, 300, 250);
  Bytes wrongText = good;
  // Index 6 is the space after the first word; index 23 below is the zero that must end the text.
  wrongText[6] = '_';
  Bytes noNul = good;
  noNul[23] = 'X';
  const std::pair<Bytes, int> cases[] = {
      {Bytes(good.begin(), good.end() - 1), kAutoSettingFileInvalid},
      {AutoSetting(4, 300, 250), kAutoSettingFileInvalid},
      {wrongText, kAutoSettingFileInvalid},
      {noNul, kAutoSettingFileInvalid},
  };
  AutomaticSettings chosen;
  chosen.halftoneMode = 99;
  for (const auto& [content, code] : cases) {
    Write("Duvidu_HR_WCMYK.zka", content);
    EXPECT_EQ(ChooseSettingFiles(HighResolutionWhite(), chosen), code);
    EXPECT_EQ(chosen.halftoneMode, 99);  // nothing written on failure
  }
  std::filesystem::remove(PathOf("Duvidu_HR_WCMYK.zka"));
  EXPECT_EQ(ChooseSettingFiles(HighResolutionWhite(), chosen), kAutoSettingFileMissing);
}

TEST_F(SettingsAutomaticChoice, PathsThatWouldNotFitThePathFieldsAreRefused) {
  // 240 characters of directory leave room for "Duvidu.zka" but not for the table names.
  const std::filesystem::path deep = dir_ / std::string(240 - dir_.string().size() - 2, 'd');
  std::filesystem::create_directories(deep);
  ::setenv("DUVIDU_DRIVER_DIR", deep.c_str(), 1);
  // The file exists and its content is good, so the refusal comes from the length of the path: the
  // directory with its closing slash already takes 240 characters.
  Write(std::string(deep.filename()) + "/Duvidu_HR_WCMYK.zka", AutoSetting(5, 300, 250));
  AutomaticSettings chosen;
  EXPECT_EQ(ChooseSettingFiles(HighResolutionWhite(), chosen), kAutoSettingFileMissing);
}

}  // namespace
