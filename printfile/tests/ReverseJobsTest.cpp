// ReversalData on builder fixtures: the colour pages written first, the pause moved onto the first
// white page, the page table reordered the same way, and the refusals that leave no output.
#include <gtest/gtest.h>

#include "JobEditor.h"
#include "MemoryFileSystem.h"
#include "PrintFileBuilder.h"

namespace printfile::test {
namespace {

void PadLikeTheEditor(PrintFileBuilder& job) {
  const size_t remainder = (job.bytes.size() + 2048) % 10240;
  job.Zeros(remainder != 0 ? 12288 - remainder : 2048);
}

struct Job {
  uint8_t byte10 = 0;  // start byte 10: 1 when the thumbnail closes the header
  uint8_t settings2Byte14 = 0;
  std::vector<GraphicsStart> pages;
};

// A job with a job comment and a thumbnail between the head move mode command and the pages.
std::vector<uint8_t> MakeJob(const Job& shape, bool keepComment = true) {
  PrintFileBuilder job;
  job.Start({.inkSet = 20, .pages = static_cast<uint8_t>(shape.pages.size()),
             .images = static_cast<uint8_t>(shape.pages.size()), .byte10 = shape.byte10});
  std::vector<uint8_t> settings2(32);
  settings2[14] = shape.settings2Byte14;
  job.Platen(8400, 9600).Record(kCodeDriverSettings2, settings2).HeadMoveMode(0);
  if (keepComment) job.Record(kCodeJobComment, {'h', 'i', 0, 0}).Record(kCodeThumbnail, {0x89, 'P', 'N', 'G'});
  std::vector<std::vector<uint8_t>> entries;
  for (size_t i = 0; i < shape.pages.size(); ++i) {
    const GraphicsStart& page = shape.pages[i];
    job.GraphicsStartRecord(page).Compress(1).Lf(static_cast<uint16_t>(10 * i));
    job.RasterRaw(page.color ? kCodeRasterC : kCodeRasterW4chNormal, {static_cast<uint8_t>(i)}).GraphicsEnd(0);
    entries.push_back(PageTableEntry(page, 100 + static_cast<uint32_t>(i), static_cast<uint16_t>(10 * i), 1));
  }
  const size_t closing = job.bytes.size();
  job.Record(kCodeThumbnail, {0x89, 'P', 'N', 'G'}).PageTable(entries).DotCount136({{0, {1, 2, 3}}}, 50, 60);
  job.End(0, static_cast<uint32_t>(job.bytes.size() - closing));
  job.Zeros(2048);
  return job.bytes;
}

GraphicsStart White(uint8_t pause = 0) {
  return {.color = 0, .white = 1, .byte11 = static_cast<uint8_t>(pause != 0), .byte12 = pause, .flags = 2};
}
GraphicsStart Colour(uint8_t pause) {
  return {.color = 1, .white = 0, .byte11 = static_cast<uint8_t>(pause != 0), .byte12 = pause, .flags = 0};
}

struct EditRun {
  int result;
  MemoryFileSystem files;
};

EditRun Reverse(const std::vector<uint8_t>& input, int32_t value) {
  EditRun run;
  run.files.Put(u"in", input);
  run.result = ReversalDataImpl(u"in", u"out", value, run.files);
  return run;
}

// The expected output: pages in the given input order, moved and marked. Page and table entry
// of input index i keep the band 10 × i they were built with.
std::vector<uint8_t> Reordered(const Job& input, const std::vector<size_t>& order, uint8_t span, uint8_t lastColourPause,
                               bool keepComment) {
  PrintFileBuilder job;
  const uint8_t pages = static_cast<uint8_t>(input.pages.size());
  job.Start({.inkSet = 20, .pages = pages, .images = pages, .byte10 = input.byte10});
  std::vector<uint8_t> settings2(32);
  settings2[14] = 1;
  job.Platen(8400, 9600).Record(kCodeDriverSettings2, settings2).HeadMoveMode(0);
  if (keepComment) job.Record(kCodeJobComment, {'h', 'i', 0, 0}).Record(kCodeThumbnail, {0x89, 'P', 'N', 'G'});
  std::vector<std::vector<uint8_t>> entries;
  bool firstWhite = true;
  for (size_t i : order) {
    GraphicsStart page = input.pages[i];
    if (page.color) {
      page.flags = span != 0;
      page.byte11 = span != 0;
      page.byte12 = span;
    } else if (firstWhite) {
      page.byte11 = lastColourPause != 0;
      page.byte12 = lastColourPause;
      firstWhite = false;
    }
    job.GraphicsStartRecord(page).Compress(1).Lf(static_cast<uint16_t>(10 * i));
    job.RasterRaw(page.color ? kCodeRasterC : kCodeRasterW4chNormal, {static_cast<uint8_t>(i)}).GraphicsEnd(0);
    entries.push_back(PageTableEntry(page, 100 + static_cast<uint32_t>(i), static_cast<uint16_t>(10 * i), 1));
  }
  const size_t closing = job.bytes.size();
  job.Record(kCodeThumbnail, {0x89, 'P', 'N', 'G'}).PageTable(entries).DotCount136({{0, {1, 2, 3}}}, 50, 60);
  // The closing records keep their length.
  job.End(0, static_cast<uint32_t>(job.bytes.size() - closing));
  PadLikeTheEditor(job);
  return job.bytes;
}

TEST(ReversalData, ColourPagesFirstWithTheirPause) {
  struct Case {
    int32_t value;
    uint8_t span;
  };
  const Case cases[] = {{0, 0}, {1, 25}, {2, 45}, {3, 70}, {4, 0}, {5, 0}, {7, 0}, {0x102, 45}};
  for (const Case& c : cases) {
    // White, colour (pause 30), white, colour (pause 20): the first white page takes 20.
    const Job input{.byte10 = 1, .pages = {White(), Colour(30), White(9), Colour(20)}};
    EditRun run = Reverse(MakeJob(input), c.value);
    ASSERT_EQ(run.result, 0) << c.value;
    EXPECT_EQ(run.files.Bytes(u"out"), Reordered(input, {1, 3, 0, 2}, c.span, 20, true)) << c.value;
  }
}

TEST(ReversalData, HeaderEndsAtTheHeadMoveModeUnlessByte10Is1) {
  // Without byte 10 = 1 the comment and thumbnail behind the head move mode command belong to no
  // page and are not copied.
  const Job input{.byte10 = 0, .pages = {White(), Colour(0)}};
  EditRun run = Reverse(MakeJob(input), 2);
  ASSERT_EQ(run.result, 0);
  EXPECT_EQ(run.files.Bytes(u"out"), Reordered(input, {1, 0}, 45, 0, false));
}

TEST(ReversalData, RefusalsLeaveNoOutput) {
  GraphicsStart both = White();
  both.color = 1;
  GraphicsStart neither = White();
  neither.white = 0;
  struct Case {
    const char* name;
    Job job;
    int32_t value;
    int code;
  };
  const Case cases[] = {
      {"both flags", {.pages = {White(), both}}, 2, -3405},
      {"neither flag", {.pages = {neither, Colour(0)}}, 2, -3405},
      {"value 8", {.pages = {White(), Colour(0)}}, 8, -3400},
      {"value -1", {.pages = {White(), Colour(0)}}, -1, -3400},
  };
  for (const Case& c : cases) {
    EditRun run = Reverse(MakeJob(c.job), c.value);
    EXPECT_EQ(run.result, c.code) << c.name;
    EXPECT_FALSE(run.files.Exists(u"out")) << c.name;
  }
  std::vector<uint8_t> wrongKind = MakeJob({.pages = {White(), Colour(0)}});
  wrongKind[5] = 11;
  EXPECT_EQ(Reverse(wrongKind, 2).result, -3405);
}

}  // namespace
}  // namespace printfile::test
