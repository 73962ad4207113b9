// The image-processing library's reference jobs, assembled as the API assembles its streams, read
// back: every job parses, and the reader's fields are what the library wrote.
#include <gtest/gtest.h>

#include "JobStreamWalker.h"
#include "ReaderTestSupport.h"
#include "ReferenceJobs.h"
#include "SyntheticPages.h"
#include "TestEnvironment.h"
#include "platform/ByteOrder.h"

namespace printfile::test {
namespace {

using imgproc::test::FindRecords;
using imgproc::test::JobRun;
using imgproc::test::ReferenceJob;
using imgproc::test::StreamItem;
using platform::LoadBe16;
using platform::LoadBe32;

// Runs the image-processing library on its reference jobs, captures the stream it writes and
// checks that CZkpFile reads the same values back. Check walks the stream a second time with the
// library's own walker and takes most expected values straight from the record payloads, so the
// reader is compared with the bytes and not with itself. The parameterised test runs three jobs,
// each with an empty page and with a page of shapes, and uses the ink sum that Check adds up to
// confirm that only the shapes leave ink.
class ReferenceJobsRead : public ::testing::Test {
 protected:
  // Has to be in place before the job runs: the time written into the stream is later compared
  // with kFixedUnixSeconds.
  imgproc::test::FixedClock clock_;
  imgproc::test::TempDataDir data_;

