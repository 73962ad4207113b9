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

// The counts use the processor's population count instruction where it has one: built without it,
// std::popcount becomes a call to a generic routine per word. The loader picks the variant once.
// Not under ThreadSanitizer: the loader runs the instrumented resolver before the sanitizer's
// runtime is up, and the program crashes before main.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__SANITIZE_THREAD__)
#define DUVIDU_POPCOUNT_CLONES __attribute__((target_clones("popcnt", "default")))
#else
#define DUVIDU_POPCOUNT_CLONES
#endif

constexpr uint64_t kLowBits = 0x5555555555555555u;  // the low bit of every 2-bit pixel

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

DUVIDU_POPCOUNT_CLONES DotCounts CountTwoBitDots(const uint8_t* bytes, size_t n) {
  uint64_t large = 0, medium = 0, small = 0;
  auto add = [&](uint64_t word) {
    const uint64_t high = (word >> 1) & kLowBits;
    const uint64_t low = word & kLowBits;
    large += static_cast<uint64_t>(std::popcount(high & low));
    medium += static_cast<uint64_t>(std::popcount(high & ~low));
    small += static_cast<uint64_t>(std::popcount(~high & low));
  };
  size_t i = 0;
  for (; n - i >= 8; i += 8) add(LoadWord(bytes + i));
  for (; i < n; ++i) add(bytes[i]);
  return DotCounts{static_cast<uint32_t>(large), static_cast<uint32_t>(medium), static_cast<uint32_t>(small)};
}

DUVIDU_POPCOUNT_CLONES DotCounts CountOneBitDots(const uint8_t* bytes, size_t n) {
  uint64_t dots = 0;
  size_t i = 0;
  for (; n - i >= 8; i += 8) dots += static_cast<uint64_t>(std::popcount(LoadWord(bytes + i)));
  for (; i < n; ++i) dots += static_cast<uint64_t>(std::popcount(bytes[i]));
  return DotCounts{static_cast<uint32_t>(dots), 0, 0};
}

}  // namespace imgproc
