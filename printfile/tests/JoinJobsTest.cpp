// MergeData, StackData and StackData_MMB on builder fixtures, checked byte by byte against the
// outputs they must write, and their failures.
#include <gtest/gtest.h>

#include "JobEditor.h"
#include "MemoryFileSystem.h"
#include "PrintFileBuilder.h"

namespace printfile::test {
namespace {

// Builds small print jobs record by record, runs the merge and stack functions on them in an
// in-memory file system, and compares the output with a second byte stream put together by the
// test. MakeJob turns a JobShape into an input; RunMerge and RunStack store two inputs and return
// the result code together with the files. The expected side uses the same page record helpers, so
// a page that is copied unchanged has to match byte for byte. The failure tests damage or mismatch
// such inputs and check the code returned and what is left of the output.
constexpr uint16_t kWidth = 8400, kHeight = 9600;

// Inks 0 to 3 carry the white count, 4 to 7 the colour count. The second counter equals the ink
// number, so a group added to the wrong ink changes the bytes.
std::vector<DotCountGroup> Groups(uint32_t white, uint32_t colour) {
  std::vector<DotCountGroup> groups;
  for (uint8_t ink = 0; ink < 8; ++ink) groups.push_back({ink, {ink < 4 ? white : colour, ink * 1u, 2}});
  return groups;
}

// Adds by position, so b needs at least as many groups as a, in the same ink order; the ink
// numbers come from a.
std::vector<DotCountGroup> Sum(const std::vector<DotCountGroup>& a, const std::vector<DotCountGroup>& b) {
  std::vector<DotCountGroup> sum = a;
  for (size_t i = 0; i < sum.size(); ++i) {
    for (int k = 0; k < 3; ++k) sum[i].counts[k] += b[i].counts[k];
  }
  return sum;
}

void PadLikeTheEditor(PrintFileBuilder& job) {
  // Brings the whole file to a multiple of 10240 with at least 2048 zeros at the end. For 1000
  // bytes the remainder is 3048, so 9240 zeros follow and the total is 10240; for 8192 bytes the
  // remainder is 0 and 2048 zeros are enough.
  const size_t remainder = (job.bytes.size() + 2048) % 10240;
  job.Zeros(remainder != 0 ? 12288 - remainder : 2048);
}

// The three kinds differ in multiPass and depth, so a joined header shows which page its values
// came from.
GraphicsStart WhitePage() { return {.color = 0, .white = 1, .multiPass = 3, .depth = 4}; }
GraphicsStart ColourPage() { return {.color = 1, .white = 0, .multiPass = 7, .depth = 1}; }
GraphicsStart BothPage() { return {.color = 1, .white = 1, .multiPass = 2, .depth = 5}; }

// Rasters sit at positions 10 and 40. ColourPageRecords uses 20 and 40, so a merge has to
// interleave the first ones and settle the order of two rasters at the same position.
void WhitePageRecords(PrintFileBuilder& job, const GraphicsStart& start) {
  job.GraphicsStartRecord(start).Compress(1).Lf(10).RasterRunLength(kCodeRasterW4chNormal, {0xFF, 0xFF, 1});
  job.Lf(40).RasterRunLength(kCodeRasterW4chNormal, {2}).GraphicsEnd(10);
}

// Uncompressed where the white page is compressed, which forces a merged page to switch modes
// between rasters. The end value 20 against the white page's 10 shows whose value is kept.
void ColourPageRecords(PrintFileBuilder& job, const GraphicsStart& start) {
  job.GraphicsStartRecord(start).Compress(0).Lf(20).RasterRaw(kCodeRasterC, {1, 2});
  job.Lf(40).RasterRaw(kCodeRasterK, {3}).GraphicsEnd(20);
}

// The defaults describe a one-page white job, and a test names just what differs. ExpectedStack
// reads the same shapes as MakeJob, so input and expectation cannot drift apart.
struct JobShape {
  uint8_t inkSet = 4;
  int pages = 1;
  uint16_t width = kWidth;
  uint8_t printTimeBase = 5;
  uint16_t whiteness = 300;
  uint32_t whiteDots = 1000, colourDots = 0;
  bool thumbnail = true;
};

DriverSettings Settings(const JobShape& shape) {
  DriverSettings s;
  s.Set(14, shape.printTimeBase).Whiteness(shape.whiteness);
  return s;
}

// A job whose pages are all of one kind (white for ink set 4, colour for 16, both for 20).
std::vector<uint8_t> MakeJob(const JobShape& shape) {
  PrintFileBuilder job;
  job.Start({.inkSet = shape.inkSet, .pages = static_cast<uint8_t>(shape.pages), .images = static_cast<uint8_t>(shape.pages),
             .byte10 = 1});
  job.Platen(shape.width, kHeight).DriverSettingsRecord(Settings(shape)).HeadMoveMode(0);
  std::vector<std::vector<uint8_t>> entries;
  for (int p = 0; p < shape.pages; ++p) {
    // Ink set 20 gets a header that announces both colour and white, but its page body still comes
    // from WhitePageRecords.
    const GraphicsStart start = shape.inkSet == 4 ? WhitePage() : shape.inkSet == 16 ? ColourPage() : BothPage();
    if (shape.inkSet == 16) ColourPageRecords(job, start);
    else WhitePageRecords(job, start);
    // 1234 is a fixed marker and not the measured page size, so an entry that is copied can be
    // told from one that is computed again.
    entries.push_back(PageTableEntry(start, 1234, 10, 2));
  }
  // Taken before the thumbnail, so the size given to the end record covers the thumbnail, page
  // table and dot counts.
  const size_t closing = job.bytes.size();
  if (shape.thumbnail) job.Record(kCodeThumbnail, {0x89, 'P', 'N', 'G', 1});
  // The totals are a tenth of the dots, 100 for 1000, and not the sum of the groups. Adding the
  // stored totals therefore gives other bytes than recomputing them.
  job.PageTable(entries).DotCount136(Groups(shape.whiteDots, shape.colourDots), shape.whiteDots / 10, shape.colourDots / 10);
  job.End(0, static_cast<uint32_t>(job.bytes.size() - closing));
  job.Zeros(2048);
  return job.bytes;
}

struct JoinRun {
  int result;
  MemoryFileSystem files;
};

JoinRun RunMerge(const std::vector<uint8_t>& input1, const std::vector<uint8_t>& input2) {
  JoinRun run;
  run.files.Put(u"in1", input1);
  run.files.Put(u"in2", input2);
  run.result = MergeDataImpl(u"in1", u"in2", u"out", run.files);
  return run;
}

// With one page the merged page is the whole job; with two, the first page must come through
// untouched and just the last one takes the colour.
TEST(MergeData, OnePageOverTheLastWhitePage) {
  for (int pages : {1, 2}) {
    const JobShape white{.inkSet = 4, .pages = pages, .whiteDots = 1000};
    const JobShape colour{.inkSet = 16, .pages = 1, .whiteDots = 0, .colourDots = 500};
    JoinRun run = RunMerge(MakeJob(white), MakeJob(colour));
    ASSERT_EQ(run.result, 0) << pages;

    PrintFileBuilder e;
    e.Start({.inkSet = 0x14, .pages = static_cast<uint8_t>(pages), .images = static_cast<uint8_t>(pages), .byte10 = 1});
    e.Platen(kWidth, kHeight).DriverSettingsRecord(Settings(white)).HeadMoveMode(0);
    std::vector<std::vector<uint8_t>> entries;
    for (int p = 0; p < pages - 1; ++p) {
      WhitePageRecords(e, WhitePage());  // copied unchanged
      entries.push_back(PageTableEntry(WhitePage(), 1234, 10, 2));
    }
    const size_t pageStart = e.bytes.size();
    // Depth is the sum of both pages, 4 + 1, and multiPass is the colour page's 7 rather than the
    // white page's 3.
    const GraphicsStart merged = {.color = 1, .white = 1, .multiPass = 7, .depth = 5};
    e.GraphicsStartRecord(merged);
    e.Lf(10).Compress(1).RasterRunLength(kCodeRasterW4chNormal, {0xFF, 0xFF, 1});
    e.Lf(20).Compress(0).RasterRaw(kCodeRasterC, {1, 2});
    // At position 40 the colour job's raster comes before the white one. No second mode record
    // stands before K, because the mode is still 0 from position 20.
    e.Lf(40).RasterRaw(kCodeRasterK, {3}).Compress(1).RasterRunLength(kCodeRasterW4chNormal, {2});
    e.GraphicsEnd(10);
    const size_t closing = e.bytes.size();
    // The merged page gets its real size, from its start record through its end record, while
    // copied entries keep 1234.
    entries.push_back(PageTableEntry(merged, static_cast<uint32_t>(closing - pageStart), 10, 2));
    // The page table comes directly after the last page: the thumbnails of the inputs are not
    // carried over.
    e.PageTable(entries).DotCount136(Sum(Groups(0, 500), Groups(1000, 0)), 100, 50);
    e.End(0, static_cast<uint32_t>(e.bytes.size() - closing));
    PadLikeTheEditor(e);
    EXPECT_EQ(run.files.Bytes(u"out"), e.bytes) << pages;
  }
}

TEST(MergeData, Failures) {
  const std::vector<uint8_t> white = MakeJob({.inkSet = 4});
  const std::vector<uint8_t> colour = MakeJob({.inkSet = 16, .whiteDots = 0, .colourDots = 10});
  // Patches the first line feed record whose big-endian value at offsets 8 and 9 equals from.
  // Turning 40 into 5 makes the positions of the white page run 10, 5, which is a step backwards.
  auto replaceLf = [](std::vector<uint8_t> job, uint16_t from, uint16_t to) {
    for (size_t i = 0; i + 10 < job.size(); ++i) {
      if (job[i] == '#' && job[i + 1] == '#' && job[i + 3] == kCodeLf && job[i + 8] == (from >> 8) && job[i + 9] == (from & 0xFF)) {
        job[i + 8] = static_cast<uint8_t>(to >> 8);
        job[i + 9] = static_cast<uint8_t>(to);
        return job;
      }
    }
    ADD_FAILURE() << "no LF " << from;
    return job;
  };
  std::vector<uint8_t> cut = white;
  cut.resize(cut.size() - 2048 - 200);  // inside the closing records
  std::vector<uint8_t> cutPage = white;
  cutPage.resize(130);  // inside the page
  PrintFileBuilder longRecord;
  longRecord.Start({.inkSet = 4}).Record(0x31, std::vector<uint8_t>(70000, 1));
  const struct {
    const char* name;
    std::vector<uint8_t> input1, input2;
    int result;
  } cases[] = {
      {"colourAsInput1", colour, colour, -2806},
      {"whiteAsInput2", white, white, -2807},
      {"platen", MakeJob({.inkSet = 4, .width = 6000}), colour, -2809},
      {"resolution", white, [&] {
         PrintFileBuilder j;
         j.Start({.inkSet = 16}).Platen(kWidth, kHeight).HeadMoveMode(0);
         j.GraphicsStartRecord({.xResolution = 600}).GraphicsEnd().End();
         return j.bytes;
       }(), -2810},
      {"descendingLf1", replaceLf(white, 40, 5), colour, -2806},
      {"descendingLf2", white, replaceLf(colour, 40, 5), -2807},
      {"cutClosing", cut, colour, -2804},
      {"cutPage", cutPage, colour, -2804},
      {"longRecord", longRecord.bytes, colour, -2804},
      {"emptyInput2", white, {}, -2800},
      {"pagesZero", [&] {
         // Byte 5 + 8 of the job is the page count in the start record.
         std::vector<uint8_t> j = white;
         j[5 + 8] = 0;
         return j;
       }(), colour, -2806},
  };
  for (const auto& c : cases) {
    JoinRun run = RunMerge(c.input1, c.input2);
    EXPECT_EQ(run.result, c.result) << c.name;
    EXPECT_FALSE(run.files.Exists(u"out")) << c.name;
    EXPECT_EQ(run.files.Bytes(u"in1"), c.input1) << c.name;
  }
}

TEST(MergeData, OutputThatIsAnInputOrCannotBeWritten) {
  MemoryFileSystem files;
  const std::vector<uint8_t> white = MakeJob({.inkSet = 4});
  files.Put(u"in1", white);
  files.Put(u"in2", MakeJob({.inkSet = 16}));
  // Writing over an input is refused before that input is touched: its bytes stay the same and
  // nothing is removed.
  EXPECT_EQ(MergeDataImpl(u"in1", u"in2", u"in1", files), -2803);
  EXPECT_EQ(files.Bytes(u"in1"), white);
  EXPECT_TRUE(files.removed.empty());
  EXPECT_EQ(MergeDataImpl(u"missing", u"in2", u"out", files), -2801);
  EXPECT_FALSE(files.Exists(u"out"));
  // The write stops after 300 bytes, so a partial file has to be deleted again. The list of
  // removed files also proves that the two earlier calls deleted nothing.
  files.writeLimits[u"out"] = 300;
  EXPECT_EQ(MergeDataImpl(u"in1", u"in2", u"out", files), -2800);
  EXPECT_FALSE(files.Exists(u"out"));
  EXPECT_EQ(files.removed, std::vector<std::u16string>{u"out"});
}

// A negative level selects StackData; zero and above go to StackData_MMB with that level.
JoinRun RunStack(const std::vector<uint8_t>& input1, const std::vector<uint8_t>& input2, int32_t value, int level = -1) {
  JoinRun run;
  run.files.Put(u"in1", input1);
  run.files.Put(u"in2", input2);
  run.result = level < 0 ? StackDataImpl(u"in1", u"in2", value, u"out", run.files)
                         : StackDataMmbImpl(u"in1", u"in2", value, static_cast<uint8_t>(level), u"out", run.files);
  return run;
}

// The output of stacking a one-page white job and a one-page job of the second shape.
std::vector<uint8_t> ExpectedStack(const JobShape& first, const JobShape& second, int32_t value, int level) {
  const bool mmb = level >= 0;
  PrintFileBuilder e;
  e.Start({.inkSet = static_cast<uint8_t>(second.inkSet | first.inkSet), .pages = 2, .images = 2, .byte10 = 0});
  JobShape settings = second;
  // Plain stacking adds the settings of both jobs, such as 5 + 7 = 12 and 300 + 400 = 700. With a
  // level, the second job's settings stand alone.
  if (!mmb) {
    settings.printTimeBase = static_cast<uint8_t>(second.printTimeBase + first.printTimeBase);
    settings.whiteness = static_cast<uint16_t>(second.whiteness + first.whiteness);
  }
  e.Platen(kWidth, kHeight).DriverSettingsRecord(Settings(settings)).HeadMoveMode(0);
  GraphicsStart page1 = WhitePage();
  if (mmb) page1.flags = level <= 7 ? 18 : 22;
  WhitePageRecords(e, page1);
  GraphicsStart page2 = second.inkSet == 16 ? ColourPage() : BothPage();
  GraphicsStart entry2 = page2;
  entry2.byte11 = 1;
  entry2.byte12 = static_cast<uint8_t>(value);
  if (mmb) entry2.flags = level <= 5 ? 20 : 0;
  // With -1 the page's own start record stays as it was, yet its table entry still changes and
  // holds 255 in byte12.
  if (value != -1) page2 = entry2;
  if (second.inkSet == 16) ColourPageRecords(e, page2);
  else WhitePageRecords(e, page2);
  const size_t closing = e.bytes.size();
  e.PageTable({PageTableEntry(page1, 1234, 10, 2), PageTableEntry(entry2, 1234, 10, 2)});
  std::vector<DotCountGroup> groups = Sum(Groups(first.whiteDots, first.colourDots), Groups(second.whiteDots, second.colourDots));
  uint32_t whiteTotal = first.whiteDots / 10 + second.whiteDots / 10;
  if (mmb) {
    // White counters blended: (new x a + old x b) / (a + b).
    const uint32_t a = level <= 5 ? 3 : 4, b = level <= 7 ? 1 : 2;
    const auto before = Groups(first.whiteDots, first.colourDots), added = Groups(second.whiteDots, second.colourDots);
    for (int ink = 0; ink < 4; ++ink) {
      // Integer division drops the fraction. For 1000 old and 3000 new dots, level 5 gives (9000 +
      // 1000) / 4 = 2500 and level 8 gives (12000 + 2000) / 6 = 2333. Colour groups stay plain
      // sums.
      for (int k = 0; k < 3; ++k) groups[ink].counts[k] = (added[ink].counts[k] * a + before[ink].counts[k] * b) / (a + b);
    }
    whiteTotal = (second.whiteDots / 10 * a + first.whiteDots / 10 * b) / (a + b);
  }
  e.DotCount136(groups, whiteTotal, first.colourDots / 10 + second.colourDots / 10);
  e.End(0, static_cast<uint32_t>(e.bytes.size() - closing));
  PadLikeTheEditor(e);
  return e.bytes;
}

TEST(StackData, JoinsPagesTablesAndDotCounts) {
  const JobShape first{.inkSet = 4, .printTimeBase = 5, .whiteness = 300, .whiteDots = 1000};
  const JobShape second{.inkSet = 16, .printTimeBase = 7, .whiteness = 400, .whiteDots = 0, .colourDots = 800};
  for (int32_t value : {9, -1}) {
    JoinRun run = RunStack(MakeJob(first), MakeJob(second), value);
    ASSERT_EQ(run.result, 0);
    EXPECT_EQ(run.files.Bytes(u"out"), ExpectedStack(first, second, value, -1)) << value;
  }
}

TEST(StackDataMmb, LevelsSetPageSettingsAndBlendWhite) {
  const JobShape first{.inkSet = 4, .whiteDots = 1000};
  const JobShape second{.inkSet = 20, .whiteDots = 3000, .colourDots = 800};
  // The two levels lie on either side of both thresholds, 5 and 7, so page flags and blend weights
  // differ between the runs.
  for (int level : {5, 8}) {
    for (int32_t value : {9, -1}) {
      JoinRun run = RunStack(MakeJob(first), MakeJob(second), value, level);
      ASSERT_EQ(run.result, 0) << level;
      EXPECT_EQ(run.files.Bytes(u"out"), ExpectedStack(first, second, value, level)) << level << " " << value;
    }
  }
}

// The two page cases mark the limit for plain stacking: 4 + 6 = 10 pages pass, 4 + 7 = 11 do not.
TEST(StackData, Failures) {
  const struct {
    const char* name;
    JobShape first, second;
    int level;
    int result;
  } cases[] = {
      {"elevenPages", {.inkSet = 4, .pages = 4}, {.inkSet = 16, .pages = 7}, -1, -2808},
      {"tenPages", {.inkSet = 4, .pages = 4}, {.inkSet = 16, .pages = 6}, -1, 0},
      {"platen", {.inkSet = 4}, {.inkSet = 16, .width = 6000}, -1, -2809},
      {"mmbPlaten", {.inkSet = 4}, {.inkSet = 20, .width = 6000}, 5, -2800},
      {"mmbColourOnly", {.inkSet = 4}, {.inkSet = 16}, 5, -2800},
      {"mmbTwoPages", {.inkSet = 4}, {.inkSet = 20, .pages = 2}, 5, -2800},
  };
  for (const auto& c : cases) {
    JoinRun run = RunStack(MakeJob(c.first), MakeJob(c.second), 3, c.level);
    EXPECT_EQ(run.result, c.result) << c.name;
    EXPECT_EQ(run.files.Exists(u"out"), c.result == 0) << c.name;
  }
  // StackData_MMB refuses a page count that one byte cannot hold.
  std::vector<uint8_t> many = MakeJob({.inkSet = 4});
  // Together with the second job's single page this makes 256.
  many[5 + 8] = 255;
  EXPECT_EQ(RunStack(many, MakeJob({.inkSet = 20}), 3, 5).result, -2800);
}

}  // namespace
}  // namespace printfile::test
