// Colour-and-white jobs written by the image-processing library, separated into a white-only and
// a colour-only job that the reader parses, and their print time estimated.
#include <gtest/gtest.h>

#include <string>

#include "JobEditor.h"
#include "JobStreamWalker.h"
#include "MemoryFileSystem.h"
#include "ReaderTestSupport.h"
#include "ReferenceJobs.h"
#include "SyntheticPages.h"
#include "TestEnvironment.h"

namespace printfile::test {
namespace {

using imgproc::test::ReferenceJob;
using imgproc::test::StreamItem;

class SplitReferenceJobs : public ::testing::Test {
 protected:
  // Fixture members are built before the test body and destroyed after it, so both cover the
  // printing as well as the checks.
  imgproc::test::FixedClock clock_;
  imgproc::test::TempDataDir data_;

  static std::vector<uint8_t> Printed(const ReferenceJob& job) {
    const std::vector<uint8_t> page = imgproc::test::MakePage(imgproc::test::PageKind::Shapes, job.pageWidth, 16);
    const imgproc::test::JobRun run = imgproc::test::RunPage(job, page.data(), 16, 8);
    // A non-fatal check, because the fatal ASSERT macros return without a value and cannot be used
    // in a function that returns a vector.
    EXPECT_EQ(run.close, 0) << job.name;
    return run.capture.Job();
  }

  // The ink set byte of the job, and whether it holds raster records of colour (87-90) and of
  // white (91-100).
  static void Inks(const std::vector<uint8_t>& job, uint8_t& inkSet, bool& colour, bool& white) {
    // Results go out through references because ASSERT_TRUE needs a void function. If the walk
    // fails, only this helper returns, and the caller's variables keep their earlier values.
    const auto walk = imgproc::test::WalkJobStream(job);
    ASSERT_TRUE(walk.ok()) << walk.error;
    colour = white = false;
    for (const StreamItem& item : walk.items) {
      // Byte 7 counted after the five-byte prefix of the job start.
      if (item.kind == StreamItem::Kind::JobStart) inkSet = item.bytes[5 + 7];
      if (item.kind != StreamItem::Kind::Record) continue;
      colour = colour || (item.code >= 87 && item.code <= 90);
      white = white || (item.code >= 91 && item.code <= 100);
    }
  }
};

TEST_F(SplitReferenceJobs, SeparatedAndEstimated) {
  for (const ReferenceJob& job : {imgproc::test::ReferenceJobB(), imgproc::test::ReferenceJobC()}) {
    SCOPED_TRACE(job.name);
    MemoryFileSystem files;
    files.Put(u"job", Printed(job));
    uint8_t inkSet = 0;
    bool colour = false, white = false;
    Inks(files.Bytes(u"job"), inkSet, colour, white);
    // The split is worth checking only if the source job holds both inks, so this stops the test
    // early otherwise.
    ASSERT_TRUE(colour && white);

    ASSERT_EQ(SeparateDataImpl(u"job", u"white", u"colour", files), 0);
    for (const char16_t* side : {u"white", u"colour"}) {
      const ParseOutcome parsed = Parse(files.Bytes(side));
      EXPECT_GE(parsed.result, 0) << parsed.text;
    }
    Inks(files.Bytes(u"white"), inkSet, colour, white);
    EXPECT_TRUE(white && !colour);
    // The white job loses bit 0x10 and the colour job the low four bits: an ink set of 20 would
    // become 4 and 16.
    EXPECT_EQ(inkSet & 0x10, 0);
    Inks(files.Bytes(u"colour"), inkSet, colour, white);
    EXPECT_TRUE(colour && !white);
    EXPECT_EQ(inkSet & 0x0F, 0);

    ASSERT_EQ(PrintTimeImpl(u"job", u"seconds", files), 0);
    const std::vector<uint8_t>& text = files.Bytes(u"seconds");
    // The output is decimal text; stoi throws if it does not begin with a number, which also fails
    // the test.
    EXPECT_GT(std::stoi(std::string(text.begin(), text.end())), 0);
  }
}

}  // namespace
}  // namespace printfile::test
