// The editor's record reader and writers, its closing padding, the dot-count totals and the export
// codes of every editing body.
#include <gtest/gtest.h>

#include <functional>

#include "DotCountTotals.h"
#include "JobStreamFile.h"
#include "JobStreamSets.h"
#include "MemoryFileSystem.h"
#include "PrintFileBuilder.h"

namespace printfile::test {
namespace {

// The stream owns its MemoryFile, which is built from the given bytes, and reading starts at the
// first of them.
JobStreamFile StreamOf(const std::vector<uint8_t>& bytes) { return JobStreamFile(std::make_unique<MemoryFile>(bytes)); }

std::vector<uint8_t> Concat(std::initializer_list<std::vector<uint8_t>> parts) {
  std::vector<uint8_t> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// A whole record returns its full length, header plus payload: sharp5 gives 8 + 8 = 16. The end of
// the file gives 0 and a fault a negative code. After a fault the buffers still show how far the
// reading came, so the sizes are checked for failed cases too.
TEST(EditorStream, ReadCommandForms) {
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    int result;
    uint64_t headerSize, payloadSize;
  };
  // The length field says 5, but three zeros follow the data and the record takes 8 payload bytes.
  // Dropping the last zero therefore already cuts the record: 7 bytes are read and the result is
  // -206. A declared length of 65,537 is refused from the header alone, with the payload left
  // empty.
  const std::vector<uint8_t> sharp5 = {'#', '#', 0, 0x31, 0, 0, 0, 5, 1, 2, 3, 4, 5, 0, 0, 0};
  const Case cases[] = {
      {"empty", {}, 0, 0, 0},
      {"zeros300", Concat({std::vector<uint8_t>(300, 0), sharp5}), 300, 300, 0},
      {"zerosToEnd", std::vector<uint8_t>(1000, 0), 1000, 1000, 0},
      {"sharp5", sharp5, 16, 8, 8},
      {"sharp5Cut", std::vector<uint8_t>(sharp5.begin(), sharp5.end() - 1), -206, 8, 7},
      {"start12", PrintFileBuilder().Start().bytes, 32, 5, 27},
      {"start10", PrintFileBuilder().Start({.kind = 10}).bytes, 16, 5, 11},
      {"end", PrintFileBuilder().End().bytes, 16, 5, 11},
      {"escCut", {0x1B, '|', '1'}, -201, 3, 0},
      {"startCut", {0x1B, '|', '1', '0', '@', 12, 'P'}, -202, 5, 2},
      {"start27Cut", {0x1B, '|', '1', '0', '@', 12, 'P', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -203, 5, 13},
      {"endCut", {0x1B, '|', '1', '0', '$', 0}, -204, 5, 1},
      {"sharpCut", {'#', '#', 0, 4}, -205, 4, 0},
      {"lead41", {0x41, 0}, -301, 1, 0},
      {"tooLong", PrintFileBuilder().RecordHeader(0x31, 65537).bytes, -207, 8, 0},
  };
  for (const Case& c : cases) {
    // Each case gets its own stream, since a failed read leaves the position somewhere inside the
    // record.
    JobStreamFile stream = StreamOf(c.bytes);
    EXPECT_EQ(stream.ReadCommand(), c.result) << c.name;
    EXPECT_EQ(stream.header.Size(), c.headerSize) << c.name;
    EXPECT_EQ(stream.payload.Size(), c.payloadSize) << c.name;
  }
  // After a zero run the next record starts at its first non-zero byte.
  JobStreamFile stream = StreamOf(Concat({std::vector<uint8_t>(300, 0), sharp5}));
  ASSERT_EQ(stream.ReadCommand(), 300);
  EXPECT_EQ(stream.ReadCommand(), 16);
  EXPECT_TRUE(stream.IsSharp(0x31));
  EXPECT_EQ(stream.ReadCommand(), 0);
}

// A zero run longer than 65,536 bytes comes back in pieces, here 65,536 and then 4,464, and the
// pieces written one after another must restore the file byte for byte.
TEST(EditorStream, LongZeroRunsRoundTrip) {
  const std::vector<uint8_t> bytes = Concat({std::vector<uint8_t>(70000, 0), PrintFileBuilder().End().bytes});
  JobStreamFile in = StreamOf(bytes);
  auto file = std::make_unique<MemoryFile>();
  // The stream takes ownership of the file, so this pointer is taken before the move and is valid
  // only while out lives.
  MemoryFile* written = file.get();
  JobStreamFile out(std::move(file));
  std::vector<int> sizes;
  for (int r; (r = in.ReadCommand()) > 0;) {
    sizes.push_back(r);
    // The output's own command is empty here, so WriteCommand has to succeed without adding a
    // byte; WriteCommandOf then copies the record just read. The final byte comparison would show
    // any extra output.
    ASSERT_EQ(out.WriteCommand() == 0 && out.WriteCommandOf(in) == 0, true);
  }
  EXPECT_EQ(sizes, (std::vector<int>{65536, 70000 - 65536, 16}));
  EXPECT_EQ(written->Bytes(), bytes);
}

TEST(EditorStream, PadToBlock) {
  // At least 2,048 bytes are added and the total is then rounded up to a multiple of 10,240.
  // 20,000 becomes 22,048 and so 30,720; 8,192 becomes exactly 10,240 and gets nothing more; an
  // empty file still fills one block.
  for (auto [size, padded] : {std::pair<uint64_t, uint64_t>{20000, 30720}, {8192, 8192 + 2048}, {0, 10240}}) {
    auto file = std::make_unique<MemoryFile>(std::vector<uint8_t>(size, 1));
    MemoryFile* bytes = file.get();
    JobStreamFile out(std::move(file));
    ASSERT_EQ(out.PadToBlock(), 0);
    EXPECT_EQ(bytes->Bytes().size(), padded) << size;
  }
  // The step of 997 does not divide the block size, so the sizes fall at many different distances
  // from a block's end.
  for (uint64_t size = 1; size < 40000; size += 997) {
    auto file = std::make_unique<MemoryFile>(std::vector<uint8_t>(size, 1));
    MemoryFile* bytes = file.get();
    JobStreamFile out(std::move(file));
    ASSERT_EQ(out.PadToBlock(), 0);
    const uint64_t total = bytes->Bytes().size();
    EXPECT_EQ(total % 10240, 0u) << size;
    EXPECT_GE(total - size, 2048u) << size;
    EXPECT_LT(total - size, 2048u + 10240u) << size;
  }
  auto full = std::make_unique<MemoryFile>(std::vector<uint8_t>(100, 1));
  // Padding 100 bytes to a full block has to pass 200, so the write error must come back from
  // PadToBlock.
  full->failWritesFrom = 200;
  JobStreamFile out(std::move(full));
  EXPECT_EQ(out.PadToBlock(), kEditorWriteFailed);
}

TEST(EditorStream, ByteBufferStaysInsideItsUsedSize) {
  ByteBuffer buffer;
  buffer.SetSize(6);
  // Fills bytes 2 to 5, the last four of the six in use. A 32-bit access at 3 or a 16-bit one at 5
  // would need byte 6, so such reads give 0 and such writes change nothing, even in part.
  buffer.SetBE32(2, 0x01020304);
  EXPECT_EQ(buffer.GetBE32(2), 0x01020304u);
  EXPECT_EQ(buffer.GetBE16(4), 0x0304);
  EXPECT_EQ(buffer.GetBE32(3), 0u);
  EXPECT_EQ(buffer.GetBE16(5), 0);
  EXPECT_EQ(buffer.GetU8(6), 0);
  EXPECT_EQ(buffer.GetU8(-1), 0);
  buffer.SetBE32(3, 0xFFFFFFFF);
  buffer.SetBE16(-1, 0xFFFF);
  EXPECT_EQ(buffer.GetBE32(2), 0x01020304u);
  // An offset past the used size falls back to the start of the buffer, so callers get a valid
  // pointer but not the place they asked for.
  EXPECT_EQ(buffer.Ptr(100), buffer.Ptr(0));
  // A size above the capacity is cut to it. Growing keeps the bytes already set, which the copy
  // below confirms.
  buffer.SetSize(1'000'000);
  EXPECT_EQ(buffer.Size(), ByteBuffer::kCapacity);
  ByteBuffer copy;
  copy.CopyFrom(buffer);
  EXPECT_EQ(copy.Size(), ByteBuffer::kCapacity);
  EXPECT_EQ(copy.GetBE32(2), 0x01020304u);
}

// The record goes through ReadCommand, so the returned stream holds it in header and payload, the
// form that Set and Blend take.
JobStreamFile DotCountRecord(const std::function<void(PrintFileBuilder&)>& build) {
  PrintFileBuilder b;
  build(b);
  JobStreamFile stream = StreamOf(b.bytes);
  stream.ReadCommand();
  return stream;
}

TEST(EditorStream, DotCountTotals) {
  DotCountTotals totals;
  totals.Set(DotCountRecord([](PrintFileBuilder& b) {
    b.DotCount136({{0, {10, 20, 30}}, {5, {100, 200, 300}}, {1, {}}, {2, {}}, {3, {}}, {4, {}}, {6, {}}, {7, {}}},
                  1000, 2000);
  }));
  EXPECT_EQ(totals.form, 136u);
  // Entries that the record leaves empty name ink 0: every test record names all eight inks.
  // The 64-byte form replaces only the first counter of each ink it names; an ink above 7 is skipped.
  totals.Set(DotCountRecord([](PrintFileBuilder& b) { b.DotCount64({{0, 7}, {9, 99}, {5, 8}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {6, 0}}); }));
  EXPECT_EQ(totals.counts[0][0], 7u);
  // This 20 and the 1000 below come from the first record: the shorter form has one counter per
  // ink and no totals, so those values stay from the earlier Set.
  EXPECT_EQ(totals.counts[0][1], 20u);
  EXPECT_EQ(totals.counts[5][0], 8u);
  EXPECT_EQ(totals.counts[5][2], 300u);
  EXPECT_EQ(totals.whiteTotal, 1000u);
  EXPECT_EQ(totals.form, 64u);

  // The white values are weighted averages of the second record's 80 and the first one's 20, in
  // whole numbers: level 5 gives 260 / 4 = 65, levels 6 and 7 give 340 / 5 = 68, and level 8 gives
  // 360 / 6 = 60. Colour is simply added, 5 + 7 = 12 for ink 6.
  const struct {
    uint8_t level;
    uint32_t white;
  } blends[] = {{5, (80 * 3 + 20) / 4}, {6, (80 * 4 + 20) / 5}, {7, (80 * 4 + 20) / 5}, {8, (80 * 4 + 40) / 6}};
  for (const auto& b : blends) {
    // New totals for each level, because Blend changes them in place and a second blend would
    // start from the first one's result.
    DotCountTotals t;
    t.Set(DotCountRecord([](PrintFileBuilder& p) { p.DotCount136({{1, {20, 0, 0}}, {6, {5, 0, 0}}}, 20, 30); }));
    t.Blend(DotCountRecord([](PrintFileBuilder& p) { p.DotCount136({{1, {80, 0, 0}}, {6, {7, 0, 0}}}, 80, 40); }),
            b.level);
    EXPECT_EQ(t.counts[1][0], b.white) << int{b.level};
    EXPECT_EQ(t.whiteTotal, b.white) << int{b.level};
    EXPECT_EQ(t.counts[6][0], 12u);
    EXPECT_EQ(t.colourTotal, 70u);
  }
}

TEST(EditorStream, DotCountWriters) {
  DotCountTotals totals;
  for (int ink = 0; ink < 8; ++ink) {
    // Gives each counter its own non-zero value, for example 5 * 16 + 2 + 1 = 83 for the last one
    // of ink 5, so a swapped or dropped counter shows.
    for (int k = 0; k < 3; ++k) totals.counts[ink][k] = static_cast<uint32_t>(ink * 16 + k + 1);
  }
  totals.whiteTotal = 0x111;
  totals.colourTotal = 0x222;
  // Inks outside the range are still named, with zero counters. An entry left out would read back
  // as ink 0 and could overwrite that ink's counts.
  auto groups = [&](int first, int last) {
    std::vector<DotCountGroup> g;
    for (int ink = 0; ink < 8; ++ink) {
      DotCountGroup group{static_cast<uint8_t>(ink), {}};
      if (ink >= first && ink <= last) {
        for (int k = 0; k < 3; ++k) group.counts[k] = totals.counts[ink][k];
      }
      g.push_back(group);
    }
    return g;
  };
  auto written = [&](void (DotCountTotals::*write)(JobStreamFile&) const) {
    JobStreamFile stream;
    (totals.*write)(stream);
    std::vector<uint8_t> bytes(stream.header.Data(), stream.header.Data() + stream.header.Size());
    bytes.insert(bytes.end(), stream.payload.Data(), stream.payload.Data() + stream.payload.Size());
    return bytes;
  };
  // The form chooses the record layout that is written. With 64, below, only the first counter of
  // each ink goes out and both totals are dropped.
  totals.form = 136;
  EXPECT_EQ(written(&DotCountTotals::WriteAllCommand), PrintFileBuilder().DotCount136(groups(0, 7), 0x111, 0x222).bytes);
  EXPECT_EQ(written(&DotCountTotals::WriteWhiteOnly), PrintFileBuilder().DotCount136(groups(0, 3), 0x111, 0).bytes);
  EXPECT_EQ(written(&DotCountTotals::WriteColorOnly), PrintFileBuilder().DotCount136(groups(4, 7), 0, 0x222).bytes);
  // In this form WriteColorCommand gives the same bytes as WriteWhiteOnly, inks 0 to 3 with the
  // white total, despite its name.
  EXPECT_EQ(written(&DotCountTotals::WriteColorCommand), written(&DotCountTotals::WriteWhiteOnly));
  totals.form = 64;
  std::vector<DotCountEntry> entries;
  for (int ink = 0; ink < 8; ++ink) entries.push_back({static_cast<uint16_t>(ink), totals.counts[ink][0]});
  EXPECT_EQ(written(&DotCountTotals::WriteAllCommand), PrintFileBuilder().DotCount64(entries).bytes);
}

TEST(EditorStream, ExportCodes) {
  using E = EditorExport;
  // The inputs sit on both edges of the ranges that share a code: for MergeData -201 and -250 give
  // -2804, while -251 already gives -2805. A positive result counts as success, and -50 and -412
  // lie outside the ranges and fall to the export's general code, except for PrintTime, which
  // passes negative codes through.
  const int inputs[] = {0, 5, -101, -102, -103, -201, -250, -251, -300, -301, -350, -351, -400, -401, -402, -403, -450, -50, -412};
  const std::vector<std::pair<E, std::vector<int>>> table = {
      {E::MergeData, {0, 0, -2801, -2802, -2803, -2804, -2804, -2805, -2805, -2806, -2806, -2807, -2807, -2800, -2809, -2810, -2800, -2800, -2800}},
      {E::StackData, {0, 0, -2801, -2802, -2803, -2804, -2804, -2805, -2805, -2806, -2806, -2807, -2807, -2808, -2809, -2800, -2800, -2800, -2800}},
      {E::StackDataMmb, {0, 0, -2801, -2802, -2803, -2804, -2804, -2805, -2805, -2806, -2806, -2807, -2807, -2808, -2809, -2800, -2800, -2800, -2800}},
      {E::SeparateData, {0, 0, -2901, -2902, -2903, -2904, -2904, -2904, -2904, -2905, -2905, -2905, -2905, -2900, -2900, -2900, -2900, -2900, -2900}},
      {E::ModifyDivide2, {0, 0, -3001, -3002, -3003, -3004, -3004, -3004, -3004, -3005, -3005, -3005, -3005, -3000, -3000, -3000, -3000, -3000, -3000}},
      {E::PolyEData, {0, 0, -3101, -3102, -3103, -3104, -3104, -3104, -3104, -3105, -3105, -3105, -3105, -3100, -3100, -3100, -3100, -3100, -3100}},
      {E::ReversalData, {0, 0, -3401, -3402, -3403, -3404, -3404, -3404, -3404, -3405, -3405, -3405, -3405, -3400, -3400, -3400, -3400, -3400, -3400}},
      {E::PrintTime, {0, 0, -101, -102, -103, -201, -250, -251, -300, -301, -350, -351, -400, -401, -402, -403, -450, -50, -412}},
  };
  for (const auto& [which, expected] : table) {
    // Each row is matched to the inputs by position, so a new input needs a new value in all the
    // rows.
    for (size_t i = 0; i < std::size(inputs); ++i) {
      EXPECT_EQ(MapEditorResult(which, inputs[i]), expected[i]) << static_cast<int>(which) << " " << inputs[i];
    }
  }
}

TEST(EditorStream, SetsOpenInOrderAndRemoveOnlyWhatTheyOpened) {
  MemoryFileSystem files;
  files.Put(u"in1", {1});
  files.Put(u"in2", {2});
  {
    JobStreamSet3 set;
    // The code names the failing place, -100 less its position counted from 1. Opening stops
    // there, so the output listed third is never created.
    EXPECT_EQ(set.Open({{u"in1", false}, {u"missing", false}, {u"out", true}}, files), -102);
    EXPECT_FALSE(files.Exists(u"out"));
  }
  {
    JobStreamSet3 set;
    EXPECT_EQ(set.Open({{u"in", false}, {u"out1", true}, {u"out2", true}}, files), -101);
  }
  // An output that is an input is refused before it is created, and never removed.
  const int result = RunEditorBody(EditorExport::StackData, *std::make_unique<JobStreamSet3>(),
                                   {{u"in1", false}, {u"in2", false}, {u"in1", true}},
                                   [](JobStreamSet&) { return 0; }, files);
  // The refusal is the third file's -103, which the StackData export turns into -2803.
  EXPECT_EQ(result, -2803);
  EXPECT_EQ(files.Bytes(u"in1"), std::vector<uint8_t>{1});
  EXPECT_TRUE(files.removed.empty());
  // Separate: output 1 was opened, output 2 could not be: only output 1 is removed.
  files.writeLimits[u"out2"] = 0;
  JobStreamSet3 set;
  EXPECT_EQ(RunEditorBody(EditorExport::SeparateData, set, {{u"in1", false}, {u"out1", true}, {u"in1", true}},
                          [](JobStreamSet&) { return 0; }, files),
            -2903);
  // The input named as the second output is not in the list: it was never opened as an output, so
  // the clean-up must leave it alone.
  EXPECT_EQ(files.removed, std::vector<std::u16string>{u"out1"});
}

}  // namespace
}  // namespace printfile::test
