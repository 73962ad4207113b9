// Print jobs whose output fails: a temporary stream that cannot grow (a child process with a small
// file-size limit) in each form of the job channel, a printer that cannot be reached when the job
// is closed, a spooler that refuses the document, and bands refused for their size, which cost the
// job nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <thread>
#include <vector>

#include "DuviduApi.h"
#include "FileSizeLimitedChild.h"
#include "PrintJobSupport.h"
#include "PrintPictureSupport.h"
#include "RecordingSpooler.h"
#include "frame/JobProfile.h"
#include "job/ApiJob.h"
#include "platform/Reachability.h"
#include "platform/TestAddresses.h"
#include "platform/TestConfigDirectory.h"
#include "printer_sim/PrinterSimulator.h"

namespace {

using duviduapi_test::Bytes;
using duviduapi_test::kSmallPlaten;
using duviduapi_test::kSmallWidth;

PrintOption SmallOption(const std::string& file) {
  PrintOption record = printoptions::DefaultPrintOption();
  record.byPlatenSize = kSmallPlaten;
  duviduapi_test::SetText(record.szFileName, file);
  return record;
}

class PrintJobFailures : public ::testing::Test {
 protected:
  duviduapi_test::AttachedApi attached_;
  duviduapi_test::TempDirectory folder_;
};

// Prints bands of the test picture until one fails, then closes: found[0] is the failing band's
// code (0 when none failed), found[1] the close's (or the open's, when that failed).
void PrintUntilABandFails(const std::u16string& printer, const PrintOption& record, int32_t* found) {
  ApiJobHandle* job = nullptr;
  found[1] = DuviduOpenPrinter(&job, printer.c_str(), record);
  if (found[1] != 0) return;
  for (int32_t first = 0; first < 4000 && found[0] == 0; first += 200) {
    Bytes band = duviduapi_test::Picture(kSmallWidth, 200, first);
    found[0] = DuviduProcessImage(job, {kSmallWidth, 200}, band.data(), first);
  }
  found[1] = DuviduClosePrinter(job);
}

// The child's files are limited to 256 KiB. File-output printers keep the page's raster in the
// temporary streams while the job stream holds only its header, so a stream meets the limit first:
// the band that meets it and the close report -496, and the job goes nowhere, neither into the
// output file nor through the spooler to its port.
TEST_F(PrintJobFailures, ATemporaryStreamThatCannotBeWrittenLosesTheJob) {
  const auto output = folder_.Path() / "job.prn";
  const auto port = folder_.Path() / "port.out";
  platform::TestConfigDirectory config;
  config.WriteFile("printers.conf", "[Vok FileOutput]\ndriver = Quorvel Vok pro\nport = FILE:\n"
                                    "[Press FileOutput]\ndriver = Quorvel Vok pro\nport = " + port.string() + "\n");
  struct Case {
    const char* form;
    std::u16string printer;
    std::string file;
  };
  const Case cases[] = {{"file", u"Vok FileOutput", output.string()}, {"spooler", u"Press FileOutput", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form);
    const PrintOption record = SmallOption(c.file);
    const auto results = duviduapi_test::RunWithFileSizeLimit<2>(
        256 * 1024, [&](std::array<int32_t, 2>& found) { PrintUntilABandFails(c.printer, record, found.data()); });
    ASSERT_TRUE(results.has_value());
    const auto [band, closed] = *results;
    EXPECT_TRUE(band == 0 || band == -496) << band;
    EXPECT_EQ(closed, -496);
    // Nothing of the job is left beside the output: no job, no temporary stream, no new file.
    EXPECT_TRUE(std::filesystem::is_empty(folder_.Path()));
  }
}

bool EndsWhole(const Bytes& job) {
  const imgproc::test::WalkResult walk = imgproc::test::WalkJobStream(job);
  return std::any_of(walk.items.begin(), walk.items.end(),
                     [](const auto& item) { return item.kind == imgproc::test::StreamItem::Kind::JobEnd; });
}

// A network printer, white ink with a pause before the colour: the colour raster waits in a
// temporary stream while the white raster is kept in memory. The printer runs in the child (a
// fork would not copy its threads): after the lost job a whole one is sent, and once it is there
// the printer must hold it alone.
TEST_F(PrintJobFailures, ATemporaryStreamThatCannotBeWrittenLosesANetworkJob) {
  const platform::Ipv4Address address = platform::UniqueLoopbackAddress();
  const std::u16string printer = duviduapi_test::U16(address.ToText());
  const auto results = duviduapi_test::RunWithFileSizeLimit<5>(256 * 1024, [&](std::array<int32_t, 5>& found) {
    printer_sim::PrinterSimulator simulator({.address = address});
    std::string error;
    if (!simulator.Start(error)) {
      found[4] = -1;
      return;
    }
    PrintOption paused = SmallOption("");
    paused.bPause = 1;
    PrintUntilABandFails(printer, paused, found.data());
    // Colour alone keeps the whole job out of the temporary streams.
    PrintOption colour = SmallOption("");
    colour.byInk = printoptions::kInkColour;
    ApiJobHandle* job = nullptr;
    found[2] = DuviduOpenPrinter(&job, printer.c_str(), colour);
    if (found[2] != 0) return;
    Bytes band = duviduapi_test::Picture(kSmallWidth, 50, 0);
    DuviduProcessImage(job, {kSmallWidth, 50}, band.data(), 0);
    found[2] = DuviduClosePrinter(job);
    for (int round = 0; round < 6000; ++round) {
      const auto jobs = simulator.Snapshot().printJobs;
      if (std::any_of(jobs.begin(), jobs.end(), EndsWhole)) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    const auto jobs = simulator.Snapshot().printJobs;
    found[3] = static_cast<int32_t>(jobs.size());
    found[4] = static_cast<int32_t>(std::count_if(jobs.begin(), jobs.end(), EndsWhole));
  });
  ASSERT_TRUE(results.has_value());
  const auto [band, closed, wholeClosed, atPrinter, whole] = *results;
  EXPECT_TRUE(band == 0 || band == -496) << band;
  EXPECT_EQ(closed, -496);
  EXPECT_EQ(wholeClosed, 0);
  EXPECT_EQ(whole, 1);
  EXPECT_EQ(atPrinter, 1);
}

TEST_F(PrintJobFailures, CloseReportsAnUnreachablePrinter) {
  struct Case {
    const char* name;
    bool silent;
    int32_t expected;
  };
  const Case cases[] = {{"no echo", true, -1504}, {"port refused", false, -1506}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const platform::Ipv4Address address = platform::UniqueLoopbackAddress();
    if (c.silent) platform::SetReachabilityForTesting({{address}, true, true});
    ApiJobHandle* job = nullptr;
    ASSERT_EQ(DuviduOpenPrinter(&job, duviduapi_test::U16(address.ToText()).c_str(), SmallOption("")), 0);
    Bytes band = duviduapi_test::Picture(kSmallWidth, 50, 0);
    EXPECT_EQ(DuviduProcessImage(job, {kSmallWidth, 50}, band.data(), 0), 0);
    EXPECT_EQ(DuviduClosePrinter(job), c.expected);
    platform::ResetReachabilityForTesting();
  }
}

TEST_F(PrintJobFailures, ARefusedDocumentGivesNoHandleAndDeliversNothing) {
  platform::TestConfigDirectory config;
  const auto port = folder_.Path() / "port.out";
  config.WriteFile("printers.conf", "[Press]\ndriver = Quorvel Vok pro\nport = " + port.string() + "\n");
  test_support::RecordingSpooler spooler;
  spooler.log.Refuse(test_support::SpoolerStep::StartDocument);
  ApiJobHandle* job = nullptr;
  const PrintOption record = SmallOption("");
  EXPECT_EQ(apijob::OpenPrinterImpl(duviduapi::VokProJobProfile(), &job, u"Press", &record, spooler), -1405);
  EXPECT_EQ(job, nullptr);
  EXPECT_FALSE(std::filesystem::exists(port));
}

TEST_F(PrintJobFailures, BandsRefusedForTheirSizeCostTheJobNothing) {
  const auto output = folder_.Path() / "job.prn";
  const PrintOption record = SmallOption(output.string());
  ApiJobHandle* job = nullptr;
  ASSERT_EQ(DuviduOpenPrinter(&job, u"", record), 0);
  Bytes first = duviduapi_test::Picture(kSmallWidth, 120, 0);
  EXPECT_EQ(DuviduProcessImage(job, {kSmallWidth, 120}, first.data(), 0), 0);
  Bytes narrow = duviduapi_test::Picture(kSmallWidth - 1, 10, 120, 4);
  EXPECT_EQ(DuviduProcessImage(job, {kSmallWidth - 1, 10}, narrow.data(), 120), -1603);
  EXPECT_EQ(DuviduProcessImage_RGBA(job, {kSmallWidth - 1, 10}, narrow.data(), 120, 0), -1603);
  const duviduapi_test::TestPicture small = duviduapi_test::MakeTestPicture(kSmallWidth - 4, 10);
  duviduapi_test::OwnedBitmap bitmap = duviduapi_test::BitmapOf(small);
  EXPECT_EQ(DuviduProcessBitmap(job, &bitmap.descriptor, 120), -1704);
  Bytes second = duviduapi_test::Picture(kSmallWidth, 120, 120);
  EXPECT_EQ(DuviduProcessImage(job, {kSmallWidth, 120}, second.data(), 120), 0);
  EXPECT_EQ(DuviduClosePrinter(job), 0);
  EXPECT_EQ(duviduapi_test::Masked(duviduapi_test::ReadFile(output)),
            duviduapi_test::Masked(duviduapi_test::CaptureJob(record, {{0, 120}, {120, 120}})));
}

// The job file cannot grow past 64 KiB: feeding the picture fails part way, and the export's one
// picture is not delivered cut.
TEST_F(PrintJobFailures, AWholePictureWhoseBandsFailIsNotDelivered) {
  const auto output = folder_.Path() / "picture.prn";
  PrintOption record = SmallOption(output.string());
  record.byInk = printoptions::kInkBlack;
  const duviduapi_test::TestPicture picture = duviduapi_test::MakeTestPicture(300, 300);
  duviduapi_test::OwnedBitmap bitmap = duviduapi_test::BitmapOf(picture);
  const auto results = duviduapi_test::RunWithFileSizeLimit<1>(64 * 1024, [&](std::array<int32_t, 1>& found) {
    found[0] = DuviduPrintBitmap(u"", record, {0, 0, kSmallWidth - 1, 1799}, &bitmap.descriptor);
  });
  ASSERT_TRUE(results.has_value());
  EXPECT_EQ((*results)[0], -401);
  EXPECT_TRUE(std::filesystem::is_empty(folder_.Path()));
}

}  // namespace
