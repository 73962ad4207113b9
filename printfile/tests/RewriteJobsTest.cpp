// ModifyDivide2 and PolyEData on builder fixtures: the output checked byte by byte against the job
// the rewrite must give, and the refusals that leave no output behind.
#include <gtest/gtest.h>

#include <algorithm>

#include "JobEditor.h"
#include "MemoryFileSystem.h"
#include "PrintFileBuilder.h"

namespace printfile::test {
namespace {

void PadLikeTheEditor(PrintFileBuilder& job) {
  // Rounds the file up to a multiple of 10240 with at least 2048 zeros at its end. From 9000 bytes
  // the remainder is 11048 % 10240 = 808, so 11480 zeros bring it to 20480; from 8192 bytes the
  // remainder is 0 and exactly 2048 zeros reach 10240.
  const size_t remainder = (job.bytes.size() + 2048) % 10240;
  job.Zeros(remainder != 0 ? 12288 - remainder : 2048);
}

struct JobShape {
  StartCommand start{.inkSet = 20, .pages = 2, .images = 2};
  DriverSettings settings = DriverSettings().Set(15, 5).Set(14, 3).Whiteness(300);
  std::vector<GraphicsStart> pages{{.color = 0, .white = 1, .density = 7, .flags = 9},
                                   {.color = 1, .white = 0, .density = 6, .flags = 8}};
  uint32_t whiteEstimate = 100;
  bool fastMode = false;
  bool padded = false;  // the closing padding of an editor's output instead of the input's zeros
};

// Builds inputs and expected outputs alike, so a test states just the fields a rewrite must
// change, and a difference in any other byte fails the comparison.
std::vector<uint8_t> MakeJob(const JobShape& shape) {
  PrintFileBuilder job;
  job.Start(shape.start);
  if (shape.fastMode) job.Record(kCodeFastMode, {1, 0, 0, 0});
  job.Platen(8400, 9600).DriverSettingsRecord(shape.settings).HeadMoveMode(0);
  std::vector<std::vector<uint8_t>> entries;
  for (const GraphicsStart& page : shape.pages) {
    job.GraphicsStartRecord(page).Compress(1).Lf(10).RasterRunLength(kCodeRasterW4chNormal, {1, 2});
    job.GraphicsEnd(10);
    // The 200, 10 and 1 are the same in input and expectation, so byte equality also shows that
    // the rewrite leaves these entry values alone.
    entries.push_back(PageTableEntry(page, 200, 10, 1));
  }
  const size_t closing = job.bytes.size();
  job.Record(kCodeThumbnail, {0x89, 'P', 'N', 'G'});
  job.PageTable(entries).DotCount136({{0, {1, 2, 3}}, {4, {4, 5, 6}}}, shape.whiteEstimate, 77);
  // The length covers the thumbnail, page table and dot counts but not the job end itself, because
  // the argument is evaluated before End appends its bytes.
  job.End(0, static_cast<uint32_t>(job.bytes.size() - closing));
  if (shape.padded) PadLikeTheEditor(job);
  else job.Zeros(2048);
  return job.bytes;
}

// Keeps the file system beside the result, so a test can inspect the output, or its absence, after
// the call has returned.
struct EditRun {
  int result;
  MemoryFileSystem files;
};

EditRun RunDivide(const std::vector<uint8_t>& input, uint8_t first, uint8_t second) {
  EditRun run;
  run.files.Put(u"in", input);
  run.result = ModifyDivide2Impl(u"in", u"out", first, second, run.files);
  return run;
}

EditRun RunPolyE(const std::vector<uint8_t>& input, int32_t level) {
  EditRun run;
  run.files.Put(u"in", input);
  run.result = PolyEDataImpl(u"in", u"out", level, run.files);
  return run;
}

TEST(ModifyDivide2, TwoPagesTakeTheirOwnValues) {
  // A third page is copied unchanged.
  for (int pages : {2, 3}) {
    JobShape shape;
    shape.start.pages = static_cast<uint8_t>(pages);
    // With two pages this changes nothing; with three it appends a copy of the second page,
    // density 6 and flags 8.
    shape.pages.resize(static_cast<size_t>(pages), shape.pages[1]);
    EditRun run = RunDivide(MakeJob(shape), 3, 5);
    ASSERT_EQ(run.result, 0) << pages;

    JobShape expected = shape;
    // Both densities are cleared, while the flags take the call's two values in page order, 3 and
    // then 5. MakeJob carries them into the page starts and the page table alike.
    expected.pages[0].density = 0;
    expected.pages[0].flags = 3;
    expected.pages[1].density = 0;
    expected.pages[1].flags = 5;
    expected.padded = true;
    std::vector<uint8_t> want = MakeJob(expected);
    // The third page table entry keeps its values, like its page.
    if (pages == 3) {
      JobShape third = expected;
      third.pages[2] = shape.pages[2];
      want = MakeJob(third);
    }
    EXPECT_EQ(run.files.Bytes(u"out"), want) << pages;
  }
}

TEST(ModifyDivide2, OnePageJobRefusedWithoutOutput) {
  JobShape shape;
  shape.start.pages = 1;
  shape.pages.resize(1);
  EditRun run = RunDivide(MakeJob(shape), 3, 5);
  EXPECT_EQ(run.result, -3005);
  EXPECT_FALSE(run.files.Exists(u"out"));
}

TEST(ModifyDivide2, CutInputRemovesTheOutput) {
  std::vector<uint8_t> input = MakeJob(JobShape());
  // Cut inside the second page's graphics end.
  const uint8_t end[] = {'#', '#', 0, kCodeGraphicsEnd};
  // The last match belongs to the second page. Six bytes from there keep the marker, the code and
  // two of the four length bytes, so the input ends inside a record header.
  input.resize(static_cast<size_t>(std::find_end(input.begin(), input.end(), std::begin(end), std::end(end)) - input.begin()) + 6);
  EditRun run = RunDivide(input, 3, 5);
  EXPECT_EQ(run.result, -3004);
  EXPECT_FALSE(run.files.Exists(u"out"));
}

// The polyester form of `shape` at level 2.
JobShape PolyEForm(JobShape shape, uint8_t byte14, uint8_t highlight, uint16_t whiteness, uint8_t base) {
  // The level's own values arrive as arguments. Byte 9, the second page's flags, the missing
  // fast-mode record and the closing padding are the same at each level.
  shape.settings.Set(9, 3).Set(14, base).Set(15, highlight).Whiteness(whiteness);
  shape.pages[0].flags = byte14;
  if (shape.pages.size() == 2) shape.pages[1].flags = 1;
  shape.fastMode = false;
  shape.padded = true;
  return shape;
}

TEST(PolyEData, LevelsRewriteHeaderPagesAndTables) {
  struct Case {
    int level;
    uint8_t byte14, highlight;
    uint16_t whiteness;
    uint32_t estimate, want;
  };
  const Case cases[] = {
      {0, 12, 5, 400, 100, 100}, {1, 24, 7, 500, 100, 120}, {2, 14, 9, 600, 100, 140},
      {3, 26, 11, 700, 0, 0},    {4, 16, 13, 800, 20, 20},  {1, 24, 7, 500, 10, 10},
  };
  for (const Case& c : cases) {
    JobShape shape;
    shape.whiteEstimate = c.estimate;
    // The input carries a fast-mode record and PolyEForm clears the flag, so the comparison fails
    // if the rewrite copies that record.
    shape.fastMode = true;
    EditRun run = RunPolyE(MakeJob(shape), c.level);
    ASSERT_EQ(run.result, 0) << c.level;
    // Byte 14 of the input settings is 3 and the level is added to it, so level 4 must give 7.
    JobShape want = PolyEForm(shape, c.byte14, c.highlight, c.whiteness, static_cast<uint8_t>(3 + c.level));
    want.whiteEstimate = c.want;
    EXPECT_EQ(run.files.Bytes(u"out"), MakeJob(want)) << c.level << " " << c.estimate;
  }
}

TEST(PolyEData, WhiteOnlyJobOfOnePage) {
  JobShape shape;
  // Ink set 4 lets a single page through; a one-page job that keeps ink set 20 is refused in
  // RefusalsLeaveNoOutput.
  shape.start.inkSet = 4;
  shape.start.pages = 1;
  shape.pages.resize(1);
  EditRun run = RunPolyE(MakeJob(shape), 2);
  ASSERT_EQ(run.result, 0);
  JobShape want = PolyEForm(shape, 14, 9, 600, 5);
  want.whiteEstimate = 140;  // (80 × 6) / 4 + 20
  EXPECT_EQ(run.files.Bytes(u"out"), MakeJob(want));
}

TEST(PolyEData, WhiteEstimateScaledWithoutWrapping) {
  EXPECT_EQ(JobEditor::PolyEWhiteEstimate(100, 5), 120u);
  // Estimates below 20 come back unchanged; above that, only the part over 20 is scaled.
  EXPECT_EQ(JobEditor::PolyEWhiteEstimate(19, 8), 19u);
  // The scaled value, 4294967275 × 8 / 4 + 20, exceeds 32 bits and must stop at the maximum.
  EXPECT_EQ(JobEditor::PolyEWhiteEstimate(0xFFFFFFFFu, 8), 0xFFFFFFFFu);
  // The product 8000000000 does not fit in 32 bits although the result does, so the multiplication
  // needs a wider type.
  EXPECT_EQ(JobEditor::PolyEWhiteEstimate(1000000020u, 8), 2000000020u);
}

TEST(PolyEData, RefusalsLeaveNoOutput) {
  struct Case {
    const char* name;
    void (*change)(JobShape&);
    int level;
    int code;
  };
  const Case cases[] = {
      {"one page of both inks", [](JobShape& s) { s.start.pages = 1; s.pages.resize(1); }, 1, -3100},
      {"ink set", [](JobShape& s) { s.start.inkSet = 16; }, 1, -3100},
      {"kind", [](JobShape& s) { s.start.kind = 11; }, 1, -3105},
      {"unidirectional", [](JobShape& s) { s.settings.Set(10, 1); }, 1, -3100},
      {"highlight", [](JobShape& s) { s.settings.Set(15, 6); }, 1, -3100},
      {"first page colour", [](JobShape& s) { s.pages[0].color = 1; }, 1, -3100},
      {"first page passes", [](JobShape& s) { s.pages[0].multiPass = 2; }, 1, -3100},
      {"second page white", [](JobShape& s) { s.pages[1].white = 1; }, 1, -3100},
      {"second page passes", [](JobShape& s) { s.pages[1].multiPass = 1; }, 1, -3100},
      {"level 5", [](JobShape&) {}, 5, -3100},
      {"level -1", [](JobShape&) {}, -1, -3100},
  };
  for (const Case& c : cases) {
    JobShape shape;
    // Each case spoils one property of a job that is otherwise accepted, or passes a level outside
    // 0 to 4, so the code can be traced to that one change.
    c.change(shape);
    EditRun run = RunPolyE(MakeJob(shape), c.level);
    EXPECT_EQ(run.result, c.code) << c.name;
    EXPECT_FALSE(run.files.Exists(u"out")) << c.name;
  }
}

}  // namespace
}  // namespace printfile::test
