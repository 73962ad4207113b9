// The sheet's check-pattern jobs on their way to the printer: whole through the spooler queue's
// port, over the printer's job port when the queue cannot be administered, refused for a USB
// printer in that situation, -1 for an id the program lacks, nothing in demonstration mode.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FiringAlignmentFixture.h"
#include "platform/TextConversion.h"

namespace maintenance {
namespace {

using testing::EmbeddedPattern;
using ui::test::Driver;

class TestPatternSend : public testing::FiringAlignmentFixture {};

TEST_F(TestPatternSend, Pattern210ArrivesByteForByteOnTheQueuesPort) {
  ASSERT_EQ(sheet_->SendTestPattern(kFiringColourPattern), 0);
  driver_.RunSheet(*sheet_, [&](Driver& d) {
    ASSERT_TRUE(WaitForRawJobs(d, 1));
    d.ClickSheetButton(ui::IDCANCEL);
  });
  const auto jobs = RawJobs();
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_TRUE(jobs.front() == EmbeddedPattern(kFiringColourPattern));
  EXPECT_TRUE(simulator_.Snapshot().printJobs.empty());
}

TEST_F(TestPatternSend, AQueueDeniedAdministrationIsReachedOnThePrintersJobPort) {
  // The printer is named by its address: the job port is found by resolving the name.
  const std::string name = address_.ToText();
  config_.WriteFile("printers.conf", "[" + name + "]\ndriver = Quorvel Vok pro\nport = socket://" + name +
                                         ":9100\ndeny = admin\n");
  sheet_->SetPrinterName(platform::Utf8ToUtf16Lossy(name));
  ASSERT_EQ(sheet_->SendTestPattern(kFiringColourPattern), 0);
  driver_.RunSheet(*sheet_, [&](Driver& d) {
    ASSERT_TRUE(d.WaitFor([&] { return !simulator_.Snapshot().printJobs.empty(); }, kWaitRounds));
    d.ClickSheetButton(ui::IDCANCEL);
  });
  const auto jobs = simulator_.Snapshot().printJobs;
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_TRUE(jobs.front() == EmbeddedPattern(kFiringColourPattern));
  EXPECT_TRUE(RawJobs().empty());
}

TEST_F(TestPatternSend, AUsbPrinterDeniedAdministrationIsRefusedWithMessage105) {
  config_.WriteFile("printers.conf",
                    "[Vok Press]\ndriver = Quorvel Vok pro\nport = usb://Quorvel/Vok%20pro?serial=7\ndeny = admin\n");
  const int32_t code = sheet_->SendTestPattern(kAlignmentPaperPattern);
  ASSERT_LT(code, 0);
  driver_.RunSheet(*sheet_, [&](Driver& d) {
    // Step 2 of the alignment without the reset: the pattern is its only printer operation.
    sheet_->SetAlignmentBackground(1);
    sheet_->SetReturnPage(kMainPageTemplate);
    ASSERT_TRUE(sheet_->SetActivePage(sheet_->PageIndexOfTemplate(kPos2Template)));
    Next(d);
    EXPECT_EQ(ActiveTemplate(), kPos2Template);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages().back(),
              u"Internal Error.\nPlease contact your dealer or Quorvel Customer Service. Please contact a "
              u"representative of the Quorvel support network. (" +
                  platform::Utf8ToUtf16Lossy(std::to_string(code)) + u")");
  });
  EXPECT_TRUE(RawJobs().empty());
  EXPECT_TRUE(simulator_.Snapshot().printJobs.empty());
}

TEST_F(TestPatternSend, AnUnknownIdIsMinusOneAndDemonstrationSendsNothing) {
  EXPECT_EQ(sheet_->SendTestPattern(999), -1);
  app_.EnableDemoMode();
  EXPECT_EQ(sheet_->SendTestPattern(kFiringColourPattern), 0);
  driver_.RunSheet(*sheet_, [&](Driver& d) {
    d.ProcessEvents();
    d.ClickSheetButton(ui::IDCANCEL);
  });
  EXPECT_TRUE(RawJobs().empty());
  EXPECT_TRUE(simulator_.Snapshot().printJobs.empty());
}

}  // namespace
}  // namespace maintenance
