// Whole jobs on the stand-in: delivered through a file port and a socket port of the local
// spooler as the stand-in's own stream for the same calls, closes with and without failures,
// opens that fail without leaving anything behind, handles that are not live, and the write
// callback's rules.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "CaptureStreams.h"
#include "ImgRecords.h"
#include "StandInJob.h"

namespace {

using namespace zub5_test;

// Widens the length to the 64 bits the capture's callback takes; the image processing hands over
// 32.
int Capture32(const void* data, int32_t length, void* userData, int pad, int stream, int flush) {
  return imgproc::test::CaptureStreams::Callback(data, static_cast<uint64_t>(length), userData, pad, stream,
                                                 flush);
}

// The bands every delivered job here is made of.
struct Band {
  int32_t first;
  int32_t lines;
};
// The 200 lines left out between the bands make a blank band part of every job, so the streams
// compared below also cover the gap.
const std::vector<Band> kBands = {{0, 100}, {300, 60}};

// The stream the stand-in writes for a job of kBands with `option`, captured straight from it.
Bytes CapturedJob(const Zub5PrintOption& option) {
  // Declared before the context because it is the callback's user data: it has to be there for as
  // long as the image processing can still write.
  imgproc::test::CaptureStreams capture;
  const Zub5ImgDescriptor descriptor = zub5::BuildImgDescriptor(option);
  const Zub5ImgParams params = zub5::BuildImgParams(option);
  int status = 0;
  // Opened with the same two records the library builds for this option, but without a printer, a
  // spooler or stream files in between.
  ZkImgProcessHandle context =
      zub5::CallOpenZkImgProcessParam(descriptor, &params, kWidth, &capture, Capture32, &status);
  EXPECT_EQ(status, 0);
  int32_t next = 0;
  for (const Band& band : kBands) {
    if (next < band.first) {
      const Zub5BandHeader gap = zub5::GapHeader(kWidth, band.first - next);
      EXPECT_EQ(zub5::CallZkImgProcess(context, nullptr, &gap, next), 0);
    }
    const Bytes rows = Picture(kWidth, band.lines, band.first);
    const Zub5BandHeader header = zub5::BandHeader(0, kWidth, band.lines, 24);
    EXPECT_EQ(zub5::CallZkImgProcess(context, rows.data(), &header, band.first), 0);
    next = band.first + band.lines;
  }
  EXPECT_EQ(zub5::CallZkEndPage(context), 0);
  // The job is taken from the capture only after the page end and this close, so what either of
  // them writes is in it.
  EXPECT_EQ(zub5::CallCloseZkImgProcessParam(context), 0);
  EXPECT_TRUE(capture.protocolError.empty()) << capture.protocolError;
  return capture.Job();
}

int32_t PrintJob(const std::u16string& printer, const Zub5PrintOption& option) {
  Zub5JobHandle* job = nullptr;
  if (const int32_t opened = zub5::OpenPrinter(&job, printer, option, platform::SystemSpooler());
      opened != 0) {
    return opened;
  }
  for (const Band& band : kBands) {
    const Bytes rows = Picture(kWidth, band.lines, band.first);
    if (const int32_t fed = zub5::ProcessImage(job, kWidth, band.lines, rows.data(), band.first); fed != 0) {
      // Closes the job so that no live handle is left, but returns the band's code, the first
      // failure, and not the result of the close.
      zub5::ClosePrinter(job);
      return fed;
    }
  }
  return zub5::ClosePrinter(job);
}

class Zub5JobFlow : public ::testing::Test {
 protected:
  LocalPrinter printer_;
  AttachedStandIn standIn_;
};

TEST_F(Zub5JobFlow, AFilePortGetsTheStandInsStream) {
  // Without an output file the stream files go into the temporary folder.
  const ScopedVariable temporary("TMPDIR", printer_.Folder().string());
  const Zub5PrintOption option = SmallPlatenOption();
  ASSERT_EQ(PrintJob(u"Zub", option), 0);
  const Bytes delivered = ReadBytes(printer_.Port());
  // Two empty streams would also compare equal, so an empty port file has to fail first.
  ASSERT_FALSE(delivered.empty());
  EXPECT_EQ(delivered, CapturedJob(option));
  // TMPDIR points at the printer's folder during this test, so a stream file left behind would be
  // found there.
  EXPECT_TRUE(TempFilesIn(printer_.Folder()).empty());
  EXPECT_EQ(standIn_.Control().OpenContexts(), 0);
}

TEST_F(Zub5JobFlow, ASocketPortAtTheSimulatorGetsTheSameJob) {
  NetPrinter net(printer_);
  ASSERT_TRUE(net.Started());
  const Zub5PrintOption option = SmallPlatenOption();
  ASSERT_EQ(PrintJob(u"Net", option), 0);
  const std::vector<Bytes> jobs = net.RawJobs();
  // The whole print has to arrive as a single job, not split up.
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(jobs[0], CapturedJob(option));
}

TEST_F(Zub5JobFlow, AnOutputFileHoldsTheJobAndThePortNothing) {
  Zub5PrintOption option = SmallPlatenOption();
  const std::filesystem::path output = printer_.Folder() / "job.prn";
  std::snprintf(option.szFileName, sizeof option.szFileName, "%s", output.c_str());
  ASSERT_EQ(PrintJob(u"Zub", option), 0);
  EXPECT_EQ(ReadBytes(output), CapturedJob(option));
  EXPECT_TRUE(ReadBytes(printer_.Port()).empty());
  // No TMPDIR is set here: with an output file, leftovers are looked for in that file's folder.
  EXPECT_TRUE(TempFilesIn(printer_.Folder()).empty());
}

TEST_F(Zub5JobFlow, CloseEndsThePageAndReportsTheLastFailure) {
  struct CloseCase {
    const char* name;
    std::vector<std::pair<std::string, int>> faults;
    // 0 stands for no flush fault, as in the first three cases.
    int flushStream;
    int32_t expected;
  };
  // A later failure replaces an earlier one: -23 from the page end is returned when the close
  // succeeds, but gives way to -20 when the close fails too.
  const std::vector<CloseCase> cases = {
      {"no failure", {}, 0, 0},
      {"page end fails", {{"ZkEndPage", -23}}, 0, -23},
      {"page end and close fail: the close wins",
       {{"ZkEndPage", -23}, {"CloseZkImgProcessParam", -20}},
       0,
       -20},
      {"a flush of a stream the job does not have", {}, 4, ZUB5_E_FLUSH_BAD_STREAM},
  };
  for (const CloseCase& c : cases) {
    standIn_.Control().Reset();
    std::filesystem::remove(printer_.Port());
    Zub5JobHandle* job = nullptr;
    ASSERT_EQ(zub5::OpenPrinter(&job, u"Zub", SmallPlatenOption(), platform::SystemSpooler()), 0) << c.name;
    const Bytes rows = Picture(kWidth, 10, 0);
    EXPECT_EQ(zub5::ProcessImage(job, kWidth, 10, rows.data(), 0), 0);
    // Set after the open and the band have succeeded, so that only the close meets them.
    for (const auto& [entry, result] : c.faults) standIn_.Control().SetFault(entry, result);
    if (c.flushStream != 0) standIn_.Control().SetFlushFault(c.flushStream);
    EXPECT_EQ(zub5::ClosePrinter(job), c.expected) << c.name;
    EXPECT_EQ(standIn_.Entries({"ZkEndPage"}).size(), 1u) << c.name;
    // The context is closed once even when the page end has failed; stopping at the first failure
    // would leave it open.
    EXPECT_EQ(standIn_.Entries({"CloseZkImgProcessParam"}).size(), 1u) << c.name;
    EXPECT_EQ(standIn_.Control().OpenContexts(), 0) << c.name;
  }
}

TEST_F(Zub5JobFlow, AFailedOpenLeavesNothingBehind) {
  struct OpenCase {
    const char* name;
    std::u16string printer;
    uint8_t layer;
    std::string faultEntry;
    int32_t expected;
  };
  const std::vector<OpenCase> cases = {
      {"unknown printer", u"Nobody", 0, "", ZUB5_E_OPEN_NO_PRINTER},
      {"the option check", u"Zub", 3, "", ZUB5_E_TRANS_LAYER},
      {"the image processing refuses", u"Zub", 0, "OpenZkImgProcessParam", -24},
      {"the layer file refuses", u"Zub", 1, "OpenZkMakeTransFileParam", -870},
  };
  for (const OpenCase& c : cases) {
    standIn_.Control().Reset();
    if (!c.faultEntry.empty()) standIn_.Control().SetFault(c.faultEntry, -1, c.expected);
    Zub5PrintOption option = SmallPlatenOption();
    option.byTransLayer = c.layer;
    const std::filesystem::path output = printer_.Folder() / "out.prn";
    std::snprintf(option.szFileName, sizeof option.szFileName, "%s", output.c_str());
    // A value no open would give out and that is never dereferenced. It shows that a failed open
    // leaves the caller's variable alone and does not set it to null, so callers have to go by the
    // return code.
    auto* const sentinel = reinterpret_cast<Zub5JobHandle*>(uintptr_t{0x5A5A});
    Zub5JobHandle* job = sentinel;
    EXPECT_EQ(zub5::OpenPrinter(&job, c.printer, option, platform::SystemSpooler()), c.expected) << c.name;
    EXPECT_EQ(job, sentinel) << c.name;
    EXPECT_TRUE(TempFilesIn(printer_.Folder()).empty()) << c.name;
    // The output file must be absent, not merely empty.
    EXPECT_FALSE(std::filesystem::exists(output)) << c.name;
    EXPECT_FALSE(std::filesystem::exists(printer_.Port())) << c.name;
    EXPECT_EQ(standIn_.Control().OpenContexts(), 0) << c.name;
  }
}

TEST_F(Zub5JobFlow, HandlesThatAreNotLiveAreRefusedUnread) {
  Zub5JobHandle* job = nullptr;
  ASSERT_EQ(zub5::OpenPrinter(&job, u"Zub", SmallPlatenOption(), platform::SystemSpooler()), 0);
  ASSERT_EQ(zub5::ClosePrinter(job), 0);
  // A handle never issued: an address the library never gave out, and one that cannot be read.
  Zub5JobHandle* const neverIssued[] = {reinterpret_cast<Zub5JobHandle*>(&job),
                                        reinterpret_cast<Zub5JobHandle*>(uintptr_t{16}), nullptr};
  const Bytes rgb = Picture(kWidth, 10, 0, 4);
  Bytes rgba = rgb;
  // The closed handle, the address of a local variable, an address that cannot be read, and null.
  // Reading through the third would crash the test, so the refusal has to come before the handle
  // is dereferenced.
  for (Zub5JobHandle* handle : {job, neverIssued[0], neverIssued[1], neverIssued[2]}) {
    EXPECT_EQ(zub5::ClosePrinter(handle), ZUB5_E_CLOSE_BAD_HANDLE);
    EXPECT_EQ(zub5::ProcessImage(handle, kWidth, 10, rgb.data(), 0), ZUB5_E_BAND_BAD_HANDLE);
    EXPECT_EQ(zub5::ProcessImageRgba(handle, kWidth, 10, rgba.data(), 0, 1), ZUB5_E_BAND_BAD_HANDLE);
    // The bitmap is missing as well, yet the handle's code is returned: the handle is checked
    // first.
    EXPECT_EQ(zub5::ProcessBitmap(handle, std::nullopt, 0), ZUB5_E_BITMAP_BAD_HANDLE);
  }
}

// The callback over a job's streams on a file channel: what reaches the job, and its codes.
TEST(Zub5WriteCallback, StreamsPaddingAndCodes) {
  const test_support::ScratchFolder folder;
  const std::filesystem::path output = folder.Path() / "job.prn";
  printeraccess::JobChannelHolder channel;
  ASSERT_EQ(printeraccess::OpenJobPort(channel, u"", u"job", output.u16string()), 0);
  std::unique_ptr<apijob::TempStreamSet> streams;
  // Three stream files, numbered 1 to 3; stream 0 is the job itself. The calls below rely on this:
  // 3 can be written to and 4 does not exist.
  ASSERT_EQ(apijob::CreateTempStreams(&channel, output.u16string(), 3, streams, zub5::kFlushBlockSize), 0);
  // A plain pointer for the callback's user data. The set stays owned by `streams`, and the
  // pointer must not be used after the streams are closed.
  void* set = streams.get();
  const uint8_t ten[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

  EXPECT_EQ(zub5::WriteCallback(ten, 10, set, 1, 0, 0), 0);     // 10 bytes and 2 zeros
  EXPECT_EQ(zub5::WriteCallback(ten, 4, set, 1, 0, 0), 0);      // 4 bytes, no padding
  EXPECT_EQ(zub5::WriteCallback(ten + 4, 3, set, 0, 2, 0), 0);  // stream 2: 3 bytes
  // Padding fills up to a multiple of four over all bytes since the last padded write: 3 + 3 = 6
  // needs two zeros, while these 3 bytes alone would need one.
  EXPECT_EQ(zub5::WriteCallback(ten, 3, set, 1, 2, 0),
            0);  // 3 more bytes and 2 zeros (one count for all streams)
  // A flush appends the stream to the job and ends it, so the next two calls, another flush and a
  // write, are both refused.
  EXPECT_EQ(zub5::WriteCallback(nullptr, 0, set, 0, 2, 1), 0);  // stream 2 into the job
  EXPECT_EQ(zub5::WriteCallback(nullptr, 0, set, 0, 2, 1), ZUB5_E_FLUSH_STREAM_NOT_OPEN);
  EXPECT_EQ(zub5::WriteCallback(ten, 1, set, 0, 2, 0), ZUB5_E_STREAM_NOT_OPEN);
  EXPECT_EQ(zub5::WriteCallback(nullptr, 0, set, 0, 1, 1), 0);  // stream 1 was empty
  // Stream 1 has a code of its own for a second flush, unlike stream 2 above.
  EXPECT_EQ(zub5::WriteCallback(nullptr, 0, set, 0, 1, 1), ZUB5_E_FLUSH_STREAM1_NOT_OPEN);
  EXPECT_EQ(zub5::WriteCallback(nullptr, 0, set, 0, 4, 1), ZUB5_E_FLUSH_BAD_STREAM);
  EXPECT_EQ(zub5::WriteCallback(ten, 1, set, 0, 4, 0), ZUB5_E_STREAM_NOT_OPEN);
  // A negative length is a write that failed.
  EXPECT_EQ(zub5::WriteCallback(ten, -1, set, 0, 0, 0), ZUB5_E_JOB_WRITE);
  EXPECT_EQ(zub5::WriteCallback(ten, -1, set, 0, 3, 0), ZUB5_E_STREAM_WRITE);
  // Before the channel, because the set was created on a pointer to it. Stream 3 was never flushed
  // and is discarded here.
  EXPECT_EQ(apijob::CloseTempStreams(streams), 0);
  ASSERT_EQ(printeraccess::CloseJobPort(channel), 0);

  // 12 + 4 + 8 = 24 bytes. Stream 2's eight come last although part of them was written earlier,
  // since they enter the job at the flush.
  const Bytes expected = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 0, 1, 2, 3, 4, 5, 6, 7, 1, 2, 3, 0, 0};
  EXPECT_EQ(ReadBytes(output), expected);
  EXPECT_TRUE(TempFilesIn(folder.Path()).empty());
}

TEST(Zub5IsReadonly, OwnerWriteBit) {
  const test_support::ScratchFolder folder;
  const std::filesystem::path file = folder.Path() / "file";
  // The unnamed stream closes at the end of the statement, so the file is complete before its mode
  // is changed.
  std::ofstream(file) << "x";
  struct ModeCase {
    mode_t mode;
    int32_t expected;
  };
  // Only the owner's write bit counts: 0200 is writable though nobody may read it, and 0077 is
  // read-only though group and others may write.
  for (const ModeCase& c : {ModeCase{0444, 1}, ModeCase{0644, 0}, ModeCase{0200, 0}, ModeCase{0077, 1}}) {
    ASSERT_EQ(::chmod(file.c_str(), c.mode), 0);
    EXPECT_EQ(Zub5IsReadonly(file.u16string().c_str()), c.expected) << std::oct << c.mode;
  }
  // With no file to look at the answer is -1, so callers must not treat every nonzero result as
  // read-only.
  EXPECT_EQ(Zub5IsReadonly((folder.Path() / "missing").u16string().c_str()), -1);
  EXPECT_EQ(Zub5IsReadonly(u""), -1);
  EXPECT_EQ(Zub5IsReadonly(nullptr), -1);
}

}  // namespace
