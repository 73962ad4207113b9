// A model build's editor rules reach every editing core: each output ends as the build's end
// padding writes it, and a failing padding fails the call and removes its outputs.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "JobEditor.h"
#include "MemoryFileSystem.h"
#include "PrintFileBuilder.h"

namespace printfile::test {
namespace {

// The array holds five bytes with its terminator. Only the first four are written to the output,
// which lets the test compare the file's last four bytes with it as a C string.
constexpr char kMark[] = "END!";

// Stands in for a build's padding: it appends the four mark bytes and hands back the write's own
// result, so a failed write would still fail the call.
int MarkEnd(JobStreamFile& output) {
  ByteBuffer mark;
  mark.SetSize(4);
  std::memcpy(mark.Data(), kMark, 4);
  return output.WriteBuffer(mark);
}

// Fails without touching the output, so the call's failure can come only from the padding step.
int FailEnd(JobStreamFile&) { return kEditorWriteFailed; }

// The white and color flags of these pages also decide which raster lines MakeJob adds: one for
// White and Colour, two for Both.
GraphicsStart White() { return {.color = 0, .white = 1, .multiPass = 0, .depth = 4}; }
GraphicsStart Colour() { return {.color = 1, .white = 0, .multiPass = 0, .depth = 1}; }
GraphicsStart Both() { return {.color = 1, .white = 1, .multiPass = 2, .depth = 5}; }

// A job of the given pages, each one LF and one raster line of its inks, with its page table and
// dot counts, padded as an edited file is. Start byte 10 = 1 asks the reversal to keep its header
// up to a thumbnail record.
std::vector<uint8_t> MakeJob(uint8_t inkSet, const std::vector<GraphicsStart>& pages, uint8_t byte10 = 1) {
  PrintFileBuilder job;
  const auto count = static_cast<uint8_t>(pages.size());
  job.Start({.inkSet = inkSet, .pages = count, .images = count, .byte10 = byte10}).Platen(8400, 9600);
  job.DriverSettings2(1).DriverSettingsRecord(DriverSettings().Set(15, 5).Whiteness(300)).HeadMoveMode(0);
  std::vector<std::vector<uint8_t>> entries;
  for (const GraphicsStart& page : pages) {
    job.GraphicsStartRecord(page).Compress(0).Lf(10);
    if (page.white != 0) job.RasterRaw(kCodeRasterW4chNormal, {1});
    if (page.color != 0) job.RasterRaw(kCodeRasterC, {2});
    job.GraphicsEnd(10);
    entries.push_back(PageTableEntry(page, 100, 10, 1));
  }
  std::vector<DotCountGroup> groups;
  for (uint8_t ink = 0; ink < 8; ++ink) groups.push_back({ink, {100, 1, 2}});
  // Marks where the page table starts. The end command is given the length of the page table and
  // dot counts together, so the size must be taken before they are added and subtracted before End
  // appends its own bytes.
  const size_t closing = job.bytes.size();
  job.PageTable(entries).DotCount136(groups, 30, 40);
  job.End(0, static_cast<uint32_t>(job.bytes.size() - closing));
  job.Zeros(2048);
  return job.bytes;
}

// One editing core with its input names already bound. The outputs list must name each file that
// run creates, because the tests check and look for exactly those.
struct CoreCase {
  const char* name;
  std::vector<std::u16string> outputs;
  std::function<int(MemoryFileSystem&, const EditorRules&)> run;
};

// The input names used here must match those of PutInputs. Separate is the one case with two
// outputs, so it shows that the padding reaches both.
std::vector<CoreCase> Cores() {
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
      {"Separate", {u"out", u"out2"}, [](MemoryFileSystem& f, const EditorRules& r) {
         return SeparateDataImpl(u"both", u"out", u"out2", f, r);
       }},
      {"Reverse", {u"out"}, [](MemoryFileSystem& f, const EditorRules& r) {
         return ReversalDataImpl(u"reversible", u"out", 1, f, r);
       }},
      {"ModifyDivide2", {u"out"}, [](MemoryFileSystem& f, const EditorRules& r) {
         return ModifyDivide2Impl(u"twoPages", u"out", 3, 4, f, r);
       }},
      {"PolyE", {u"out"}, [](MemoryFileSystem& f, const EditorRules& r) {
         return PolyEDataImpl(u"twoPages", u"out", 2, f, r);
       }},
  };
}

void PutInputs(MemoryFileSystem& files) {
  files.Put(u"white", MakeJob(4, {White()}));
  files.Put(u"colour", MakeJob(16, {Colour()}));
  files.Put(u"both", MakeJob(20, {Both()}));
  files.Put(u"twoPages", MakeJob(20, {White(), Colour()}));
  // Start byte 10 is 0 here because MakeJob adds no thumbnail record for the reversal to keep its
  // header up to.
  files.Put(u"reversible", MakeJob(20, {White(), Colour()}, 0));
}

TEST(EditorRules, EveryCoreEndsItsOutputsByTheBuildsPadding) {
  for (const CoreCase& c : Cores()) {
    SCOPED_TRACE(c.name);
    MemoryFileSystem byDefault;
    PutInputs(byDefault);
    ASSERT_EQ(c.run(byDefault, DuviduEditorRules()), 0);

    MemoryFileSystem marked;
    PutInputs(marked);
    // Only the padding is replaced; the other rules keep their default values. The comparison
    // below therefore also needs those defaults to give the same records as the DuviduApi rules.
    EditorRules rules;
    rules.endPadding = &MarkEnd;
    ASSERT_EQ(c.run(marked, rules), 0);
    for (const std::u16string& output : c.outputs) {
      const std::vector<uint8_t>& padded = byDefault.Bytes(output);
      const std::vector<uint8_t>& ended = marked.Bytes(output);
      // The same records; only the padding behind the end command differs.
      ASSERT_GE(ended.size(), 4u);
      EXPECT_EQ(std::string(ended.end() - 4, ended.end()), kMark);
      const size_t body = ended.size() - 4;
      // Besides checking that real padding was added, this stops the test before std::equal could
      // read past the end of the shorter file.
      ASSERT_GT(padded.size(), body);
      EXPECT_TRUE(std::equal(ended.begin(), ended.begin() + static_cast<std::ptrdiff_t>(body), padded.begin()));
      EXPECT_EQ(padded.size() % 10240, 0u);
    }
  }
}

TEST(EditorRules, AFailingPaddingFailsTheCallAndRemovesItsOutputs) {
  EditorRules rules;
  rules.endPadding = &FailEnd;
  for (const CoreCase& c : Cores()) {
    SCOPED_TRACE(c.name);
    MemoryFileSystem files;
    PutInputs(files);
    EXPECT_LT(c.run(files, rules), 0);
    // The padding runs after records have been written, so the outputs already exist when it fails
    // and have to be removed again.
    for (const std::u16string& output : c.outputs) EXPECT_FALSE(files.Exists(output));
  }
}

}  // namespace
}  // namespace printfile::test
