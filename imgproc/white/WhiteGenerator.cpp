/*
 * Decides the white plane of a line from its RGB pixels and fades ink around a transparent colour.
 * StoreWhiteLine sets the line that the three plane passes read, so it comes first; without a line
 * they change nothing and return 0. GenerateWhite sets white and fades the four colour planes
 * inside the inner radius, and RampWhiteNearTransparentColour later fades white inside the outer
 * one.
 */
#include "white/WhiteGenerator.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "white/TransparencyShape.h"
#include "white/WhiteCodes.h"

namespace imgproc {
namespace {

constexpr uint16_t kFullWhite = 4080;

bool IsPureWhite(const uint8_t* pixel) { return pixel[0] == 255 && pixel[1] == 255 && pixel[2] == 255; }

// Colour modes 1 and 2 take their white from the colour table; the others replace it.
bool KeepsTableWhite(int32_t colourMode) { return colourMode == 1 || colourMode == 2; }

int64_t SquaredDistance(const WhiteGenerator& g, const uint8_t* pixel) {
  const int64_t dr = pixel[0] - g.red;
  const int64_t dg = pixel[1] - g.green;
  const int64_t db = pixel[2] - g.blue;
  return dr * dr + dg * dg + db * db;
}

// Shape factor of a pixel inside radius² `radiusSquared`; -1 outside.
int ShapeInside(int64_t distanceSquared, int64_t radiusSquared) {
  // The strict comparison also rejects everything for a radius of 0, so the division below never
  // sees 0, and it keeps the index at 254 or less. With radius² 100, a distance² of 25 gives index
  // 63.
  if (distanceSquared >= radiusSquared) return -1;
  return kTransparencyShape[static_cast<size_t>(distanceSquared * 255 / radiusSquared)];
}

}  // namespace

std::unique_ptr<WhiteGenerator> CreateWhiteGenerator(const WhiteGeneratorSettings& settings, int& code) {
  std::unique_ptr<WhiteGenerator> g(new (std::nothrow) WhiteGenerator());
  if (!g) {
    code = kWhiteGeneratorNoMemory;
    return nullptr;
  }
  g->settings = settings;
  g->red = static_cast<uint8_t>(settings.transparentColour);
  g->green = static_cast<uint8_t>(settings.transparentColour >> 8);
  g->blue = static_cast<uint8_t>(settings.transparentColour >> 16);
  const int64_t c = settings.transparentTolerance;
  // Tolerance 10 gives e = 30, so the squares are 100 and 900.
  const int64_t e = static_cast<int64_t>(static_cast<float>(settings.transparentTolerance) * 3.0f + 0.5f);
  g->innerSquared = c * c;
  g->outerSquared = e * e;
  if (settings.copyLine) {
    try {
      g->copy.resize(settings.count * 3);
    } catch (const std::bad_alloc&) {
      code = kWhiteLineCopyNoMemory;
      return nullptr;
    }
  }
  code = 0;
  return g;
}

int SetWhiteCurves(WhiteGenerator* generator, const InkCurveTable& curves) {
  if (generator == nullptr) return kWhiteCurvesNoGenerator;
  // Only a pointer is kept. With the transparent colour on, GenerateWhite returns an error until
  // this has been set.
  generator->transparentWhiteCurve = &curves.curves[kCurveWhiteTransparent];
  return 0;
}

int StoreWhiteLine(WhiteGenerator* generator, const uint8_t* rgb) {
  if (generator == nullptr) return kWhiteLineNoGenerator;
  if (generator->settings.copyLine) {
    std::copy(rgb, rgb + generator->copy.size(), generator->copy.begin());
    generator->line = generator->copy.data();
  } else {
    // Without the copy the caller's buffer is read directly, so it must stay valid and unchanged
    // until the last pass over this line.
    generator->line = rgb;
  }
  return 0;
}

int GenerateWhite(WhiteGenerator* generator, PlaneLine& planes) {
  if (generator == nullptr) return kWhiteGenerationNoGenerator;
  const WhiteGenerator& g = *generator;
  if (g.line == nullptr) return 0;
  const bool transparent = g.settings.transparentColourOn;
  if (transparent && g.transparentWhiteCurve == nullptr) return kWhiteGenerationNoGenerator;
  const bool keepTableWhite = KeepsTableWhite(g.settings.colourMode);
  const size_t start = g.settings.start;
  uint16_t* colour[4] = {planes.Samples(0) + start, planes.Samples(1) + start, planes.Samples(2) + start,
                         planes.Samples(3) + start};
  uint16_t* white = planes.Samples(4) + start;
  for (size_t i = 0; i < g.settings.count; ++i) {
    const uint8_t* pixel = g.line + 3 * i;
    const bool pureWhite = IsPureWhite(pixel);
    if (!keepTableWhite) {
      white[i] = pureWhite ? 0 : kFullWhite;
    } else if (!transparent && pureWhite) {
      white[i] = 0;
    }
    if (!transparent) continue;
    if (const int f = ShapeInside(SquaredDistance(g, pixel), g.innerSquared); f >= 0) {
      // Only the colour planes fade here: f = 51 takes 4080 down to 816.
      for (uint16_t* plane : colour) plane[i] = static_cast<uint16_t>(f * plane[i] / 255);
    }
    // Applies to all pixels of the line, inside the radius or not. The cap keeps the index within
    // 0..4080.
    white[i] = (*g.transparentWhiteCurve)[std::min<uint16_t>(white[i], kFullWhite)];
    if (keepTableWhite && pureWhite) white[i] = 0;
  }
  return 0;
}

int ClearWhiteOnPureWhite(WhiteGenerator* generator, PlaneLine& planes) {
  if (generator == nullptr) return kWhiteClearNoGenerator;
  const WhiteGenerator& g = *generator;
  if (g.line == nullptr) return 0;
  uint16_t* white = planes.Samples(4) + g.settings.start;
  for (size_t i = 0; i < g.settings.count; ++i) {
    // Tests the stored RGB pixel, not the plane, so it still finds pixels whose white a curve has
    // lifted from 0.
    if (IsPureWhite(g.line + 3 * i)) white[i] = 0;
  }
  return 0;
}

int RampWhiteNearTransparentColour(WhiteGenerator* generator, PlaneLine& planes) {
  if (generator == nullptr) return kWhiteGenerationNoGenerator;
  const WhiteGenerator& g = *generator;
  if (!g.settings.transparentColourOn || g.line == nullptr) return 0;
  uint16_t* white = planes.Samples(4) + g.settings.start;
  for (size_t i = 0; i < g.settings.count; ++i) {
    // With tolerance 10, a pixel at distance 20 has distance² 400: outside the inner 100, so its
    // colours stayed whole, but inside the outer 900, so its white fades with shape index 113.
    if (const int f = ShapeInside(SquaredDistance(g, g.line + 3 * i), g.outerSquared); f >= 0) {
      // Rounds to nearest: f = 128 takes 4080 to 16 * 128 = 2048.
      white[i] = static_cast<uint16_t>(std::trunc(f * (white[i] / 255.0) + 0.5));
    }
  }
  return 0;
}

}  // namespace imgproc
