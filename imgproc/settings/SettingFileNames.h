// Names of the setting files the automatic choice takes for a print mode.
#pragma once

#include <cstdint>
#include <string_view>

namespace imgproc {

// The print settings that decide the names (fields of the parameter block and job descriptor).
struct SettingFileSelection {
  int32_t horizontalResolution = 0;  // 3: high resolution ("HR" files)
  int32_t whiteInk = 0;
  int32_t colourMode = 0;
  int32_t whiteOff = 0;
  int32_t printMethod = 0;        // from the job descriptor
  uint8_t resolutionOption = 0;   // "W1" files when nonzero, "W0" when zero
  int32_t inkVolumeCode = 254;    // from the job descriptor; 254 means none
  int32_t pageOption = 0;
  int32_t maskLevel = 0;
};

constexpr std::string_view kImprovementFileName = "DuviduN.zkia";

std::string_view CalibrationFileName(const SettingFileSelection& selection);
std::string_view LookUpTableFileName(const SettingFileSelection& selection);
std::string_view AutoSettingFileName(const SettingFileSelection& selection);

}  // namespace imgproc
