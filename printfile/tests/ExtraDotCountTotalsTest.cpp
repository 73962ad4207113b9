// The extra-ink and ink-15 dot count commands in the editor's totals: taken, added and written.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "DotCountTotals.h"
#include "PrintFileBuilder.h"

namespace printfile::test {
namespace {

// A stream whose current command is the first command of `bytes`.
std::unique_ptr<JobStreamFile> Current(const std::vector<uint8_t>& bytes) {
  auto stream = std::make_unique<JobStreamFile>(std::make_unique<MemoryFile>(bytes));
  EXPECT_GT(stream->ReadCommand(), 0);
  return stream;
}

std::vector<uint8_t> Written(const std::function<void(JobStreamFile&)>& write) {
  auto file = std::make_unique<MemoryFile>();
  MemoryFile* bytes = file.get();
  JobStreamFile stream(std::move(file));
  write(stream);
  EXPECT_EQ(stream.WriteCommand(), 0);
  return bytes->Bytes();
}

DotCountGroup Group(uint8_t ink, uint32_t a, uint32_t b, uint32_t c) { return {ink, {a, b, c}}; }

TEST(ExtraDotCountTotals, SetAddAndWriteTheExtraInks) {
  DotCountTotals totals;
  totals.SetExtra(
      *Current(PrintFileBuilder().ExtraDotCount({Group(9, 1, 2, 3), Group(12, 4, 5, 6)}, 100, 200).bytes));
  totals.AddExtra(
      *Current(PrintFileBuilder().ExtraDotCount({Group(12, 10, 10, 10), Group(14, 7, 8, 9)}, 1, 2).bytes));
  EXPECT_EQ(totals.counts[9][2], 3u);
  EXPECT_EQ(totals.counts[12][0], 14u);
  EXPECT_EQ(totals.counts[14][1], 8u);
  EXPECT_EQ(totals.extraTotals[0], 101u);
  EXPECT_EQ(totals.extraTotals[1], 202u);
  // Three extra inks with counts: the two lowest are written, in ascending order.
  EXPECT_EQ(Written([&](JobStreamFile& s) { totals.WriteExtraCommand(s); }),
            PrintFileBuilder().ExtraDotCount({Group(9, 1, 2, 3), Group(12, 14, 15, 16)}, 101, 202).bytes);
  // No counts: both groups empty, the totals still written.
  DotCountTotals empty;
  empty.extraTotals[1] = 5;
  EXPECT_EQ(Written([&](JobStreamFile& s) { empty.WriteExtraCommand(s); }),
            PrintFileBuilder().ExtraDotCount({}, 0, 5).bytes);
  EXPECT_FALSE(empty.HasExtraCounts());
  EXPECT_TRUE(totals.HasExtraCounts());
}

TEST(ExtraDotCountTotals, SetAddAndWriteInk15) {
  DotCountTotals totals;
  totals.SetInk15(
      *Current(PrintFileBuilder().Ink15DotCount({Group(15, 1, 2, 3), Group(16, 4, 4, 4)}, 50).bytes));
  totals.AddInk15(
      *Current(PrintFileBuilder().Ink15DotCount({Group(1, 9, 9, 9), Group(15, 10, 20, 30)}, 7).bytes));
  EXPECT_EQ(totals.counts[15][2], 33u);
  EXPECT_EQ(totals.counts[16][0], 4u);
  EXPECT_EQ(totals.counts[1][1], 9u);
  EXPECT_EQ(totals.ink15Total, 57u);
  // Only ink 15 is written, in group 1.
  EXPECT_EQ(Written([&](JobStreamFile& s) { totals.WriteInk15Command(s); }),
            PrintFileBuilder().Ink15DotCount({Group(15, 11, 22, 33)}, 57).bytes);
  EXPECT_TRUE(totals.HasInk15Counts());
  EXPECT_FALSE(DotCountTotals().HasInk15Counts());
}

// Short payloads: bytes past the payload read as 0, and the totals come only from whole ones.
TEST(ExtraDotCountTotals, ShortPayloadsGiveNoTotals) {
  std::vector<uint8_t> shortExtra(20);
  shortExtra[0] = 10;
  shortExtra[7] = 4;
  DotCountTotals totals;
  totals.extraTotals[0] = 9;
  totals.SetExtra(*Current(PrintFileBuilder().Record(kCodeExtraDotCount, shortExtra).bytes));
  EXPECT_EQ(totals.counts[10][0], 4u);
  EXPECT_EQ(totals.extraTotals[0], 0u);
  totals.extraTotals[0] = 9;
  totals.AddExtra(*Current(PrintFileBuilder().Record(kCodeExtraDotCount, shortExtra).bytes));
  EXPECT_EQ(totals.extraTotals[0], 9u);
  EXPECT_EQ(totals.counts[10][0], 8u);

  std::vector<uint8_t> shortInk15(64);
  totals.ink15Total = 3;
  totals.AddInk15(*Current(PrintFileBuilder().Record(kCodeInk15DotCount, shortInk15).bytes));
  EXPECT_EQ(totals.ink15Total, 3u);
  totals.SetInk15(*Current(PrintFileBuilder().Record(kCodeInk15DotCount, shortInk15).bytes));
  EXPECT_EQ(totals.ink15Total, 0u);
}

// A group naming an ink past the totals is ignored (no write outside them); an empty group keeps
// the counts ink 0 has from the same input's dot count command.
TEST(ExtraDotCountTotals, ForeignAndEmptyGroupsAreSkipped) {
  DotCountTotals totals;
  std::vector<DotCountGroup> inks{Group(0, 5, 6, 7)};
  for (uint8_t ink = 1; ink < 8; ++ink) inks.push_back(Group(ink, 1, 1, 1));
  totals.Set(*Current(PrintFileBuilder().DotCount136(inks, 0, 0).bytes));
  totals.SetExtra(
      *Current(PrintFileBuilder().ExtraDotCount({Group(20, 1, 1, 1), Group(255, 2, 2, 2)}, 0, 0).bytes));
  totals.AddInk15(
      *Current(PrintFileBuilder().Ink15DotCount({Group(17, 3, 3, 3), Group(200, 4, 4, 4)}, 0).bytes));
  totals.SetExtra(*Current(PrintFileBuilder().ExtraDotCount({Group(11, 1, 0, 0)}, 0, 0).bytes));
  totals.SetInk15(*Current(PrintFileBuilder().Ink15DotCount({}, 0).bytes));
  EXPECT_EQ(totals.counts[0][0], 5u);
  EXPECT_EQ(totals.counts[0][2], 7u);
  EXPECT_EQ(totals.counts[11][0], 1u);
  for (int ink = 12; ink < DotCountTotals::kInks; ++ink) EXPECT_EQ(totals.counts[ink][0], 0u) << ink;
}

}  // namespace
}  // namespace printfile::test
