// Jobs written by the image-processing library, joined: a white-only job and a one-page
// colour-only job on the same platen and resolution.
#include <gtest/gtest.h>

#include "JobEditor.h"
#include "JobStreamWalker.h"
#include "MemoryFileSystem.h"
#include "ReferenceJobs.h"
#include "SyntheticPages.h"
#include "TestEnvironment.h"
#include "platform/ByteOrder.h"

namespace printfile::test {
namespace {

using imgproc::test::FindRecords;
using imgproc::test::ReferenceJob;
using imgproc::test::StreamItem;
using platform::LoadBe32;

// Produces two real jobs through the image-processing library, joins them with the merge and stack
// functions, and walks the results record by record. Expectations are derived from the walked
// inputs and not from fixed bytes: page counts, the colour bit of the ink set and the dot counts
// per ink must follow from the two sources. Printed supplies the streams, while Start and
// DotCounts read the same facts out of inputs and outputs alike.
class JoinReferenceJobs : public ::testing::Test {
 protected:
  imgproc::test::FixedClock clock_;
  imgproc::test::TempDataDir data_;

  static std::vector<uint8_t> Printed(const ReferenceJob& job) {
    const std::vector<uint8_t> page = imgproc::test::MakePage(imgproc::test::PageKind::Shapes, job.pageWidth, 16);
    const imgproc::test::JobRun run = imgproc::test::RunPage(job, page.data(), 16, 8);
    // This check does not stop the test, so a job that closes with an error is still returned and
    // goes on to the stream walk.
    EXPECT_EQ(run.close, 0) << job.name;
    return run.capture.Job();
  }

  // White only (two white pages): job B without colour, divided rows and check records.
  static ReferenceJob WhiteOnly() {
    ReferenceJob job = imgproc::test::ReferenceJobB();
    job.descriptor.inkSet = 1;
    job.descriptor.whiteGroupOverride = 1;
    job.descriptor.debugCopy = 0;
    job.params.divideOn = 0;
    job.params.thumbnailMode = 2;
    job.descriptor.compression = 1;
    return job;
  }

  // The pointer refers into the given vector, which must outlive it.
  static const StreamItem* Start(const std::vector<StreamItem>& items) {
    for (const StreamItem& item : items) {
      if (item.kind == StreamItem::Kind::JobStart) return &item;
    }
    return nullptr;
  }

  // Per ink, the first counter of the job's dot count command.
  static std::vector<uint64_t> DotCounts(const std::vector<StreamItem>& items) {
    const auto dots = FindRecords(items, 0x53);
    std::vector<uint64_t> counts(8);
    // Without exactly one dot count record the result is eight zeros, so a comparison of two such
    // results would pass by itself.
    if (dots.size() != 1) return counts;
    // Each group takes 16 bytes, with the ink in the first byte and its first counter as a
    // big-endian number at offset 4. Adding by ink makes the order of the groups irrelevant.
    for (int g = 0; g < 8; ++g) counts[dots[0]->payload[16 * g] & 7] += LoadBe32(dots[0]->payload.data() + 16 * g + 4);
    return counts;
  }
};

TEST_F(JoinReferenceJobs, MergeAndStack) {
  const std::vector<uint8_t> white = Printed(WhiteOnly());
  const std::vector<uint8_t> colour = Printed(imgproc::test::ReferenceJobA());
  const auto whiteWalk = imgproc::test::WalkJobStream(white), colourWalk = imgproc::test::WalkJobStream(colour);
  ASSERT_TRUE(whiteWalk.ok() && colourWalk.ok());
  ASSERT_NE(Start(whiteWalk.items), nullptr);
  // Read from the stream so that the later expectations hold for however many pages the white job
  // has.
  const uint8_t whitePages = Start(whiteWalk.items)->bytes[5 + 8];
  // Bit 0x10 must be clear here, or its presence after the merge would prove nothing.
  ASSERT_EQ(Start(whiteWalk.items)->bytes[5 + 7] & 0x10, 0);

  MemoryFileSystem files;
  files.Put(u"white", white);
  files.Put(u"colour", colour);
  ASSERT_EQ(MergeDataImpl(u"white", u"colour", u"merged", files), 0);
  const auto merged = imgproc::test::WalkJobStream(files.Bytes(u"merged"));
  ASSERT_TRUE(merged.ok()) << merged.error;
  // Merging lays the colour page onto an existing page, so the page count stays that of the white
  // job.
  EXPECT_EQ(FindRecords(merged.items, 0x50).size(), whitePages);
  EXPECT_EQ(Start(merged.items)->bytes[5 + 8], whitePages);
  EXPECT_EQ(Start(merged.items)->bytes[5 + 7] & 0x10, 0x10);
  const auto whiteCounts = DotCounts(whiteWalk.items), colourCounts = DotCounts(colourWalk.items);
  const auto mergedCounts = DotCounts(merged.items);
  for (int ink = 0; ink < 8; ++ink) EXPECT_EQ(mergedCounts[ink], whiteCounts[ink] + colourCounts[ink]) << ink;
  // Guards the equalities above against passing with zeros on both sides.
  EXPECT_GT(mergedCounts[4] + mergedCounts[5] + mergedCounts[6] + mergedCounts[7], 0u);
  EXPECT_TRUE(FindRecords(merged.items, 0x65).empty());

  ASSERT_EQ(StackDataImpl(u"white", u"colour", 4, u"stacked", files), 0);
  const auto stacked = imgproc::test::WalkJobStream(files.Bytes(u"stacked"));
  ASSERT_TRUE(stacked.ok()) << stacked.error;
  // Stacking appends the colour page instead, so two white pages give three pages and a table of 3
  // x 32 = 96 bytes.
  const uint8_t pages = static_cast<uint8_t>(whitePages + 1);
  EXPECT_EQ(Start(stacked.items)->bytes[5 + 8], pages);
  EXPECT_EQ(FindRecords(stacked.items, 0x50).size(), pages);
  const auto table = FindRecords(stacked.items, 0x54);
  ASSERT_EQ(table.size(), 1u);
  EXPECT_EQ(table[0]->payload.size(), 32u * pages);
  const auto stackedCounts = DotCounts(stacked.items);
  for (int ink = 0; ink < 8; ++ink) EXPECT_EQ(stackedCounts[ink], whiteCounts[ink] + colourCounts[ink]) << ink;
}

}  // namespace
}  // namespace printfile::test
