// The way to a CUPS queue for a printer on the network without the driver installer: the
// printer description and filter of the build, the queue added by the spooler's own tool as a
// user types it, and a picture printed through it to the printer's raw port.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "CupsdJobs.h"
#include "FilterQueueTest.h"
#include "PrivateCupsd.h"
#include "platform/TestAddresses.h"

namespace {

namespace fs = std::filesystem;

class LpadminRecipe : public cupsd_test::FilterQueueTest {
 protected:
  void SetUp() override {
    PrepareFolder("lpadmin-recipe");
    if (HasFatalFailure() || IsSkipped()) return;
    // The filter where an installation puts it: CUPS's filter folder, which for the private
    // cupsd lies in its own run folder, reachable by its user lp.
    filter_ = cupsd_test::ServerBinDirectory() / "filter" / "duvidu-raster-filter";
    fs::remove(filter_);
    ASSERT_TRUE(fs::copy_file(fs::path(DUVIDU_BUILD_DRIVER_DIR) / "duvidu-raster-filter", filter_));
    ASSERT_EQ(::chmod(filter_.c_str(), 0755), 0);
  }
  void TearDown() override {
    if (!filter_.empty()) fs::remove(filter_);
    FilterQueueTest::TearDown();
  }

  fs::path filter_;
};

TEST_F(LpadminRecipe, APictureReachesThePrinterThroughTheQueueLpadminMade) {
  simulator_ = std::make_unique<printer_sim::PrinterSimulator>(
      printer_sim::PrinterSimulator::Options{.address = platform::UniqueLoopbackAddress(), .rawJobPort = kRawPort});
  std::string error;
  ASSERT_TRUE(simulator_->Start(error)) << error;
  queue_ = cupsd_test::UniqueQueueName("Vok-pro");
  const std::string uri = "socket://" + simulator_->Address().ToText() + ":9100";
  const auto [status, output] = cupsd_test::RunProgram(
      {"lpadmin", "-p", queue_, "-E", "-v", uri, "-P", DUVIDU_BUILD_DRIVER_DIR "/Duvidu.ppd"});
  ASSERT_EQ(status, 0) << output;

  const int job = Lp(cupsd_test::WritePicture(folder_, [](int x, int, uint8_t* bgr) {
                       bgr[0] = 40;
                       bgr[1] = static_cast<uint8_t>(x / 3);
                       bgr[2] = 220;
                     }),
                     {"-t", "Recipe", "-o", "PageSize=P7x8"});
  ASSERT_GT(job, 0);
  const cupsd_test::ReadJob read = PrintedJob(job, 0);
  ASSERT_TRUE(read.reader);
  EXPECT_EQ(read.reader->GetImageCount(), 1);
  EXPECT_STREQ(read.reader->jobName, "Recipe");
}

}  // namespace
