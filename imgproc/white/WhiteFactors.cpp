#include "white/WhiteFactors.h"

#include <algorithm>
#include <atomic>
#include <new>

#include "settings/SettingFileCodes.h"
#include "white/WhiteCodes.h"

namespace imgproc {
namespace {

constexpr size_t kColours = size_t{1} << 24;
constexpr size_t kHueArrayOfRed = 2;  // arrays 2..14: sectors 0°, 30°, … 360°
constexpr size_t kGreyArray = 1;
constexpr size_t kPageBytes = 4096;
constexpr size_t kBreakpointArray = 0;
constexpr size_t kPrefetchDistance = 48;  // pixels

struct HueLightness {
  int hue = 0;  // 45..405, red at 45
  int lightness = 0;
  int saturation = 0;
};

HueLightness ToHueLightness(int r, int g, int b) {
  if (r == g && g == b) return {0, r, 0};
  const int max = std::max({r, g, b});
  const int min = std::min({r, g, b});
  const int s = max - min;
  int t;
  int l;
  if (r < g) {
    if (b < g) {
      t = 165, l = 60 * (b - r);
    } else {
      t = 285, l = 60 * (r - g);
    }
  } else if (b < r) {
    if (g < b) {
      t = 405, l = 60 * (g - b);
    } else {
      t = 45, l = 60 * (g - b);
    }
  } else {
    t = 285, l = 60 * (r - g);
  }
  int hue = t + l / s;
  if (hue > 405) hue -= 360;
  if (hue < 45) hue += 360;
  return {hue, (max + min) >> 1, s};
}

// Interpolation between lines j and j+1 of an array by e / f; breakpoints that do not rise
// (f ≤ 0) take line j. A lightness beyond the last breakpoint extrapolates, held to a byte.
uint8_t Between(int low, int high, int e, int f) {
  if (f <= 0) return static_cast<uint8_t>(low);
  return static_cast<uint8_t>(std::clamp((low * (f - e) + high * e) / f, 0, 255));
}

}  // namespace

std::unique_ptr<WhiteFactorCache> CreateWhiteFactorCache(const WhiteFactorTable& table, size_t start, size_t count,
                                                         int& code) {
  std::unique_ptr<WhiteFactorCache> cache(new (std::nothrow) WhiteFactorCache());
  if (cache) cache->entries.reset(static_cast<uint8_t*>(std::calloc(kColours, 2)));
  if (!cache || !cache->entries) {
    code = kWhiteFactorNoMemory;
    return nullptr;
  }
  // Touch every page now, on this thread. Left to the separation workers, the first read of a page
  // maps the shared zero page and the first write replaces it, flushing the TLB of every core that
  // runs the process; with the workers of a band faulting thousands of pages at once that made
  // separation about half again as slow. A photograph touches nearly every page anyway.
  volatile uint8_t* page = cache->entries.get();
  for (size_t i = 0; i < kColours * 2; i += kPageBytes) page[i] = 0;
  cache->table = table;
  cache->start = start;
  cache->count = count;
  code = 0;
  return cache;
}

uint8_t ComputeWhiteFactor(const WhiteFactorTable& table, uint8_t r, uint8_t g, uint8_t b) {
  const HueLightness hl = ToHueLightness(r, g, b);
  // Hue 405 is red again (sector 12 = sector 0 at offset 0).
  const int s = std::min((hl.hue - 45) / 30, 11);
  const int p = (hl.hue - 45) - 30 * s;

  const auto& breakpoints = table.fields[kBreakpointArray];
  const int n = static_cast<int>(table.lineCount);
  int j = 0;
  int e = 0;
  int f = 32;
  for (int i = 0; i < n - 1 && breakpoints[static_cast<size_t>(i)] < hl.lightness; ++i) {
    e = hl.lightness - breakpoints[static_cast<size_t>(i)];
    f = breakpoints[static_cast<size_t>(i) + 1] - breakpoints[static_cast<size_t>(i)];
    j = i;
  }
  const size_t lower = static_cast<size_t>(j);
  const auto& a = table.fields[kHueArrayOfRed + static_cast<size_t>(s)];
  const auto& a2 = table.fields[kHueArrayOfRed + static_cast<size_t>(s) + 1];
  const auto& grey = table.fields[kGreyArray];
  const uint8_t low = static_cast<uint8_t>((a[lower] * (30 - p) + a2[lower] * p) / 30);
  const uint8_t high = static_cast<uint8_t>((a[lower + 1] * (30 - p) + a2[lower + 1] * p) / 30);
  const uint8_t colourFactor = Between(low, high, e, f);
  const uint8_t greyFactor = Between(grey[lower], grey[lower + 1], e, f);
  return static_cast<uint8_t>((colourFactor * hl.saturation + greyFactor * (255 - hl.saturation)) / 255);
}

int ApplyWhiteFactors(WhiteFactorCache* cache, const uint8_t* rgb, uint16_t* white) {
  if (cache == nullptr) return kWhiteFactorsNoTable;
  uint16_t* w = white + cache->start;
  uint8_t* entries = cache->entries.get();
  const size_t count = cache->count;
  const WhiteFactorTable& table = cache->table;
  auto entryOf = [entries](const uint8_t* pixel) {
    return entries + 2 * ((size_t{pixel[0]} << 16) | (size_t{pixel[1]} << 8) | pixel[2]);
  };
  for (size_t i = 0; i < count; ++i) {
    // The cache is far larger than the processor's: a photograph's colours miss it nearly every
    // time. Asking for the entry of a pixel further on lets those misses overlap instead of each
    // stalling the line in turn.
    if (i + kPrefetchDistance < count) __builtin_prefetch(entryOf(rgb + 3 * (i + kPrefetchDistance)), 1);
    const uint8_t r = rgb[3 * i], g = rgb[3 * i + 1], b = rgb[3 * i + 2];
    // (254, 254, 254) is the colour table's marker for full white; it keeps the white it was given.
    if (r == 254 && g == 254 && b == 254) continue;
    uint8_t* entry = entryOf(rgb + 3 * i);
    std::atomic_ref<uint8_t> mark(entry[0]);
    std::atomic_ref<uint8_t> factorByte(entry[1]);
    uint32_t factor;
    if (mark.load(std::memory_order_acquire) != 0) {
      factor = factorByte.load(std::memory_order_relaxed);
    } else {
      // Two threads may compute the same colour at once; both store the same factor.
      const uint8_t computed = ComputeWhiteFactor(table, r, g, b);
      factorByte.store(computed, std::memory_order_relaxed);
      mark.store(1, std::memory_order_release);
      factor = computed;
    }
    const uint32_t product = factor * w[i];
    w[i] = product >= 6528001 ? 65280 : static_cast<uint16_t>(product / 100);
  }
  return 0;
}

}  // namespace imgproc
