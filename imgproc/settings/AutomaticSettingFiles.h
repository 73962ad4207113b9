// The automatic choice of the setting files: when a caller asks for it, the image-processing
// context takes its halftone mode, setting-file paths and ink limit from the print mode and the
// auto-setting file instead of from the parameter block.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "settings/SettingFileNames.h"

namespace imgproc {

// The parameter-block fields the choice writes.
struct AutomaticSettings {
  int32_t halftoneMode = 0;
  int32_t inkLimitFlag = 0;
  std::string improvementPath;
  std::string lookUpTablePath;
  std::string calibrationPath;
  int32_t inkLimitPercent = 0;
  // Bit pattern of the single-precision K divisor; empty when the block keeps its own (a
  // `maskLevel` outside 0..9 without `pageOption` 1).
  std::optional<uint32_t> inkLimitDivisorBits;
};

// 0, kAutoSettingFileMissing (also when the printer-driver directory makes a path longer than
// the parameter block's 259 characters) or kAutoSettingFileInvalid. `settings` is written only
// on success.
int ChooseSettingFiles(const SettingFileSelection& selection, AutomaticSettings& settings);

}  // namespace imgproc
