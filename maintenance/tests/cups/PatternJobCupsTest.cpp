// A check pattern sent by the maintenance sheet to a queue of the private cupsd: one job named
// "resource" holding RAW data (the queue is paused, so the job waits there to be read).
#include <cups/cups.h>
#include <gtest/gtest.h>

#include <string>

#include "PrivateCupsd.h"
#include "kit/UiTexts.h"
#include "maintenance/FiringAlignmentIds.h"
#include "maintenance/Variant.h"
#include "maintenance/WukeSheet.h"
#include "maintenance/WukeToolApp.h"
#include "platform/Spooler.h"
#include "platform/TestAddresses.h"
#include "platform/TextConversion.h"
#include "ui_modules/MaintenanceModule.h"

namespace maintenance {
namespace {

TEST(PatternJobCups, TheJobIsNamedResourceWithRawData) {
  auto problem = cupsd_test::UsePrivateCupsd();
  ASSERT_FALSE(problem) << *problem;
  ::setenv("DUVIDU_DRIVER_DIR", cupsd_test::TestDriverDirectory().c_str(), 1);
  const std::string queue = cupsd_test::UniqueQueueName("pattern");
  const std::string port = "socket://" + platform::UniqueLoopbackAddress().ToText() + ":9100";
  ASSERT_TRUE(platform::SystemSpooler().AddPrinter({queue, port, "Quorvel Vok pro"}));
  ASSERT_TRUE(cupsd_test::PauseQueue(queue));

  kit::SetProgramTexts(MaintenanceModule(), 1033, u"Vok pro Maintenance");
  CWukeToolApp app(LumcareVariant());
  CWukeSheet sheet(app, u"lumcare");
  sheet.SetPrinterName(platform::Utf8ToUtf16Lossy(queue));
  EXPECT_EQ(sheet.SendTestPattern(kFiringColourPattern), 0);

  cups_job_t* jobs = nullptr;
  const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.c_str(), 0, CUPS_WHICHJOBS_ALL);
  ASSERT_EQ(count, 1);
  EXPECT_STREQ(jobs[0].title, "resource");
  EXPECT_STREQ(jobs[0].format, CUPS_FORMAT_RAW);
  EXPECT_GT(jobs[0].size, 0);
  cupsFreeJobs(count, jobs);
  cupsd_test::DeleteQueue(queue, false);
}

}  // namespace
}  // namespace maintenance
