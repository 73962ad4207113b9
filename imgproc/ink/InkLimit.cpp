#include "ink/InkLimit.h"

#include <algorithm>
#include <new>

#include "ink/InkCodes.h"

namespace imgproc {
namespace {

constexpr int32_t kFourHundredPercent = kInkLimitHighestPercent * kInkLimitFullScale / 100;

uint16_t Scaled(uint16_t value, float f) { return static_cast<uint16_t>(static_cast<float>(value) * f); }

// K counts in full: a K above the limit takes the whole limit, otherwise the colours share what
// K leaves. Whether a pixel is over the limit follows the picture, so every pixel works out its
// share and the choices are selects, which the compiler turns into vector code. The share is held
// within 0..1, where it lies whenever it is used, so that no unused lane converts out of range.
void LimitLineWithFullK(int32_t limit, uint16_t* k, uint16_t* y, uint16_t* c, uint16_t* m, size_t width) {
  for (size_t x = 0; x < width; ++x) {
    const int32_t kk = k[x], yy = y[x], cc = c[x], mm = m[x];
    const int32_t colours = yy + cc + mm;
    const bool over = kk > limit;
    const bool fits = kk + colours <= limit;
    const float f =
        std::min(std::max(static_cast<float>(limit - kk) / static_cast<float>(std::max(colours, 1)), 0.0f), 1.0f);
    const int32_t ys = static_cast<int32_t>(static_cast<float>(yy) * f);
    const int32_t cs = static_cast<int32_t>(static_cast<float>(cc) * f);
    const int32_t ms = static_cast<int32_t>(static_cast<float>(mm) * f);
    const int32_t keep = fits ? -1 : 0;
    const int32_t none = over ? 0 : -1;
    k[x] = static_cast<uint16_t>(over ? limit : kk);
    y[x] = static_cast<uint16_t>(((yy & keep) | (ys & ~keep)) & none);
    c[x] = static_cast<uint16_t>(((cc & keep) | (cs & ~keep)) & none);
    m[x] = static_cast<uint16_t>(((mm & keep) | (ms & ~keep)) & none);
  }
}

// K counts as K / divisor: the colours shrink by the share the limit leaves, and K takes the rest.
void LimitWithDividedK(int32_t limit, float divisor, uint16_t& k, uint16_t& y, uint16_t& c, uint16_t& m) {
  const float kShare = static_cast<float>(k) / divisor;
  if (static_cast<int32_t>(kShare) > limit) {
    k = static_cast<uint16_t>(limit);
    y = c = m = 0;
    return;
  }
  const int32_t total = y + c + m + k;
  if (total <= limit) return;
  const float f = (static_cast<float>(limit) - kShare) / (static_cast<float>(total) - kShare);
  y = Scaled(y, f);
  c = Scaled(c, f);
  m = Scaled(m, f);
  // The truncations leave K at most a few units above its old value, which may already be full.
  k = static_cast<uint16_t>(std::min(limit - (y + c + m), 65535));
}

}  // namespace

std::unique_ptr<InkLimit> CreateInkLimit(int32_t percent, float divisor, int& code) {
  if (percent < 0 || percent > kInkLimitHighestPercent || !(divisor >= 1.0f && divisor <= 1000.0f)) {
    code = kInkLimitInvalid;
    return nullptr;
  }
  std::unique_ptr<InkLimit> inkLimit(new (std::nothrow) InkLimit{percent * kInkLimitFullScale / 100, divisor});
  code = inkLimit ? 0 : kInkLimitNoMemory;
  return inkLimit;
}

int ApplyInkLimit(const InkLimit* inkLimit, PlaneLine& planes, size_t width) {
  if (inkLimit == nullptr) return kInkLimitMissing;
  const int32_t limit = inkLimit->limit;
  const float divisor = inkLimit->divisor;
  const bool fullK = divisor == 1.0f;
  if (!fullK && limit >= kFourHundredPercent) return 0;
  uint16_t* k = planes.Samples(0);
  uint16_t* y = planes.Samples(1);
  uint16_t* c = planes.Samples(2);
  uint16_t* m = planes.Samples(3);
  if (fullK) {
    LimitLineWithFullK(limit, k, y, c, m, width);
    return 0;
  }
  for (size_t x = 0; x < width; ++x) LimitWithDividedK(limit, divisor, k[x], y[x], c[x], m[x]);
  return 0;
}

}  // namespace imgproc
