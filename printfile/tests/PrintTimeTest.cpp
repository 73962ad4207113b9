// PrintTime: the passes of a page at the band thresholds, the divisor table, pauses between pages,
// and where the estimate is written.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "HostilePaths.h"
#include "JobEditor.h"
#include "MemoryFileSystem.h"
#include "PrintFileBuilder.h"

namespace printfile::test {
namespace {

// Builds small print jobs in memory, runs the time estimate on them and compares the number it
// writes. MakeJob turns a list of pages into job bytes, and RunPrintTime puts these into a memory
// file system and returns the result code together with the text. The pass arithmetic is checked
// apart from this, by calling JobEditor::PageTimeUnits with plain numbers. The last two tests use
// real files, because standard output, a missing folder and non-regular outputs need the
// platform's own file system.
struct Page {
  GraphicsStart start;
  int firstBand = 0, lastBand = -1;  // no LF for lastBand < firstBand
};

GraphicsStart WhitePage() { return {.color = 0, .white = 1, .density = 8, .images = 1, .yResolution = 1200}; }

std::vector<uint8_t> MakeJob(const std::vector<Page>& pages, uint8_t settings2Byte2 = 0, int platenInches = 16) {
  PrintFileBuilder job;
  job.Start({.inkSet = 4, .pages = static_cast<uint8_t>(pages.size())});
  std::vector<uint8_t> settings2(32);
  settings2[2] = settings2Byte2;
  job.PlatenInches(platenInches, 20).Record(kCodeDriverSettings2, settings2).HeadMoveMode(0);
  for (const Page& page : pages) {
    job.GraphicsStartRecord(page.start).Compress(1);
    if (page.lastBand >= page.firstBand) {
      // The last band goes in before the first, so the page's extent can't be taken as running
      // from the first LF to the last.
      job.Lf(static_cast<uint16_t>(page.lastBand)).RasterRunLength(kCodeRasterW4chNormal, {1});
      job.Lf(static_cast<uint16_t>(page.firstBand)).RasterRunLength(kCodeRasterW4chNormal, {2});
    }
    job.GraphicsEnd(0);
  }
  job.PageTable({}).End().Zeros(2048);
  return job.bytes;
}

struct Estimate {
  int result;
  std::string text;
};

Estimate RunPrintTime(const std::vector<uint8_t>& job) {
  MemoryFileSystem files;
  files.Put(u"in", job);
  Estimate e{PrintTimeImpl(u"in", u"out", files), ""};
  if (files.Exists(u"out")) e.text.assign(files.Bytes(u"out").begin(), files.Bytes(u"out").end());
  return e;
}

// But for the last, the rows come in pairs around a threshold, and one band more takes fewer
// units: 5172 bands at 1200 give 41, 5173 give 36. The thresholds scale with the resolution: 5172
// / 1200, 3879 / 900 and 2586 / 600 are all 4.31, and the second set is 5.71.
TEST(PrintTime, PassesAtTheBandThresholds) {
  struct Case {
    uint32_t bands, yResolution, units;
  };
  // Pages with both inks, divisor 336: below each threshold the page is short (no passes added).
  const Case cases[] = {
      {5172, 1200, 41}, {5173, 1200, 36}, {6852, 1200, 46}, {6853, 1200, 43},
      {3879, 900, 31},  {3880, 900, 27},  {5139, 900, 35},  {5140, 900, 32},
      {2586, 600, 21},  {2587, 600, 18},  {3426, 600, 23},  {3427, 600, 22}, {2000, 600, 17},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(JobEditor::PageTimeUnits(c.bands, 1, 1, c.yResolution, 1, 0, 0, 0), c.units)
        << c.bands << " at " << c.yResolution;
  }
}

// Read the rows against the first, which gives 36: the settings byte adds 1 (37) and three images
// multiply the result (108). Densities 8 and 11 give the same, as do 9 and 12. The multi-pass
// value raises a colour page from 25 to 62.
TEST(PrintTime, DivisorsAndAddedPasses) {
  struct Case {
    uint32_t colour, white, density, multiPass, settings2Byte2, images, units;
  };
  // One page, V = 600, L = 9,240 + 840 = 10,080 (a multiple of every divisor).
  const Case cases[] = {
      {0, 1, 8, 0, 0, 1, 36}, {0, 1, 11, 0, 0, 1, 36}, {0, 1, 9, 0, 0, 1, 43}, {0, 1, 12, 0, 0, 1, 43},
      {0, 1, 5, 0, 0, 1, 31}, {1, 0, 0, 1, 0, 1, 62},  {1, 0, 0, 0, 0, 1, 25}, {0, 0, 0, 1, 0, 1, 25},
      {0, 1, 8, 0, 1, 1, 37}, {0, 1, 8, 0, 0, 3, 108},
  };
  for (const Case& c : cases) {
    // The arguments are not in the order of the Case fields: images comes before the settings
    // byte, and density is last. The fields are all uint32_t, so a swap would still compile.
    EXPECT_EQ(JobEditor::PageTimeUnits(9240, c.colour, c.white, 600, c.images, c.settings2Byte2, c.multiPass, c.density),
              c.units)
        << c.colour << c.white << " G " << c.density << " M " << c.multiPass << " X " << c.settings2Byte2;
  }
  // V = 1200 adds one pass more.
  EXPECT_EQ(JobEditor::PageTimeUnits(1000, 0, 1, 1200, 1, 0, 0, 8), 12u);
  EXPECT_EQ(JobEditor::PageTimeUnits(1000, 0, 1, 1200, 1, 1, 0, 8), 13u);
}

TEST(PrintTime, JobsEstimated) {
  GraphicsStart paused = WhitePage();
  paused.byte11 = 1;
  paused.byte12 = 70;
  GraphicsStart pauseFlagClear = paused;
  pauseFlagClear.byte11 = 0;
  struct Case {
    const char* name;
    std::vector<Page> pages;
    const char* text;
  };
  // A pause is not added to the page before it; the longer of the two counts. A page of 19 and a
  // pause of 70 give 70 + 19 = 89, while a first page longer than 70 hides the pause. Without the
  // flag two pages of 19 give 37, not 38, so rounded page results can't be summed.
  const Case cases[] = {
      {"one page, bands 0-999", {{WhitePage(), 0, 999}}, "19"},
      {"page without LF", {{WhitePage()}}, "12"},
      {"pause longer than the page before", {{WhitePage(), 0, 999}, {paused, 0, 999}}, "89"},
      {"pause shorter than the page before", {{WhitePage(), 0, 11999}, {paused, 0, 999}}, "97"},
      {"pause without its flag", {{WhitePage(), 0, 999}, {pauseFlagClear, 0, 999}}, "37"},
  };
  for (const Case& c : cases) {
    const Estimate e = RunPrintTime(MakeJob(c.pages));
    EXPECT_EQ(e.result, 0) << c.name;
    EXPECT_EQ(e.text, c.text) << c.name;
  }
}

TEST(PrintTime, ReadFailuresPassedOn) {
  // The job ends before the last page's graphics end, or inside its record header.
  const std::vector<uint8_t> job = MakeJob({{WhitePage(), 0, 999}, {WhitePage(), 0, 999}});
  const uint8_t end[] = {'#', '#', 0, kCodeGraphicsEnd};
  // The last match is the second page's graphics end. A cut there falls between two records
  // (-208); 6 bytes further on, the '##' and the 2-byte code are present but the 4-byte length is
  // not complete (-205).
  const size_t lastEnd = static_cast<size_t>(std::find_end(job.begin(), job.end(), std::begin(end), std::end(end)) - job.begin());
  for (const auto& [cutAt, code] : {std::pair<size_t, int>{lastEnd, -208}, {lastEnd + 6, -205}}) {
    const std::vector<uint8_t> cut(job.begin(), job.begin() + static_cast<std::ptrdiff_t>(cutAt));
    EXPECT_EQ(RunPrintTime(cut).result, code) << cutAt;
  }
  std::vector<uint8_t> bad = MakeJob({{WhitePage(), 0, 999}});
  // A record that starts with a byte no record starts with.
  const auto firstSharp = std::search(bad.begin(), bad.end(), std::begin("##"), std::begin("##") + 2);
  bad.insert(firstSharp, 'x');
  EXPECT_EQ(RunPrintTime(bad).result, -301);
  MemoryFileSystem files;
  EXPECT_EQ(PrintTimeImpl(u"missing", u"out", files), -101);
  EXPECT_FALSE(files.Exists(u"out"));
  // A full disk: no cut number is left behind.
  files.Put(u"in", MakeJob({{WhitePage(), 0, 999}}));
  // The estimate for this job is 19, two characters, so a limit of 1 stops the write partway.
  files.writeLimits[u"out"] = 1;
  EXPECT_EQ(PrintTimeImpl(u"in", u"out", files), -1);
  EXPECT_FALSE(files.Exists(u"out"));
}

// Copies unit by unit without decoding, so it is right for ASCII paths only.
std::u16string Wide(const std::string& text) { return std::u16string(text.begin(), text.end()); }

TEST(PrintTime, WrittenToStandardOutputOrAFile) {
  const std::string folder = testing::TempDir() + "printtime-" + std::to_string(::getpid());
  const std::string input = folder + "-in.zkp";
  {
    const std::vector<uint8_t> job = MakeJob({{WhitePage(), 0, 999}});
    std::ofstream(input, std::ios::binary).write(reinterpret_cast<const char*>(job.data()),
                                                 static_cast<std::streamsize>(job.size()));
  }
  // An empty output name means standard output. The result is kept and checked after the capture
  // has ended, so a failure message can't land in the captured text.
  testing::internal::CaptureStdout();
  const int toStdout = PrintTimeImpl(Wide(input), u"");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "19");
  EXPECT_EQ(toStdout, 0);

