// Printing through CUPS end to end: jobs sent with lp to a queue of the private cupsd on the
// tests' printer description, through cupsd's filters and duvidu-raster-filter (running as lp
// when cupsd runs as root), to the simulator's raw-job port, where the print-file reader parses
// what arrived. Every test also finds the filter's sanitizer folder empty.
#include <gtest/gtest.h>

#include <cups/cups.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "FilterQueueTest.h"
#include "driver/StoredDevMode.h"
#include "support/MessengerPeer.h"

namespace {

namespace fs = std::filesystem;
using cupsd_test::CancelJob;
using cupsd_test::Eventually;
using cupsd_test::JobStatus;
using cupsd_test::QueryJob;
using cupsd_test::ReadJob;
using cupsd_test::RunProgram;

// A 2 × 2 inch picture at 300 pixels an inch: red, with a white band.
fs::path WritePicture(const fs::path& folder) {
  return cupsd_test::WritePicture(folder, [](int, int y, uint8_t* p) {
    const bool band = y > 250 && y < 350;
    p[0] = band ? 255 : 30;   // blue
    p[1] = band ? 255 : 40;   // green
    p[2] = 255;               // red
  });
}

class RasterFilterCups : public cupsd_test::FilterQueueTest {
 protected:
  void SetUp() override {
    PrepareFolder("duvidu-filter-test");
    if (HasFatalFailure() || IsSkipped()) return;
    ::setenv("DUVIDU_DRIVER_DIR", DUVIDU_FILTER_TEST_DRIVER_DIR, 1);
    AddQueue("filter");
  }

  bool Finished(int jobId) { return QueryJob(jobId).state >= IPP_JSTATE_STOPPED; }

  void StoreDevMode(const std::function<void(driver::OemPrivateDevmode&)>& change) {
    auto printer = spooler_.OpenPrinter(queue_, platform::SpoolerAccess::Administer);
    ASSERT_TRUE(printer);
    driver::StoredDevMode stored;
    change(stored.privateData);
    ASSERT_TRUE(driver::SaveStoredDevMode(**printer.value, stored));
  }

