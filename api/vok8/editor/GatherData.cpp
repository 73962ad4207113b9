// GatherData: two one-page jobs gathered into one page. Input 2's job is written with input 1's
// bands laid into its page by band position; input 1 only gives its bands and its counts.
#include <initializer_list>

#include "DotCountTotals.h"
#include "EditorRecords.h"
#include "vok8family/FamilyEditor.h"

namespace vok8family::editor {
namespace {

using printfile::ByteBuffer;
using printfile::JobStreamFile;

// Input 1's codes lie this much below input 2's.
constexpr int kFirstInputShift = 50;
constexpr uint16_t kDriverSettingsB = 0x33;
// A platen height command that is not there.
constexpr uint8_t kNoPlatenHeight = 255;

// The next command where one is due: the end of the input is -208.
int ReadDue(JobStreamFile& input, int shift) {
  const int result = input.ReadCommand();
  if (result == 0) return printfile::kEditorInputEnded - shift;
  return result < 0 ? result - shift : result;
}

bool IsJobStart(const ByteBuffer& start) {
  const uint8_t kind = start.GetU8(0);
  return kind >= 10 && kind <= 12 && start.GetU8(1) == 'P';
}

// What input 2's header is compared with.
struct ReferenceHeader {
  uint8_t mode = 0;
  bool hasPlaten = false, hasDriverSettings = false, hasSettingsB = false;
  uint16_t platenWidth = 0, platenHeight = 0;
  uint16_t driverValue = 0;  // driver settings bytes 23-24
  uint8_t settingsB = 0;
  uint8_t platenHeightCode = kNoPlatenHeight;
};

int ReadReferenceHeader(JobStreamFile& input, ReferenceHeader& reference) {
  bool started = false;
  for (;;) {
    const int result = ReadDue(input, kFirstInputShift);
    if (result < 0) return result;
    const ByteBuffer& p = input.payload;
    if (input.IsStart()) {
      if (!IsJobStart(p)) return -351;
      if (p.GetU8(8) != 1) return -451;
      reference.mode = p.GetU8(7);
      started = true;
    } else if (input.IsSharp(printfile::kEditorPlaten)) {
      reference.hasPlaten = true;
      reference.platenWidth = p.GetBE16(2);
      reference.platenHeight = p.GetBE16(4);
    } else if (input.IsSharp(kDriverSettingsB)) {
      reference.hasSettingsB = true;
      reference.settingsB = p.GetU8(0);
    } else if (input.IsSharp(printfile::kEditorDriverSettings)) {
      reference.hasDriverSettings = true;
      reference.driverValue = p.GetBE16(23);
    } else if (input.IsSharp(printfile::kEditorPlatenHeight)) {
      reference.platenHeightCode = p.GetU8(0);
    } else if (input.IsSharp(printfile::kEditorHeadMoveMode)) {
      return started ? 0 : -351;
    }
  }
}

// Input 2's header, checked against input 1's and written. `checkFailed` tells a refused command
// from the header's end (head move mode, end of input or a read code).
int CopyCheckedHeader(JobStreamFile& input, JobStreamFile& output, const ReferenceHeader& reference,
                      uint8_t& platenHeightCode, bool& checkFailed) {
  bool started = false, hasPlaten = false, hasDriverSettings = false, hasSettingsB = false;
  checkFailed = true;
  for (;;) {
    int result = ReadDue(input, 0);
    if (result < 0) {
      checkFailed = false;
      return result;
    }
    ByteBuffer& p = input.payload;
    if (input.IsStart()) {
      if (!IsJobStart(p)) return -303;
      if (p.GetU8(8) != 1) return -402;
      if (((p.GetU8(7) ^ reference.mode) & 0x1F) != 0) return -403;
      p.SetU8(7, static_cast<uint8_t>(p.GetU8(7) | reference.mode));
      started = true;
    } else if (input.IsSharp(kDriverSettingsB)) {
      if (!reference.hasSettingsB || p.GetU8(0) != reference.settingsB) return -406;
      hasSettingsB = true;
    } else if (input.IsSharp(printfile::kEditorDriverSettings)) {
      if (!reference.hasDriverSettings || p.GetBE16(23) != reference.driverValue) return -405;
      hasDriverSettings = true;
    } else if (input.IsSharp(printfile::kEditorPlaten)) {
      if (!reference.hasPlaten || p.GetBE16(2) != reference.platenWidth ||
          p.GetBE16(4) != reference.platenHeight) {
        return -404;
      }
      hasPlaten = true;
    } else if (input.IsSharp(printfile::kEditorPlatenHeight)) {
      platenHeightCode = p.GetU8(0);
    }
    if ((result = output.WriteCommandOf(input)) < 0) {
      checkFailed = false;
      return result;
    }
    if (input.IsSharp(printfile::kEditorHeadMoveMode)) {
      // A command input 1 has and input 2 lacks differs as much as one with other values.
      if (!started) return -303;
      if (reference.hasPlaten && !hasPlaten) return -404;
      if (reference.hasDriverSettings && !hasDriverSettings) return -405;
      if (reference.hasSettingsB && !hasSettingsB) return -406;
      checkFailed = false;
      return 0;
    }
  }
}

// The first command of an input's page. Previews and padding before it are passed over, and so is
// a compress command there: a page starts with its own compression value, and the gathered page
// writes a compress command before the first raster of each input.
int ReadPageStart(JobStreamFile& input, int shift) {
  for (;;) {
    const int result = ReadDue(input, shift);
    if (result < 0) return result;
    const bool between = input.IsSharp(printfile::kEditorThumbnail) || input.IsZeroRun() ||
                         input.IsSharp(printfile::kEditorCompress);
    if (!between) return result;
  }
}

// One input's page in the interleave.
struct PageSource {
  JobStreamFile& input;
  int shift;
  int64_t pending = -1;  // the position of its held band; kBandEnd once its page has ended
  int compression = 1;
};

struct GatheredPage {
  int64_t lastWritten = -1;
  int compressionWritten = -1;
  int64_t firstBand = -1;
  uint32_t bands = 0;
};

// Reads one command of a source whose held band is the one being written.
int Step(PageSource& source, JobStreamFile& output, GatheredPage& page) {
  int result = ReadDue(source.input, source.shift);
  if (result < 0) return result;
  JobStreamFile& in = source.input;
  if (in.IsRaster() || in.IsExtraRaster()) {
    if (source.compression != page.compressionWritten) {
      if ((result = output.WriteCmd0B(static_cast<uint8_t>(source.compression))) < 0) return result;
      page.compressionWritten = source.compression;
    }
    return output.WriteCommandOf(in);
  }
  if (in.IsSharp(printfile::kEditorLf)) {
    const int64_t band = in.payload.GetBE16(0);
    // The bands of a page rise; one below the bands already written has no place.
    if (band < page.lastWritten) return -307 - source.shift;
    source.pending = band;
  } else if (in.IsSharp(printfile::kEditorGraphicsEnd)) {
    source.pending = printfile::kBandEnd;
  } else if (in.IsSharp(printfile::kEditorCompress)) {
    source.compression = in.payload.GetU8(0);
  }
  return 0;
}

int InterleaveBands(PageSource& first, PageSource& second, JobStreamFile& output, GatheredPage& page) {
  while (first.pending != printfile::kBandEnd || second.pending != printfile::kBandEnd) {
    bool moved = false;
    if (first.pending > page.lastWritten && second.pending > page.lastWritten) {
      if (first.pending == second.pending) return -410;
      PageSource& lower = first.pending < second.pending ? first : second;
      // The lower source's held LF command opens the next band.
      const int result = output.WriteCommandOf(lower.input);
      if (result < 0) return result;
      page.lastWritten = lower.pending;
      if (page.firstBand < 0) page.firstBand = page.lastWritten;
      ++page.bands;
      moved = true;
    }
    for (PageSource* source : {&first, &second}) {
      if (source->pending != page.lastWritten) continue;
      const int result = Step(*source, output, page);
      if (result < 0) return result;
      moved = true;
    }
    if (!moved) return -410;  // cannot happen while bands rise; never loop
  }
  return 0;
}

// Input 1's trailer: the page table's byte 15 and the counts.
int ReadReferenceTrailer(JobStreamFile& input, printfile::DotCountTotals& totals, uint8_t& pageByte15) {
  for (;;) {
    const int result = input.ReadCommand();
    if (result <= 0) return result < 0 ? result - kFirstInputShift : 0;
    if (input.IsSharp(printfile::kEditorPageTable))
      pageByte15 = input.payload.GetU8(15);
    else if (input.IsSharp(printfile::kEditorExtraDotCount))
      totals.SetExtra(input);
    else if (input.IsSharp(printfile::kEditorDotCount))
      totals.Set(input);
  }
}

}  // namespace

int Gather(JobStreamFile& input1, JobStreamFile& input2, JobStreamFile& output,
           const printfile::EditorRules& rules) {
  ReferenceHeader reference;
  int result = ReadReferenceHeader(input1, reference);
  if (result < 0) return result;
  uint8_t platenHeightCode = kNoPlatenHeight;
  bool checkFailed = false;
  result = CopyCheckedHeader(input2, output, reference, platenHeightCode, checkFailed);
  if (!checkFailed && platenHeightCode != reference.platenHeightCode) return -407;
  if (result < 0) return result;

  if ((result = ReadPageStart(input1, kFirstInputShift)) < 0) return result;
  if ((result = ReadPageStart(input2, 0)) < 0) return result;
  if (!input1.IsSharp(printfile::kEditorGraphicsStart)) return -355;
  if (!input2.IsSharp(printfile::kEditorGraphicsStart)) return -306;
  const ByteBuffer& start1 = input1.payload;
  ByteBuffer& start2 = input2.payload;
  for (int i = 6; i <= 9; ++i) {
    if (start1.GetU8(i) != start2.GetU8(i)) return -408;
  }
  if (start1.GetU8(10) != start2.GetU8(10)) return -409;
  start2.SetU8(15, static_cast<uint8_t>(start2.GetU8(15) | start1.GetU8(15)));
  const uint64_t pageStart = output.Tell();
  if ((result = output.WriteCommandOf(input2)) < 0) return result;

  PageSource first{input1, kFirstInputShift}, second{input2, 0};
  GatheredPage page;
  if ((result = InterleaveBands(first, second, output, page)) < 0) return result;
  // Input 2's current command is its graphics end.
  const uint32_t firstBand = page.firstBand < 0 ? 0xFFFFFFFFu : static_cast<uint32_t>(page.firstBand);
  input2.payload.SetBE32(0, firstBand);
  if ((result = output.WriteCommandOf(input2)) < 0) return result;
  const uint64_t trailerStart = output.Tell();
  const auto pageBytes = static_cast<uint32_t>(trailerStart - pageStart);

  printfile::DotCountTotals totals;
  uint8_t pageByte15 = 0;
  if ((result = ReadReferenceTrailer(input1, totals, pageByte15)) < 0) return result;
  for (;;) {
    if ((result = input2.ReadCommand()) <= 0) return result;
    ByteBuffer& p = input2.payload;
    if (input2.IsSharp(printfile::kEditorThumbnail)) continue;
    if (input2.IsSharp(printfile::kEditorExtraDotCount)) {
      totals.AddExtra(input2);
      continue;
    }
    if (input2.IsSharp(printfile::kEditorPageTable)) {
      p.SetU8(15, static_cast<uint8_t>(p.GetU8(15) | pageByte15));
      p.SetBE32(16, pageBytes);
      p.SetBE32(20, firstBand);
      p.SetBE32(24, page.bands);
    } else if (input2.IsSharp(printfile::kEditorDotCount)) {
      totals.Add(input2);
      totals.WriteAllCommand(input2);
    } else if (input2.IsEnd()) {
      // The extra inks' counts always precede the end command and count in its trailer length.
      totals.WriteExtraCommand(output);
      if ((result = output.WriteCommand()) < 0) return result;
      p.SetBE32(7, static_cast<uint32_t>(output.Tell() - trailerStart));
      if ((result = output.WriteCommandOf(input2)) < 0) return result;
      return rules.endPadding(output);
    }
    if ((result = output.WriteCommandOf(input2)) < 0) return result;
  }
}

}  // namespace vok8family::editor

namespace vok8family {

int GatherDataImpl(const std::u16string& input1, const std::u16string& input2, const std::u16string& output,
                   printfile::FileSystem& files, const printfile::EditorRules& rules) {
  printfile::JobStreamSet3 set;
  return printfile::RunEditorBody(
      printfile::EditorExport::GatherData, set, {{input1, false}, {input2, false}, {output, true}},
      [](printfile::JobStreamSet& s, const printfile::EditorRules& r) {
        return editor::Gather(s[0], s[1], s[2], r);
      },
      rules, files);
}

}  // namespace vok8family
