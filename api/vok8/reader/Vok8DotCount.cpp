// The dot-count record of a Vok8-family print file: the colour and white ink amounts of the job
// from dot counts per ink (64 or 128 bytes) or as given (136 bytes).
#include <cstdint>

#include "Vok8ZkpFile.h"
#include "platform/ByteOrder.h"

namespace vok8family {
namespace {

using platform::LoadBe32;

// Counts are taken in single precision and then scaled in double precision.
double Single(uint32_t count) { return static_cast<double>(static_cast<float>(count)); }

}  // namespace

// p must hold length bytes, and a length other than 136 or 64 is read as the 128-byte form. An
// unknown ink index gives -35, but the remaining entries are still summed and both amounts are
// stored.
int CZkpFile::ReadDotCountCommand(const uint8_t* p, uint32_t length) {
  KeptSettings& kept = state_.kept;
  // ReadGraphicsStartCommand stores this resolution, so the graphics start read before the record
  // decides the rates.
  const bool fine = state_.yResolution == 1200;
  int result = 0;
  if (length == 136) {
    kept.colourInkAmount = static_cast<int32_t>(LoadBe32(p + 128));
    kept.whiteInkAmount = static_cast<int32_t>(LoadBe32(p + 132));
    return 0;
  }
  if (length == 64) {
    uint32_t colour = 0, white = 0, colourExtra = 0, whiteExtra = 0;
    for (int i = 0; i < 8; ++i) {
      const uint8_t* entry = p + 8 * i;
      // The index is low byte first while the count is big-endian; bytes 2 and 3 of the entry are
      // not read.
      const uint32_t index = entry[0] + 256u * entry[1];
      const uint32_t count = LoadBe32(entry + 4);
      if (index <= 3) colour += count;
      else if (index <= 7) white += count;
      else if (index >= 256 && index <= 259) colourExtra += count;
      else if (index >= 260 && index <= 263) whiteExtra += count;
      else result = -35;
    }
    const double colourRate = fine ? 2e-5 : 3.8e-5;
    const double whiteRate = fine ? 1.6e-5 : 3.8e-5;
    // The fixed 200 and 60 are added only to a count above zero, so an unused ink stays at 0. At
    // 1200 lines a colour count of 10,000,000 gives about 200 + 200 = 400, stored as 40.
    const uint32_t eC = colour != 0 ? static_cast<uint32_t>(Single(colour) * colourRate + 200) : 0;
    const uint32_t eW = white != 0 ? static_cast<uint32_t>(Single(white) * whiteRate + 60) : 0;
    // The extra counts join after the scaling, in tenths of the stored unit, and the 5 rounds to
    // the nearest whole.
    kept.colourInkAmount = static_cast<int32_t>((eC + 5 + colourExtra) / 10);
    kept.whiteInkAmount = static_cast<int32_t>((eW + 5 + whiteExtra) / 10);
    return result;
  }
  // 128 bytes: eight groups of an ink index and three counts (a, b, c).
  uint32_t colour[3] = {}, white[3] = {};
  for (int i = 0; i < 8; ++i) {
    const uint8_t* group = p + 16 * i;
    uint32_t* sums = group[0] <= 3 ? colour : group[0] <= 7 ? white : nullptr;
    if (sums == nullptr) {
      result = -35;
      continue;
    }
    for (int k = 0; k < 3; ++k) sums[k] += LoadBe32(group + 4 + 4 * k);
  }
  const double density = DensityFactorForSpeed();
  for (uint32_t& sum : colour) {
    // Density and the driver setting change the colour sums here, not the white ones. The second
    // product is taken in 64 bits so that a large sum does not wrap; a setting of 400 is neutral
    // and 200 halves the sum.
    sum = static_cast<uint32_t>(sum * density);
    if (kept.whiteTableIndex > 0) sum = static_cast<uint32_t>(uint64_t{sum} * kept.driver23to24 / 400);
  }
  // The rates fall from a to c, so the same count adds less ink in the later sums. As in the short
  // form, the base is left out when there is nothing to scale.
  const double rateA = fine ? 2e-5 : 3.8e-5, rateB = fine ? 1e-5 : 2e-5, rateC = fine ? 4e-6 : 9.92e-6;
  const double whiteA = fine ? 1.6e-5 : 3.8e-5, whiteB = fine ? 8e-6 : 2e-5, whiteC = fine ? 3.2e-6 : 9.92e-6;
  const double colourBase = 200, whiteBase = 60;
  int32_t eC = 0, eW = 0;
  if (state_.whiteBitsCode != 0) {
    if (colour[0] != 0 || colour[1] != 0 || colour[2] != 0) {
      eC = static_cast<int32_t>(Single(colour[0]) * rateA + Single(colour[1]) * rateB + Single(colour[2]) * rateC +
                                colourBase);
    }
  } else if (colour[0] != 0) {
    eC = static_cast<int32_t>(Single(colour[0]) * rateA + colourBase);
  }
  if (state_.colourBitsCode != 0) {
    if (white[0] != 0 || white[1] != 0 || white[2] != 0) {
      eW = static_cast<int32_t>(Single(white[0]) * whiteA + Single(white[1]) * whiteB + Single(white[2]) * whiteC +
                                whiteBase);
    }
  } else if (white[0] != 0) {
    eW = static_cast<int32_t>(Single(white[0]) * whiteA + whiteBase);
  }
  kept.colourInkAmount = (eC + 5) / 10;
  kept.whiteInkAmount = (eW + 5) / 10;
  return result;
}

}  // namespace vok8family