  driver::StoredDevMode LoadDevMode() {
    auto printer = spooler_.OpenPrinter(queue_);
    EXPECT_TRUE(printer);
    return printer ? driver::LoadStoredDevMode(**printer.value) : driver::StoredDevMode{};
  }
};

TEST_F(RasterFilterCups, APictureWithTitleCopiesInkAndPlaten) {
  const int job = Lp(WritePicture(folder_), {"-t", "Garment 1", "-n", "3", "-o", "DuviduInk=ColorOnly", "-o",
                                              "PageSize=P2x2"});
  ASSERT_GT(job, 0);
  const ReadJob read = PrintedJob(job, 0);
  ASSERT_TRUE(read.reader);
  EXPECT_EQ(read.reader->GetImageCount(), 1);
  EXPECT_EQ(read.reader->inkSet, 16);
  EXPECT_STREQ(read.reader->platenName, "2x2");
  EXPECT_FLOAT_EQ(read.reader->pageWidth, 2.0f);
  EXPECT_FLOAT_EQ(read.reader->pageHeight, 2.0f);
  EXPECT_STREQ(read.reader->jobName, "Garment 1");
  EXPECT_EQ(read.reader->printCount, 3);
}

TEST_F(RasterFilterCups, ATwoPagePdfPrintsItsFirstPageWithTheDefaults) {
  // The queue's default platen is the small one, so that the job stays small.
  ASSERT_EQ(RunProgram({"lpadmin", "-p", queue_, "-o", "PageSize=P2x2"}).first, 0);
  const fs::path pdf = fs::path(std::getenv("DUVIDU_SOURCE_DIR")) / "driver/filter/cups/tests/cups/two-pages.pdf";
  const int job = Lp(pdf, {});
  ASSERT_GT(job, 0);
  const ReadJob read = PrintedJob(job, 0);
  ASSERT_TRUE(read.reader);
  EXPECT_EQ(read.reader->GetImageCount(), 1);
  EXPECT_EQ(read.reader->inkSet, 20);  // colour with white
  EXPECT_STREQ(read.reader->platenName, "2x2");
}

TEST_F(RasterFilterCups, TheStoredDeviceModeUnlessTheJobChoosesAndItSurvivesAReload) {
  StoreDevMode([](driver::OemPrivateDevmode& dm) { dm.iSaturation = 17; });
  const fs::path picture = WritePicture(folder_);
  const int stored = Lp(picture, {"-o", "PageSize=P2x2"});
  ASSERT_GT(stored, 0);
  EXPECT_EQ(PrintedJob(stored, 0).reader->saturation, 17);

  const int chosen = Lp(picture, {"-o", "PageSize=P2x2", "-o", "DuviduSaturation=9"});
  ASSERT_GT(chosen, 0);
  EXPECT_EQ(PrintedJob(chosen, 1).reader->saturation, 9);

  ASSERT_TRUE(cupsd_test::ReloadPrivateCupsd());
  EXPECT_EQ(LoadDevMode().privateData.iSaturation, 17);
}

TEST_F(RasterFilterCups, AMissingTransferFileStopsTheJobAndTellsTheMessenger) {
  ::setenv("DUVIDU_DATA_DIR", cupsd_test::FilterDataDirectory().c_str(), 1);
  const fs::path log = folder_ / "messenger.log";
  driver::test::MessengerPeer peer(log);
  ASSERT_TRUE(peer.Ready());
  StoreDevMode([](driver::OemPrivateDevmode& dm) {
    dm.iTransMode = 2;
    std::strcpy(dm.szTransFile, "/nonexistent/duvidu/missing.zktr");
  });
  const int job = Lp(WritePicture(folder_), {"-o", "PageSize=P2x2"});
  ASSERT_GT(job, 0);
  ASSERT_TRUE(Eventually([&] { return Finished(job); }));
  const JobStatus status = QueryJob(job);
  EXPECT_EQ(status.state, IPP_JSTATE_STOPPED);
  EXPECT_NE(status.printerStateMessage.find("ZKTR file is not found.(-496)"), std::string::npos)
      << status.printerStateMessage;
  EXPECT_NE(std::find(status.reasons.begin(), status.reasons.end(), "job-completed-with-errors"), status.reasons.end());
  EXPECT_TRUE(CancelJob(job));
  EXPECT_NE(driver::test::ReadFileBytes(log).find("ZKTR file is not found.(-496)"), std::string::npos);
  EXPECT_EQ(peer.Stop(), 0);
  ::unsetenv("DUVIDU_DATA_DIR");
}

TEST_F(RasterFilterCups, ACancelWhileThePrinterStallsLeavesNoTemporaryFile) {
  simulator_->Update([](printer_sim::PrinterState& state) { state.rawJobsStalled = true; });
  // A large noisy page, so that its stream fills the pipe and the socket while the printer stalls.
  ASSERT_EQ(RunProgram({"lpadmin", "-p", queue_, "-o", "PageSize=P7x8"}).first, 0);
  const int job = Lp(WritePicture(folder_), {});
  ASSERT_GT(job, 0);
  const fs::path temporary = cupsd_test::FilterTemporaryDirectory();
  auto temporaryFiles = [&] {
    size_t count = 0;
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(temporary, ignored)) {
      count += entry.path().filename().string().starts_with("QVA") ? 1 : 0;
    }
    return count;
  };
  ASSERT_TRUE(Eventually([&] { return temporaryFiles() > 0; })) << "no QVA file appeared in " << temporary;
  ASSERT_TRUE(CancelJob(job));
  EXPECT_TRUE(Eventually([&] { return temporaryFiles() == 0 && Finished(job); }, std::chrono::seconds(60)));
  // The filter ended by itself on the cancel: cupsd did not have to kill it after its delay.
  const std::string log = cupsd_test::ErrorLogText();
  const std::string tag = "[Job " + std::to_string(job) + "]";
  for (size_t at = log.find(tag); at != std::string::npos; at = log.find(tag, at + 1)) {
    const std::string line = log.substr(at, log.find('\n', at) - at);
    if (line.find("duvidu-raster-filter") == std::string::npos) continue;
    EXPECT_EQ(line.find("signal 9"), std::string::npos) << line;
    EXPECT_EQ(line.find("Sending SIGKILL"), std::string::npos) << line;
  }
  simulator_->Update([](printer_sim::PrinterState& state) { state.rawJobsStalled = false; });
}

}  // namespace
