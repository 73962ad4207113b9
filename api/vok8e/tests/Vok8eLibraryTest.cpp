// What the Vok8e library takes from its build beyond the options: the image-processing library it
// keeps (interface version 4), its printers and tools key (model bit 256), and the log variant
// its PickLog writes. The attach and log cases load libVok8eApi.so through the family's C caller
// in a child process, so that the library's loader hooks run as in a real process.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ChildRun.h"
#include "Vok8LogTestSupport.h"
#include "Vok8eInProcess.h"
#include "platform/Registry.h"

namespace vok8eapi_test {
namespace {

constexpr const char* kVok8eToolsKey = "SOFTWARE\\Quorvel\\Vok-8e Tools";

test_support::ChildRun RunCaller(const std::vector<std::string>& commands, const std::string& driverDirectory) {
  std::vector<std::string> prefixed{"prefix", "Vok8e"};
  prefixed.insert(prefixed.end(), commands.begin(), commands.end());
  return test_support::RunCaller(VOK8FAMILY_DLOPEN_CALLER, VOK8EAPI_SHARED_LIBRARY, prefixed, driverDirectory);
}

// The caller runs with the test's configuration directory: its printers are the local spooler's.
class Vok8eAttach : public ::testing::Test {
 protected:
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }
  fs::path folder_ = MakePrivateFolder("vok8ecaller");
  platform::TestConfigDirectory config_;
};

// The version-4 library is kept; a version-5 one is not, and the job exports answer their codes
// while the option check still runs on this build's record (copies 0 last).
TEST_F(Vok8eAttach, KeepsTheVersion4LibraryAndRefusesVersion5) {
  const struct {
    const char* variant;
    const char* checkStatus;
    const char* mapped;
  } cases[] = {{"standard", "0", "yes"}, {"wrong-version", "-1001", "no"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.variant);
    const std::string directory = StandInDirectory(c.variant);
    const auto run = RunCaller({"check-status", "mapped", directory + VOK8E_IMGPROC_FILE_NAME}, directory);
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.lines.at("Vok8eCheckStatus"), c.checkStatus);
    EXPECT_EQ(run.lines.at("mapped"), c.mapped);
  }
  const auto run = RunCaller({"without-job", "check-option", "1", "check-option", "0"}, StandInDirectory("wrong-version"));
  ASSERT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.lines.at("Vok8eOpenPrinter"), "-1401");
  EXPECT_EQ(run.lines.at("handleUnchanged"), "yes");
  EXPECT_EQ(run.lines.at("Vok8eClosePrinter"), "-1501");
  EXPECT_EQ(run.lines.at("Vok8eProcessImage"), "-1601");
  EXPECT_EQ(run.lines.at("Vok8eCheckOption"), "-1102");
}

// A whole job through the shared library on the standard stand-in.
TEST_F(Vok8eAttach, AJobThroughTheSharedLibrary) {
  const auto run = RunCaller({"check-option", "1", "job", (folder_ / "job.zkp").string()}, StandInDirectory("standard"));
  ASSERT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.lines.at("Vok8eCheckOption"), "0");
  EXPECT_EQ(run.lines.at("Vok8eOpenPrinter"), "0");
  EXPECT_EQ(run.lines.at("Vok8eClosePrinter"), "0");
  EXPECT_TRUE(fs::exists(folder_ / "job.zkp"));
}

std::vector<std::u16string> listed;
int32_t Collect(const char16_t* name) {
  listed.emplace_back(name);
  return 1;
}

// Printers of the Vok-8e driver only, on a network or file-output port; the Vok-8e tools key's setup mode and
// guard word.
TEST_F(Vok8eInProcess, PrintersAndToolsKeyOfModelBit256) {
  config_.WriteFile("printers.conf",
                    "[vok8.invalid]\ndriver = Quorvel Vok-8\nport = socket://127.0.0.9:9100\n"
                    "[net8e.invalid]\ndriver = Quorvel Vok-8e\nport = socket://127.0.0.9:9100\n"
                    "[sp.invalid]\ndriver = Quorvel Vok-8 Extra Colors ORGR\nport = FILE:\n"
                    "[file8e.invalid]\ndriver = Quorvel Vok-8e\nport = FILE:\n");
  listed.clear();
  EXPECT_EQ(Vok8eEnumPrinters(Collect), 0);
  EXPECT_EQ(listed, (std::vector<std::u16string>{u"net8e.invalid", u"file8e.invalid"}));

  ASSERT_TRUE(platform::Registry().SetDword("SOFTWARE\\Quorvel\\Vok-8 Tools", "SetupMode", 0x2));
  EXPECT_EQ(Vok8eGetCustom(0), 0);
  ASSERT_TRUE(platform::Registry().SetDword(kVok8eToolsKey, "SetupMode", 0x5));
  EXPECT_EQ(Vok8eGetCustom(9), 5);

  // The guard word of another model's key leaves the control port's range check; this build's
  // opens the guarded path, which refuses a command it does not know before connecting.
  constexpr uint32_t kGuard = 0x5A17C3E5;
  ASSERT_TRUE(platform::Registry().SetDword("SOFTWARE\\Quorvel\\Vok-8 Tools", "ServiceGuardWord", kGuard));
  EXPECT_EQ(Vok8eControlPrinter(u"net8e.invalid", 9, 0, kGuard), -2400);
  ASSERT_TRUE(platform::Registry().SetDword(kVok8eToolsKey, "ServiceGuardWord", kGuard));
  EXPECT_EQ(Vok8eControlPrinter(u"net8e.invalid", 9, 0, kGuard), -2900);
}

// A saved log read with this build's writers: the Vok8e history of 40 columns, and the code of a
// missing log.
TEST_F(Vok8eInProcess, PickLogWritesTheVok8eHistory) {
  printerlog_test::UseUtc();
  vok8log_test::PrinterLogBuilder log;
  log.Record(50, vok8log_test::codes::kPowerOn);
  vok8log_test::AddJob(log, vok8log_test::Vok8Job(), 100, 100 + 3725);
  const std::string saved = (folder_ / "printer.log").string();
  log.Save(saved);
  const std::string history = (folder_ / "h.csv").string();
  const std::string noDriver = (folder_ / "none").string() + "/";

  const auto run = RunCaller({"pick-log", saved, history, "-", "-"}, noDriver);
  ASSERT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.lines.at("Vok8ePickLog"), "0");
  const auto lines = printerlog_test::Lines(ReadFile(history));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(printerlog_test::Columns(lines[0]).size(), 40u);
  EXPECT_TRUE(lines[0].starts_with("#clock,name,time,purgeColor,purgeWhite,purgeFF,inkColor,inkWhite,inkFF,inkAll,"))
      << lines[0];
  EXPECT_EQ(printerlog_test::Columns(lines[1]).size(), 40u);
  EXPECT_TRUE(lines[1].starts_with("01/01/2000 01:03:45,\"Shirt A\",01:02:05,1,1,2,1.250000,2.500000,0.500000,"))
      << lines[1];
  const auto missing = RunCaller({"pick-log", (folder_ / "absent.log").string(), (folder_ / "again.csv").string(),
                                   "-", "-"},
                                  noDriver);
  EXPECT_EQ(missing.lines.at("Vok8ePickLog"), "-2601");
  EXPECT_FALSE(fs::exists(folder_ / "again.csv"));
}

}  // namespace
}  // namespace vok8eapi_test
