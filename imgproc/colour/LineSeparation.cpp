/*
 * Turns lines of RGB bytes into ink amounts, either by interpolating the colour table or, for
 * grey, by writing a weighted luminance to K. Each separation checks the table and the room in the
 * line record before it writes a sample. The four-ink and white separations share one pixel loop,
 * and the grey one has its own. The holder's flags choose which of them run, and no state outlives
 * a call.
 */
#include "colour/LineSeparation.h"

#include <algorithm>
#include <array>

#include "colour/ColourCodes.h"
#include "colour/TetrahedralLookUp.h"

namespace imgproc {
namespace {

constexpr uint32_t kPixelWhite = 0xFFFFFF;
constexpr uint32_t kPixelBlack = 0x000000;
constexpr uint32_t kPixelWhiteInkOnly = 0xFEFEFE;
constexpr uint32_t kNoPixel = 0xFFFFFFFF;  // never equal to a 24-bit pixel
constexpr uint16_t kFullWhiteInk = 4080;

// Testing start against the width first keeps the unsigned subtraction from wrapping, and
// subtracting avoids an overflow of start + count. With width 100 and start 90, a count of 10
// passes and 11 fails.
bool LineHolds(const PlaneLine& line, int planes, size_t count, size_t start) {
  return line.kind == PlaneKind::Samples && line.planeCount >= planes &&
         line.samplePlanes.size() >= static_cast<size_t>(planes) && start <= line.width &&
         count <= line.width - start;
}

uint32_t PixelKey(const uint8_t* pixel) {
  return static_cast<uint32_t>(pixel[0]) << 16 | static_cast<uint32_t>(pixel[1]) << 8 | pixel[2];
}

// Equal neighbours are frequent (flat areas, white margins), so each pixel first compares with
// the one looked up last and copies its amounts. White and black, the commonest colours, are
// node values and need no interpolation.
template <size_t Values, bool WhiteInkOnlyColour>
void SeparatePixels(const ColourTable& table, const uint8_t* rgb, size_t count, size_t start,
                    PlaneLine& line) {
  std::array<uint16_t*, Values> planes;
  for (size_t c = 0; c < Values; ++c) planes[c] = line.Samples(static_cast<int>(c)) + start;
  const uint16_t* nodes = table.data.values.data();
  const TetrahedronWeights* weights = TetrahedronWeightTable().data();
  const uint16_t* whiteNode = table.Node(16, 16, 16);
  const uint16_t* blackNode = table.Node(0, 0, 0);

  // Starts on a value no key can take, so the first looked-up pixel fills the amounts before they
  // are written out.
  uint32_t remembered = kNoPixel;
  std::array<uint16_t, Values> amounts{};
  for (size_t i = 0; i < count; ++i) {
    const uint8_t* pixel = rgb + 3 * i;
    const uint32_t key = PixelKey(pixel);
    // This colour bypasses the table and leaves the remembered pixel and its amounts alone, so a
    // run of one colour interrupted by it continues without a second look-up.
    if (WhiteInkOnlyColour && key == kPixelWhiteInkOnly) {
      for (size_t c = 0; c < 4; ++c) planes[c][i] = 0;
      planes[4][i] = kFullWhiteInk;
      continue;
    }
    if (key != remembered) {
      remembered = key;
      if (key == kPixelWhite) {
        std::copy_n(whiteNode, Values, amounts.begin());
      } else if (key == kPixelBlack) {
        std::copy_n(blackNode, Values, amounts.begin());
      } else {
        InterpolateTetrahedral<Values>(nodes, weights, pixel[0], pixel[1], pixel[2], amounts.data());
      }
    }
    for (size_t c = 0; c < Values; ++c) planes[c][i] = amounts[c];
  }
}

// Byte v → curve[v] >> 2 for every v but 255, which stays; an entry 255 of 0 means no curve.
// Curve entries above 1020 come from the setting files and are held at 255.
void ThroughInputCurve(const CurveBlock& curve, std::array<uint8_t, 256>& map) {
  if (curve[255] == 0) return;
  // The map is rewritten in place, so a second call chains onto the first: a byte the first curve
  // sends to 100 is then read at entry 100 of the second. A byte raised to 255 by the first curve
  // stays there.
  for (uint8_t& value : map) {
    if (value != 255) value = static_cast<uint8_t>(std::min(curve[value] >> 2, 255));
  }
}

}  // namespace

int SeparateLineFourInks(const ColourTable* table, const uint8_t* rgb, size_t count, size_t start,
                         PlaneLine& planes) {
  // The loop steps through the nodes four values at a time, so a table with five per node would be
  // read at the wrong places.
  if (table == nullptr || table->WithWhite()) return kFourInkSeparationWithoutTable;
  if (!LineHolds(planes, 4, count, start)) return kPlaneLineMismatch;
  SeparatePixels<4, false>(*table, rgb, count, start, planes);
  return 0;
}

int SeparateLineWithWhite(const ColourTable* table, const uint8_t* rgb, size_t count, size_t start,
                          PlaneLine& planes) {
  if (table == nullptr || !table->WithWhite()) return kWhiteSeparationWithoutTable;
  if (!LineHolds(planes, 5, count, start)) return kPlaneLineMismatch;
  SeparatePixels<5, true>(*table, rgb, count, start, planes);
  return 0;
}

int SeparateLineGrey(const ColourTable* table, const uint8_t* rgb, size_t count, size_t start,
                     PlaneLine& planes) {
  if (table == nullptr) return kWhiteSeparationWithoutTable;
  if (!LineHolds(planes, 4, count, start)) return kPlaneLineMismatch;
  std::array<uint8_t, 256> input;
  for (size_t v = 0; v < input.size(); ++v) input[v] = static_cast<uint8_t>(v);
  // Improvement comes before level, the same order in which the table's axes were reshaped.
  ThroughInputCurve(table->improvementCurve, input);
  ThroughInputCurve(table->levelCurve, input);

  uint16_t* k = planes.Samples(0) + start;
  uint16_t* y = planes.Samples(1) + start;
  uint16_t* c = planes.Samples(2) + start;
  uint16_t* m = planes.Samples(3) + start;
  for (size_t i = 0; i < count; ++i) {
    const uint32_t r = input[rgb[3 * i]], g = input[rgb[3 * i + 1]], b = input[rgb[3 * i + 2]];
    // The division rounds the luminance down. For r, g, b of 100, 150, 50 it is 1250 / 10 = 125,
    // so K becomes 130 · 16 = 2080; white gives 0 and black 4080.
    k[i] = static_cast<uint16_t>((255 - (6 * g + 3 * r + b) / 10) << 4);
    y[i] = c[i] = m[i] = 0;
  }
  return 0;
}

int SeparateLineWithHolder(const ColourTableHolder& holder, const uint8_t* rgb, size_t count, size_t start,
                           PlaneLine& planes) {
  const ColourTable* table = holder.table.get();
  if (holder.whiteInk) {
    const int result = SeparateLineWithWhite(table, rgb, count, start, planes);
    if (result < 0 || !holder.monochrome) return result;
    // Grey has to run second, because it replaces the K, Y, C and M that the white separation has
    // just written.
    return SeparateLineGrey(table, rgb, count, start, planes);
  }
  return holder.monochrome ? SeparateLineGrey(table, rgb, count, start, planes)
                           : SeparateLineFourInks(table, rgb, count, start, planes);
}

}  // namespace imgproc
