// ReversalData: the colour pages of a job written before its white pages, with the pause between
// the two layers moved onto the first white page.
#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "EditorRecords.h"
#include "JobEditor.h"

namespace printfile::JobEditor {
namespace {

constexpr uint16_t kDriverSettings2 = 44;
constexpr size_t kEntrySize = 32;

// The job header up to the head move mode command, or up to a thumbnail when start byte 10 is 1
// (the thumbnail is part of the header then). Returns the page count.
int CopyReversalHeader(JobStreamFile& input, JobStreamFile& output, uint8_t requiredInkSet) {
  int pages = -1;
  bool thumbnailEnds = false;
  for (;;) {
    int result = ReadNeeded(input, false);
    if (result < 0) return result;
    if (input.IsStart()) {
      if (input.payload.GetU8(0) != 12) return -302;
      if (input.payload.GetU8(1) != 'P') return -303;
      if (requiredInkSet != 0 && input.payload.GetU8(7) != requiredInkSet) return -401;
      pages = input.payload.GetU8(8);
      thumbnailEnds = input.payload.GetU8(10) == 1;
    } else if (input.IsSharp(kDriverSettings2)) {
      input.payload.SetU8(14, 1);
    }
    if ((result = output.WriteCommandOf(input)) < 0) return result;
    const bool ends = input.IsSharp(kEditorThumbnail) || (input.IsSharp(kEditorHeadMoveMode) && !thumbnailEnds);
    if (ends) return pages < 0 ? -302 : pages;
  }
}

bool IsColour(const ByteBuffer& page) { return page.GetU8(0) != 0; }
bool IsWhite(const ByteBuffer& page) { return page.GetU8(1) != 0; }

// Writes the pages of one kind out of `pages` pages; `edit` changes each written graphics start.
// Records between pages belong to no page and are dropped.
template <typename Edit>
int CopyPagesOfKind(JobStreamFile& input, JobStreamFile& output, int pages, bool colour, Edit edit) {
  bool inPage = false, writing = false;
  for (int done = 0; done < pages;) {
    int result = ReadNeeded(input, false);
    if (result < 0) return result;
    if (input.IsSharp(kEditorGraphicsStart)) {
      // A page of both kinds would be written twice, one of neither kind not at all.
      if (IsColour(input.payload) == IsWhite(input.payload)) return -304;
      inPage = true;
      writing = IsColour(input.payload) == colour;
      if (writing) edit(input.payload);
    }
    if (inPage && writing && (result = output.WriteCommandOf(input)) < 0) return result;
    if (input.IsSharp(kEditorGraphicsEnd)) {
      inPage = false;
      ++done;
    }
  }
  return 0;
}

void SetPause(ByteBuffer& page, uint8_t span) {
  page.SetU8(11, span != 0 ? 1 : 0);
  page.SetU8(12, span);
}

// The page table with its colour entries first and its white entries behind them.
int ReorderPageTable(JobStreamFile& record, uint8_t span) {
  ByteBuffer& p = record.payload;
  const size_t entries = std::min<uint64_t>(record.StatedLength(), p.Size()) / kEntrySize;
  std::vector<uint8_t> table(p.Ptr(0), p.Ptr(0) + entries * kEntrySize);
  std::vector<uint8_t> reordered;
  uint8_t lastColourPause = 0;
  for (bool colourPass : {true, false}) {
    bool first = true;
    for (size_t i = 0; i < entries; ++i) {
      uint8_t* entry = table.data() + i * kEntrySize;
      const bool colour = entry[0] != 0, white = entry[1] != 0;
      if (colour == white) return -304;
      if (colour != colourPass) continue;
      std::array<uint8_t, kEntrySize> copy;
      std::memcpy(copy.data(), entry, kEntrySize);
      if (colourPass) {
        lastColourPause = copy[12];
        copy[14] = span != 0 ? 1 : 0;
        copy[11] = span != 0 ? 1 : 0;
        copy[12] = span;
      } else if (first) {
        copy[11] = lastColourPause != 0 ? 1 : 0;
        copy[12] = lastColourPause;
      }
      first = false;
      reordered.insert(reordered.end(), copy.begin(), copy.end());
    }
  }
  if (!reordered.empty()) std::memcpy(p.Ptr(0), reordered.data(), reordered.size());
  return 0;
}

}  // namespace

int ReversalPauseSpan(uint8_t value) {
  static constexpr std::array<uint8_t, 8> kSpans{0, 25, 45, 70, 0, 0, 0, 0};
  return value < kSpans.size() ? kSpans[value] : -1;
}

int Reverse(JobStreamFile& input, JobStreamFile& output, uint8_t value, const EditorRules& rules) {
  const int span = rules.reversalSpan(value);
  if (span < 0) return -409;
  const int pages = CopyReversalHeader(input, output, rules.reversalStartInkSet);
  if (pages < 0) return pages;

  const uint64_t pagesStart = input.Tell();
  uint8_t lastColourPause = 0;
  int result = CopyPagesOfKind(input, output, pages, true, [&](ByteBuffer& page) {
    lastColourPause = page.GetU8(12);
    page.SetU8(14, span != 0 ? 1 : 0);
    SetPause(page, static_cast<uint8_t>(span));
  });
  if (result < 0) return result;
  if (!input.Seek(pagesStart)) return -201;
  bool firstWhite = true;
  result = CopyPagesOfKind(input, output, pages, false, [&](ByteBuffer& page) {
    if (firstWhite) SetPause(page, lastColourPause);
    firstWhite = false;
  });
  if (result < 0) return result;

  for (;;) {
    if ((result = ReadNeeded(input, false)) < 0) return result;
    if (input.IsSharp(kEditorPageTable) && (result = ReorderPageTable(input, static_cast<uint8_t>(span))) < 0) {
      return result;
    }
    if ((result = output.WriteCommandOf(input)) < 0) return result;
    if (input.IsEnd()) return rules.endPadding(output);
  }
}

}  // namespace printfile::JobEditor
