/*
 * Splits each RGB pixel into ink planes that are either 0 or 4080, taking the shared grey part out
 * as black before the three colours are tested.
 */
#include "pipeline/DirectSeparation.h"

#include <algorithm>

namespace imgproc {
namespace {

constexpr uint16_t kFullInk = 4080;

uint16_t Threshold(int amount) { return amount >= 128 ? kFullInk : 0; }

}  // namespace

void SeparateLineDirect(const uint8_t* rgb, size_t count, bool whiteInk, PlaneLine& line) {
  uint16_t* k = line.Samples(0);
  uint16_t* y = line.Samples(1);
  uint16_t* c = line.Samples(2);
  uint16_t* m = line.Samples(3);
  uint16_t* w = whiteInk ? line.Samples(4) : nullptr;
  for (size_t i = 0; i < count; ++i) {
    const int cyan = 255 - rgb[3 * i];
    const int magenta = 255 - rgb[3 * i + 1];
    const int yellow = 255 - rgb[3 * i + 2];
    // For RGB 200, 40, 40 black is 55, so magenta and yellow keep 160 and print full.
    const int black = std::min({cyan, magenta, yellow});
    c[i] = Threshold(cyan - black);
    m[i] = Threshold(magenta - black);
    y[i] = Threshold(yellow - black);
    k[i] = Threshold(black);
    if (w != nullptr) w[i] = black < 128 ? kFullInk : 0;
  }
}

}  // namespace imgproc
