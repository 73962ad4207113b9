// The chroma step of the table preparation: moves the chroma of one RGB byte triple along the
// chroma curve, relative to the most saturated colour of the same luminance and hue, in CIE
// L*a*b* (D50). It runs for the 17³ nodes when a context opens, never per pixel.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "settings/CurveBlock.h"

namespace imgproc {

struct LightnessChromaHue {
  double lightness = 0;  // L*, 0..100
  double chroma = 0;     // √(a*² + b*²)
  double hue = 0;        // degrees, 0..360
};

LightnessChromaHue LightnessChromaHueOf(int r, int g, int b);

// Back to RGB as 10-bit positions (4 × an 8-bit value).
std::array<uint16_t, 3> PositionsOf(const LightnessChromaHue& colour);

// The hue of the bytes in degrees counted from red plus 45, in (0, 360]; not for greys.
double ByteHue(int r, int g, int b);

// The most saturated RGB colour of luminance y (0..100, weights 60, 30, 10) and byte hue h.
std::array<int, 3> MostSaturatedColour(double luminance, double hue);

// The chroma the curve gives to chroma c when the most saturated colour has cMax; empty when
// the colour stays as it is.
std::optional<double> AdjustedChroma(double chroma, double cMax, const CurveBlock& curve);

// The step for one triple of bytes: three 10-bit positions (4·R, 4·G, 4·B when unchanged).
std::array<uint16_t, 3> ChromaStep(int r, int g, int b, const CurveBlock& curve);

}  // namespace imgproc
