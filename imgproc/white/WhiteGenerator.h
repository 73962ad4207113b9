// The white generator of one separation thread: decides the white plane of a line from the line's
// RGB pixels (full white under any colour, none on pure white) and, with a transparent colour,
// takes colour and white ink away around that colour so that the garment shows through.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "pipeline/PlaneLine.h"
#include "settings/InkCurveTable.h"

namespace imgproc {

struct WhiteGeneratorSettings {
  bool transparentColourOn = false;
  uint32_t transparentColour = 0;  // red in bits 0..7, green 8..15, blue 16..23
  int32_t transparentTolerance = 0;
  size_t start = 0;  // position of the line's first pixel in the planes
  size_t count = 0;  // pixels of a line
  bool copyLine = false;  // the caller changes its RGB line after storing it (grey conversion)
  int32_t colourMode = 0;
};

struct WhiteGenerator {
  WhiteGeneratorSettings settings;
  uint8_t red = 0, green = 0, blue = 0;
  int64_t innerSquared = 0;  // c²: colour and white ink fade inside it
  int64_t outerSquared = 0;  // e², e = trunc(3c + 0.5): the white ramp reaches this far
  const ExpandedCurve* transparentWhiteCurve = nullptr;  // curve 5, with the transparent colour
  std::vector<uint8_t> copy;         // 3 bytes a pixel, with the copy flag only
  const uint8_t* line = nullptr;     // the current line; none before the first
};

// Null with kWhiteGeneratorNoMemory or kWhiteLineCopyNoMemory.
std::unique_ptr<WhiteGenerator> CreateWhiteGenerator(const WhiteGeneratorSettings& settings, int& code);

// The white curves of the ink curve table, which the transparent colour needs: its white goes
// through curve 5 during the generation. The table must outlive the generator.
// 0 or kWhiteCurvesNoGenerator.
int SetWhiteCurves(WhiteGenerator* generator, const InkCurveTable& curves);

// Makes `rgb` the generator's current line. 0 or kWhiteLineNoGenerator.
int StoreWhiteLine(WhiteGenerator* generator, const uint8_t* rgb);

// Decides W of the current line and, near the transparent colour, fades K, Y, C, M (0..4080 scale).
int GenerateWhite(WhiteGenerator* generator, PlaneLine& planes);

// W = 0 on pure white pixels, after the curves of colour mode 2.
int ClearWhiteOnPureWhite(WhiteGenerator* generator, PlaneLine& planes);

// Fades the scaled white towards the transparent colour, within the outer radius.
int RampWhiteNearTransparentColour(WhiteGenerator* generator, PlaneLine& planes);

}  // namespace imgproc
