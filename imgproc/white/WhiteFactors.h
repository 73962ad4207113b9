// White factors: the white-factor file raises or lowers the white of a pixel by its hue and
// lightness. The factor of each colour is computed once per context and kept in a cache over all
// 2^24 colours, which the separation threads share without a lock.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "settings/WhiteFactorFile.h"

namespace imgproc {

struct FreeDeleter {
  void operator()(void* p) const { std::free(p); }
};

struct WhiteFactorCache {
  WhiteFactorTable table;
  size_t start = 0;  // position of the line's first pixel in the planes
  size_t count = 0;  // pixels of a line
  // Two bytes per colour (index 0xRRGGBB): a computed mark, then the factor. Every byte is only
  // ever touched through std::atomic_ref. Zeroed by calloc and made resident when the cache is made.
  std::unique_ptr<uint8_t[], FreeDeleter> entries;
};

// Null with kWhiteFactorNoMemory.
std::unique_ptr<WhiteFactorCache> CreateWhiteFactorCache(const WhiteFactorTable& table, size_t start, size_t count,
                                                         int& code);

// The factor in percent (0..255) of a colour, from the hue sector and the lightness segment.
uint8_t ComputeWhiteFactor(const WhiteFactorTable& table, uint8_t r, uint8_t g, uint8_t b);

// Scales the white of pixels start..start+count−1; rgb[3i..3i+2] is pixel start + i, `white` is
// the whole white plane. 0 or kWhiteFactorsNoTable.
int ApplyWhiteFactors(WhiteFactorCache* cache, const uint8_t* rgb, uint16_t* white);

}  // namespace imgproc
