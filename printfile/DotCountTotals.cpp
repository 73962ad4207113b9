#include "DotCountTotals.h"

#include <algorithm>
#include <cstring>

namespace printfile {
namespace {

uint32_t Weighted(uint32_t now, uint32_t before, uint8_t level) {
  const uint64_t a = level <= 5 ? 3 : 4;
  const uint64_t b = level <= 7 ? 1 : 2;
  return static_cast<uint32_t>((uint64_t{now} * a + uint64_t{before} * b) / (a + b));
}

}  // namespace

void DotCountTotals::Take(const JobStreamFile& stream, Merge merge, uint8_t level) {
  const ByteBuffer& p = stream.payload;
  const uint32_t length = stream.StatedLength();
  const bool short64 = length == 64;
  const int entrySize = short64 ? 8 : 16;
  const int counters = short64 ? 1 : 3;
  for (int entry = 0; entry < 8; ++entry) {
    const uint8_t ink = p.GetU8(entry * entrySize);
    if (ink > 7) continue;
    for (int k = 0; k < counters; ++k) {
      const uint32_t value = p.GetBE32(entry * entrySize + 4 + 4 * k);
      uint32_t& counter = counts[ink][k];
      if (merge == Merge::Replace) counter = value;
      else if (merge == Merge::Blend && ink <= 3) counter = Weighted(value, counter, level);
      else counter += value;
    }
  }
  if (!short64 && length > 128) {
    const uint32_t white = p.GetBE32(128), colour = p.GetBE32(132);
    if (merge == Merge::Replace) {
      whiteTotal = white;
      colourTotal = colour;
    } else {
      whiteTotal = merge == Merge::Blend ? Weighted(white, whiteTotal, level) : whiteTotal + white;
      colourTotal += colour;
    }
  }
  form = merge == Merge::Replace ? length : std::max(form, length);
}

void DotCountTotals::Set(const JobStreamFile& stream) { Take(stream, Merge::Replace, 0); }
void DotCountTotals::Add(const JobStreamFile& stream) { Take(stream, Merge::Add, 0); }
void DotCountTotals::Blend(const JobStreamFile& stream, uint8_t level) { Take(stream, Merge::Blend, level); }

void DotCountTotals::Write(JobStreamFile& stream, int firstInk, int lastInk, bool white, bool colour) const {
  const bool short64 = form == 64;
  const uint32_t length = short64 ? 64 : 136;
  stream.header.SetSize(8);
  std::memcpy(stream.header.Data(), "##\x00\x53", 4);
  stream.header.SetBE32(4, length);
  stream.payload.SetSize(length);
  std::memset(stream.payload.Data(), 0, length);
  const int entrySize = short64 ? 8 : 16;
  for (int ink = 0; ink < 8; ++ink) {
    stream.payload.SetU8(ink * entrySize, static_cast<uint8_t>(ink));
    if (ink < firstInk || ink > lastInk) continue;
    for (int k = 0; k < (short64 ? 1 : 3); ++k) stream.payload.SetBE32(ink * entrySize + 4 + 4 * k, counts[ink][k]);
  }
  if (!short64) {
    if (white) stream.payload.SetBE32(128, whiteTotal);
    if (colour) stream.payload.SetBE32(132, colourTotal);
  }
}

void DotCountTotals::WriteAllCommand(JobStreamFile& stream) const { Write(stream, 0, 7, true, true); }
void DotCountTotals::WriteWhiteOnly(JobStreamFile& stream) const { Write(stream, 0, 3, true, false); }
void DotCountTotals::WriteColorOnly(JobStreamFile& stream) const { Write(stream, 4, 7, false, true); }

}  // namespace printfile
