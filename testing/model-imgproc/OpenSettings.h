// What a stand-in reads of a job when it opens: from the model's two records at the offsets of its
// row, or from the option text of OpenZkImgProcessJson.
#pragma once

#include <cstdint>
#include <string>

#include "ModelTable.h"

namespace model_imgproc {

struct OpenSettings {
  uint32_t ink = 2;  // 0 colour only, 1 white only, 2 colour and white, 3 black only
  uint32_t copies = 1;
  std::string jobName;
  bool at1200 = true;
  uint32_t transferLayer = 0;  // 1 the job makes transfer data, 2 it reads szTransFile
  std::string transferFile;

  bool UsesColour() const { return ink != 1; }
  bool UsesWhite() const { return ink == 1 || ink == 2; }
};

OpenSettings SettingsFromRecords(const ModelRow& row, const uint8_t* descriptor, const uint8_t* block);

// The members "szJobName", "uiCopies", "byInk", "byTransLayer" and "szTransFile" of an option text;
// the option record's defaults for what is missing, of the wrong type, or when the text does not
// parse (`parsed` false then). The Vok500 prints at 1200 dpi in every resolution it offers.
OpenSettings SettingsFromJson(const char* text, bool* parsed);

}  // namespace model_imgproc