  // Checks the fields and adds the samples of the total page to `inkSum`.
  void Check(const ReferenceJob& job, const JobRun& run, const char* what, uint64_t& inkSum) {
    SCOPED_TRACE(job.name + " " + what);
    // A failed ASSERT leaves Check but not the test that called it, so the caller still looks at
    // inkSum, which is then 0.
    ASSERT_TRUE(run.opened) << run.openError;
    ASSERT_EQ(run.close, 0);
    const std::vector<uint8_t>& stream = run.capture.Job();
    const imgproc::test::WalkResult walk = imgproc::test::WalkJobStream(stream);
    ASSERT_TRUE(walk.ok()) << walk.error;

    const ParseOutcome outcome = Parse(stream);
    // Negative results are errors; here a positive result also counts as parsed.
    ASSERT_GE(outcome.result, 0) << outcome.text;
    const CZkpFile& r = *outcome.reader;

    const StreamItem* start = nullptr;
    for (const StreamItem& item : walk.items) {
      if (item.kind == StreamItem::Kind::JobStart) start = &item;
    }
    ASSERT_NE(start, nullptr);
    // The item's raw bytes are used here, so the first 5 are skipped to make the indexes count
    // from the payload, where byte 7 is the ink set.
    const uint8_t* startPayload = start->bytes.data() + 5;
    EXPECT_EQ(r.inkSet, startPayload[7]);
    // A roll job (record 43) of a job with white is of layer kind 3.
    const bool roll = !FindRecords(walk.items, 0x2B).empty();
    // Ink set 16 gives mode 1 whether or not there is a roll record; the roll matters just for the
    // other ink sets.
    EXPECT_EQ(r.mode, startPayload[7] == 16 ? 1 : roll ? 3 : 2);

    const auto sections = FindRecords(walk.items, 0x50);
    ASSERT_FALSE(sections.empty());
    int images = 0;
    for (const StreamItem* section : sections) images += section->payload[3];
    // The reader adds one entry for the total to both the images and the pages. Two sections of 2
    // images each would give an imageCount of 5 and a pageCount of 3.
    EXPECT_EQ(r.imageCount, images + 1);
    EXPECT_EQ(r.pageCount, static_cast<int>(sections.size()) + 1);
    EXPECT_EQ(r.GetImageKind(r.imageCount - 1), 3);
    // The reader has a single pair of resolution fields, and after parsing they hold the values of
    // the last section.
    const std::vector<uint8_t>& last = sections.back()->payload;
    EXPECT_EQ(r.xResolution, LoadBe16(last.data() + 6));
    EXPECT_EQ(r.yResolution, LoadBe16(last.data() + 8));

    EXPECT_EQ(r.pageWidth, 14.0f);
    EXPECT_EQ(r.pageHeight, 16.0f);
    EXPECT_EQ(std::string(r.platenName, 5), "14x16");
    // Copies are capped in the stream: 1500 would be read back as 999.
    EXPECT_EQ(r.printCount, std::min(job.descriptor.copies, 999));
    // strnlen stops at the size of the array, so a name that fills it without a terminator is not
    // read past its end.
    std::string name(job.descriptor.jobName, strnlen(job.descriptor.jobName, sizeof job.descriptor.jobName));
    // The library writes at most 127 bytes and never cuts a character.
    if (name.size() > 127) name = std::string(126, 'J');
    // The 126 suits a long name of 126 J's followed by a character of several bytes that would
    // cross byte 127. A reference job with another long name needs its own expectation.
    EXPECT_EQ(std::string(r.jobName), name);

    const auto settings = FindRecords(walk.items, 0x2D);
    ASSERT_EQ(settings.size(), 1u);
    const uint8_t* s = settings[0]->payload.data();
    EXPECT_EQ(r.saturation, s[6]);
    EXPECT_EQ(r.contrast, s[7]);
    EXPECT_EQ(r.colorInkVolume, s[8]);
    EXPECT_EQ(r.blackBackground, s[11]);
    EXPECT_EQ(r.mask, s[13]);
    EXPECT_EQ(r.chokeWidth, s[21]);
    EXPECT_EQ(r.whiteness, LoadBe16(s + 23));
    EXPECT_EQ(r.brightness, s[28]);
    EXPECT_EQ(r.minWhiteness, s[29]);
    EXPECT_EQ(r.whiteBoost, s[30] & 1);
    // The stream bytes were compared above; comparing with the job's parameters as well catches a
    // wrong value that the library wrote and the reader repeated faithfully.
    EXPECT_EQ(r.saturation, job.params.saturation);
    EXPECT_EQ(r.brightness, job.params.brightness);
    EXPECT_EQ(r.contrast, job.params.contrast);
    ASSERT_NE(r.jobTime, nullptr);
    const std::time_t fixed = imgproc::test::kFixedUnixSeconds;
    // mktime may normalise the structure it is given and so takes a non-const pointer, hence the
    // cast.
    EXPECT_EQ(std::mktime(const_cast<std::tm*>(r.jobTime)), fixed);

    const auto settings2 = FindRecords(walk.items, 0x2C);
    ASSERT_EQ(settings2.size(), 1u);
    const uint8_t* s2 = settings2[0]->payload.data();
    EXPECT_EQ(r.qualityMode, s2[6]);
    EXPECT_EQ(r.cutSheetKind, s2[14]);
    EXPECT_EQ(r.rollKind, s2[16]);
    EXPECT_EQ(r.printQualityCode, s2[17]);
    EXPECT_EQ(r.whiteInkVersion, s2[21] == 254 ? 0 : s2[21]);

    const auto dots = FindRecords(walk.items, 0x53);
    ASSERT_EQ(dots.size(), 1u);
    ASSERT_EQ(dots[0]->payload.size(), 136u);
    // The two amounts are the last 8 of the 136 bytes, big-endian at 128 and 132; the size check
    // above keeps both loads inside the payload.
    EXPECT_EQ(r.whiteInkAmount, static_cast<int>(LoadBe32(dots[0]->payload.data() + 128)));
    EXPECT_EQ(r.colorInkAmount, static_cast<int>(LoadBe32(dots[0]->payload.data() + 132)));

    const size_t pixels = static_cast<size_t>(r.previewWidth) * r.previewHeight;
    // The total is the last page, and its colour plane holds four samples for each preview pixel.
    const uint16_t* total = r.colorPlanes[static_cast<size_t>(r.pageCount - 1)].get();
    for (size_t i = 0; i < pixels * 4; ++i) inkSum += total[i];
  }
};

struct JobCase {
  // A function and not a finished job, so the job is built when the test runs and not when the
  // suite is registered.
  ReferenceJob (*make)();
  bool printed;  // a page of shapes, else a page without lines (the empty-page raster line)
};

class ReferenceJobRead : public ReferenceJobsRead, public ::testing::WithParamInterface<JobCase> {};

TEST_P(ReferenceJobRead, ParsesToWhatTheLibraryWrote) {
  const ReferenceJob job = GetParam().make();
  uint64_t inkSum = 0;
  if (GetParam().printed) {
    const std::vector<uint8_t> page = imgproc::test::MakePage(imgproc::test::PageKind::Shapes, job.pageWidth, 24);
    Check(job, imgproc::test::RunPage(job, page.data(), 24, 8), "printed", inkSum);
    EXPECT_GT(inkSum, 0u);
  } else {
    Check(job, imgproc::test::RunJob(job), "empty", inkSum);
    EXPECT_EQ(inkSum, 0u);
  }
}

INSTANTIATE_TEST_SUITE_P(Jobs, ReferenceJobRead,
                         ::testing::Values(JobCase{imgproc::test::ReferenceJobA, false},
                                           JobCase{imgproc::test::ReferenceJobB, false},
                                           JobCase{imgproc::test::ReferenceJobC, false},
                                           JobCase{imgproc::test::ReferenceJobA, true},
                                           JobCase{imgproc::test::ReferenceJobB, true},
                                           JobCase{imgproc::test::ReferenceJobC, true}),
                         [](const auto& info) {
                           // The letter relies on the values being listed as A, B, C twice: index
                           // 4 gives 4 % 3 = 1, so "B_printed". Reordering or adding cases needs a
                           // change here too.
                           return std::string(1, static_cast<char>('A' + info.index % 3)) +
                                  (info.param.printed ? "_printed" : "_empty");
                         });

}  // namespace
}  // namespace printfile::test
