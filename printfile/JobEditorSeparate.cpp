// SeparateData: a colour-and-white job split into a white-only job (output 1) and a colour-only
// job (output 2).
#include <algorithm>
#include <cstring>
#include <vector>

#include "EditorRecords.h"
#include "JobEditor.h"

namespace printfile::JobEditor {
namespace {

constexpr uint16_t kDriverSettings2 = 44;
constexpr uint16_t kFastMode = 144;
constexpr size_t kEntrySize = 32;

// Separate sets `form` and `rules`. The other fields are filled by SurveyJob, which runs only for
// kCounted, so they stay zero for kFixed.
struct Survey {
  uint8_t multiPass = 0;   // byte 10 of the last colour page
  uint32_t both = 0;       // pages with both flags
  uint32_t colourOnly = 0;
  uint8_t settings2Byte14 = 0;  // S
  SeparationForm form = SeparationForm::kCounted;
  const EditorRules* rules = nullptr;
};

// Reads the whole job without writing, because the header needs totals that are known only after
// the last page. A white page without colour is not counted: one page with both flags, one colour
// page and one white page give `both` 1 and `colourOnly` 1. A zero from ReadCommand ends the
// survey without an error.
int SurveyJob(JobStreamFile& input, Survey& survey) {
  for (;;) {
    const int result = input.ReadCommand();
    if (result <= 0) return result;
    if (input.IsEnd()) return 0;
    if (input.IsSharp(kEditorGraphicsStart) && input.payload.GetU8(0) != 0) {
      survey.multiPass = input.payload.GetU8(10);
      if (input.payload.GetU8(1) != 0) ++survey.both;
      else ++survey.colourOnly;
    } else if (input.IsSharp(kDriverSettings2)) {
      survey.settings2Byte14 = input.payload.GetU8(14);
    }
  }
}

// One output of the split, with what it has written so far.
struct Side {
  Side(JobStreamFile& output, bool holdsWhite) : stream(output), white(holdsWhite) {}

