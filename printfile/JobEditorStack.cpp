// StackData and StackData_MMB: the pages of a second job appended behind those of a first.
#include "EditorRecords.h"
#include "JobEditor.h"

namespace printfile::JobEditor {
namespace {

// What CopySecondHeader needs from input 1. The joined header is input 2's, so these values are
// the only part of input 1's header that reaches the output.
struct FirstHeader {
  uint8_t inkSet = 0;
  uint8_t pages = 0;
  uint16_t platenWidth = 0, platenHeight = 0;
  uint8_t printTimeBase = 0;   // driver settings byte 14
  uint16_t whiteness = 0;      // driver settings bytes 23-24
};

// Holds a reference to the editor rules, which must outlive it. Stack and StackMmb fill it by
// position, so the order of the fields matters.
struct StackRules {
  bool mmb = false;
  const EditorRules& editor;
  int32_t value = 0;
  uint8_t level = 0;
  // Graphics start byte 14 of input 1's pages and of input 2's page (StackData_MMB).
  uint8_t firstPagesByte14() const { return level <= 7 ? 18 : 22; }
  // The two limits differ: level 6 gives 18 for the first pages and 0 for the second job's page,
  // while level 5 gives 18 and 20.
  uint8_t secondPageByte14() const { return level <= 5 ? 20 : 0; }
};

// Only reads, and leaves input 1 at its first page record, where CopyPages goes on. The fields
// default to zero, so `startSeen` is what tells a missing start command from a job with zero
// values.
int ReadFirstHeader(JobStreamFile& input, FirstHeader& header) {
  bool startSeen = false;
  for (;;) {
    const int result = ReadNeeded(input, false);
    if (result < 0) return result;
    if (input.IsStart()) {
      if (input.payload.GetU8(0) != 12) return -302;
      if (input.payload.GetU8(1) != 'P') return -303;
      header.inkSet = input.payload.GetU8(7);
      header.pages = input.payload.GetU8(8);
      startSeen = true;
    } else if (input.IsSharp(kEditorPlaten)) {
      header.platenWidth = input.payload.GetBE16(2);
      header.platenHeight = input.payload.GetBE16(4);
    } else if (input.IsSharp(kEditorDriverSettings)) {
      header.printTimeBase = input.payload.GetU8(14);
      header.whiteness = input.payload.GetBE16(23);
    } else if (input.IsSharp(kEditorHeadMoveMode)) {
      return startSeen ? 0 : -302;
    }
  }
}

// Input 2's header, rewritten for the joined job. Returns input 2's page count.
int CopySecondHeader(JobStreamFile& input, JobStreamFile& output, const FirstHeader& first, const StackRules& rules) {
  int pages = -1;
  for (;;) {
    int result = ReadNeeded(input, true);
    if (result < 0) return result;
    if (input.IsStart()) {
      ByteBuffer& p = input.payload;
      if (p.GetU8(0) != 12) return -352;
      if (p.GetU8(1) != 'P') return -353;
      pages = p.GetU8(8);
      if (rules.mmb) {
        if (!rules.editor.mmbSecondMode(p.GetU8(7))) return -413;
        if (pages != 1) return -412;
        // The page count is one byte.
        if (first.pages + 1 > 255) return -415;
      } else if (first.pages + pages > 10) {
        // 7 and 4 pages make 11 and are refused.
        return -401;
      } else if (rules.editor.stackFlagBitsAgree) {
        // The top three bits conflict only when both jobs set them differently: 0x20 with 0x40 is
        // refused, 0x20 with 0x00 passes.
        const uint8_t flags1 = first.inkSet & 0xE0, flags2 = p.GetU8(7) & 0xE0;
        if (flags1 != 0 && flags2 != 0 && flags1 != flags2) return -403;
      }
      const uint8_t total = static_cast<uint8_t>(first.pages + pages);
      // The joined job needs the inks of both: 0x0A and 0x50 give 0x5A.
      p.SetU8(7, static_cast<uint8_t>(p.GetU8(7) | first.inkSet));
      p.SetU8(8, total);
      p.SetU8(9, total);
      // A 1 here would announce a thumbnail, and the page and closing loops drop thumbnails.
      p.SetU8(10, 0);
    } else if (input.IsSharp(kEditorPlaten)) {
      if (input.payload.GetBE16(2) != first.platenWidth || input.payload.GetBE16(4) != first.platenHeight) {
        return rules.mmb ? -414 : -402;
      }
    } else if (input.IsSharp(kEditorDriverSettings) && !rules.mmb) {
      // Both settings are added up, for example whiteness 300 and 400 to 700. The casts keep the
      // low 8 and 16 bits. StackData_MMB leaves input 2's values alone.
      input.payload.SetU8(14, static_cast<uint8_t>(input.payload.GetU8(14) + first.printTimeBase));
      input.payload.SetBE16(23, static_cast<uint16_t>(input.payload.GetBE16(23) + first.whiteness));
    }
    if ((result = output.WriteCommandOf(input)) < 0) return result;
    if (input.IsSharp(kEditorHeadMoveMode)) return pages < 0 ? -352 : pages;
  }
}

// Copies `pages` pages without thumbnails; `edit` may change each graphics start (with its index).
template <typename Edit>
int CopyPages(JobStreamFile& input, bool second, JobStreamFile& output, int pages, Edit edit) {
  // `starts` numbers the graphics starts for `edit`, while `done` counts graphics ends and decides
  // when the copy stops. The input is then placed right behind the last page's end command.
  for (int done = 0, starts = 0; done < pages;) {
    int result = ReadNeeded(input, second);
    if (result < 0) return result;
    if (input.IsSharp(kEditorThumbnail)) continue;
    if (input.IsSharp(kEditorGraphicsStart)) edit(input.payload, starts++);
    if ((result = output.WriteCommandOf(input)) < 0) return result;
    if (input.IsSharp(kEditorGraphicsEnd)) ++done;
  }
  return 0;
}

void MarkSecondPage(ByteBuffer& page, const StackRules& rules, bool pageTableEntry) {
  // A value of -1 leaves the graphics start as it is; the page table entry still takes it.
  if (rules.value == -1 && !pageTableEntry) return;
  page.SetU8(11, 1);
  // For a page table entry a value of -1 is stored as 0xFF.
  page.SetU8(12, static_cast<uint8_t>(rules.value));
  if (rules.mmb) page.SetU8(14, rules.secondPageByte14());
}

// Before input 2's end command StackData writes the extra inks' and ink 15's joined counts, where
// the build's jobs carry them and the inks have counts.
int WriteJoinedExtraCounts(const DotCountTotals& totals, bool extra, bool ink15, JobStreamFile& output) {
  // The totals build the command in the output's own buffers and WriteCommand sends it, so one
  // command must be written before the next is built.
  int result = 0;
  if (extra && totals.HasExtraCounts()) {
    totals.WriteExtraCommand(output);
    if ((result = output.WriteCommand()) < 0) return result;
  }
  if (ink15 && totals.HasInk15Counts()) {
    totals.WriteInk15Command(output);
    if ((result = output.WriteCommand()) < 0) return result;
  }
  return 0;
}

int StackCore(JobStreamFile& input1, JobStreamFile& input2, JobStreamFile& output, const StackRules& rules) {
  const EditorRules& editorRules = rules.editor;
  // StackData joins the extra-ink and ink-15 counts; StackData_MMB passes input 2's commands on.
  const bool joinExtra = editorRules.extraInks && !rules.mmb;
  const bool joinInk15 = editorRules.ink15Counts && !rules.mmb;
  FirstHeader first;
  // Input 1's header has to be read first, because input 2's header is checked against it and
  // written with its sums.
  int result = ReadFirstHeader(input1, first);
  if (result < 0) return result;
  const int pages2 = CopySecondHeader(input2, output, first, rules);
  if (pages2 < 0) return pages2;

  result = CopyPages(input1, false, output, first.pages, [&](ByteBuffer& page, int) {
    if (rules.mmb) page.SetU8(14, rules.firstPagesByte14());
  });
  if (result < 0) return result;
  result = CopyPages(input2, true, output, pages2, [&](ByteBuffer& page, int index) {
    // Only the first page of input 2 follows directly on input 1's pages, so the later ones keep
    // their pause bytes.
    if (index == 0) MarkSecondPage(page, rules, false);
  });
  if (result < 0) return result;

  const uint64_t closingStart = output.Tell();
  DotCountTotals totals;
  ByteBuffer firstTable;
  uint32_t firstTableLength = 0;
  // Input 1's closing records are collected and not written. Its table and counts are held until
  // the matching command of input 2 arrives; its other records and its end command are dropped, so
  // the output has a single end.
  for (;;) {
    if ((result = ReadNeeded(input1, false)) < 0) return result;
    if (input1.IsEnd()) break;
    if (input1.IsSharp(kEditorPageTable)) {
      if (rules.mmb) input1.payload.SetU8(14, rules.firstPagesByte14());
      // A copy is needed because the next read from input 1 replaces its payload.
      firstTable.CopyFrom(input1.payload);
      firstTableLength = input1.StatedLength();
    } else if (input1.IsSharp(kEditorDotCount)) {
      totals.Set(input1);
    } else if (joinExtra && input1.IsSharp(kEditorExtraDotCount)) {
      totals.SetExtra(input1);
    } else if (joinInk15 && input1.IsSharp(kEditorInk15DotCount)) {
      totals.SetInk15(input1);
    }
  }
  for (;;) {
    if ((result = ReadNeeded(input2, true)) < 0) return result;
    if (input2.IsSharp(kEditorThumbnail)) continue;
    if (input2.IsSharp(kEditorPageTable)) {
      // The joined table is written in three parts under one header, so the header must state the
      // sum: 64 and 32 bytes give 96. Input 1's entries come first, in the order of the pages. If
      // input 1 had no table, its part is empty and its length 0.
      input2.header.SetBE32(4, firstTableLength + input2.StatedLength());
      MarkSecondPage(input2.payload, rules, true);
      if ((result = output.WriteBuffer(input2.header)) < 0 || (result = output.WriteBuffer(firstTable)) < 0 ||
          (result = output.WriteBuffer(input2.payload)) < 0) {
        return result;
      }
      continue;
    }
    if (joinExtra && input2.IsSharp(kEditorExtraDotCount)) {
      // Only added up here; the joined command is written before the end command. Counts that only
      // input 1 had are therefore written too.
      totals.AddExtra(input2);
      continue;
    }
    if (joinInk15 && input2.IsSharp(kEditorInk15DotCount)) {
      totals.AddInk15(input2);
      continue;
    }
    if (input2.IsSharp(kEditorDotCount)) {
      if (rules.mmb) totals.Blend(input2, rules.level);
      else totals.Add(input2);
      // Puts the joined counts into input 2's record, which the write at the bottom of the loop
      // then sends.
      totals.WriteAllCommand(input2);
    } else if (input2.IsEnd()) {
      // Must come before the byte count below is taken, since these commands belong to the closing
      // records it covers.
      if ((result = WriteJoinedExtraCounts(totals, joinExtra, joinInk15, output)) < 0) {
        return result;
      }
      // Counts the bytes since the last page without the end command itself. Input 2's own number
      // would miss what was joined from input 1.
      input2.payload.SetBE32(7, static_cast<uint32_t>(output.Tell() - closingStart));
      if ((result = output.WriteCommandOf(input2)) < 0) return result;
      return editorRules.endPadding(output);
    }
    if ((result = output.WriteCommandOf(input2)) < 0) return result;
  }
}

}  // namespace

// The level is used only by the MMB paths, so 0 is passed here.
int Stack(JobStreamFile& input1, JobStreamFile& input2, int32_t value, JobStreamFile& output,
          const EditorRules& rules) {
  return StackCore(input1, input2, output, StackRules{false, rules, value, 0});
}

// Sets `mmb`, which limits input 2 to one page, rewrites byte 14 of the pages and blends the dot
// counts by `level` where Stack adds them.
int StackMmb(JobStreamFile& input1, JobStreamFile& input2, int32_t value, uint8_t level, JobStreamFile& output,
             const EditorRules& rules) {
  return StackCore(input1, input2, output, StackRules{true, rules, value, level});
}

}  // namespace printfile::JobEditor
