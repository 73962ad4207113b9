// Transfer data through the exports: a transferMode 1 job whose stream 0 is exactly a transfer file,
// and a transferMode 2 job that opens that file and reads it back as masks.
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "Bytes.h"
#include "JobStreamWalker.h"
#include "ReferenceJobs.h"
#include "TestEnvironment.h"
#include "context/ImageContext.h"

namespace imgproc::test {
namespace {

// Runs the two transfer modes end to end: a making job writes stream 0, Save puts those bytes on
// disk, and a printing job opens them by path. Each test gets its own fixture, and so its own data
// folder.
class TransferExports : public ::testing::Test {
 protected:
  // Job A in transferMode 1, without a thumbnail: the transfer records are all that stream 0 gets.
  static ReferenceJob MakingJob() {
    ReferenceJob job = ReferenceJobA();
    job.params.transferMode = 1;
    job.params.thumbnailMode = 0;
    return job;
  }
  // Only the path is set here; the file is read when the job is opened, so it must be complete by
  // then.
  ReferenceJob PrintingJob(const std::filesystem::path& file) {
    ReferenceJob job = ReferenceJobA();
    job.params.transferMode = 2;
    SetText(job.params.transferPath, file.string());
    return job;
  }
  // The RGB band of `lines` rows of the page width: white with a dark square on rows 2 and 3.
  std::vector<uint8_t> Band(int width, int lines) {
    // Rows are padded to a multiple of 4 bytes, the layout the transfer writer expects.
    const size_t stride = (static_cast<size_t>(width) * 3 + 3) & ~size_t{3};
    std::vector<uint8_t> rgb(stride * static_cast<size_t>(lines), 255);
    for (size_t y = 2; y < 4; ++y) {
      for (size_t x = 100; x < 140; ++x) {
        rgb[y * stride + 3 * x] = 30;
        rgb[y * stride + 3 * x + 1] = 40;
        rgb[y * stride + 3 * x + 2] = 50;
      }
    }
    return rgb;
  }
  std::filesystem::path Save(const std::vector<uint8_t>& bytes) {
    // The name is fixed, so a second Save replaces the first file. The temporary stream closes at
    // the end of its statement, which flushes the bytes before the path is returned.
    std::filesystem::path path = data_.path() / "page.zktr";
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
  }