  EXPECT_EQ(PrintTimeImpl(Wide(input), Wide(folder + "/missing/out.txt")), -1);

  const std::string output = folder + "-out.txt";
  ASSERT_EQ(PrintTimeImpl(Wide(input), Wide(output)), 0);
  std::ifstream written(output, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(written), {}), "19");
  std::remove(input.c_str());
  std::remove(output.c_str());
}

// A device, FIFO, socket, folder or symbolic link named as the output: -1, and what stands there is
// left as it was, with nothing written beside it.
TEST(PrintTime, NeverReplacesAnOutputThatIsNotARegularFile) {
  test_support::ScratchFolder scratch;
  const std::filesystem::path input = scratch.Path() / "in.zkp";
  {
    const std::vector<uint8_t> job = MakeJob({{WhitePage(), 0, 999}});
    std::ofstream(input, std::ios::binary).write(reinterpret_cast<const char*>(job.data()),
                                                 static_cast<std::streamsize>(job.size()));
  }
  for (const test_support::HostilePath& output : test_support::MakeNonRegularOutputs(scratch.Path())) {
    SCOPED_TRACE(output.kind);
    // Taken anew for each output, once all of them exist, so a replaced entry or a file left
    // beside it shows as a difference.
    const std::string before = test_support::DescribeFolder(scratch.Path());
    EXPECT_EQ(PrintTimeImpl(Wide(input.string()), Wide(output.path.string())), -1);
    EXPECT_EQ(test_support::DescribeFolder(scratch.Path()), before);
  }
}

}  // namespace
}  // namespace printfile::test
