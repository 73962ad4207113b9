#include "raster/PlaneBytes.h"

#include <array>
#include <bit>
#include <cstring>

namespace imgproc {
namespace {

uint64_t LoadWord(const uint8_t* p) {
  uint64_t word;
  std::memcpy(&word, p, sizeof word);
  return word;
}

// Per byte value, the counts of 2-bit fields equal to 3, 2 and 1 in 16-bit lanes of one word, so that
// up to 16383 bytes add up without a carry between lanes.
constexpr std::array<uint64_t, 256> kTwoBitCounts = [] {
  std::array<uint64_t, 256> table{};
  for (unsigned b = 0; b < 256; ++b) {
    for (unsigned shift = 0; shift < 8; shift += 2) {
      const unsigned v = (b >> shift) & 3;
      if (v == 3) table[b] += 1;
      if (v == 2) table[b] += uint64_t{1} << 16;
      if (v == 1) table[b] += uint64_t{1} << 32;
    }
  }
  return table;
}();
constexpr size_t kTwoBitChunk = 16383;

// Per byte value, the byte with the 2-bit pixels of the levels the mask drops cleared.
std::array<uint8_t, 256> LevelMaskTable(int levelMask) {
  std::array<uint8_t, 256> table{};
  for (unsigned b = 0; b < 256; ++b) {
    unsigned kept = 0;
    for (unsigned shift = 0; shift < 8; shift += 2) {
      const unsigned v = (b >> shift) & 3;
      if (v != 0 && (levelMask & (1 << (v - 1))) != 0) kept |= v << shift;
    }
    table[b] = static_cast<uint8_t>(kept);
  }
  return table;
}

}  // namespace

size_t LeadingZeroBytes(const uint8_t* bytes, size_t n) {
  size_t q = 0;
  while (n - q >= 8 && LoadWord(bytes + q) == 0) q += 8;
  while (q < n && bytes[q] == 0) ++q;
  return q;
}

size_t TrailingZeroBytes(const uint8_t* bytes, size_t n) {
  size_t r = 0;
  while (n - r >= 8 && LoadWord(bytes + n - r - 8) == 0) r += 8;
  while (r < n && bytes[n - r - 1] == 0) ++r;
  return r;
}

void ApplyLevelMask(uint8_t* bytes, size_t n, int levelMask) {
  const std::array<uint8_t, 256> table = LevelMaskTable(levelMask);
  for (size_t i = 0; i < n; ++i) bytes[i] = table[bytes[i]];
}

DotCounts CountTwoBitDots(const uint8_t* bytes, size_t n) {
  DotCounts counts{};
  for (size_t start = 0; start < n; start += kTwoBitChunk) {
    const size_t end = n - start > kTwoBitChunk ? start + kTwoBitChunk : n;
    uint64_t lanes = 0;
    for (size_t i = start; i < end; ++i) lanes += kTwoBitCounts[bytes[i]];
    counts[0] += static_cast<uint32_t>(lanes & 0xFFFF);
    counts[1] += static_cast<uint32_t>((lanes >> 16) & 0xFFFF);
    counts[2] += static_cast<uint32_t>((lanes >> 32) & 0xFFFF);
  }
  return counts;
}

DotCounts CountOneBitDots(const uint8_t* bytes, size_t n) {
  uint64_t dots = 0;
  size_t i = 0;
  for (; n - i >= 8; i += 8) dots += static_cast<uint64_t>(std::popcount(LoadWord(bytes + i)));
  for (; i < n; ++i) dots += static_cast<uint64_t>(std::popcount(bytes[i]));
  return DotCounts{static_cast<uint32_t>(dots), 0, 0};
}

}  // namespace imgproc
