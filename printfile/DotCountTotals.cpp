/*
 * Accumulates ink counts from parsed dot count records and writes them back as new records. The
 * ordinary command goes through one routine that replaces, adds or blends; the extra-ink and
 * ink-15 commands share a second one built on 16-byte groups. All of them store into the same
 * table, indexed by ink number, with the command totals kept beside it. The writers rebuild header
 * and payload from that state, so whatever the stream held before is lost.
 */
#include "DotCountTotals.h"

#include <algorithm>
#include <cstring>

namespace printfile {
namespace {

// Weighted mean of the new and the earlier count, rounded down. The weights are 3:1 up to level 5,
// 4:1 for 6 and 7, and 4:2 above. With 100 now and 40 before, level 5 gives 340 / 4 = 85 and level
// 8 gives 480 / 6 = 80. The 64-bit products keep large counts from overflowing.
uint32_t Weighted(uint32_t now, uint32_t before, uint8_t level) {
  const uint64_t a = level <= 5 ? 3 : 4;
  const uint64_t b = level <= 7 ? 1 : 2;
  return static_cast<uint32_t>((uint64_t{now} * a + uint64_t{before} * b) / (a + b));
}

}  // namespace

// Shared body of Set, Add and Blend. A stated length of 64 means eight 8-byte entries with one
// count each; any other length is read as 16-byte entries with three. The ink index is byte 0 of
// an entry and the counts start at byte 4.
void DotCountTotals::Take(const JobStreamFile& stream, Merge merge, uint8_t level) {
  const ByteBuffer& p = stream.payload;
  const uint32_t length = stream.StatedLength();
  const bool short64 = length == 64;
  const int entrySize = short64 ? 8 : 16;
  const int counters = short64 ? 1 : 3;
  for (int entry = 0; entry < 8; ++entry) {
    const uint8_t ink = p.GetU8(entry * entrySize);
    // The index comes from the data, so it is checked before it selects a row of the table.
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
  // The longer form wins when commands are combined: 64 followed by 136 gives 136, so the
  // three-count layout is written and no counter is dropped.
  form = merge == Merge::Replace ? length : std::max(form, length);
}

void DotCountTotals::Set(const JobStreamFile& stream) { Take(stream, Merge::Replace, 0); }
void DotCountTotals::Add(const JobStreamFile& stream) { Take(stream, Merge::Add, 0); }
void DotCountTotals::Blend(const JobStreamFile& stream, uint8_t level) { Take(stream, Merge::Blend, level); }

// Every entry carries its ink number, but inks outside firstInk..lastInk keep zero counts. Any
// form other than 64, including the initial 0, produces the 136-byte layout.
void DotCountTotals::Write(JobStreamFile& stream, int firstInk, int lastInk, bool white, bool colour) const {
  const bool short64 = form == 64;
  const uint32_t length = short64 ? 64 : 136;
  // The size is set first because SetBE32 ignores positions beyond it.
  stream.header.SetSize(8);
  std::memcpy(stream.header.Data(), "##\x00\x53", 4);
  stream.header.SetBE32(4, length);
  stream.payload.SetSize(length);
  // SetSize does not clear, so bytes of the previous record would otherwise remain in the gaps.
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

// Reads groups of an ink byte, three unused bytes and three counts. Only the inks named by a group
// change; the others keep their counts even when replacing.
void DotCountTotals::TakeGroups(const JobStreamFile& stream, int groups, bool add) {
  const ByteBuffer& p = stream.payload;
  for (int group = 0; group < groups; ++group) {
    const int at = group * 16;
    const uint8_t ink = p.GetU8(at);
    const uint32_t values[3] = {p.GetBE32(at + 4), p.GetBE32(at + 8), p.GetBE32(at + 12)};
    // A group past the totals names no ink of theirs; an empty group is what the writer leaves
    // unused, and taking it would clear ink 0's counts.
    if (ink >= kInks || (ink == 0 && values[0] == 0 && values[1] == 0 && values[2] == 0)) continue;
    for (int k = 0; k < 3; ++k) counts[ink][k] = add ? counts[ink][k] + values[k] : values[k];
  }
}

void DotCountTotals::SetExtra(const JobStreamFile& stream) {
  TakeGroups(stream, 2, false);
  const bool whole = stream.StatedLength() >= 40;
  // A payload too short for the totals resets them to 0 here, whereas AddExtra leaves them as they
  // were.
  extraTotals[0] = whole ? stream.payload.GetBE32(32) : 0;
  extraTotals[1] = whole ? stream.payload.GetBE32(36) : 0;
}

void DotCountTotals::AddExtra(const JobStreamFile& stream) {
  TakeGroups(stream, 2, true);
  if (stream.StatedLength() < 40) return;
  extraTotals[0] += stream.payload.GetBE32(32);
  extraTotals[1] += stream.payload.GetBE32(36);
}

void DotCountTotals::SetInk15(const JobStreamFile& stream) {
  TakeGroups(stream, 4, false);
  ink15Total = stream.StatedLength() >= 68 ? stream.payload.GetBE32(64) : 0;
}

void DotCountTotals::AddInk15(const JobStreamFile& stream) {
  TakeGroups(stream, 4, true);
  if (stream.StatedLength() == 68) ink15Total += stream.payload.GetBE32(64);
}

// Both bounds are inclusive and index the table directly, so lastInk must stay below kInks.
bool DotCountTotals::HasCounts(int firstInk, int lastInk) const {
  for (int ink = firstInk; ink <= lastInk; ++ink) {
    if (counts[ink][0] != 0 || counts[ink][1] != 0 || counts[ink][2] != 0) return true;
  }
  return false;
}

bool DotCountTotals::HasExtraCounts() const { return HasCounts(9, 14); }
bool DotCountTotals::HasInk15Counts() const { return HasCounts(15, 15); }

void DotCountTotals::WriteGroups(JobStreamFile& stream, uint16_t code, uint32_t length, int firstInk, int lastInk,
                                 int groups) const {
  stream.header.SetSize(8);
  std::memcpy(stream.header.Data(), "##", 2);
  stream.header.SetBE16(2, code);
  stream.header.SetBE32(4, length);
  stream.payload.SetSize(length);
  std::memset(stream.payload.Data(), 0, length);
  int group = 0;
  for (int ink = firstInk; ink <= lastInk && group < groups; ++ink) {
    // Inks without counts take no group, so the groups are packed. With counts for 9, 12 and 14
    // and room for two, 9 goes to byte 0, 12 to byte 16, and 14 is left out.
    if (!HasCounts(ink, ink)) continue;
    const int at = group++ * 16;
    stream.payload.SetU8(at, static_cast<uint8_t>(ink));
    for (int k = 0; k < 3; ++k) stream.payload.SetBE32(at + 4 + 4 * k, counts[ink][k]);
  }
}

void DotCountTotals::WriteExtraCommand(JobStreamFile& stream) const {
  WriteGroups(stream, kEditorExtraDotCount, 40, 9, 14, 2);
  // The totals follow the two 16-byte groups. They are stored after WriteGroups because it sizes
  // and zeroes the payload.
  stream.payload.SetBE32(32, extraTotals[0]);
  stream.payload.SetBE32(36, extraTotals[1]);
}

void DotCountTotals::WriteInk15Command(JobStreamFile& stream) const {
  // The payload has room for four groups, but only the first can be filled, which puts the total
  // at byte 64.
  WriteGroups(stream, kEditorInk15DotCount, 68, 15, 15, 1);
  stream.payload.SetBE32(64, ink15Total);
}

}  // namespace printfile