  JobStreamFile& stream;
  bool white;  // output 1 holds the white pages, output 2 the colour pages
  // No mode byte equals -1, so the next raster has to write its mode command first.
  int lastMode = -1;
  int64_t lastBand = -1;
  bool firstPageWritten = false;
  // The page being written.
  uint64_t pageStart = 0;
  // Stays -1 until the page gets its first raster on this side.
  int64_t firstBand = -1;
  uint32_t lfCount = 0;
  struct PageRecord {
    uint32_t size;
    int64_t firstBand;
    uint32_t lfCount;
  };
  // EndPage appends in writing order and WritePageTable takes the records by position, so the
  // table entries must come in the same order as the pages.
  std::vector<PageRecord> pages;
};

// A graphics start (or page table entry) rewritten for one output; `first` is its first page.
void RewritePage(uint8_t* p, bool white, bool first, const Survey& survey) {
  // Changes the bytes in place, so `p` must point to at least 16 of them. Graphics starts and page
  // table entries share this layout, and using one function for both keeps them in agreement.
  if (white) {
    // Has to be read before byte 0 is cleared, because the choice for byte 10 below still depends
    // on it.
    const bool both = p[0] != 0 && p[1] != 0;
    p[0] = 0;
    p[13] &= 0xF8;
    p[14] &= 0xFE;
    // The white flags of byte 15 stay with the white pages.
    if (survey.rules->extraInks) p[15] = 0;
    if (first) p[11] = p[12] = 0;
    if (survey.form == SeparationForm::kFixed) return;  // byte 10 kept
    // In the counted form a page that also held colour gets 0. A white-only page takes the colour
    // pages' byte 10 if the settings2 byte is set, and otherwise keeps its own.
    if (both) p[10] = 0;
    else if (survey.settings2Byte14 != 0) p[10] = survey.multiPass;
  } else {
    p[1] = 0;
    p[3] = 1;
    p[13] &= 0x03;
    p[14] &= 0x01;
    // Byte 14 is already masked to its lowest bit here. An input of 0x12 becomes 0 and the first
    // page loses its pause bytes; 0x13 becomes 1 and they stay.
    if (first && p[14] == 0) p[11] = p[12] = 0;
  }
}

// The driver settings2 byte 18 that some builds set in both outputs.
void MarkSettings2(JobStreamFile& first, JobStreamFile& second, const EditorRules& rules) {
  // A negative rule means that byte 18 stays as the input had it. The change is made in the
  // outputs' payloads, so both must already hold the copied command.
  if (rules.separateSettings2Byte18 < 0) return;
  first.payload.SetU8(18, static_cast<uint8_t>(rules.separateSettings2Byte18));
  second.payload.SetU8(18, static_cast<uint8_t>(rules.separateSettings2Byte18));
}

// Copies each header record into both outputs and edits only the copies. The input stays
// unchanged, so the values for one side never build on those already rewritten for the other.
// Returns the input's page count, which SplitPages needs, and not the count written to either
// output.
int CopySeparatedHeader(JobStreamFile& input, Side& white, Side& colour, const Survey& survey) {
  int pages = -1;
  for (;;) {
    int result = ReadNeeded(input, false);
    if (result < 0) return result;
    white.stream.CopyCommand(input);
    colour.stream.CopyCommand(input);
    ByteBuffer& w = white.stream.payload;
    ByteBuffer& c = colour.stream.payload;
    if (input.IsStart()) {
      const ByteBuffer& p = input.payload;
      const uint8_t kind = p.GetU8(0), inkSet = p.GetU8(7);
      if (kind < 10 || kind > 12 || p.GetU8(1) != 'P' || !survey.rules->separateMode(inkSet)) return -301;
      pages = p.GetU8(8);
      // The ink set byte is divided by halves: 0x5A gives 0x50 to the colour job and 0x0A to the
      // white job.
      c.SetU8(7, inkSet & 0xF0);
      c.SetU8(10, 0);
      w.SetU8(7, inkSet & 0x0F);
      w.SetU8(10, 0);
      // The colour job states one page and the white job the rest, so 3 pages become 1 and 2. With
      // a single page both outputs keep the input's counts.
      if (pages > 1) {
        c.SetU8(8, 1);
        c.SetU8(9, 1);
        w.SetU8(8, static_cast<uint8_t>(p.GetU8(8) - 1));
        w.SetU8(9, static_cast<uint8_t>(p.GetU8(9) - 1));
      }
    } else if (input.IsSharp(kEditorDriverSettings) && survey.form == SeparationForm::kFixed) {
      c.SetU8(14, 4);
      c.SetBE16(23, 0);
    } else if (input.IsSharp(kEditorDriverSettings)) {
      // Example with one page of both kinds and one colour page. If `multiPass` is 0, k is 4:
      // colour gets 2 * 4 = 8, and an input byte of 12 leaves white 12 - 4 = 8. If it is set, k is
      // 8: colour gets 16, and an input byte of 24 leaves a base of 16, which becomes 32 when the
      // settings2 byte is set and 16 - 4 = 12 when it is not.
      const uint32_t k = survey.multiPass != 0 ? 8 : 4;
      c.SetU8(14, static_cast<uint8_t>((survey.both + survey.colourOnly) * k));
      c.SetBE16(23, 0);
      uint32_t base = input.payload.GetU8(14) - k * survey.colourOnly;
      if (survey.multiPass != 0) base = survey.settings2Byte14 != 0 ? base * 2 : base - 4 * survey.both;
      w.SetU8(14, static_cast<uint8_t>(base));
    } else if (input.IsSharp(kFastMode) && survey.form == SeparationForm::kCounted) {
      w.SetU8(0, 1);
    } else if (input.IsSharp(kDriverSettings2)) {
      MarkSettings2(white.stream, colour.stream, *survey.rules);
    }
    // Both forms write the same two commands; only the order differs, which decides which output
    // is already ahead when a write fails.
    if (survey.form == SeparationForm::kFixed) {
      if ((result = colour.stream.WriteCommand()) < 0 || (result = white.stream.WriteCommand()) < 0) return result;
    } else if ((result = white.stream.WriteCommand()) < 0 || (result = colour.stream.WriteCommand()) < 0) {
      return result;
    }
    if (input.IsSharp(kEditorHeadMoveMode)) return pages < 0 ? -301 : pages;
  }
}

int StartPage(Side& side, const JobStreamFile& input, const Survey& survey) {
  // Taken before the graphics start is written, so the page size in the table includes that
  // command.
  side.pageStart = side.stream.Tell();
  side.firstBand = -1;
  side.lfCount = 0;
  side.lastMode = -1;
  side.stream.CopyCommand(input);
  RewritePage(side.stream.payload.Ptr(0), side.white, !side.firstPageWritten, survey);
  // Set only after RewritePage has used it, so just one page per output is treated as the first.
  side.firstPageWritten = true;
  return side.stream.WriteCommand();
}

// Mode and band commands are not copied when they are read, but written here, right before a
// raster that needs them. A band without rasters for this side thus leaves nothing in its output.
// Rasters in bands 3, 3 and 5 produce two band commands and raise `lfCount` by 2.
int WriteRaster(Side& side, const JobStreamFile& input, uint8_t mode, uint16_t band) {
  if (side.firstBand < 0) side.firstBand = band;
  int result = 0;
  if (mode != side.lastMode) {
    if ((result = side.stream.WriteCmd0B(mode)) < 0) return result;
    side.lastMode = mode;
  }
  if (band != side.lastBand) {
    if ((result = side.stream.WriteCmd56(band)) < 0) return result;
    side.lastBand = band;
    ++side.lfCount;
  }
  return side.stream.WriteCommandOf(input);
}

int EndPage(Side& side, const JobStreamFile& input) {
  side.stream.CopyCommand(input);
  // The first band is this output's own, which can differ from the input's when the page began
  // with rasters of the other kind. A page without rasters stores -1, written as 0xFFFFFFFF.
  side.stream.payload.SetBE32(0, static_cast<uint32_t>(side.firstBand));
  const int result = side.stream.WriteCommand();
  if (result < 0) return result;
  // Measured after the graphics end is written, so the size runs from the start command through
  // the end command.
  side.pages.push_back({static_cast<uint32_t>(side.stream.Tell() - side.pageStart), side.firstBand, side.lfCount});
  return 0;
}

int SplitPages(JobStreamFile& input, Side& white, Side& colour, int pages, const Survey& survey) {
  // The latest mode and band read from the input are shared by both sides and carry over from page
  // to page. What was last written is kept per Side, since the two outputs receive different
  // rasters.
  uint8_t mode = 1;
  uint16_t band = 0;
  bool isWhite = false, isColour = false;
  for (int done = 0; done < pages;) {
    int result = ReadNeeded(input, false);
    if (result < 0) return result;
    if (input.IsSharp(kEditorGraphicsStart)) {
      isColour = input.payload.GetU8(0) != 0;
      isWhite = input.payload.GetU8(1) != 0;
      // A page with both flags is opened in both outputs. A page with neither is written nowhere
      // but still counts towards `pages`.
      if (isWhite && (result = StartPage(white, input, survey)) < 0) return result;
      if (isColour && (result = StartPage(colour, input, survey)) < 0) return result;
    } else if (input.IsSharp(kEditorCompress)) {
      mode = input.payload.GetU8(0);
    } else if (input.IsSharp(kEditorLf)) {
      band = input.payload.GetBE16(0);
    } else if (input.IsRaster() || (survey.rules->extraInks && input.IsExtraRaster())) {
      const uint16_t code = input.header.GetBE16(2);
      // 0x5B-0x64 go to output 1; 0x57-0x5A and the extra white rasters 0xAB-0xAE to output 2.
      const bool whiteRaster = code >= 91 && code <= 100;
      // A raster whose kind the graphics start did not announce is dropped.
      if (whiteRaster && isWhite && (result = WriteRaster(white, input, mode, band)) < 0) return result;
      if (!whiteRaster && isColour && (result = WriteRaster(colour, input, mode, band)) < 0) return result;
    } else if (input.IsSharp(kEditorGraphicsEnd)) {
      if (isWhite && (result = EndPage(white, input)) < 0) return result;
      if (isColour && (result = EndPage(colour, input)) < 0) return result;
      // With both flags cleared, rasters between pages reach neither output.
      isWhite = isColour = false;
      ++done;
    }
  }
  return 0;
}

// One output's page table: the input's entries of its kind with that output's page records.
int WritePageTable(Side& side, const JobStreamFile& input, const Survey& survey) {
  const ByteBuffer& p = input.payload;
  // Only whole entries that are both stated and present count: a length of 70 gives 2 entries.
  const size_t entries = std::min<uint64_t>(input.StatedLength(), p.Size()) / kEntrySize;
  std::vector<uint8_t> table;
  size_t written = 0;
  for (size_t i = 0; i < entries; ++i) {
    const uint8_t* entry = p.Ptr(static_cast<int64_t>(i * kEntrySize));
    // An entry with both flags is taken once for each output, just as its page was written to
    // both.
    if (entry[side.white ? 1 : 0] == 0) continue;
    // The table names a page that was not in the job.
    if (written >= side.pages.size()) return -305;
    uint8_t copy[kEntrySize];
    std::memcpy(copy, entry, kEntrySize);
    RewritePage(copy, side.white, written == 0, survey);
    const Side::PageRecord& page = side.pages[written++];
    const uint32_t values[3] = {page.size, static_cast<uint32_t>(page.firstBand), page.lfCount};
    for (int v = 0; v < 3; ++v) {
      // Stored with the highest byte first: size at bytes 16-19, first band at 20-23, band command
      // count at 24-27. A size of 0x00012345 becomes 00 01 23 45.
      for (int b = 0; b < 4; ++b) copy[16 + 4 * v + b] = static_cast<uint8_t>(values[v] >> (24 - 8 * b));
    }
    table.insert(table.end(), copy, copy + kEntrySize);
  }
  JobStreamFile& out = side.stream;
  out.header.CopyFrom(input.header);
  // The copied header still states the input's table length, so it is replaced by the length of
  // this side's table. Without matching entries the command is written with length 0.
  out.header.SetBE32(4, static_cast<uint32_t>(table.size()));
  out.payload.SetSize(table.size());
  if (!table.empty()) std::memcpy(out.payload.Ptr(0), table.data(), table.size());
  return out.WriteCommand();
}

int SplitClosing(JobStreamFile& input, Side& white, Side& colour, const Survey& survey, const EditorRules& rules) {
  // Marks where the closing records begin in each output; the end command reports the distance
  // from here.
  const uint64_t whiteStart = white.stream.Tell(), colourStart = colour.stream.Tell();
  for (;;) {
    int result = ReadNeeded(input, false);
    if (result < 0) return result;
    if (input.IsSharp(kEditorThumbnail)) continue;
    if (input.IsSharp(kEditorPageTable)) {
      // Needs the page records that SplitPages collected, so the pages must be finished before
      // this runs.
      if ((result = WritePageTable(white, input, survey)) < 0 || (result = WritePageTable(colour, input, survey)) < 0) {
        return result;
      }
      continue;
    }
    if (rules.ink15Counts && input.IsSharp(kEditorInk15DotCount)) continue;
    if (rules.extraInks && input.IsSharp(kEditorExtraDotCount)) {
      // Output 2 gets the command rebuilt from its own counts; output 1 none.
      DotCountTotals totals;
      totals.SetExtra(input);
      totals.WriteExtraCommand(colour.stream);
      if ((result = colour.stream.WriteCommand()) < 0) return result;
      continue;
    }
    white.stream.CopyCommand(input);
    colour.stream.CopyCommand(input);
    if (input.IsSharp(kDriverSettings2)) MarkSettings2(white.stream, colour.stream, rules);
    if (input.IsSharp(kEditorDotCount)) {
      DotCountTotals totals;
      totals.Set(input);
      // Both commands come from the same totals, and the input record itself is not changed
      // between them.
      totals.WriteWhiteOnly(white.stream);
      totals.WriteColorOnly(colour.stream);
    } else if (input.IsEnd()) {
      // The position is read before the end command is written, so bytes 7-10 count the closing
      // records without the end command and its padding. The two outputs dropped different
      // records, so each has its own count.
      white.stream.payload.SetBE32(7, static_cast<uint32_t>(white.stream.Tell() - whiteStart));
      colour.stream.payload.SetBE32(7, static_cast<uint32_t>(colour.stream.Tell() - colourStart));
    }
    if ((result = white.stream.WriteCommand()) < 0 || (result = colour.stream.WriteCommand()) < 0) return result;
    if (input.IsEnd()) {
      if ((result = rules.endPadding(white.stream)) < 0) return result;
      return rules.endPadding(colour.stream);
    }
  }
}

}  // namespace

int Separate(JobStreamFile& input, JobStreamFile& whiteOutput, JobStreamFile& colourOutput,
             const EditorRules& rules) {
  Survey survey;
  survey.form = rules.separation;
  survey.rules = &rules;
  int result = 0;
  if (survey.form == SeparationForm::kCounted) {
    if ((result = SurveyJob(input, survey)) < 0) return result;
    // The survey has read to the end, and the header pass must start again from the first record.
    input.Rewind();
  }
  Side white{whiteOutput, true}, colour{colourOutput, false};
  const int pages = CopySeparatedHeader(input, white, colour, survey);
  if (pages < 0) return pages;
  if ((result = SplitPages(input, white, colour, pages, survey)) < 0) return result;
  return SplitClosing(input, white, colour, survey, rules);
}

}  // namespace printfile::JobEditor
