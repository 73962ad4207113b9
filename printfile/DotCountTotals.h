// The per-ink dot counts and the two ink estimates of a job, gathered from dot count commands and
// written back as one.
#pragma once

#include <cstdint>

#include "JobStreamFile.h"

namespace printfile {

struct DotCountTotals {
  static constexpr int kInks = 17;
  uint32_t form = 0;            // 64 or 136: the payload length the counts came from
  // Per ink index: white 0-3 and colour 4-7 (the dot count command), the extra inks 9-14 (the
  // extra-ink dot count command) and ink 15 (the ink-15 dot count command).
  uint32_t counts[kInks][3] = {};
  uint32_t colourTotal = 0;     // payload bytes 132-135
  uint32_t whiteTotal = 0;      // payload bytes 128-131
  uint32_t extraTotals[2] = {};  // the extra-ink command's bytes 32-35 and 36-39
  uint32_t ink15Total = 0;       // the ink-15 command's bytes 64-67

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

  // The stream's current extra-ink dot count command (two groups of an ink index and three counts,
  // two totals) replaces or is added to the totals; likewise the ink-15 dot count command (four
  // groups and one total, added only from a whole 68-byte payload). A group naming an ink beyond
  // the totals, and an empty group (index 0, no counts), are skipped.
  void SetExtra(const JobStreamFile& stream);
  void AddExtra(const JobStreamFile& stream);
  void SetInk15(const JobStreamFile& stream);
  void AddInk15(const JobStreamFile& stream);
  // Whether any of the extra inks 9-14, or ink 15, has a count.
  bool HasExtraCounts() const;
  bool HasInk15Counts() const;
  // Replace the stream's current record with an extra-ink dot count command (the two lowest of the
  // inks 9-14 with counts, and both totals) or an ink-15 dot count command.
  void WriteExtraCommand(JobStreamFile& stream) const;
  void WriteInk15Command(JobStreamFile& stream) const;

 private:
  enum class Merge { Replace, Add, Blend };
  void Take(const JobStreamFile& stream, Merge merge, uint8_t level);
  void Write(JobStreamFile& stream, int firstInk, int lastInk, bool white, bool colour) const;
  void TakeGroups(const JobStreamFile& stream, int groups, bool add);
  bool HasCounts(int firstInk, int lastInk) const;
  // Fills the stream with a command of `code` and `length` zero bytes, its groups from the inks
  // firstInk..lastInk that have counts (at most `groups` of them).
  void WriteGroups(JobStreamFile& stream, uint16_t code, uint32_t length, int firstInk, int lastInk,
                   int groups) const;
};

}  // namespace printfile
