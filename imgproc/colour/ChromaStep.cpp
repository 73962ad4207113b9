/*
 * Moves the chroma of a byte RGB colour along a curve while holding its lightness and hue. The
 * colour goes to lightness, chroma and hue; a strongly saturated colour built from its weighted
 * luminance and byte hue supplies the chroma ceiling; the curve then moves the chroma relative to
 * that ceiling, and the result is converted back to RGB. Results are positions of four times a
 * byte, 0 to 1020. Greys and colours with no room below the ceiling skip the conversion back and
 * return their own bytes times four.
 */
#include "colour/ChromaStep.h"

#include <algorithm>
#include <cmath>

namespace imgproc {
namespace {

constexpr double kPi = 3.14159265358979;
constexpr double kWhiteX = 0.96422;
constexpr double kWhiteZ = 0.82521;
constexpr double kLabEpsilon = 0.008856;

double LabF(double t) { return t > kLabEpsilon ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0; }

double LabFInverse(double f) {
  // Testing the cube picks the same branch as LabF did, and sends a negative f to the linear part.
  const double cube = f * f * f;
  return cube > kLabEpsilon ? cube : (f - 16.0 / 116.0) / 7.787;
}

double Linear(int value) { return std::pow(value / 255.0, 2.2); }

uint16_t Position(double linear) {
  // Colours outside the RGB range can give negative channels, for which the fractional power below
  // would be NaN.
  if (!(linear > 0)) return 0;
  const double scaled = std::trunc(std::pow(linear, 0.45454545454545453) * 255 + 0.5);
  return static_cast<uint16_t>(4 * std::min(scaled, 255.0));
}

}  // namespace

LightnessChromaHue LightnessChromaHueOf(int r, int g, int b) {
  const double lr = Linear(r), lg = Linear(g), lb = Linear(b);
  const double x = 0.436066 * lr + 0.385147 * lg + 0.143066 * lb;
  const double y = 0.222488 * lr + 0.716873 * lg + 0.060608 * lb;
  const double z = 0.013916 * lr + 0.097076 * lg + 0.714096 * lb;
  const double fy = LabF(y);
  const double lightness = std::clamp(y > kLabEpsilon ? 116 * fy - 16 : 903.29 * y, 0.0, 100.0);
  const double a = std::clamp(500 * (LabF(x / kWhiteX) - fy), -128.0, 128.0);
  const double bStar = std::clamp(200 * (fy - LabF(z / kWhiteZ)), -128.0, 128.0);
  double hue = std::atan2(bStar, a) * 180 / kPi;
  if (hue < 0) hue += 360;
  return {lightness, std::sqrt(a * a + bStar * bStar), hue};
}

std::array<uint16_t, 3> PositionsOf(const LightnessChromaHue& colour) {
  const double radians = colour.hue * kPi / 180;
  const double lightness = std::clamp(colour.lightness, 0.0, 100.0);
  const double a = std::clamp(colour.chroma * std::cos(radians), -128.0, 128.0);
  const double b = std::clamp(colour.chroma * std::sin(radians), -128.0, 128.0);
  // 7.99954 is 903.29 times kLabEpsilon, so this switches branch where the forward conversion
  // does; 1560896 is 116 cubed.
  const double y = lightness > 7.99954 ? std::pow(lightness + 16, 3) / 1560896 : lightness / 903.29;
  const double fy = y > kLabEpsilon ? std::cbrt(y) : 7.787 * y + 16.0 / 116.0;
  const double x = LabFInverse(a / 500 + fy) * kWhiteX;
  const double z = LabFInverse(fy - b / 200) * kWhiteZ;
  return {Position(3.134107157 * x - 1.617390402 * y - 0.490630639 * z),
          Position(-0.978784152 * x + 1.916278419 * y + 0.033453389 * z),
          Position(0.07198222 * x - 0.228984673 * y + 1.405385403 * z)};
}

// Hue in degrees with red at 45, yellow 105, green 165, cyan 225, blue 285 and magenta 345. The
// channels must not all be equal, as the last branch would then divide zero by zero; ChromaStep
// returns greys before calling this.
double ByteHue(int r, int g, int b) {
  double hue;
  if (r < g) {
    if (b < g) {
      hue = r < b ? 165 + 60.0 * (b - r) / (g - r) : 165 - 60.0 * (r - b) / (g - b);
    } else {
      hue = 285 - 60.0 * (g - r) / (b - r);
    }
  } else if (b < r) {
    hue = g < b ? 405 - 60.0 * (b - g) / (r - g) : 45 + 60.0 * (g - b) / (r - b);
  } else {
    hue = 285 + 60.0 * (r - g) / (b - g);
  }
  return hue > 360 ? hue - 360 : hue;
}

std::array<int, 3> MostSaturatedColour(double luminance, double hue) {
  // Brings the hue into 45 to 405, so that the sectors run in ascending order without a wrap at
  // red.
  if (hue < 45) hue += 360;
  // Channels as indices 0 R, 1 G, 2 B; the weights are those of the luminance.
  struct Sector {
    double upTo;
    int max, mid, min;
    double midWeight, minWeight;
  };
  constexpr Sector kSectors[] = {{105, 0, 1, 2, 30, 10}, {165, 1, 0, 2, 60, 10}, {225, 1, 2, 0, 10, 60},
                                 {285, 2, 1, 0, 30, 60}, {345, 2, 0, 1, 60, 30}, {405, 0, 2, 1, 10, 30}};
  constexpr double kSectorStart[] = {45, 165, 165, 285, 285, 405};
  // A hue on a border stays in the lower sector: 105 is the end of the first, where mid equals
  // max, and the next sector would give the same colour.
  size_t s = 0;
  while (s + 1 < std::size(kSectors) && hue > kSectors[s].upTo) ++s;
  const Sector& sector = kSectors[s];
  const double offset = std::fabs(hue - kSectorStart[s]);
  // How far mid lies above min when max lies 255 above it: 0 at the sector's primary, 255 at the
  // secondary 60 degrees away.
  const double m = 255 * offset / 60;
  // Solves for the max channel that gives the wanted luminance with a spread of 255, before
  // clipping. Luminance 30 at hue 45 gives 179, and the other two channels fall below 0 and are
  // clipped to 0.
  const double most = (255 * luminance - (m - 255) * sector.midWeight + 255 * sector.minWeight) / 100 + 0.5;
  const double n = most - 255 + 0.5;
  std::array<int, 3> colour{};
  colour[static_cast<size_t>(sector.max)] = static_cast<int>(std::min(most, 255.0));
  colour[static_cast<size_t>(sector.min)] = static_cast<int>(std::max(n, 0.0));
  colour[static_cast<size_t>(sector.mid)] = static_cast<int>(std::clamp(std::trunc(m + n + 0.5), 0.0, 255.0));
  return colour;
}

std::optional<double> AdjustedChroma(double chroma, double cMax, const CurveBlock& curve) {
  // A most saturated colour without chroma leaves no room to move towards: keep the colour.
  if (!(cMax > 0)) return std::nullopt;
  const double index = std::trunc(chroma / cMax * 255 + 0.5);
  // Keeps the curve index within 0 to 254 and the divisor below above zero.
  if (index >= 255) return std::nullopt;
  const size_t i = static_cast<size_t>(index);
  // The curve's shift is scaled to the room left: chroma 40 of 80 has index 128, and a curve value
  // of 640 (byte 160) adds 32 * 40 / 127, giving about 50.1. A value of four times the index
  // changes nothing.
  return chroma + (curve[i] / 4.0 - index) * (cMax - chroma) / (255 - index);
}

std::array<uint16_t, 3> ChromaStep(int r, int g, int b, const CurveBlock& curve) {
  const std::array<uint16_t, 3> unchanged{static_cast<uint16_t>(4 * r), static_cast<uint16_t>(4 * g),
                                          static_cast<uint16_t>(4 * b)};
  if (r == g && g == b) return unchanged;
  LightnessChromaHue colour = LightnessChromaHueOf(r, g, b);
  // On a scale of 0 to 100; the weights must match those in the sector table of
  // MostSaturatedColour.
  const double luminance = (60.0 * r + 30.0 * g + 10.0 * b) / 255;
  const std::array<int, 3> saturated = MostSaturatedColour(luminance, ByteHue(r, g, b));
  const double cMax = LightnessChromaHueOf(saturated[0], saturated[1], saturated[2]).chroma;
  const std::optional<double> chroma = AdjustedChroma(colour.chroma, cMax, curve);
  if (!chroma) return unchanged;
  colour.chroma = *chroma;
  return PositionsOf(colour);
}

}  // namespace imgproc