  FixedClock clock_;
  TempDataDir data_;
};

TEST_F(TransferExports, MakingThenPrintingWithTheFile) {
  ReferenceJob job = MakingJob();
  const int width = job.pageWidth;
  JobRun made = RunJob(job, [&](ZkImgProcessHandle context) {
    // Starts at a value that is neither success nor one of the error codes, so the check proves
    // that the call wrote it.
    int error = 1;
    ZkTransferHandle transfer = OpenZkMakeTransFileParam(context, width, 3, 4, &error);
    ASSERT_EQ(error, 0);
    ZkBandInfo band{0, width, 8};
    std::vector<uint8_t> rgb = Band(width, 8);
    EXPECT_EQ(ZkMakeTransFile(transfer, rgb.data(), &band, 0), 0);
    // A band without pixels is accepted and adds no records.
    EXPECT_EQ(ZkMakeTransFile(transfer, nullptr, &band, 8), 0);
    ZkBandInfo narrow{0, width - 1, 8};
    // The band must be exactly as wide as the transfer was opened for; one pixel less is refused,
    // and the record list below shows that it wrote nothing.
    EXPECT_EQ(ZkMakeTransFile(transfer, rgb.data(), &narrow, 16), -875);
    // The transfer handle is closed inside the callback, while the job it was opened on is still
    // open.
    EXPECT_EQ(CloseZkMakeTransFileParam(transfer), 0);
  });
  ASSERT_EQ(made.openError, 0);
  EXPECT_EQ(made.close, 0);
  for (const CapturedCall& call : made.capture.calls) EXPECT_EQ(call.stream, 0);

  // Stream 0 is the transfer file and nothing else: no job header, page end or job end.
  const std::vector<uint8_t>& file = made.capture.Job();
  WalkResult walk = WalkJobStream(file);
  ASSERT_TRUE(walk.ok()) << walk.error;
  std::vector<int> codes;
  // Items that are not records become -1, so a job header or page end in the stream would show up
  // in the list. The codes expected are one file header, then a line record and a data record for
  // each of the dark rows 2 and 3.
  for (const auto& item : walk.items) codes.push_back(item.kind == StreamItem::Kind::Record ? item.code : -1);
  EXPECT_EQ(codes, (std::vector<int>{0x00, 0x56, 0x57, 0x56, 0x57}));
  // The width is 20 D0, or 8400 dots, followed by the two bytes 3 and 4 given at opening.
  EXPECT_EQ(ToHex(walk.items[0].bytes), "23 23 00 00 00 00 00 08 20 D0 03 04 00 00 00 00");

  // gray (90 + 240 + 50) / 10 = 38 on x 100..139 of rows 2 and 3.
  ReferenceJob printing = PrintingJob(Save(file));
  CaptureStreams capture;
  int error = 1;
  ZkImgProcessHandle context = OpenZkImgProcessParam(
      printing.descriptor, &printing.params, printing.pageWidth, &capture, &CaptureStreams::Callback, &error);
  ASSERT_EQ(error, 0);
  // The handle is the ImageContext itself, which lets the test read masks straight from the reader
  // that opening the job created.
  TransferReader* reader = reinterpret_cast<ImageContext*>(context)->transferReader.get();
  ASSERT_NE(reader, nullptr);
  std::vector<uint8_t> rows(static_cast<size_t>(width) * 6);
  ASSERT_EQ(reader->ReadBand(width, 0, 6, rows.data()), 0);
  for (size_t y = 0; y < 6; ++y) {
    for (size_t x = 0; x < static_cast<size_t>(width); ++x) {
      const bool dark = (y == 2 || y == 3) && x >= 100 && x < 140;
      ASSERT_EQ(rows[y * static_cast<size_t>(width) + x], dark ? 38 : 255) << y << " " << x;
    }
  }
  EXPECT_EQ(CloseZkImgProcessParam(context), 0);
}

TEST_F(TransferExports, PrintingJobFailsToOpenWithTheReadersCode) {
  // The first file starts with a line record (code 56) where the header belongs; the second ends
  // after 7 bytes, before a record's length is complete. Both open but have no usable header,
  // hence -852, while a file that cannot be opened gives -851.
  const std::pair<std::vector<uint8_t>, int> cases[] = {
      {Hex("23 23 00 56 00 00 00 08 00 10 00 00 00 00 00 00"), -852},
      {Hex("23 23 00 00 00 00 00"), -852},
  };
  for (const auto& [bytes, code] : cases) {
    JobRun run = RunJob(PrintingJob(Save(bytes)));
    EXPECT_FALSE(run.opened);
    EXPECT_EQ(run.openError, code);
  }
  JobRun missing = RunJob(PrintingJob(data_.path() / "missing.zktr"));
  EXPECT_EQ(missing.openError, -851);
}

TEST_F(TransferExports, InvalidHandlesAndAFailedHeader) {
  // Null and the invalid marker are both refused, with a code that tells which export was called.
  ZkTransferHandle invalid = static_cast<ZkTransferHandle>(ZK_INVALID_HANDLE);
  ZkBandInfo band{0, 8, 1};
  EXPECT_EQ(ZkMakeTransFile(nullptr, nullptr, &band, 0), -876);
  EXPECT_EQ(ZkMakeTransFile(invalid, nullptr, &band, 0), -876);
  EXPECT_EQ(CloseZkMakeTransFileParam(nullptr), -874);
  EXPECT_EQ(CloseZkMakeTransFileParam(invalid), -874);
  int error = 1;
  EXPECT_EQ(OpenZkMakeTransFileParam(nullptr, 8, 0, 0, &error), invalid);
  EXPECT_EQ(error, -871);

  ReferenceJob job = MakingJob();
  CaptureStreams capture;
  ZkImgProcessHandle context = OpenZkImgProcessParam(job.descriptor, &job.params, job.pageWidth, &capture,
                                                     &CaptureStreams::Callback, &error);
  ASSERT_EQ(error, 0);
  // The context is good here, so the refusal is for width 0, which the header cannot carry.
  EXPECT_EQ(OpenZkMakeTransFileParam(context, 0, 0, 0, &error), invalid);
  EXPECT_EQ(error, -882);
  // Every callback call now fails, so the opening gets as far as writing its header and reports
  // -872.
  capture.failWhen = [](const CapturedCall&) { return true; };
  EXPECT_EQ(OpenZkMakeTransFileParam(context, 8, 0, 0, &error), invalid);
  EXPECT_EQ(error, -872);
  // The callback must work again before the close, which is expected to succeed in spite of the
  // failed openings.
  capture.failWhen = nullptr;
  EXPECT_EQ(CloseZkImgProcessParam(context), 0);
}

}  // namespace
}  // namespace imgproc::test
