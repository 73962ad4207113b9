// ModifyDivide2 and PolyEData: a job copied record for record into one output with some setting
// bytes rewritten.
#include <algorithm>
#include <array>

#include "EditorRecords.h"
#include "JobEditor.h"

namespace printfile::JobEditor {
namespace {

// Copies every remaining record; `edit` may change each before it is written. Stops after the end
// command and its padding.
template <typename Edit>
int CopyToEnd(JobStreamFile& input, JobStreamFile& output, const EditorRules& rules, Edit edit) {
  // The end command goes through `edit` and the write like the other records, so an `edit` has to
  // test the record type itself. `rules.endPadding` runs only after the end command is in the
  // output, and its result becomes the result of the copy.
  for (;;) {
    int result = ReadNeeded(input, false);
    if (result < 0) return result;
    edit(input);
    if ((result = output.WriteCommandOf(input)) < 0) return result;
    if (input.IsEnd()) return rules.endPadding(output);
  }
}

// One row per level. Byte 14 goes into the first page's graphics start and its page table entry,
// the next two fields into the driver settings, and `dotCountScale` counts in quarters: 4 keeps a
// count, 6 makes it one and a half times as large, 8 doubles it.
struct PolyELevel {
  uint8_t firstPageByte14;
  uint8_t highlight;
  uint16_t whiteness;
  uint32_t dotCountScale;
};

constexpr std::array<PolyELevel, 5> kPolyELevels{{
    {12, 5, 400, 4}, {24, 7, 500, 5}, {14, 9, 600, 6}, {26, 11, 700, 7}, {16, 13, 800, 8},
}};

constexpr uint16_t kFastMode = 144;

// The header up to and including the head move mode command, FastMode dropped. Returns the page
// count the ink set calls for.
int CopyPolyEHeader(JobStreamFile& input, JobStreamFile& output, const PolyELevel& level, uint8_t levelIndex,
                    PolyEPages pagesFor) {
  int pages = -1;
  for (;;) {
    int result = ReadNeeded(input, false);
    if (result < 0) return result;
    ByteBuffer& p = input.payload;
    // Skipping the write is what drops the record from the output.
    if (input.IsSharp(kFastMode)) continue;
    if (input.IsStart()) {
      if (p.GetU8(0) != 12) return -302;
      if (p.GetU8(1) != 'P') return -303;
      // The ink set decides how many pages the job must have, and the start command has to state
      // the same number. PolyE relies on this when it counts graphics ends.
      pages = pagesFor(p.GetU8(7));
      if (pages < 0) return -401;
      if (p.GetU8(8) != pages) return -402;
    } else if (input.IsSharp(kEditorDriverSettings)) {
      if (p.GetU8(10) != 0) return -403;
      // Byte 15 must still be 5, and the level's highlight replaces it below. A job written with
      // level 1 to 4 therefore holds 7 to 13 here and is refused with -404 if it is passed in
      // again.
      if (p.GetU8(15) != 5) return -404;
      p.SetU8(9, 3);
      p.SetU8(14, static_cast<uint8_t>(p.GetU8(14) + levelIndex));
      p.SetU8(15, level.highlight);
      p.SetBE16(23, level.whiteness);
    }
    if ((result = output.WriteCommandOf(input)) < 0) return result;
    if (input.IsSharp(kEditorHeadMoveMode)) return pages < 0 ? -302 : pages;
  }
}

// The first page must be white only and the later ones colour only, with byte 10 zero on all of
// them. The tests come before the change, so a refused page is left unedited.
int CheckPolyEPage(ByteBuffer& page, int index, const PolyELevel& level) {
  const bool colour = page.GetU8(0) != 0, white = page.GetU8(1) != 0;
  if (index == 0) {
    if (!white || colour) return -405;
    if (page.GetU8(10) != 0) return -406;
    page.SetU8(14, level.firstPageByte14);
  } else {
    if (!colour || white) return -407;
    if (page.GetU8(10) != 0) return -408;
    page.SetU8(14, 1);
  }
  return 0;
}

}  // namespace

int ModifyDivide2(JobStreamFile& input, JobStreamFile& output, uint8_t first, uint8_t second,
                  const EditorRules& rules) {
  int result = 0;
  for (;;) {
    if ((result = ReadNeeded(input, false)) < 0) return result;
    // The loop below waits for two graphics ends, so a job that states fewer than two pages is
    // refused before its start command is written.
    if (input.IsStart() && input.payload.GetU8(8) < 2) return -304;
    if ((result = output.WriteCommandOf(input)) < 0) return result;
    if (input.IsSharp(kEditorHeadMoveMode)) break;
  }
  for (int page = 0; page < 2;) {
    if ((result = ReadNeeded(input, false)) < 0) return result;
    if (input.IsSharp(kEditorGraphicsStart)) {
      input.payload.SetU8(2, 0);
      input.payload.SetU8(14, page == 0 ? first : second);
    }
    if ((result = output.WriteCommandOf(input)) < 0) return result;
    if (input.IsSharp(kEditorGraphicsEnd)) ++page;
  }
  return CopyToEnd(input, output, rules, [&](JobStreamFile& record) {
    if (!record.IsSharp(kEditorPageTable)) return;
    // Page table entries are 32 bytes long, so 34 and 46 are bytes 2 and 14 of the second entry.
    // They repeat what the two graphics starts received above.
    record.payload.SetU8(2, 0);
    record.payload.SetU8(14, first);
    record.payload.SetU8(34, 0);
    record.payload.SetU8(46, second);
  });
}

uint32_t PolyEWhiteEstimate(uint32_t value, uint32_t scale) {
  // The library writes 0 or at least 20; a value between would wrap below the base.
  if (value < 20) return value;
  // Only the part above the base of 20 is scaled. With value 100 and scale 6 this is 80 * 6 / 4 +
  // 20 = 140. The product is formed in 64 bits and capped, so a large count ends at 0xFFFFFFFF and
  // does not wrap.
  const uint64_t scaled = (static_cast<uint64_t>(value - 20) * scale) / 4 + 20;
  return static_cast<uint32_t>(std::min<uint64_t>(scaled, 0xFFFFFFFFu));
}

int PolyE(JobStreamFile& input, JobStreamFile& output, uint8_t levelIndex, const EditorRules& rules) {
  if (levelIndex >= kPolyELevels.size()) return -409;
  const PolyELevel& level = kPolyELevels[levelIndex];
  const int pages = CopyPolyEHeader(input, output, level, levelIndex, rules.polyEPages);
  if (pages < 0) return pages;

  int result = 0;
  // `done` is also the page index for CheckPolyEPage, and it moves on only at a graphics end.
  for (int done = 0; done < pages;) {
    if ((result = ReadNeeded(input, false)) < 0) return result;
    if (input.IsSharp(kEditorGraphicsStart) && (result = CheckPolyEPage(input.payload, done, level)) < 0) {
      return result;
    }
    if ((result = output.WriteCommandOf(input)) < 0) return result;
    if (input.IsSharp(kEditorGraphicsEnd)) ++done;
  }
  return CopyToEnd(input, output, rules, [&](JobStreamFile& record) {
    if (record.IsSharp(kEditorPageTable)) {
      record.payload.SetU8(14, level.firstPageByte14);
      // Byte 14 of the second entry takes the 1 that CheckPolyEPage gave the colour page; a
      // one-page job has no such entry.
      if (pages == 2) record.payload.SetU8(46, 1);
    } else if (record.IsSharp(kEditorDotCount) && record.payload.Size() >= 132) {
      record.payload.SetBE32(128, PolyEWhiteEstimate(record.payload.GetBE32(128), level.dotCountScale));
    }
  });
}

}  // namespace printfile::JobEditor
