// SeparateData on builder fixtures: both outputs checked byte by byte against the white-only and
// the colour-only job the split must give, and the failures that leave no output.
#include <gtest/gtest.h>

#include <optional>

#include "JobEditor.h"
#include "MemoryFileSystem.h"
#include "PrintFileBuilder.h"

namespace printfile::test {
namespace {

void PadLikeTheEditor(PrintFileBuilder& job) {
  const size_t remainder = (job.bytes.size() + 2048) % 10240;
  job.Zeros(remainder != 0 ? 12288 - remainder : 2048);
}

// One raster line of a page: the compress mode and band in force, and the raster record.
struct Line {
  uint8_t mode;
  uint16_t band;
  uint16_t code;
  uint8_t value;
};

struct Page {
  GraphicsStart start;
  std::vector<Line> lines;
};

constexpr uint16_t W = kCodeRasterW4chNormal, C = kCodeRasterC, K = kCodeRasterK;

struct Job {
  uint8_t inkSet = 20;
  std::optional<uint8_t> settings2Byte14 = std::nullopt;  // S; no driver settings2 command when empty
  uint8_t printTimeBase = 40;
  std::vector<Page> pages = {};
  int extraTableEntries = 0;  // white entries in the page table beyond the pages
};

std::vector<DotCountGroup> Groups(bool white, bool colour) {
  std::vector<DotCountGroup> groups;
  for (uint8_t ink = 0; ink < 8; ++ink) {
    const bool kept = ink < 4 ? white : colour;
    groups.push_back({ink, {kept ? 100u + ink : 0, kept ? 7u : 0, kept ? 9u : 0}});
  }
  return groups;
}

void Header(PrintFileBuilder& job, const Job& shape, uint8_t inkSet, uint8_t pages, uint8_t byte10, uint8_t byte14,
            uint16_t whiteness, uint8_t fastMode) {
  job.Start({.inkSet = inkSet, .pages = pages, .images = pages, .byte10 = byte10}).Platen(8400, 9600);
  if (shape.settings2Byte14) {
    std::vector<uint8_t> settings2(32);
    settings2[14] = *shape.settings2Byte14;
    job.Record(kCodeDriverSettings2, settings2);
  }
  job.DriverSettingsRecord(DriverSettings().Set(14, byte14).Whiteness(whiteness));
  job.Record(kCodeFastMode, {fastMode, 0, 0, 0}).HeadMoveMode(0);
}

// The input: every line behind its own compress and LF commands.
std::vector<uint8_t> MakeInput(const Job& shape) {
  PrintFileBuilder job;
  Header(job, shape, shape.inkSet, static_cast<uint8_t>(shape.pages.size()), 1, shape.printTimeBase, 300, 0);
  std::vector<std::vector<uint8_t>> entries;
  for (const Page& page : shape.pages) {
    job.GraphicsStartRecord(page.start);
    for (const Line& line : page.lines) job.Compress(line.mode).Lf(line.band).RasterRaw(line.code, {line.value});
    job.GraphicsEnd(0);
    entries.push_back(PageTableEntry(page.start, 999, 0, 9));
  }
  for (int i = 0; i < shape.extraTableEntries; ++i) entries.push_back(PageTableEntry(shape.pages[0].start, 9, 0, 9));
  const size_t closing = job.bytes.size();
  job.Record(kCodeThumbnail, {0x89, 'P', 'N', 'G'});
  job.PageTable(entries).DotCount136(Groups(true, true), 111, 222);
  job.End(0, static_cast<uint32_t>(job.bytes.size() - closing));
  job.Zeros(2048);
  return job.bytes;
}

// What one output must hold, written from the rules of the split: the pages of its kind, their
// lines of its inks, a compress command where the mode differs from the last one written on the
// page, an LF where the band differs from the last one written to the output.
std::vector<uint8_t> Expected(const Job& shape, bool white, uint8_t byte14, uint16_t whiteness) {
  uint8_t lastMultiPass = 0;
  for (const Page& p : shape.pages) {
    if (p.start.color) lastMultiPass = p.start.multiPass;
  }
  const uint8_t n = static_cast<uint8_t>(shape.pages.size());
  const uint8_t pages = n > 1 ? (white ? n - 1 : 1) : n;
  PrintFileBuilder job;
  Header(job, shape, white ? shape.inkSet & 0xEF : shape.inkSet & 0xF0, pages, 0, byte14, whiteness, white ? 1 : 0);
  std::vector<std::vector<uint8_t>> entries;
  int lastBand = -1;
  bool first = true;
  for (const Page& page : shape.pages) {
    if (!(white ? page.start.white : page.start.color)) continue;
    GraphicsStart start = page.start;
    if (white) {
      start.color = 0;
      start.depth &= 0xF8;
      start.flags &= 0xFE;
      if (first) start.byte11 = start.byte12 = 0;
      if (page.start.color) start.multiPass = 0;
      else if (shape.settings2Byte14.value_or(0) != 0) start.multiPass = lastMultiPass;
    } else {
      start.white = 0;
      start.images = 1;
      start.depth &= 0x03;
      start.flags &= 0x01;
      if (first && start.flags == 0) start.byte11 = start.byte12 = 0;
    }
    first = false;
    const size_t pageStart = job.bytes.size();
    job.GraphicsStartRecord(start);
    int lastMode = -1, firstBand = -1;
    uint32_t lfs = 0;
    for (const Line& line : page.lines) {
      if ((line.code >= 91) != white) continue;
      if (firstBand < 0) firstBand = line.band;
      if (line.mode != lastMode) job.Compress(line.mode);
      if (line.band != lastBand) {
        job.Lf(line.band);
        ++lfs;
      }
      lastMode = line.mode;
      lastBand = line.band;
      job.RasterRaw(line.code, {line.value});
    }
    std::vector<uint8_t> end(16);
    for (int b = 0; b < 4; ++b) end[b] = static_cast<uint8_t>(static_cast<uint32_t>(firstBand) >> (24 - 8 * b));
    job.Record(kCodeGraphicsEnd, end);
    entries.push_back(PageTableEntry(start, static_cast<uint32_t>(job.bytes.size() - pageStart), 0, lfs));
    for (int b = 0; b < 4; ++b) entries.back()[20 + b] = end[b];
  }
  const size_t closing = job.bytes.size();
  job.PageTable(entries).DotCount136(Groups(white, !white), white ? 111 : 0, white ? 0 : 222);
  job.End(0, static_cast<uint32_t>(job.bytes.size() - closing));
  PadLikeTheEditor(job);
  return job.bytes;
}

struct EditRun {
  int result;
  MemoryFileSystem files;
};

EditRun Separate(const Job& shape) {
  EditRun run;
  run.files.Put(u"in", MakeInput(shape));
  run.result = SeparateDataImpl(u"in", u"white", u"colour", run.files);
  return run;
}

GraphicsStart Both(uint8_t multiPass) {
  return {.color = 1, .white = 1, .density = 8, .images = 2, .multiPass = multiPass, .byte11 = 1, .byte12 = 45,
          .depth = 5, .flags = 3};
}
GraphicsStart WhiteOnly() { return {.color = 0, .white = 1, .multiPass = 3, .byte11 = 1, .byte12 = 25, .depth = 4, .flags = 2}; }
GraphicsStart ColourOnly(uint8_t multiPass) {
  return {.color = 1, .white = 0, .multiPass = multiPass, .byte11 = 1, .byte12 = 70, .depth = 1, .flags = 0};
}

const std::vector<Line> kBothLines{{1, 10, W, 1}, {0, 20, C, 2}, {0, 40, K, 3}, {1, 40, W, 4}};

TEST(SeparateData, OnePageOfBothInks) {
  struct Case {
    uint8_t multiPass;
    std::optional<uint8_t> s;
    uint8_t whiteByte14, colourByte14;
  };
  // k = 8 with a multiple-pass value, else 4; with S zero the white base loses 4 per page of both.
  const Case cases[] = {{2, std::nullopt, 36, 8}, {2, 0, 36, 8}, {2, 5, 80, 8}, {0, std::nullopt, 40, 4}, {0, 5, 40, 4}};
  for (const Case& c : cases) {
    Job shape{.settings2Byte14 = c.s, .pages = {{Both(c.multiPass), kBothLines}}};
    EditRun run = Separate(shape);
    ASSERT_EQ(run.result, 0) << int{c.multiPass};
    EXPECT_EQ(run.files.Bytes(u"white"), Expected(shape, true, c.whiteByte14, 300)) << int{c.multiPass};
    EXPECT_EQ(run.files.Bytes(u"colour"), Expected(shape, false, c.colourByte14, 0)) << int{c.multiPass};
  }
}

TEST(SeparateData, PagesOfOneInkAndBandsAcrossPages) {
  struct Case {
    uint8_t multiPass;
    std::optional<uint8_t> s;
    uint8_t whiteByte14, colourByte14;
  };
  // One colour-only page: the white base loses k.
  const Case cases[] = {{2, 0, 32, 8}, {2, 5, 64, 8}, {0, 0, 36, 4}, {0, 5, 36, 4}};
  for (const Case& c : cases) {
    // The second white page starts at the band the first one ended on: no LF there, but its
    // compress command again.
    Job shape{.settings2Byte14 = c.s,
              .pages = {{WhiteOnly(), {{1, 10, W, 1}, {1, 40, W, 2}}},
                        {ColourOnly(c.multiPass), {{0, 20, C, 3}, {0, 20, K, 4}, {1, 40, W, 9}}},
                        {WhiteOnly(), {{1, 40, W, 5}, {1, 70, W, 6}}}}};
    EditRun run = Separate(shape);
    ASSERT_EQ(run.result, 0);
    const std::vector<uint8_t> white = Expected(shape, true, c.whiteByte14, 300);
    EXPECT_EQ(run.files.Bytes(u"white"), white);
    EXPECT_EQ(run.files.Bytes(u"colour"), Expected(shape, false, c.colourByte14, 0));
    // Page count 3 - 1 in the white job.
    EXPECT_EQ(white[5 + 8], 2);
  }
}

TEST(SeparateData, MoreThanThirtyTwoPages) {
  Job shape;
  for (int i = 0; i < 39; ++i) shape.pages.push_back({WhiteOnly(), {{1, static_cast<uint16_t>(i), W, 1}}});
  shape.pages.push_back({ColourOnly(0), {{0, 5, C, 2}}});
  shape.printTimeBase = 200;
  EditRun run = Separate(shape);
  ASSERT_EQ(run.result, 0);
  EXPECT_EQ(run.files.Bytes(u"white"), Expected(shape, true, 196, 300));
  EXPECT_EQ(run.files.Bytes(u"colour"), Expected(shape, false, 4, 0));
}

TEST(SeparateData, FailuresRemoveBothOutputs) {
  Job extra{.pages = {{Both(2), kBothLines}}, .extraTableEntries = 1};
  EditRun run = Separate(extra);
  EXPECT_EQ(run.result, -2905);
  EXPECT_FALSE(run.files.Exists(u"white"));
  EXPECT_FALSE(run.files.Exists(u"colour"));

  // A white-only job is no job to split.
  Job whiteOnly{.inkSet = 4, .pages = {{WhiteOnly(), {{1, 10, W, 1}}}}};
  run = Separate(whiteOnly);
  EXPECT_EQ(run.result, -2905);
  EXPECT_FALSE(run.files.Exists(u"white"));

  EditRun cut;
  std::vector<uint8_t> input = MakeInput(Job{.pages = {{Both(2), kBothLines}}});
  input.resize(input.size() - 2048 - 40);
  cut.files.Put(u"in", input);
  cut.result = SeparateDataImpl(u"in", u"white", u"colour", cut.files);
  EXPECT_EQ(cut.result, -2904);
  EXPECT_FALSE(cut.files.Exists(u"white"));
  EXPECT_FALSE(cut.files.Exists(u"colour"));

  // The colour output's disk fills up.
  EditRun full;
  full.files.Put(u"in", MakeInput(Job{.pages = {{Both(2), kBothLines}}}));
  full.files.writeLimits[u"colour"] = 200;
  full.result = SeparateDataImpl(u"in", u"white", u"colour", full.files);
  EXPECT_EQ(full.result, -2900);
  EXPECT_FALSE(full.files.Exists(u"white"));
  EXPECT_FALSE(full.files.Exists(u"colour"));
}

}  // namespace
}  // namespace printfile::test
