// The shared library in a child process, as an application loads it: which stand-in of
// libzub5imgproc.so it maps at attach (only 2.5.0.x, never opening another), what the job exports
// answer without one, and the failures only a process of its own can show.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../../tests/FileSizeLimitedChild.h"
#include "ChildRun.h"
#include "StandInJob.h"

namespace {

using namespace zub5_test;

// True if at least one journal entry records a load; a journal with no entries counts as no load.
// An entry lacking the key reads as an empty string and so does not match.
bool JournalHasLoad(const std::string& path) {
  const auto entries = model_imgproc::ReadJournalFile(path);
  return std::any_of(entries.begin(), entries.end(),
                     [](const auto& entry) { return entry.value("entry", "") == "load"; });
}

// Runs the status check and then a whole job in a child process. The output is named inside the
// printer's folder, so the stream files belong there too, which is what gives the later
// TempFilesIn checks something to find.
test_support::ChildRun RunJob(const LocalPrinter& printer, const std::string& driverDirectory) {
  return test_support::RunCaller(ZUB5API_DLOPEN_CALLER, ZUB5API_SHARED_LIBRARY,
                                 {"check-status", "job", "Zub", (printer.Folder() / "job.prn").string()},
                                 driverDirectory);
}

TEST(Zub5Attach, OnlyAVersion250LibraryIsMapped) {
  // A folder with no library at all, which must be answered with the same codes as a library of
  // the wrong version.
  const test_support::ScratchFolder empty;
  struct AttachCase {
    std::string folder;
    bool accepted;
  };
  const std::vector<AttachCase> cases = {
      {StandInFolder("standard"), true},      {StandInFolder("zub5-2.5.1.0"), false},
      {StandInFolder("zub5-2.6.0.0"), false}, {StandInFolder("zub5-no-version"), false},
      {empty.Path().string() + "/", false},
  };
  for (const AttachCase& c : cases) {
    // Set up anew for each case, because the journal lies in its folder: a load recorded by the
    // accepted case would make the refused ones fail.
    const LocalPrinter printer;
    const std::string journal = (printer.Folder() / "journal").string();
    // Must be set before RunJob, as the child takes its environment when it starts.
    const ScopedVariable journalVariable("DUVIDU_STANDIN_JOURNAL", journal);
    const test_support::ChildRun run = RunJob(printer, c.folder);
    // Holds for refused libraries too: the caller prints each export's code as a line and still
    // exits with 0. Without a clean exit the lines below could not be relied on.
    ASSERT_EQ(run.exitCode, 0) << c.folder;
    // A name the child did not print makes at() throw, so a call that never ran fails the test and
    // cannot pass for a 0.
    const auto code = [&run](const std::string& name) { return std::stoi(run.lines.at(name)); };
    if (c.accepted) {
      EXPECT_EQ(code("Zub5CheckStatus"), 0);
      EXPECT_EQ(code("Zub5OpenPrinter"), 0);
      EXPECT_EQ(code("Zub5ProcessImage"), 0);
      EXPECT_EQ(code("Zub5ProcessImage_RGBA"), 0);
      EXPECT_EQ(code("Zub5ProcessBitmap"), 0);
      EXPECT_EQ(code("Zub5ClosePrinter"), 0);
      EXPECT_TRUE(JournalHasLoad(journal));
    } else {
      // Each kind of call has its own not-loaded code, and the two image calls share one. The job
      // calls are made even though the open has failed, and must still answer not loaded, not bad
      // handle.
      EXPECT_EQ(code("Zub5CheckStatus"), ZUB5_E_NOT_LOADED) << c.folder;
      EXPECT_EQ(code("Zub5OpenPrinter"), ZUB5_E_OPEN_NOT_LOADED) << c.folder;
      EXPECT_EQ(code("Zub5ProcessImage"), ZUB5_E_BAND_NOT_LOADED) << c.folder;
      EXPECT_EQ(code("Zub5ProcessImage_RGBA"), ZUB5_E_BAND_NOT_LOADED) << c.folder;
      EXPECT_EQ(code("Zub5ProcessBitmap"), ZUB5_E_BITMAP_NOT_LOADED) << c.folder;
      EXPECT_EQ(code("Zub5ClosePrinter"), ZUB5_E_CLOSE_NOT_LOADED) << c.folder;
      EXPECT_FALSE(JournalHasLoad(journal)) << c.folder << ": a refused file is never opened";
    }
    EXPECT_TRUE(TempFilesIn(printer.Folder()).empty()) << c.folder;
  }
}

// The library is accepted and the job runs up to the close, so an absent entry must not spoil the
// attach or the earlier calls.
TEST(Zub5Attach, AMissingEntryFailsOnlyTheCallThatNeedsIt) {
  const LocalPrinter printer;
  const test_support::ChildRun run = RunJob(printer, StandInFolder("missing-entry"));
  ASSERT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.lines.at("Zub5CheckStatus"), "0");
  EXPECT_EQ(run.lines.at("Zub5OpenPrinter"), "0");
  EXPECT_EQ(run.lines.at("Zub5ProcessImage"), "0");
  // This is the general code that the status check gives without a library, not
  // ZUB5_E_CLOSE_NOT_LOADED, which the close returns when no library was mapped.
  EXPECT_EQ(run.lines.at("Zub5ClosePrinter"), std::to_string(ZUB5_E_NOT_LOADED));
  // The stream files must be gone even though the close reported an error.
  EXPECT_TRUE(TempFilesIn(printer.Folder()).empty());
}

