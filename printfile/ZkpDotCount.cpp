// The dot count record (83): the job's white and colour ink estimates.
#include "DensityFactor.h"
#include "ZkpFile.h"
#include "platform/ByteOrder.h"

namespace printfile {
namespace {

using platform::LoadBe32;

// No dots means no ink, so the base is added only to a nonzero count. The count passes through
// float, which rounds counts above 16,777,216; dropping that step would change results. At factor
// 2e-5 and base 200, 1,000,000 dots give 220.
uint32_t Estimate(uint64_t dots, double factor, double base) {
  if (dots == 0) return 0;
  return static_cast<uint32_t>(static_cast<double>(static_cast<float>(dots)) * factor + base);
}

// Leaves out the base and keeps the fraction, so that the caller truncates once, after adding its
// terms.
double Term(uint64_t dots, double factor) { return static_cast<double>(static_cast<float>(dots)) * factor; }

}  // namespace

// The length selects one of three record layouts, and each ends by setting whiteInkAmount and
// colorInkAmount. The 64 and 128 byte forms depend on yResolution, and the latter also on density,
// whiteness and the multi-level flags, so those fields must be set before this record is read.
int CZkpFile::ReadDotCountCommand(ReadBuffer& file, uint32_t length, ErrorText& error) {
  if (length != 64 && length != 128 && length != 136) {
    error.Write("illegal dot count command");
    return -86;
  }
  uint8_t payload[136] = {};
  if (ReadBufferedBytes(payload, length, file) == 0) {
    error.Write("incomplete dot count command");
    return -87;
  }
  const bool v1200 = yResolution == 1200;
  int result = 0;

  // This form carries finished amounts in its last eight bytes; they are stored without factors,
  // base or rounding.
  if (length == 136) {
    whiteInkAmount = static_cast<int>(LoadBe32(payload + 128));
    colorInkAmount = static_cast<int>(LoadBe32(payload + 132));
    return 0;
  }

  // Eight entries of eight bytes: a little-endian selector, then a big-endian count at offset 4.
  // Selectors 0-7 count dots, while 0x100-0x107 add amounts that bypass the factors.
  if (length == 64) {
    uint64_t whiteDots = 0, colorDots = 0, whiteDirect = 0, colorDirect = 0;
    for (int entry = 0; entry < 8; ++entry) {
      const uint8_t* p = payload + entry * 8;
      const uint32_t selector = uint32_t{p[0]} | (uint32_t{p[1]} << 8);
      const uint32_t count = LoadBe32(p + 4);
      if (selector <= 3) whiteDots += count;
      else if (selector <= 7) colorDots += count;
      else if (selector >= 0x100 && selector <= 0x103) whiteDirect += count;
      else if (selector >= 0x104 && selector <= 0x107) colorDirect += count;
      else {
        // The loop goes on after an unknown selector, so the amounts are still stored although -35
        // is returned.
        error.Write("undefine dot count mode command");
        result = -35;
      }
    }
    const uint64_t white = Estimate(whiteDots, v1200 ? 2e-5 : 3.8e-5, 200);
    const uint64_t color = Estimate(colorDots, v1200 ? 1.6e-5 : 3.8e-5, 60);
    // Adding 5 before dividing by 10 rounds to nearest: an estimate of 220 plus a direct 30 gives
    // 255 / 10 = 25.
    whiteInkAmount = static_cast<int>(static_cast<uint32_t>((white + 5 + whiteDirect) / 10));
    colorInkAmount = static_cast<int>(static_cast<uint32_t>((color + 5 + colorDirect) / 10));
    return result;
  }

  // Eight groups of 16 bytes: byte 0 picks white (0-3) or colour (4-7), and three big-endian
  // counts start at offset 4.
  uint64_t w[3] = {}, c[3] = {};
  for (int group = 0; group < 8; ++group) {
    const uint8_t* p = payload + group * 16;
    if (p[0] > 7) {
      error.Write("undefine dot count mode command");
      result = -35;
      continue;
    }
    uint64_t* sums = p[0] <= 3 ? w : c;
    for (int k = 0; k < 3; ++k) sums[k] += LoadBe32(p + 4 + 4 * k);
  }
  // Only white is scaled, density first. The whiteness step multiplies before it divides to keep
  // precision: 1000 at whiteness 200 gives 500, where dividing first would give 400.
  for (uint64_t& sum : w) {
    if (densityIndex > 0) sum = static_cast<uint64_t>(static_cast<double>(sum) * WhiteDensityFactor(densityIndex));
    if (whiteLayerCopies > 0) sum = sum * static_cast<uint64_t>(whiteness) / 400;
  }
  // With the multi-level flag the three counts are weighted separately; without it only the first
  // is used. At 1200 dpi, white counts of 1,000,000, 1,000,000 and 0 give 10 + 20 + 200 = 230,
  // stored as 23.
  int white = 0, color = 0;
  if (v1200) {
    if (whiteMultiLevel != 0) {
      if (w[0] + w[1] + w[2] != 0) white = static_cast<int>(Term(w[1], 1e-5) + Term(w[0], 2e-5) + Term(w[2], 4e-6) + 200);
    } else if (w[0] != 0) {
      white = static_cast<int>(Term(w[0], 2e-5) + 200);
    }
    if (colorMultiLevel != 0) {
      if (c[0] + c[1] + c[2] != 0) color = static_cast<int>(Term(c[1], 8e-6) + Term(c[0], 1.6e-5) + Term(c[2], 3.2e-6) + 60);
    } else if (c[0] != 0) {
      color = static_cast<int>(Term(c[0], 1.6e-5) + 60);
    }
  } else {
    if (whiteMultiLevel != 0) {
      if (w[0] + w[1] + w[2] != 0) white = static_cast<int>(Term(w[1], 2e-5) + Term(w[0], 3.8e-5) + Term(w[2], 9.92e-6) + 200);
    } else if (w[0] != 0) {
      white = static_cast<int>(Term(w[0], 3.8e-5) + 200);
    }
    if (colorMultiLevel != 0) {
      if (c[0] + c[1] + c[2] != 0) color = static_cast<int>(Term(c[1], 2e-5) + Term(c[0], 3.8e-5) + Term(c[2], 9.92e-6) + 60);
    } else if (c[0] != 0) {
      color = static_cast<int>(Term(c[0], 3.8e-5) + 60);
    }
  }
  whiteInkAmount = (white + 5) / 10;
  colorInkAmount = (color + 5) / 10;
  return result;
}

}  // namespace printfile
