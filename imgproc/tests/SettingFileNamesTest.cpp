/*
 * Checks how a print mode turns into setting file names, by running tables of inputs against the
 * names they should give. Each row of the first table becomes one selection, which is passed to
 * the calibration, look-up table and automatic-setting choosers, so a row pins down the three
 * answers together. The white factor file is chosen from resolution, eco and level instead, and
 * has its own table, followed by levels that must give no name.
 */
#include <gtest/gtest.h>

#include "settings/SettingFileNames.h"
#include "settings/WhiteFactorFile.h"

namespace {

using imgproc::SettingFileSelection;

struct NameCase {
  int32_t hr, white, colourMode, whiteOff, printMethod;
  uint8_t resolutionOption;
  int32_t inkVolumeCode;
  const char* calibration;
  const char* lookUpTable;
  const char* autoSetting;
};

// Fields that NameCase lacks, such as maskLevel, keep the defaults of SettingFileSelection.
SettingFileSelection Selection(const NameCase& c) {
  SettingFileSelection s;
  s.horizontalResolution = c.hr;
  s.whiteInk = c.white;
  s.colourMode = c.colourMode;
  s.whiteOff = c.whiteOff;
  s.printMethod = c.printMethod;
  s.resolutionOption = c.resolutionOption;
  s.inkVolumeCode = c.inkVolumeCode;
  return s;
}

TEST(SettingFileNames, ChosenByPrintMode) {
  // Rows are filled by position, so their order must follow NameCase. The first two rows differ
  // only in printMethod and resolutionOption, which moves the calibration to its _DTF file and the
  // table from _W0 to _W1.
  const NameCase cases[] = {
      // hr white mode off method resopt volume
      {3, 1, 2, 0, 0, 0, 254, "DuviduN_HR_WCMYK.zkc", "DuviduN_HR_WCMYK_W0.zkl", "Duvidu_HR_WCMYK.zka"},
      {3, 1, 2, 0, 1, 1, 254, "DuviduN_HR_WCMYK_DTF.zkc", "DuviduN_HR_WCMYK_W1.zkl", "Duvidu_HR_WCMYK.zka"},
      {0, 1, 2, 0, 1, 1, 254, "DuviduN_WCMYK.zkc", "VoduzuZ_AVIVO.zez", "Duvidu.zka"},
      {0, 1, 2, 0, 0, 0, 254, "DuviduN_WCMYK.zkc", "VoduzuZ_AVIVO.zez", "Duvidu.zka"},
      {3, 0, 0, 0, 0, 0, 254, "ZiruviV_AR_UZ.iva", "DuviduN_HR_CO.zkl", "Duvidu_HR.zka"},
      {0, 0, 2, 1, 0, 1, 254, "DuviduC_SP.zkc", "DuviduN_CO.zkl", "Duvidu.zka"},
      // colourMode 3 and whiteOff choose the "_OFF" files; colourMode 2 wins over whiteOff.
      {3, 1, 3, 0, 0, 0, 254, "DuviduN_HR_WCMY_OFF.zkc", "DuviduN_HR_WCMY_OFF.zkl", "Duvidu_HR_W.zka"},
      {0, 1, 1, 1, 0, 0, 254, "DuviduN_WCMY_OFF.zkc", "DuviduN_WCMY_OFF.zkl", "Duvidu.zka"},
      {3, 1, 2, 1, 0, 0, 254, "DuviduN_HR_WCMYK.zkc", "DuviduN_HR_WCMYK_W0.zkl", "Duvidu_HR_WCMYK.zka"},
      {3, 1, 1, 0, 0, 1, 254, "DuviduN_HR_WCMY.zkc", "DuviduN_HR_WCMY_W1.zkl", "Duvidu_HR_W.zka"},
      {3, 1, 1, 0, 0, 0, 254, "DuviduN_HR_WCMY.zkc", "DuviduN_HR_WCMY_W0.zkl", "Duvidu_HR_W.zka"},
      {0, 1, 1, 0, 0, 1, 254, "DuviduN_WCMY.zkc", "DuviduN_WCMY.zkl", "Duvidu.zka"},
      // The film table comes first, at any resolution.
      {0, 1, 2, 0, 1, 1, 3, "DuviduN_WCMYK.zkc", "DuviduN_HR_DTF_W1.zkl", "Duvidu.zka"},
      {3, 1, 3, 0, 1, 0, 7, "DuviduN_HR_WCMY_OFF.zkc", "DuviduN_HR_DTF_W0.zkl", "Duvidu_HR_W.zka"},
      // Only 3 is high resolution.
      {1, 1, 2, 0, 0, 0, 254, "DuviduN_WCMYK.zkc", "VoduzuZ_AVIVO.zez", "Duvidu.zka"},
  };
  for (const NameCase& c : cases) {
    const SettingFileSelection s = Selection(c);
    // A failure is labelled with the expected names, not the inputs; some rows share both names,
    // so the label alone may not single out the row.
    SCOPED_TRACE(std::string(c.calibration) + " " + c.lookUpTable);
    EXPECT_EQ(imgproc::CalibrationFileName(s), c.calibration);
    EXPECT_EQ(imgproc::LookUpTableFileName(s), c.lookUpTable);
    EXPECT_EQ(imgproc::AutoSettingFileName(s), c.autoSetting);
  }
}

TEST(SettingFileNames, WhiteFactorFileByLevel) {
  struct Case {
    int32_t hr, eco, level;
    const char* name;
  };
  // Levels 1 and 5 share zkw5 unless hr is 3 and eco is set, while 9 and 13 share zkw9 everywhere.
  // Eco alone changes nothing: {0, 1, 5} still gives the plain Duvidu.zkw5.
  const Case cases[] = {
      {0, 0, 1, "Duvidu.zkw5"},         {0, 1, 5, "Duvidu.zkw5"},         {0, 0, 6, "Duvidu.zkw6"},
      {0, 1, 8, "Duvidu.zkw8"},         {0, 0, 9, "Duvidu.zkw9"},         {0, 0, 13, "Duvidu.zkw9"},
      {3, 0, 1, "Duvidu_HR.zkw5"},      {3, 0, 7, "Duvidu_HR.zkw7"},      {3, 0, 12, "Duvidu_HR.zkw9"},
      {3, 1, 1, "Duvidu_HR_ECO.zkw1"},  {3, 1, 4, "Duvidu_HR_ECO.zkw4"},  {3, 1, 9, "Duvidu_HR_ECO.zkw9"},
      {3, 1, 13, "Duvidu_HR_ECO.zkw9"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(imgproc::WhiteFactorFileName(c.hr, c.eco, c.level), c.name) << c.hr << c.eco << c.level;
  }
  // Levels run from 1 to 13, so values outside must give an empty result, not the nearest file.
  for (int32_t level : {0, 14, -1}) EXPECT_FALSE(imgproc::WhiteFactorFileName(3, 1, level)) << level;
}

}  // namespace
