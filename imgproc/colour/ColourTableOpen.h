// Making the colour table holder when an image-processing context opens: load the look-up
// table the job's settings name and reshape it once.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "colour/ColourTable.h"

namespace imgproc {

// The parameter-block fields the colour table is made from.
struct ColourTableSettings {
  std::string lookUpTablePath;  // `lookUpTablePath`
  std::string improvementPath;  // `improvementPath`
  int32_t contrast = 0;         // improvement level, 0 for none
  int32_t saturation = 0;       // chroma level, 0 for none
  int32_t brightness = 0;       // brightness level, 0 for none
  bool whiteInk = false;        // `whiteInk`
  bool doubleChroma = false;    // `whiteOff` nonzero
  bool monochrome = false;      // `inkSet` is 3
};

// The prepared holder with code 0, or no holder and the first negative code: -900 without
// memory, the loaders' codes, or those of the table preparation.
std::unique_ptr<ColourTableHolder> CreateColourTableHolder(const ColourTableSettings& settings, int& code);

}  // namespace imgproc
