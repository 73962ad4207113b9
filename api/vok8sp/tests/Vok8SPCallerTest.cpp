// libVok8SPApi.so as a caller loads it (the C caller in a child process): the attach with the
// stand-ins of libvok8spimgproc.so, and the log reader with the extra-colour history.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ChildRun.h"
#include "Vok8LogTestSupport.h"
#include "Vok8OnSimulator.h"

namespace vok8spapi_test {
namespace {

using namespace vok8api_test;

const std::string kStandIns = DUVIDU_MODEL_STANDIN_DIR;

class Vok8SPCaller : public ::testing::Test {
 protected:
  // Runs before the members are destroyed. The error_code overload of remove_all reports failure
  // through its argument instead of throwing, so a folder that can't be removed does not fail the
  // test.
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }
  // The prefix command goes in front of the test's own commands, so it comes first in the list
  // handed to the caller. The lines it prints come back as a map from label to value.
  test_support::ChildRun Run(std::vector<std::string> commands, const std::string& driverDirectory) const {
    commands.insert(commands.begin(), {"prefix", "Vok8SP"});
    return test_support::RunCaller(VOK8FAMILY_DLOPEN_CALLER, VOK8SPAPI_SHARED_LIBRARY, commands, driverDirectory);
  }
  std::string Path(const std::string& name) const { return (folder_ / name).string(); }

  fs::path folder_ = MakePrivateFolder("vok8spcaller");
  platform::TestConfigDirectory config_;
};

TEST_F(Vok8SPCaller, TheStandardLibraryIsKeptAndAJobRuns) {
  // The trailing slash is needed, because the library's file name is appended directly to this
  // string.
  const std::string directory = kStandIns + "/standard/";
  const auto run =
      Run({"check-status", "mapped", directory + "libvok8spimgproc.so", "check-option", "1", "job", Path("job.zkp")},
          directory);
  // The exit code is asserted before the lines are read: after a child that ended early, at()
  // would throw on a missing label instead of showing the failed run.
  ASSERT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.lines.at("Vok8SPCheckStatus"), "0");
  EXPECT_EQ(run.lines.at("mapped"), "yes");
  EXPECT_EQ(run.lines.at("Vok8SPCheckOption"), "0");
  EXPECT_EQ(run.lines.at("Vok8SPOpenPrinter"), "0");
  EXPECT_EQ(run.lines.at("Vok8SPClosePrinter"), "0");
  EXPECT_TRUE(fs::exists(folder_ / "job.zkp"));
}

// The stand-in answering interface version 4 is not kept: the job exports give their codes.
TEST_F(Vok8SPCaller, TheWrongVersionIsRefused) {
  const std::string directory = kStandIns + "/wrong-version/";
  const auto run =
      Run({"check-status", "mapped", directory + "libvok8spimgproc.so", "without-job", "check-option", "0"}, directory);
  ASSERT_EQ(run.exitCode, 0);
  // Each export answers with its own code, so a mix-up between two exports would show here.
  EXPECT_EQ(run.lines.at("Vok8SPCheckStatus"), "-1001");
  EXPECT_EQ(run.lines.at("mapped"), "no");
  EXPECT_EQ(run.lines.at("Vok8SPOpenPrinter"), "-1401");
  // A refused open must leave the caller's handle variable as it was, not only return its code.
  EXPECT_EQ(run.lines.at("handleUnchanged"), "yes");
  EXPECT_EQ(run.lines.at("Vok8SPClosePrinter"), "-1501");
  EXPECT_EQ(run.lines.at("Vok8SPProcessImage"), "-1601");
  EXPECT_EQ(run.lines.at("Vok8SPProcessBitmap"), "-1701");
  EXPECT_EQ(run.lines.at("Vok8SPCheckOption"), "-1102");
}

// The saved log into the extra-colour history: its 36 columns, the extra-colour purge among them.
TEST_F(Vok8SPCaller, PickLogWritesTheExtraColourHistory) {
  printerlog_test::UseUtc();
  vok8log_test::PrinterLogBuilder log;
  log.Record(50, vok8log_test::codes::kPowerOn);
  vok8log_test::AddJob(log, vok8log_test::Vok8Job(), 100, 100 + 3725);
  log.Save(Path("printer.log"));
  // This folder is not created by the test, so the log reader has to work without the
  // image-processing library.
  const std::string noDriver = Path("no-driver") + "/";

  // A log that does not exist must fail before the history file is created, hence the check that
  // h.csv is absent.
  EXPECT_EQ(Run({"pick-log", Path("absent.log"), Path("h.csv"), "-", "-"}, noDriver).lines.at("Vok8SPPickLog"),
            "-2601");
  EXPECT_FALSE(fs::exists(folder_ / "h.csv"));
  const auto run = Run({"pick-log", Path("printer.log"), Path("h.csv"), "-", "-"}, noDriver);
  ASSERT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.lines.at("Vok8SPPickLog"), "0");
  const auto history = printerlog_test::Lines(ReadFile(folder_ / "h.csv"));
  // One heading line and one line for the job; the power-on record adds no line of its own.
  ASSERT_EQ(history.size(), 2u);
  for (const std::string& line : history) {
    // 35 commas separate 36 columns, in the heading and in the job's line alike.
    EXPECT_EQ(std::count(line.begin(), line.end(), ','), 35) << line;
  }
  EXPECT_TRUE(history[0].starts_with("#clock,name,time,purgeColor,purgeWhite,purgeORGR,inkColor,")) << history[0];
}

}  // namespace
}  // namespace vok8spapi_test
