/*
 * Derives a set of automatic settings from a selection: file names come from the selection, ink
 * limits from the auto-setting file. Only that file is opened here; the other three are passed on
 * as paths, so their absence does not show at this point.
 */
#include "settings/AutomaticSettingFiles.h"

#include <algorithm>
#include <climits>

#include "settings/AutoSettingFile.h"
#include "settings/SettingFile.h"
#include "settings/SettingFileCodes.h"

namespace imgproc {

int ChooseSettingFiles(const SettingFileSelection& selection, AutomaticSettings& settings) {
  const auto improvement = DriverFilePath(kImprovementFileName);
  const auto lookUpTable = DriverFilePath(LookUpTableFileName(selection));
  const auto calibration = DriverFilePath(CalibrationFileName(selection));
  const auto autoSetting = DriverFilePath(AutoSettingFileName(selection));
  if (!improvement || !lookUpTable || !calibration || !autoSetting) return kAutoSettingFileMissing;

  AutoSettingFile file;
  if (const int code = ReadAutoSettingFile(*autoSetting, file); code != 0) return code;

  // Filled aside and moved out at the end, so the early returns leave the caller's settings as
  // they were.
  AutomaticSettings chosen;
  chosen.halftoneMode = selection.printMethod == 0 ? 6 : 5;
  chosen.inkLimitFlag = 0;
  chosen.improvementPath = *improvement;
  chosen.lookUpTablePath = *lookUpTable;
  chosen.calibrationPath = *calibration;
  // Page option 1 takes precedence: the mask level then has no influence on limit or divisor.
  if (selection.pageOption == 1) {
    chosen.inkLimitPercent = file.pageOptionInkLimit;
    chosen.inkLimitDivisorBits = file.pageOptionDivisorBits;
  } else {
    // 64-bit so that unchecked mask levels and limits cannot overflow; the ink limit's own range
    // check rejects what comes out of range.
    const int64_t percent = (10 - static_cast<int64_t>(selection.maskLevel)) * file.baseInkLimit / 10;
    // Mask level 3 with a base limit of 200 gives 7 * 200 / 10 = 140. Clamping comes before the
    // narrowing, which could otherwise turn a huge value into a plausible one.
    chosen.inkLimitPercent = static_cast<int32_t>(std::clamp<int64_t>(percent, INT32_MIN, INT32_MAX));
    if (selection.maskLevel >= 0 && selection.maskLevel < static_cast<int32_t>(kMaskLevelCount)) {
      chosen.inkLimitDivisorBits = file.maskLevelDivisorBits[static_cast<size_t>(selection.maskLevel)];
    }
  }
  settings = std::move(chosen);
  return 0;
}

}  // namespace imgproc
