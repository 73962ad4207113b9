// MergeData: a one-page colour job laid over the last page of a white job.
#include "EditorRecords.h"
#include "JobEditor.h"

namespace printfile {

int PadToBlockOf(JobStreamFile& output) { return output.PadToBlock(); }
int PadJobFile(JobStreamFile& output) { return output.PadToUnitOf2048(); }

const EditorRules& DuviduEditorRules() {
  static const EditorRules rules;
  return rules;
}

namespace JobEditor {

bool MergeWhiteMode(uint8_t mode) { return mode == 0x10; }
bool ColourAndWhiteMode(uint8_t mode) { return mode == 0x12 || mode == 0x14; }
int PolyEPageCount(uint8_t mode) {
  if (mode != 0x14 && mode != 4) return -1;
  return mode > 16 ? 2 : 1;
}

int CopyMatchingHeader(JobStreamFile& input, JobStreamFile& output, uint16_t platenWidth, uint16_t platenHeight,
                       uint8_t addedModeBits) {
  // Stays -1 until a start command has passed, so a header that reaches its head move mode without
  // one ends in -303.
  int pages = -1;
  for (;;) {
    int result = ReadNeeded(input, false);
    if (result < 0) return result;
    if (input.IsStart()) {
      const uint8_t kind = input.payload.GetU8(0);
      const uint8_t inkSet = input.payload.GetU8(7);
      if (kind < 10 || kind > 12 || input.payload.GetU8(1) != 'P' || (inkSet != 2 && inkSet != 4) ||
          input.payload.GetU8(8) == 0) {
        return -303;
      }
      pages = input.payload.GetU8(8);
      // An ink set of 4 with 0x10 added becomes 0x14. The start command is checked before this
      // change, so a refused one is never written.
      input.payload.SetU8(7, static_cast<uint8_t>(inkSet | addedModeBits));
    } else if (input.IsSharp(kEditorPlaten)) {
      if (input.payload.GetBE16(2) != platenWidth || input.payload.GetBE16(4) != platenHeight) return -402;
    }
    if ((result = output.WriteCommandOf(input)) < 0) return result;
    if (input.IsSharp(kEditorHeadMoveMode)) return pages < 0 ? -303 : pages;
  }
}

namespace {

// Copies records up to and including `pages` graphics end commands.
int CopyPages(JobStreamFile& input, JobStreamFile& output, int pages) {
  // With `pages` 0 nothing is read, and the records before the first page are left for
  // ReadPageStart.
  for (int done = 0; done < pages;) {
    int result = ReadNeeded(input, false);
    if (result < 0) return result;
    if ((result = output.WriteCommandOf(input)) < 0) return result;
    if (input.IsSharp(kEditorGraphicsEnd)) ++done;
  }
  return 0;
}

// The next record of an input that is neither a thumbnail nor padding.
int ReadPageStart(JobStreamFile& input, bool second) {
  for (;;) {
    const int result = ReadNeeded(input, second);
    // Skipped records do not reach the output. Any other record is returned as it is, so the
    // caller still has to check that it is a graphics start.
    if (result < 0 || !(input.IsSharp(kEditorThumbnail) || input.IsZeroRun())) return result;
  }
}

struct BandSide {
  JobStreamFile& input;
  bool second;
  // Whether this input's raster commands 0xAB-0xAE are carried into the merged page.
  bool carriesExtraRaster = false;
  // The band of the line feed last read: -1 before the first one, kBandEnd once the graphics end
  // was read. The line feed itself stays the input's current record until Merge writes it.
  int64_t band = -1;
  int mode = 1;
};

// Reads one record of a page in the interleaving and writes what belongs to the merged page.
int Advance(BandSide& side, JobStreamFile& output, int64_t lastWritten, int& modeWritten) {
  // A line feed, compress command or graphics end only updates `side`; raster commands are written
  // at once, and other records of the page are dropped.
  int result = side.input.ReadCommand();
  if (result <= 0) {
    if (result == 0) return side.second ? kEditorSecondInputEnded : kEditorInputEnded;
    return side.second ? result - 50 : result;
  }
  JobStreamFile& in = side.input;
  if (in.IsSharp(kEditorCompress)) {
    side.mode = in.payload.GetU8(0);
  } else if (in.IsRaster() || (side.carriesExtraRaster && in.IsExtraRaster())) {
    // Both inputs share one output stream but may use different modes, so the mode is written only
    // when a raster command needs another one than the output last got. With sides in modes 1 and
    // 2, each switch between them writes it again.
    if (side.mode != modeWritten) {
      if ((result = output.WriteCmd0B(static_cast<uint8_t>(side.mode))) < 0) return result;
      modeWritten = side.mode;
    }
    if ((result = output.WriteCommandOf(in)) < 0) return result;
  } else if (in.IsSharp(kEditorLf)) {
    const int64_t band = in.payload.GetBE16(0);
    // Bands of a page ascend: a band below the one already written cannot be placed.
    if (band < lastWritten) return side.second ? -357 : -307;
    // A band equal to `lastWritten` is accepted: its raster data joins the line feed already in
    // the output, and no second one is written.
    side.band = band;
  } else if (in.IsSharp(kEditorGraphicsEnd)) {
    side.band = kBandEnd;
  }
  return 0;
}

}  // namespace

int Merge(JobStreamFile& input1, JobStreamFile& input2, JobStreamFile& output, const EditorRules& rules) {
  // Input 2's header is only checked.
  uint16_t platenWidth = 0, platenHeight = 0;
  // The second mode byte is kept because CopyMatchingHeader later adds all its bits to input 1's
  // mode byte.
  uint8_t secondMode = 0;
  bool startSeen = false;
  for (;;) {
    const int result = ReadNeeded(input2, true);
    if (result < 0) return result;
    if (input2.IsStart()) {
      const uint8_t kind = input2.payload.GetU8(0);
      secondMode = input2.payload.GetU8(7);
      if (kind < 10 || kind > 12 || input2.payload.GetU8(1) != 'P' || !rules.mergeSecondMode(secondMode) ||
          input2.payload.GetU8(8) != 1) {
        return -352;
      }
      startSeen = true;
    } else if (input2.IsSharp(kEditorPlaten)) {
      platenWidth = input2.payload.GetBE16(2);
      platenHeight = input2.payload.GetBE16(4);
    } else if (input2.IsSharp(kEditorHeadMoveMode)) {
      if (!startSeen) return -352;
      break;
    }
  }
  // Input 2's header has to be read first, as its platen size and mode byte are needed here. If it
  // held no platen command, both sizes are 0 and a platen command of input 1 with other values
  // gives -402.
  const int pages = CopyMatchingHeader(input1, output, platenWidth, platenHeight, secondMode);
  if (pages < 0) return pages;
  // Input 1's last page is held back for the interleaving; a one-page job copies nothing here.
  int result = CopyPages(input1, output, pages - 1);
  if (result < 0) return result;

  if ((result = ReadPageStart(input2, true)) < 0) return result;
  if ((result = ReadPageStart(input1, false)) < 0) return result;
  if (!input2.IsSharp(kEditorGraphicsStart)) return -355;
  if (!input1.IsSharp(kEditorGraphicsStart)) return -306;
  for (int i = 6; i <= 9; ++i) {
    if (input1.payload.GetU8(i) != input2.payload.GetU8(i)) return -403;
  }
  const uint8_t byte10 = input2.payload.GetU8(10);
  // Bits 2-3 come from input 1 and bits 0-1 from input 2: 0x05 and 0x0A give 0x04 | 0x02 = 0x06.
  const uint8_t byte13 = static_cast<uint8_t>((input1.payload.GetU8(13) & 0x0C) | (input2.payload.GetU8(13) & 0x03));
  input1.payload.SetU8(0, 1);
  input1.payload.SetU8(10, byte10);
  input1.payload.SetU8(13, byte13);
  const uint8_t byte15 = input2.payload.GetU8(15);
  if (rules.extraInks) input1.payload.SetU8(15, byte15);
  // Taken before the graphics start is written, so the page size in the page table covers it and
  // everything up to the graphics end.
  const uint64_t pageStart = output.Tell();
  if ((result = output.WriteCommandOf(input1)) < 0) return result;

  // Input 2's extra white raster commands join the page; input 1's are left out.
  BandSide side2{input2, true, rules.extraInks}, side1{input1, false};
  int64_t written = -1, firstBand = -1;
  int modeWritten = -1;
  // A side is read on only while its band equals `written`; at the start all are -1, so both run
  // to their first line feed. Once both are ahead, the lower band's line feed is written and that
  // side resumes. Bands 10, 12 on one side and 10, 11 on the other give line feeds 10, 11, 12,
  // with both sides' rasters under 10. A finished side is at kBandEnd and is not read again, which
  // leaves each input at its graphics end.
  while (side2.band != kBandEnd || side1.band != kBandEnd) {
    if (written < side2.band && written < side1.band) {
      BandSide& lower = side1.band <= side2.band ? side1 : side2;
      if ((result = output.WriteCommandOf(lower.input)) < 0) return result;
      written = lower.band;
      if (firstBand < 0) firstBand = written;
    }
    if (side2.band == written && (result = Advance(side2, output, written, modeWritten)) < 0) return result;
    if (side1.band == written && (result = Advance(side1, output, written, modeWritten)) < 0) return result;
  }
  // Input 1's current record is its graphics end.
  input1.payload.SetBE32(0, firstBand < 0 ? 0xFFFFFFFFu : static_cast<uint32_t>(firstBand));
  if ((result = output.WriteCommandOf(input1)) < 0) return result;
  const uint64_t closingStart = output.Tell();
  const uint32_t pageSize = static_cast<uint32_t>(closingStart - pageStart);

  DotCountTotals totals;
  // Input 2 is read to its end before input 1's closing records, because its counts must be
  // complete when input 1's dot count command is reached. Here the end of the input is expected,
  // so ReadNeeded is not used.
  while ((result = input2.ReadCommand()) > 0) {
    if (input2.IsSharp(kEditorDotCount)) totals.Set(input2);
    if (rules.extraInks && input2.IsSharp(kEditorExtraDotCount)) totals.SetExtra(input2);
  }
  if (result < 0) return result - 50;

  for (;;) {
    if ((result = ReadNeeded(input1, false)) < 0) return result;
    if (input1.IsSharp(kEditorThumbnail)) continue;
    if (input1.IsSharp(kEditorPageTable)) {
      // Page table entries are 32 bytes, so the third page's entry starts at 64. Its bytes 0, 10,
      // 13 and 15 must repeat what the merged graphics start was given.
      const int64_t entry = 32 * int64_t{pages - 1};
      input1.payload.SetU8(entry, 1);
      input1.payload.SetU8(entry + 10, byte10);
      input1.payload.SetU8(entry + 13, byte13);
      input1.payload.SetBE32(entry + 16, pageSize);
      input1.payload.SetBE32(entry + 20, firstBand < 0 ? 0xFFFFFFFFu : static_cast<uint32_t>(firstBand));
      if (rules.extraInks) input1.payload.SetU8(entry + 15, byte15);
    } else if (input1.IsSharp(kEditorDotCount)) {
      // Input 2's counts are already in `totals`; the sum takes the place of input 1's record
      // before it is written.
      totals.Add(input1);
      totals.WriteAllCommand(input1);
      if ((result = output.WriteCommandOf(input1)) < 0) return result;
      if (!rules.extraInks) continue;
      // The extra inks' counts follow the combined dot counts.
      totals.WriteExtraCommand(input1);
    } else if (input1.IsEnd()) {
      // The closing records as written: a dropped thumbnail no longer counts.
      input1.payload.SetBE32(7, static_cast<uint32_t>(output.Tell() - closingStart));
      if ((result = output.WriteCommandOf(input1)) < 0) return result;
      if ((result = rules.endPadding(output)) < 0) return result;
      return 0;
    }
    if ((result = output.WriteCommandOf(input1)) < 0) return result;
  }
}

}  // namespace JobEditor
}  // namespace printfile
