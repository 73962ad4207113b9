/*
 * Turns the dot counters of the plane groups into page totals, then into one white and one colour
 * figure, and lays both out as a record payload. EstimateInk must run first, as InkRecordPayload
 * only arranges its result.
 */
#include "jobstream/InkEstimate.h"

#include "jobstream/WireBytes.h"

namespace imgproc {
namespace {

// Truncation toward zero, kept inside the target's range (a float past it has no defined cast).
uint32_t TruncateToU32(float v) {
  // Written as a negated comparison so that NaN also gives 0.
  if (!(v > 0.0f)) return 0;
  if (v >= 4294967296.0f) return UINT32_MAX;
  return static_cast<uint32_t>(v);
}

int32_t TruncateToI32(float v) {
  if (!(v > -2147483648.0f)) return INT32_MIN;
  if (v >= 2147483648.0f) return INT32_MAX;
  return static_cast<int32_t>(v);
}

}  // namespace

InkEstimate EstimateInk(const std::vector<GroupDots>& groups, int horizontalResolution, bool whiteEcoScale) {
  static constexpr float kPassFactors[5] = {1.0f, 1.125f, 1.25f, 1.375f, 1.5f};
  InkEstimate e;
  for (const GroupDots& g : groups) {
    float v = static_cast<float>(g.weight);
    // A pass index outside 0..4 counts with factor 1.0. The factor affects planes 4 and 5 alone.
    float factor = kPassFactors[g.passIndex >= 0 && g.passIndex < 5 ? g.passIndex : 0];
    for (int p = 0; p < 6; ++p) {
      for (int k = 0; k < 3; ++k) {
        float product = static_cast<float>(g.planes[p][k]) * v;
        if (p >= 4) product *= factor;
        // Each group is truncated before it is added: 3 dots with weight 1 and factor 1.125 give
        // 3.375 and add 3.
        e.totals[p][k] += TruncateToU32(product);
      }
    }
  }
  float ink[8];
  for (int p = 0; p < 8; ++p) {
    float large, medium, small;
    if (horizontalResolution != 3) {
      large = 3.8e-5f, medium = 2e-5f, small = 9.92e-6f;
    } else if (p >= 4) {
      large = 2e-5f, medium = 1e-5f, small = 4e-6f;
    } else {
      large = 1.6e-5f, medium = 8e-6f, small = 3.2e-6f;
    }
    ink[p] = static_cast<float>(e.totals[p][0]) * large + static_cast<float>(e.totals[p][1]) * medium +
             static_cast<float>(e.totals[p][2]) * small;
    if (whiteEcoScale && p >= 4) ink[p] /= 0.95f;
  }
  float white = (ink[4] + ink[5]) * 4.0f;
  float colour = ink[0] + ink[1] + ink[2] + ink[3];
  // A fixed 200 is added to the white and 60 to the colour, and the 5 rounds the division by 10: a
  // colour sum of 35 gives 100 / 10 = 10. Exactly no ink gives 0 without the fixed part.
  e.whiteFigure = white != 0.0f ? TruncateToI32((white + 200.0f + 5.0f) / 10.0f) : 0;
  e.colourFigure = colour != 0.0f ? TruncateToI32((colour + 60.0f + 5.0f) / 10.0f) : 0;
  return e;
}

std::array<uint8_t, 136> InkRecordPayload(const InkEstimate& e, bool alternateChannels) {
  std::array<uint8_t, 136> out{};
  DotCounts whiteSum{};
  // The first four entries all repeat this sum of both white planes; with alternateChannels it is
  // left out and the last four entries are zero.
  for (int k = 0; k < 3; ++k) whiteSum[k] = e.totals[4][k] + e.totals[5][k];
  const DotCounts zero{};
  std::array<const DotCounts*, 8> entries;
  if (alternateChannels) {
    entries = {&e.totals[0], &e.totals[3], &e.totals[2], &e.totals[1], &zero, &zero, &zero, &zero};
  } else {
    entries = {&whiteSum,    &whiteSum,    &whiteSum,    &whiteSum,
               &e.totals[0], &e.totals[3], &e.totals[2], &e.totals[1]};
  }
  for (uint32_t i = 0; i < 8; ++i) {
    uint8_t* entry = out.data() + 16 * i;
    // Each entry is 16 bytes: a little-endian index, then three big-endian counts. Eight of them
    // fill bytes 0..127, ahead of the two figures.
    StoreLe32(entry, i);
    for (int k = 0; k < 3; ++k) StoreBe32(entry + 4 + 4 * k, (*entries[i])[k]);
  }
  StoreBe32(out.data() + 128, static_cast<uint32_t>(e.whiteFigure));
  StoreBe32(out.data() + 132, static_cast<uint32_t>(e.colourFigure));
  return out;
}

}  // namespace imgproc