TEST(Zub5Attach, TheOneShotExportsThroughTheCCaller) {
  const LocalPrinter printer;
  const std::string data = (printer.Folder() / "data.prn").string();
  // The unnamed stream is destroyed at the end of this statement, so the file is flushed and
  // closed before the child reads it.
  std::ofstream(data, std::ios::binary) << std::string(1500, 'D');
  // A 720 x 360 colour PNG without a density.
  const std::string png = (printer.Folder() / "picture.png").string();
  ASSERT_TRUE(WritePngPixels(png, 720, 360, 3, Bytes(720 * 360 * 3, 0x60)));
  const std::string resized = (printer.Folder() / "picture-small.jpg").string();
  const test_support::ChildRun run =
      test_support::RunCaller(ZUB5API_DLOPEN_CALLER, ZUB5API_SHARED_LIBRARY,
                              {"print-data", "Zub", data, "print-bitmap", "Zub", "print-file", "Zub", png,
                               "1", "resize", "100", "100", png, resized},
                              StandInFolder("standard"));
  ASSERT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.lines.at("Zub5PrintData"), "0");
  EXPECT_EQ(run.lines.at("Zub5PrintBitmap"), "0");
  EXPECT_EQ(run.lines.at("Zub5PrintFile"), "0");
  // The result code, then the resulting size. The picture is 2:1, so a square request of 100 by
  // 100 keeps the ratio: 10000 wide and 5000 high.
  EXPECT_EQ(run.lines.at("Zub5ResizeImage"), "0 10000 5000");
  EXPECT_TRUE(std::filesystem::exists(resized));
}

TEST(Zub5Attach, AMissingTemporaryFolderFailsTheOpen) {
  const LocalPrinter printer;
  // Names a folder that is never created, so stream files cannot be opened in it.
  const ScopedVariable temporary("TMPDIR", (printer.Folder() / "missing").string());
  // An output name without a folder: the stream files go into the temporary folder, and the
  // spooler needs none for an output file.
  const std::string output = "zub5-missing-temporary-folder.prn";
  const test_support::ChildRun run = test_support::RunCaller(
      ZUB5API_DLOPEN_CALLER, ZUB5API_SHARED_LIBRARY, {"job", "Zub", output}, StandInFolder("standard"));
  ASSERT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.lines.at("Zub5OpenPrinter"), std::to_string(ZUB5_E_OPEN_NO_TEMP_STREAMS));
  // The failed open leaves no usable job, so the later calls fail on the handle, not on the
  // library, which is loaded here.
  EXPECT_EQ(run.lines.at("Zub5ProcessImage"), std::to_string(ZUB5_E_BAND_BAD_HANDLE));
  EXPECT_EQ(run.lines.at("Zub5ClosePrinter"), std::to_string(ZUB5_E_CLOSE_BAD_HANDLE));
  // Neither the printer's port nor the output file may appear, as nothing was ready to be sent.
  EXPECT_FALSE(std::filesystem::exists(printer.Port()));
  EXPECT_FALSE(std::filesystem::exists(output));
}

TEST(Zub5Attach, AStreamFileThatCannotGrowFailsTheBand) {
  const LocalPrinter printer;
  const AttachedStandIn standIn;
  Zub5PrintOption option = SmallPlatenOption();
  const std::filesystem::path output = printer.Folder() / "job.prn";
  std::snprintf(option.szFileName, sizeof option.szFileName, "%s", output.c_str());
  const Bytes rows = Picture(kWidth, 400, 0);
  // The limit of 64 KiB lets the open succeed and stops a stream file as it grows. The three codes
  // come back through the array; after a failed open the last two are left untouched.
  const auto results = duviduapi_test::RunWithFileSizeLimit<3>(64 * 1024, [&](std::array<int32_t, 3>& out) {
    Zub5JobHandle* job = nullptr;
    out[0] = zub5::OpenPrinter(&job, u"Zub", option, platform::SystemSpooler());
    if (out[0] != 0) return;
    out[1] = zub5::ProcessImage(job, kWidth, 400, rows.data(), 0);
    out[2] = zub5::ClosePrinter(job);
  });
  ASSERT_TRUE(results);
  EXPECT_EQ((*results)[0], 0);
  // Either call may be the one that meets the limit, so the write error is accepted from the band
  // or from the close.
  EXPECT_TRUE((*results)[1] == ZUB5_E_STREAM_WRITE || (*results)[2] == ZUB5_E_STREAM_WRITE)
      << (*results)[1] << " " << (*results)[2];
  EXPECT_TRUE(TempFilesIn(printer.Folder()).empty());
}

}  // namespace
