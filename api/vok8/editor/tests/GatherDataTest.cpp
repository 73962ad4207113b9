// GatherData: the bands of two one-page jobs in one page, the checks of the pair, its codes.
#include <gtest/gtest.h>

#include "FamilyEditorFixtures.h"

namespace vok8family::editor_test {
namespace {

// Pairs of generated one-page jobs go through GatherDataImpl under the Vok8 rules, and the tests
// check the return code and the output left in memory. The overload taking two layouts builds and
// stores them as in1 and in2, then calls this one, which reads those names; tests with broken or
// absent files fill the names themselves. Both default layouts have a band at 0, which is a clash
// (-3315), so a test that expects success must give the two inputs different, ascending band
// positions.
int Gather(Files& files, const std::u16string& output = u"out") {
  return GatherDataImpl(u"in1", u"in2", output, files.fs, Vok8EditorRules());
}

int Gather(const JobLayout& first, const JobLayout& second, Files& files) {
  files.Put(u"in1", BuildJob(first)).Put(u"in2", BuildJob(second));
  return Gather(files);
}

// Counts that are not given are 0, so a test names only those it adds up.
DotCountGroup Group(uint8_t ink, uint32_t a, uint32_t b = 0, uint32_t c = 0) { return {ink, {a, b, c}}; }

// Input 1 has bands at 1 and 5 (compression 2, the second an extra white raster), input 2 at 0, 3
// and 7 (compression 1); the gathered page holds all five in order, each raster behind the
// compress command of its own input.
TEST(GatherData, InterleavesTheBandsOfBothPagesByteForByte) {
  JobLayout first, second;
  first.pages[0].start.byte15 = 0x20;
  // The band at 5 has no compress command and so inherits the 2 set before the band at 1. That is
  // why the expected output sets 2 again before its raster.
  first.pages[0].bands = {At(1, 0x5B, 0x11, 2), At(5, 0xAB, 0x15)};
  first.trailer = [](PrintFileBuilder& j) { j.ExtraDotCount({Group(9, 4, 5, 6)}, 40, 50); };
  second.mode = 0x54;
  second.pages[0].start.byte15 = 0x01;
  // No band here sets a compression, so the Compress(1) commands expected below come from the
  // value Gather takes when an input has set none.
  second.pages[0].bands = {At(0, 0x57, 0x20), At(3, 0x5B, 0x23), At(7, 0x5C, 0x27)};
  second.trailer = [](PrintFileBuilder& j) { j.ExtraDotCount({Group(10, 1)}, 1, 2); };
  Files files;
  ASSERT_EQ(Gather(first, second, files), 0);

  JobLayout header = second;
  header.mode = 0x54;  // 0x14 | 0x54
  PrintFileBuilder expected = HeaderOf(header);
  // Everything from here through the graphics end command counts as the page's size in the page
  // table.
  const size_t pageStart = expected.bytes.size();
  GraphicsStart start = second.pages[0].start;
  // Both inputs' bits are joined: 0x20 | 0x01 = 0x21.
  start.byte15 = 0x21;
  expected.GraphicsStartRecord(start);
  const auto raster = [&](uint16_t code, uint8_t fill) {
    expected.RasterRaw(code, std::vector<uint8_t>(6, fill));
  };
  // At each step the lower next position wins: 0 against 1 takes input 2, then 1 against 3 takes
  // input 1, and so on to 7. The source changes at every band here, so each raster needs its own
  // compress command, written after the LF.
  expected.Lf(0).Compress(1);
  raster(0x57, 0x20);
  expected.Lf(1).Compress(2);
  raster(0x5B, 0x11);
  expected.Lf(3).Compress(1);
  raster(0x5B, 0x23);
  expected.Lf(5).Compress(2);
  raster(0xAB, 0x15);
  expected.Lf(7).Compress(1);
  raster(0x5C, 0x27);
  expected.GraphicsEnd(0);
  // Taken after the graphics end command, so the size includes it; the trailer starts at this same
  // offset.
  const auto pageBytes = static_cast<uint32_t>(expected.bytes.size() - pageStart);
  const size_t trailerStart = expected.bytes.size();
  start.byte15 = 0x21;
  // InkCounts(20) already holds 20 + ink, and the loop adds ink once more: for ink 3, 13 + 13 =
  // 26.
  std::vector<DotCountGroup> summed = InkCounts(20);
  for (auto& g : summed) g.counts[0] += g.ink;  // 10 + ink twice
  // Five bands are 2 + 3, the dot count totals double to 200 and 400, and the extra-ink totals are
  // 40 + 1 and 50 + 2. The extra-ink groups of both inputs share one command, ink 9 before ink 10.
  expected.PageTable({PageTableEntry(start, pageBytes, 0, 5)})
      .DotCount136(summed, 200, 400)
      .ExtraDotCount({Group(9, 4, 5, 6), Group(10, 1)}, 41, 52);
  // The length is worked out before End appends its own bytes, so it covers the page table and
  // both count commands but not the end command.
  expected.End(0, static_cast<uint32_t>(expected.bytes.size() - trailerStart));
  // Pads to a multiple of 2,048 with at least 2,049 zeros: 3,000 bytes get 4096 - 952 = 3,144 and
  // become 6,144. A size already on a multiple gets a full 4,096.
  expected.Zeros(4096 - expected.bytes.size() % 2048);
  EXPECT_EQ(files[u"out"], expected.bytes);
}

// No extra-ink counts in either input: the command is written all the same, empty, and counted in
// the end command's trailer length. A page without bands has no first band.
TEST(GatherData, WritesTheExtraInkCommandBeforeTheEndEvenWithoutCounts) {
  JobLayout first, second;
  // A default page has one band, so both lists must be emptied.
  first.pages[0].bands = {};
  second.pages[0].bands = {};
  Files files;
  ASSERT_EQ(Gather(first, second, files), 0);
  const std::vector<Command> commands = Commands(files[u"out"]);
  size_t end = 0;
  while (commands[end].code != Command::kEnd) ++end;
  // Keeps the unsigned indexes end - 1 to end - 3 from wrapping around.
  ASSERT_GE(end, 3u);
  const Command& extra = commands[end - 1];
  EXPECT_EQ(extra.code, kCodeExtraDotCount);
  // Two empty 16-byte groups and 8 further bytes.
  EXPECT_EQ(extra.payload, std::vector<uint8_t>(40, 0));
  EXPECT_EQ(commands[end - 2].code, kCodeDotCount);
  EXPECT_EQ(commands[end - 3].code, kCodePageTable);
  EXPECT_EQ(commands[end].Be32(7), commands[end - 3].Size() + commands[end - 2].Size() + extra.Size());
  // Copied, not bound by reference, because the vector it comes from is gone after this statement.
  const Command graphicsEnd = CommandsWithCode(files[u"out"], kCodeGraphicsEnd).at(0);
  // The inputs' own graphics end commands carry 0 for an empty page, so this value is set by the
  // gathering and not copied.
  EXPECT_EQ(graphicsEnd.Be32(0), 0xFFFFFFFFu);
  EXPECT_EQ(commands[end - 3].Be32(20), 0xFFFFFFFFu);
  EXPECT_EQ(commands[end - 3].Be32(24), 0u);
}

// The change is applied to a pair that would otherwise gather, so the expected code comes from
// that one edit.
struct CodeCase {
  const char* name;
  std::function<void(JobLayout& first, JobLayout& second)> change;
  int expected;
};

TEST(GatherData, EachCheckGivesItsCodeAndNoOutput) {
  const auto band = [](JobLayout& job, uint16_t position) { job.pages[0].bands = {At(position)}; };
  const std::vector<CodeCase> cases = {
      {"input 1 without graphics start",
       [](JobLayout& a, JobLayout&) {
         a.pages = {};
         // Without this the start command would say 0 pages and the page count check would answer
         // first, with -3306.
         a.pageCount = 1;
       },
       -3305},
      {"input 2 without graphics start",
       [](JobLayout&, JobLayout& b) {
         b.pages = {};
         b.pageCount = 1;
       },
       -3305},
      {"input 1 of two pages", [](JobLayout& a, JobLayout&) { a.pageCount = 2; }, -3306},
      {"input 2 of no page", [](JobLayout&, JobLayout& b) { b.pageCount = 0; }, -3307},
      {"mode bytes differ in the low five bits", [](JobLayout& a, JobLayout&) { a.mode = 0x12; }, -3308},
      {"platens differ", [](JobLayout&, JobLayout& b) { b.platenHeight = 1; }, -3309},
      {"only input 1 has a platen", [](JobLayout&, JobLayout& b) { b.platen = false; }, -3309},
      {"only input 2 has a platen", [](JobLayout& a, JobLayout&) { a.platen = false; }, -3309},
      {"driver settings differ", [](JobLayout&, JobLayout& b) { b.driverValue = 7; }, -3310},
      {"only input 1 has driver settings", [](JobLayout&, JobLayout& b) { b.driverSettings = false; }, -3310},
      {"0x33 differs", [](JobLayout&, JobLayout& b) { b.settingsBValue = 4; }, -3311},
      {"only input 1 has 0x33", [](JobLayout&, JobLayout& b) { b.settingsB = false; }, -3311},
      {"platen heights differ",
       [](JobLayout& a, JobLayout& b) {
         // Both codes are set, so this compares two real values; a missing one is covered by the
         // test of platen heights below.
         a.platenHeightCode = 1;
         b.platenHeightCode = 2;
       },
       -3312},
      {"resolutions differ", [](JobLayout&, JobLayout& b) { b.pages[0].start.yResolution = 600; }, -3313},
      {"multi-pass bytes differ", [](JobLayout&, JobLayout& b) { b.pages[0].start.multiPass = 1; }, -3314},
      {"both have a band at 0",
       [&](JobLayout& a, JobLayout& b) {
         band(a, 0);
         band(b, 0);
       },
       -3315},
      {"both have a band at 9",
       [&](JobLayout& a, JobLayout& b) {
         band(a, 9);
         band(b, 9);
       },
       -3315},
      {"input 1 descends",
       [](JobLayout& a, JobLayout& b) {
         // All positions differ, so no clash can hide the error: 1 and 5 are in order, then input
         // 1 steps back to 2.
         a.pages[0].bands = {At(5), At(2)};
         b.pages[0].bands = {At(1)};
       },
       -3305},
      {"input 2 descends",
       [](JobLayout& a, JobLayout& b) {
         a.pages[0].bands = {At(4)};
         b.pages[0].bands = {At(6), At(3)};
       },
       -3305},
  };
  for (const CodeCase& c : cases) {
    JobLayout first, second;
    // Moves the two bands apart, since the default bands would both be at 0.
    first.pages[0].bands = {At(1)};
    second.pages[0].bands = {At(2)};
    // Must follow the two band lines: some changes empty the page list, and pages[0] would then
    // not exist.
    c.change(first, second);
    Files files;
    EXPECT_EQ(Gather(first, second, files), c.expected) << c.name;
    EXPECT_FALSE(files.Has(u"out")) << c.name;
  }
}

// Start commands of another kind, commands cut short, bytes that start no command and files that
// cannot be opened, from either input.
TEST(GatherData, BrokenInputsAndFilesGiveTheirCodes) {
  // Both inputs can be this same job although its bands would clash with themselves, because each
  // case fails before any bands are compared.
  const std::vector<uint8_t> good = BuildJob({});
  std::vector<uint8_t> wrongKind = good;
  wrongKind[5] = 9;
  // The command after the start command begins at byte 32, so 36 bytes leave just its first four.
  // A command that breaks off gives -3304.
  const std::vector<uint8_t> cut(good.begin(), good.begin() + 36);
  std::vector<uint8_t> garbage = good;
  // Replaces the first byte of that second command, so no known command starts there and the code
  // is -3305, not the one for a cut.
  garbage[32] = 0xFF;
  const struct {
    const char* name;
    std::vector<uint8_t> first, second;
    std::u16string output;
    int expected;
  } cases[] = {
      {"input 1 missing", {}, good, u"out", -3301},
      {"input 2 missing", good, {}, u"out", -3302},
      {"output names an input", good, good, u"in2", -3303},
      {"input 1 start of another kind", wrongKind, good, u"out", -3305},
      {"input 2 start of another kind", good, wrongKind, u"out", -3305},
      {"input 1 cut short", cut, good, u"out", -3304},
      {"input 2 cut short", good, cut, u"out", -3304},
      {"input 1 garbage", garbage, good, u"out", -3305},
      {"input 2 garbage", good, garbage, u"out", -3305},
  };
  for (const auto& c : cases) {
    Files files;
    // An empty vector stands for a file that does not exist, not for a file of zero bytes.
    if (!c.first.empty()) files.Put(u"in1", c.first);
    if (!c.second.empty()) files.Put(u"in2", c.second);
    EXPECT_EQ(Gather(files, c.output), c.expected) << c.name;
    EXPECT_FALSE(files.Has(u"out")) << c.name;
  }
}

// A missing platen height command counts as 255.
TEST(GatherData, PlatenHeightsCompareWithAMissingOneAs255) {
  const std::optional<uint8_t> none;
  // Each side is tried as the missing one; an explicit 255 matches a missing command, while 7 does
  // not.
  const struct {
    std::optional<uint8_t> first, second;
    int expected;
  } cases[] = {
      {none, none, 0},  {none, 7, -3312}, {none, 255, 0}, {255, none, 0},
      {7, none, -3312}, {7, 7, 0},        {3, 4, -3312},
  };
  for (const auto& c : cases) {
    JobLayout first, second;
    first.pages[0].bands = {At(1)};
    second.pages[0].bands = {At(2)};
    first.platenHeightCode = c.first;
    second.platenHeightCode = c.second;
    Files files;
    // In a failure message a missing code prints as 0.
    EXPECT_EQ(Gather(first, second, files), c.expected)
        << int(c.first.value_or(0)) << " " << int(c.second.value_or(0));
  }
}

// Previews are left out of the gathered job; input 2's other trailer commands are copied.
TEST(GatherData, DropsPreviewsAndKeepsInput2sOtherCommands) {
  JobLayout first, second;
  first.preview = second.preview = true;
  first.pages[0].bands = {At(1)};
  second.pages[0].bands = {At(2)};
  // This preview sits in the trailer, unlike the two after the head move mode commands, so
  // dropping previews has to work there as well. The 0x70 command next to it must survive.
  second.trailer = [](PrintFileBuilder& j) {
    j.Record(kCodeThumbnail, {1, 2, 3, 4}).Record(0x70, {9, 9, 9, 9});
  };
  Files files;
  ASSERT_EQ(Gather(first, second, files), 0);
  EXPECT_TRUE(CommandsWithCode(files[u"out"], kCodeThumbnail).empty());
  EXPECT_EQ(CommandsWithCode(files[u"out"], 0x70).size(), 1u);
  // One LF per input shows that both bands stayed while the previews went.
  EXPECT_EQ(CommandsWithCode(files[u"out"], kCodeLf).size(), 2u);
}

}  // namespace
}  // namespace vok8family::editor_test
