// The Vok2 build of the print-data editor: its 2,048-byte end padding on every output, the
// reversal's ink-set check and pause table, and the separation that keeps output 1's settings.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "JobEditor.h"
#include "MemoryFileSystem.h"
#include "PrintFileBuilder.h"
#include "Vok2EditorRules.h"

namespace printfile::test {
namespace {

// Returns 0, the success value, without touching the file, so a core run with it leaves its bare
// body as the output.
int NoPadding(JobStreamFile&) { return 0; }

// The pages differ in byte 10, the multiple-pass value: 0 by default here, 5 where a test passes
// it, and 2 for a page of both inks. That lets a test tell which input page an output page came
// from.
GraphicsStart White(uint8_t multiPass = 0) { return {.color = 0, .white = 1, .multiPass = multiPass, .depth = 4}; }
GraphicsStart Colour() { return {.color = 1, .white = 0, .multiPass = 0, .depth = 1}; }
GraphicsStart Both() { return {.color = 1, .white = 1, .multiPass = 2, .depth = 5}; }

// A job of the given pages, each one LF and one raster line of its inks, with its page table,
// dot counts and a fast-mode record in the header.
std::vector<uint8_t> MakeJob(uint8_t inkSet, const std::vector<GraphicsStart>& pages, uint8_t byte10 = 1) {
  // The page count is written to both count fields of the job start, and byte 10 is left to the
  // caller because the reversal inputs use 0 there.
  PrintFileBuilder job;
  const auto count = static_cast<uint8_t>(pages.size());
  job.Start({.inkSet = inkSet, .pages = count, .images = count, .byte10 = byte10}).Platen(8400, 9600);
  job.DriverSettings2(1).DriverSettingsRecord(DriverSettings().Set(14, 40).Set(15, 5).Whiteness(300));
  // The 7 is neither 0 nor 1, so a test can tell a copied record from one that the editor wrote
  // with its own on or off value.
  job.Record(kCodeFastMode, {7, 0, 0, 0, 0, 0, 0, 0}).HeadMoveMode(0);
  std::vector<std::vector<uint8_t>> entries;
  for (const GraphicsStart& page : pages) {
    job.GraphicsStartRecord(page).Compress(0).Lf(10);
    // A page of both inks gets its white line first and then its colour line, under one shared
    // compress and LF command.
    if (page.white != 0) job.RasterRaw(kCodeRasterW4chNormal, {1});
    if (page.color != 0) job.RasterRaw(kCodeRasterC, {2});
    job.GraphicsEnd(10);
    entries.push_back(PageTableEntry(page, 100, 10, 1));
  }
  std::vector<DotCountGroup> groups;
  for (uint8_t ink = 0; ink < 8; ++ink) groups.push_back({ink, {100, 1, 2}});
  const size_t closing = job.bytes.size();
  job.PageTable(entries).DotCount136(groups, 30, 40);
  // Measured before End appends its own bytes, so the length covers just the page table and the
  // dot counts.
  job.End(0, static_cast<uint32_t>(job.bytes.size() - closing));
  job.Zeros(2048);
  return job.bytes;
}

// The records of an output, each as its header and payload bytes.
struct Record {
  std::vector<uint8_t> header, payload;
  // Only an eight-byte header holds a code, high byte first in bytes 2 and 3. Anything else, such
  // as the job start, reports 0 and so is not found when a test looks for a real record code.
  uint16_t Code() const { return header.size() == 8 ? static_cast<uint16_t>(header[2] << 8 | header[3]) : 0; }
};

std::vector<Record> RecordsOf(MemoryFileSystem& files, const std::u16string& path) {
  JobStreamFile stream(files.Open(path, "rb"));
  std::vector<Record> records;
  // The loop ends on any result that is not positive, so a read error looks like the end of the
  // file and simply yields fewer records.
  while (stream.ReadCommand() > 0) {
    // Zero padding is read as a command of its own and would otherwise appear in the list as a
    // record.
    if (stream.IsZeroRun()) continue;
    // Copies the bytes out, since the stream's buffers are reused by the next ReadCommand.
    records.push_back({{stream.header.Data(), stream.header.Data() + stream.header.Size()},
                       {stream.payload.Data(), stream.payload.Data() + stream.payload.Size()}});
  }
  return records;
}

std::vector<Record> WithCode(const std::vector<Record>& records, uint16_t code) {
  std::vector<Record> found;
  std::copy_if(records.begin(), records.end(), std::back_inserter(found),
               [code](const Record& r) { return r.Code() == code; });
  return found;
}

TEST(Vok2Editor, PaddingEndsOnAMultipleOf2048WithAtLeast2048Bytes) {
  struct Case {
    size_t before, after;
  };
  // The result is the size plus 2048, rounded up to a multiple of 2048. 10000 gives 12048 and then
  // 12288; 8192 gives 10240 with no rounding; 2049 just passes a boundary at 4097 and so ends at
  // 6144, with 4095 zeros.
  for (const Case c : {Case{10000, 12288}, Case{8192, 10240}, Case{2047, 4096}, Case{0, 2048}, Case{2049, 6144}}) {
    SCOPED_TRACE(c.before);
    MemoryFileSystem files;
    files.Put(u"out", std::vector<uint8_t>(c.before, 0xAB));
    // Mode r+b keeps the existing bytes, which the padding has to follow and not replace.
    JobStreamFile output(files.Open(u"out", "r+b"));
    ASSERT_TRUE(output.IsOpen());
    ASSERT_EQ(PadJobFile(output), 0);
    ASSERT_TRUE(output.Close());
    const std::vector<uint8_t>& bytes = files.Bytes(u"out");
    ASSERT_EQ(bytes.size(), c.after);
    // The 0xAB filler cannot be mistaken for padding, so the count shows that no body byte was
    // lost or overwritten.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), 0xAB), static_cast<std::ptrdiff_t>(c.before));
    EXPECT_TRUE(std::all_of(bytes.begin() + static_cast<std::ptrdiff_t>(c.before), bytes.end(),
                            [](uint8_t b) { return b == 0; }));
  }
}

struct BodyCase {
  const char* name;
  std::vector<std::u16string> outputs;
  // The rules are a parameter, so the same call can run with either editor's padding, with none,
  // or with an injected result.
  std::function<int(MemoryFileSystem&, const EditorRules&)> run;
};

void PutInputs(MemoryFileSystem& files) {
  // The ink set matches the pages: 4 for white, 16 for colour and 20 for both.
  files.Put(u"white", MakeJob(4, {White()}));
  files.Put(u"colour", MakeJob(16, {Colour()}));
  files.Put(u"both", MakeJob(20, {Both()}));
  files.Put(u"twoPages", MakeJob(20, {White(), Colour()}));
  // Same pages as twoPages, but with byte 10 of the job start at 0, the form used for each
  // reversal that is expected to succeed.
  files.Put(u"reversible", MakeJob(20, {White(), Colour()}, 0));
}

// The bodies that run the DuviduApi cores unchanged but for the padding, and the two that differ.
std::vector<BodyCase> SameCores() {
  // All of these write a single output named out, which lets the byte comparison between the two
  // editors read it without knowing the case.
  return {
      {"Merge", {u"out"}, [](MemoryFileSystem& f, const EditorRules& r) {
         return MergeDataImpl(u"white", u"colour", u"out", f, r);
       }},
      {"Stack", {u"out"}, [](MemoryFileSystem& f, const EditorRules& r) {
         return StackDataImpl(u"white", u"colour", 1, u"out", f, r);
       }},
      {"StackMmb", {u"out"}, [](MemoryFileSystem& f, const EditorRules& r) {
         return StackDataMmbImpl(u"white", u"both", 1, 3, u"out", f, r);
       }},
      {"ModifyDivide2", {u"out"}, [](MemoryFileSystem& f, const EditorRules& r) {
         return ModifyDivide2Impl(u"twoPages", u"out", 3, 4, f, r);
       }},
      {"PolyE", {u"out"}, [](MemoryFileSystem& f, const EditorRules& r) {
         return PolyEDataImpl(u"twoPages", u"out", 2, f, r);
       }},
  };
}

std::vector<BodyCase> Vok2OnlyCores() {
  return {
      {"Separate", {u"out", u"out2"}, [](MemoryFileSystem& f, const EditorRules& r) {
         return SeparateDataImpl(u"both", u"out", u"out2", f, r);
       }},
      {"Reverse", {u"out"}, [](MemoryFileSystem& f, const EditorRules& r) {
         return ReversalDataImpl(u"reversible", u"out", 1, f, r);
       }},
  };
}

void ExpectPaddedFrom(const std::vector<uint8_t>& padded, const std::vector<uint8_t>& body) {
  // Checked first and fatally, because the comparisons below read body.size() bytes of the padded
  // file and would run past the end of a shorter one.
  ASSERT_GE(padded.size(), body.size() + 2048);
  // Together with the multiple of 2048 this leaves one possible size. A body of 3000 bytes allows
  // 5048 to 7095, and only 6144 fits.
  EXPECT_LT(padded.size(), body.size() + 4096);
  EXPECT_EQ(padded.size() % 2048, 0u);
  EXPECT_TRUE(std::equal(body.begin(), body.end(), padded.begin()));
  EXPECT_TRUE(std::all_of(padded.begin() + static_cast<std::ptrdiff_t>(body.size()), padded.end(),
                          [](uint8_t b) { return b == 0; }));
}

TEST(Vok2Editor, SharedCoresGiveDuviduBytesButForThePadding) {
  for (const BodyCase& c : SameCores()) {
    SCOPED_TRACE(c.name);
    // Each run gets its own file system, because all three read the same input names and write to
    // the same output name.
    MemoryFileSystem duvidu, unpadded, vok2;
    PutInputs(duvidu);
    PutInputs(unpadded);
    PutInputs(vok2);
    EditorRules noPadding;
    // This run gives the reference body: with no padding added, its length marks where the padding
    // of the other two must begin.
    noPadding.endPadding = &NoPadding;
    ASSERT_EQ(c.run(duvidu, DuviduEditorRules()), 0);
    ASSERT_EQ(c.run(unpadded, noPadding), 0);
    ASSERT_EQ(c.run(vok2, Vok2EditorRules()), 0);
    const std::vector<uint8_t>& body = unpadded.Bytes(u"out");
    // DuviduApi's output cut before its padding is the unpadded output.
    ASSERT_GT(duvidu.Bytes(u"out").size(), body.size());
    EXPECT_TRUE(std::equal(body.begin(), body.end(), duvidu.Bytes(u"out").begin()));
    ExpectPaddedFrom(vok2.Bytes(u"out"), body);
  }
}

TEST(Vok2Editor, EveryOutputOfEveryBodyEndsOnAMultipleOf2048) {
  std::vector<BodyCase> all = SameCores();
  // The temporary vector lives until the loop ends, so its elements can be moved out one by one.
  for (BodyCase& c : Vok2OnlyCores()) all.push_back(std::move(c));
  for (const BodyCase& c : all) {
    SCOPED_TRACE(c.name);
    MemoryFileSystem files;
    PutInputs(files);
    ASSERT_EQ(c.run(files, Vok2EditorRules()), 0);
    for (const std::u16string& output : c.outputs) {
      const std::vector<uint8_t>& bytes = files.Bytes(output);
      EXPECT_EQ(bytes.size() % 2048, 0u);
      // The size check above accepts any multiple of 2048; this one makes sure that the final
      // block is padding and not the end of a body that happened to fit.
      EXPECT_TRUE(std::all_of(bytes.end() - 2048, bytes.end(), [](uint8_t b) { return b == 0; }));
    }
  }
}

// A core result injected through the end padding, which every body runs last.
int injectedResult = 0;
// Takes its result from a variable because the hook receives nothing but the output file.
int InjectResult(JobStreamFile&) { return injectedResult; }

TEST(Vok2Editor, CoreResultsMapToEachBodysCodesAndRemoveTheOutputs) {
  EditorRules rules = Vok2EditorRules();
  // The padding runs after the body has been written, so a failure here meets outputs that already
  // exist, and the Exists checks below prove that they are removed.
  rules.endPadding = &InjectResult;
  // Core result, then the result of merge, stack (and stack with mode), separation, division
  // rewrite, polyester rewrite and reversal.
  const struct {
    // Codes without a meaning of their own fall back to the body's general code, ending in 00, as
    // -999 does for each. Merge and stack differ at -401 and -403: -401 gives -2800 for merge and
    // -2808 for stack, while -403 gives -2810 and -2800.
    int core;
    int merge, stack, separate, divide, polyE, reverse;
  } rows[] = {
      {-101, -2801, -2801, -2901, -3001, -3101, -3401}, {-102, -2802, -2802, -2902, -3002, -3102, -3402},
      {-103, -2803, -2803, -2903, -3003, -3103, -3403}, {-230, -2804, -2804, -2904, -3004, -3104, -3404},
      {-280, -2805, -2805, -2904, -3004, -3104, -3404}, {-330, -2806, -2806, -2905, -3005, -3105, -3405},
      {-380, -2807, -2807, -2905, -3005, -3105, -3405}, {-401, -2800, -2808, -2900, -3000, -3100, -3400},
      {-402, -2809, -2809, -2900, -3000, -3100, -3400}, {-403, -2810, -2800, -2900, -3000, -3100, -3400},
      {-999, -2800, -2800, -2900, -3000, -3100, -3400},
  };
  std::vector<BodyCase> all = SameCores();
  for (BodyCase& c : Vok2OnlyCores()) all.push_back(std::move(c));
  for (const auto& row : rows) {
    injectedResult = row.core;
    for (const BodyCase& c : all) {
      SCOPED_TRACE(std::string(c.name) + " " + std::to_string(row.core));
      const std::string name = c.name;
      // Both stack cases share one column, and the last branch is left for Reverse. A new case
      // added to either list would land there too unless it gets its own branch.
      const int expected = name == "Merge"                           ? row.merge
                           : name == "Stack" || name == "StackMmb"   ? row.stack
                           : name == "Separate"                      ? row.separate
                           : name == "ModifyDivide2"                 ? row.divide
                           : name == "PolyE"                         ? row.polyE
                                                                     : row.reverse;
      MemoryFileSystem files;
      PutInputs(files);
      EXPECT_EQ(c.run(files, rules), expected);
      for (const std::u16string& output : c.outputs) EXPECT_FALSE(files.Exists(output));
    }
  }
  // Back to success, so that any later use of InjectResult does not inherit the last row's
  // failure.
  injectedResult = 0;
}

TEST(Vok2Editor, ReversalChecksTheInkSetAndReadsItsPauseTable) {
  struct Case {
    const char* name;
    uint8_t inkSet;
    int32_t value;
    int result;
    int pause;  // byte 12 of the first colour page, when the call succeeds
  };
  // Value 1 gives 25 and value 3 gives 70; the larger values tried, 4, 5 and 9, give a pause of 0
  // and are not refused.
  const Case cases[] = {
      {"ink set 18 refused", 18, 1, -3400, 0},
      {"ink set 20 processed", 20, 1, 0, 25},
      {"index 3", 20, 3, 0, 70},
      {"index 4", 20, 4, 0, 0},
      {"index 5", 20, 5, 0, 0},
      {"index 9", 20, 9, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryFileSystem files;
    files.Put(u"in", MakeJob(c.inkSet, {White(), Colour()}, 0));
    ASSERT_EQ(ReversalDataImpl(u"in", u"out", c.value, files, Vok2EditorRules()), c.result);
    if (c.result != 0) {
      EXPECT_FALSE(files.Exists(u"out"));
      // A refused call leaves no output, so there are no pages to read.
      continue;
    }
    const std::vector<Record> pages = WithCode(RecordsOf(files, u"out"), kCodeGraphicsStart);
    // The input has white before colour, so finding colour in front shows that the order was
    // turned round. The fatal check also protects the indexing below.
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_NE(pages[0].payload[0], 0);  // the colour page first
    EXPECT_EQ(pages[0].payload[12], c.pause);
  }
}

TEST(Vok2Editor, ReversalOfAJobStartCutAfterSevenBytesIsARefusedRead) {
  // The editor reads a job start of at least 11 bytes: a file ending after 7 is a read error.
  PrintFileBuilder job;
  // Twelve bytes in all: the five of the prefix and seven after it, the first of them the length
  // byte. The expected -3404 is the code for a failed read, distinct from the -3400 of a refused
  // ink set.
  job.Append({0x1B, '|', '1', '0', '@', 12, 'P', 0, 0, 0, 0, 0});
  MemoryFileSystem files;
  files.Put(u"in", job.bytes);
  EXPECT_EQ(ReversalDataImpl(u"in", u"out", 1, files, Vok2EditorRules()), -3404);
  EXPECT_FALSE(files.Exists(u"out"));
}

// A job of colour, both and white pages separated: output 1 white, output 2 colour.
struct Separated {
  MemoryFileSystem files;
  std::vector<Record> white, colour;
  explicit Separated(const std::vector<GraphicsStart>& pages, uint8_t inkSet = 20) {
    files.Put(u"in", MakeJob(inkSet, pages));
    result = SeparateDataImpl(u"in", u"out1", u"out2", files, Vok2EditorRules());
    // The outputs are read only after success, so after a failure both record lists stay empty and
    // tests must check result before using them.
    if (result == 0) {
      white = RecordsOf(files, u"out1");
      colour = RecordsOf(files, u"out2");
    }
  }
  int result = 0;
};

TEST(Vok2Editor, SeparationKeepsOutput1sSettingsAndFixesOutput2s) {
  for (const std::vector<GraphicsStart>& pages :
       {std::vector<GraphicsStart>{Colour(), Both(), White(5)}, std::vector<GraphicsStart>{Both()},
        std::vector<GraphicsStart>{Colour(), Colour(), Colour(), White(5)}}) {
    SCOPED_TRACE(pages.size());
    Separated job(pages);
    ASSERT_EQ(job.result, 0);
    // at(0) throws if the record is missing, which fails the test instead of reading past an empty
    // list.
    const Record settings1 = WithCode(job.white, kCodeDriverSettings).at(0);
    const Record settings2 = WithCode(job.colour, kCodeDriverSettings).at(0);
    const DriverSettings given = DriverSettings().Set(14, 40).Set(15, 5).Whiteness(300);
    const std::vector<uint8_t> input(given.bytes.begin(), given.bytes.end());
    EXPECT_EQ(settings1.payload, input);
    std::vector<uint8_t> changed = input;
    // Output 2 gets 4 in byte 14 whatever the pages are, even when one of them has a multiple-pass
    // value, and zeros in bytes 23 and 24. The rest must equal the input.
    changed[14] = 4;
    changed[23] = changed[24] = 0;
    EXPECT_EQ(settings2.payload, changed);
    // The fast-mode record is copied unchanged into both.
    EXPECT_EQ(WithCode(job.white, kCodeFastMode).at(0).payload[0], 7);
    EXPECT_EQ(WithCode(job.colour, kCodeFastMode).at(0).payload[0], 7);
  }
}

TEST(Vok2Editor, SeparationSplitsPagesAndKeepsOutput1sByte10) {
  // White output: the page of both inks, then the white page. Colour output: the colour page, then
  // the page of both inks. That is why the shared page has index 0 in one and 1 in the other.
  Separated job({Colour(), Both(), White(5)});
  ASSERT_EQ(job.result, 0);
  const std::vector<Record> whitePages = WithCode(job.white, kCodeGraphicsStart);
  const std::vector<Record> colourPages = WithCode(job.colour, kCodeGraphicsStart);
  // The page of both inks goes to both outputs.
  ASSERT_EQ(whitePages.size(), 2u);
  ASSERT_EQ(colourPages.size(), 2u);
  EXPECT_EQ(whitePages[0].payload[10], Both().multiPass);
  EXPECT_EQ(whitePages[1].payload[10], 5);
  // The shared page is cut down on each side: its colour byte is cleared in the white output and
  // its white byte in the colour output.
  EXPECT_EQ(whitePages[0].payload[0], 0);
  EXPECT_EQ(colourPages[1].payload[1], 0);
  // The tables: one entry per page of each output, output 1's byte 10 as in the input.
  const Record table1 = WithCode(job.white, kCodePageTable).at(0);
  const Record table2 = WithCode(job.colour, kCodePageTable).at(0);
  ASSERT_EQ(table1.payload.size(), 64u);
  ASSERT_EQ(table2.payload.size(), 64u);
  EXPECT_EQ(table1.payload[10], Both().multiPass);
  // Entries are 32 bytes long, so this is byte 10 of the second entry, the white page.
  EXPECT_EQ(table1.payload[32 + 10], 5);
  // Thumbnails are dropped; each output's job end carries the closing pass's length.
  EXPECT_TRUE(WithCode(job.white, kCodeThumbnail).empty());
}

TEST(Vok2Editor, SeparationOfTenWhitePagesWritesATableOf320Bytes) {
  Separated job(std::vector<GraphicsStart>(10, Both()));
  ASSERT_EQ(job.result, 0);
  const Record table = WithCode(job.white, kCodePageTable).at(0);
  EXPECT_EQ(table.Code(), kCodePageTable);
  // Ten entries of 32 bytes. 320 is 0x0140, so the length no longer fits in its lowest byte and a
  // header that wrote only that byte would read as 64.
  EXPECT_EQ(table.header[4] << 24 | table.header[5] << 16 | table.header[6] << 8 | table.header[7], 320);
}

TEST(Vok2Editor, SeparationRefusesAnotherInkSetAndRemovesBothOutputs) {
  // The same page is accepted with ink set 20, so the ink set alone causes this refusal.
  Separated job({Both()}, 16);
  EXPECT_EQ(job.result, -2905);
  EXPECT_FALSE(job.files.Exists(u"out1"));
  EXPECT_FALSE(job.files.Exists(u"out2"));
}

}  // namespace
}  // namespace printfile::test
