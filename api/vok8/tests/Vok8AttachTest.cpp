// Loading libVok8Api.so with the stand-ins of libvok8imgproc.so in the driver directory, each case
// in a process of its own through the C caller, so that the library's attach runs as in a real
// process.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "ChildRun.h"
#include "Vok8OnSimulator.h"
#include "model_imgproc/StandIn.h"

namespace vok8api_test {
namespace {

namespace fs = std::filesystem;

const std::string kStandIns = DUVIDU_MODEL_STANDIN_DIR;

test_support::ChildRun RunCaller(const std::vector<std::string>& commands, const std::string& driverDirectory) {
  return test_support::RunCaller(VOK8API_DLOPEN_CALLER, VOK8API_SHARED_LIBRARY, commands, driverDirectory);
}

class Vok8Attach : public ::testing::Test {
 protected:
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }
  fs::path folder_ = MakePrivateFolder("vok8attach");
  platform::TestConfigDirectory config_;
};

TEST_F(Vok8Attach, TheStandardLibraryIsKept) {
  const std::string directory = kStandIns + "/standard/";
  const auto run = RunCaller({"check-status", "mapped", directory + "libvok8imgproc.so"}, directory);
  ASSERT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.lines.at("Vok8CheckStatus"), "0");
  EXPECT_EQ(run.lines.at("mapped"), "yes");
}

// Another interface version, no library, and a driver directory too long for a 260-character
// path: the library loads without its model library, whose job exports give their codes while
// the others still answer.
TEST_F(Vok8Attach, WithoutAUsableLibraryTheJobExportsGiveTheirCodes) {
  const std::string longer = std::string(140, 'x') + "/" + std::string(140, 'y');
  fs::create_directories(folder_ / "empty");
  fs::create_directories(folder_ / longer);
  fs::copy_file(kStandIns + "/standard/libvok8imgproc.so", folder_ / longer / "libvok8imgproc.so");
  const struct {
    const char* name;
    std::string directory;
  } cases[] = {
      {"wrong-version", kStandIns + "/wrong-version/"},
      {"empty", (folder_ / "empty").string() + "/"},
      {"too long", (folder_ / longer).string() + "/"},
  };
  for (const auto& c : cases) {
    const auto run = RunCaller({"check-status", "mapped", c.directory + "libvok8imgproc.so", "without-job",
                                "get-custom", "7", "check-option", "1", "check-option", "0"},
                               c.directory);
    ASSERT_EQ(run.exitCode, 0) << c.name;
    EXPECT_EQ(run.lines.at("Vok8CheckStatus"), "-1001") << c.name;
    EXPECT_EQ(run.lines.at("mapped"), "no") << c.name;
    EXPECT_EQ(run.lines.at("Vok8OpenPrinter"), "-1401") << c.name;
    EXPECT_EQ(run.lines.at("handleUnchanged"), "yes") << c.name;
    EXPECT_EQ(run.lines.at("Vok8ClosePrinter"), "-1501") << c.name;
    EXPECT_EQ(run.lines.at("Vok8ProcessImage"), "-1601") << c.name;
    EXPECT_EQ(run.lines.at("Vok8ProcessBitmap"), "-1701") << c.name;
    EXPECT_EQ(run.lines.at("Vok8GetCustom"), "0") << c.name;
    // The last of the two checks: copies 0.
    EXPECT_EQ(run.lines.at("Vok8CheckOption"), "-1102") << c.name;
  }
}

// A library without ZkEndPage is kept; a job opens and its close reports the missing entry
// without anything called through it.
TEST_F(Vok8Attach, ALibraryLackingAnEntryIsKeptAndTheCallGives1001) {
  const std::string directory = kStandIns + "/missing-entry/";
  const std::string journal = (folder_ / "journal.jsonl").string();
  ::setenv("DUVIDU_STANDIN_JOURNAL", journal.c_str(), 1);
  const auto run = RunCaller({"check-status", "job", (folder_ / "job.zkp").string()}, directory);
  ::unsetenv("DUVIDU_STANDIN_JOURNAL");
  ASSERT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.lines.at("Vok8CheckStatus"), "0");
  EXPECT_EQ(run.lines.at("Vok8OpenPrinter"), "0");
  EXPECT_EQ(run.lines.at("Vok8ProcessImage"), "0");
  EXPECT_EQ(run.lines.at("Vok8ClosePrinter"), "-1001");
  const auto entries = model_imgproc::ReadJournalFile(journal);
  ASSERT_FALSE(entries.empty());
  EXPECT_TRUE(std::any_of(entries.begin(), entries.end(),
                          [](const auto& e) { return e.value("entry", "") == "OpenZkImgProcessParam"; }));
  EXPECT_TRUE(std::none_of(entries.begin(), entries.end(),
                           [](const auto& e) { return e.value("entry", "") == "ZkEndPage"; }));
  // The context is closed all the same, and no temporary file stays beside the output.
  EXPECT_TRUE(std::any_of(entries.begin(), entries.end(),
                          [](const auto& e) { return e.value("entry", "") == "CloseZkImgProcessParam"; }));
  for (const auto& entry : fs::directory_iterator(folder_)) {
    EXPECT_FALSE(entry.path().filename().string().starts_with("QVA")) << entry.path();
  }
}

}  // namespace
}  // namespace vok8api_test
