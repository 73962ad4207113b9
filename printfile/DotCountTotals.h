// The per-ink dot counts and the two ink estimates of a job, gathered from dot count commands and
// written back as one.
#pragma once

#include <cstdint>

#include "JobStreamFile.h"

namespace printfile {

struct DotCountTotals {
  uint32_t form = 0;            // 64 or 136: the payload length the counts came from
  uint32_t counts[8][3] = {};   // per ink index: white 0-3, colour 4-7
  uint32_t colourTotal = 0;     // payload bytes 132-135
  uint32_t whiteTotal = 0;      // payload bytes 128-131

  void ResetPageStats() { *this = DotCountTotals{}; }
  // The counts of the stream's current dot count command replace, are added to or (white inks)
  // are blended with the totals. Entries naming an ink above 7 are skipped.
  void Set(const JobStreamFile& stream);
  void Add(const JobStreamFile& stream);
  void Blend(const JobStreamFile& stream, uint8_t level);
  void AddWeighted(const JobStreamFile& stream, uint8_t level) { Blend(stream, level); }

  // Replace the stream's current record with a dot count command of every ink, of the white inks
  // 0-3 only, or of the colour inks 4-7 only.
  void WriteAllCommand(JobStreamFile& stream) const;
  void WriteWhiteOnly(JobStreamFile& stream) const;
  void WriteColorOnly(JobStreamFile& stream) const;
  void WriteCommand(JobStreamFile& stream) const { WriteAllCommand(stream); }
  void WriteColorCommand(JobStreamFile& stream) const { WriteWhiteOnly(stream); }
  void WriteWhiteCommand(JobStreamFile& stream) const { WriteColorOnly(stream); }

 private:
  enum class Merge { Replace, Add, Blend };
  void Take(const JobStreamFile& stream, Merge merge, uint8_t level);
  void Write(JobStreamFile& stream, int firstInk, int lastInk, bool white, bool colour) const;
};

}  // namespace printfile
