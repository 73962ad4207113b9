// The ink context of an image-processing context: everything the line ink processing reads (the
// curves, the ink limit, the white settings, a white generator per separation thread and the
// white-factor cache), made once when the context opens.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "ink/InkCurves.h"
#include "ink/InkLimit.h"
#include "white/WhiteFactors.h"
#include "white/WhiteGenerator.h"

namespace imgproc {

// Separation slots: lines of a band are separated on up to this many workers at once, each with a
// white generator of its own. Separation costs about twice a plane's halftoning per line, so it
// takes more workers than the halftoning of one plane to keep the planes fed at a band's start.
constexpr size_t kSeparationThreads = 8;

// The parameter-block fields the ink context reads (after the plane-configuration choice wrote
// the white maximum, minimum, factor switch and capacity, and colour mode 3 became 1).
struct InkSettings {
  std::string calibrationPath;
  CalibrationLevels levels;
  int32_t whiteInk = 0;
  int32_t colourMode = 0;
  int32_t whiteCurveLevel = 0;
  int32_t whiteMaximum = 0;
  int32_t whiteMinimum = 0;
  int32_t whiteFactorOn = 0;
  int32_t whiteFactorLevel = 0;
  int32_t whiteAmount = 0;
  int32_t whiteCapacity = 0;
  int32_t whiteEcoScale = 0;
  int32_t transparentColourOn = 0;
  uint32_t transparentColour = 0;
  int32_t transparentTolerance = 0;
  int32_t inkLimitPercent = 0;
  float inkLimitDivisor = 1.0f;
  int32_t rawInputCurvesOn = 0;
  int32_t whiteFloorOff = 0;
  int32_t horizontalResolution = 0;  // with `ecoMode`, names the white-factor file
  int32_t ecoMode = 0;
};

struct InkContext {
  std::unique_ptr<InkCurveTable> curves;
  std::unique_ptr<InkLimit> inkLimit;
  bool rawInputCurves = false;
  bool whiteInk = false;
  // With white only:
  int32_t colourMode = 0;
  bool transparentColour = false;
  int32_t whiteMinimum = 0;
  int32_t whiteMaximum = 0;
  double whiteRatio = 0.0;
  std::array<std::unique_ptr<WhiteGenerator>, kSeparationThreads> generators;
  std::unique_ptr<WhiteFactorCache> whiteFactors;  // when `whiteFactorOn` > 0
};

// `start` is the position of a line's first pixel in the planes, `width` the pixels of a line;
// `copyLine` is set when the pipeline turns the RGB lines to grey after storing them. Null with
// the first negative code of its parts, or kInkContextNoMemory.
std::unique_ptr<InkContext> CreateInkContext(const InkSettings& settings, size_t width, size_t start, bool copyLine,
                                             int& code);

// 0, or kInkLimitMissingAtFree / kCurveTableMissingAtFree for a context without them.
int FreeInkContext(std::unique_ptr<InkContext> context);

}  // namespace imgproc
