// The library as a process loads it: the C caller maps libVok500Api.so in a child process with a
// driver directory of the test's choosing, so the attach hooks run as in a real process.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ChildRun.h"
#include "HostilePaths.h"
#include "platform/Registry.h"
#include "platform/TestConfigDirectory.h"

namespace {

test_support::ChildRun RunChild(const std::vector<std::string>& commands, const std::string& driverDirectory) {
  return test_support::RunCaller(VOK500API_DLOPEN_CALLER, VOK500API_SHARED_LIBRARY, commands, driverDirectory);
}

TEST(Vok500Attach, CheckStatusByTheDriverDirectoryFound) {
  test_support::ScratchFolder empty;
  const std::string standIns = DUVIDU_MODEL_STANDIN_DIR;
  const std::vector<std::pair<std::string, std::string>> cases = {
      {empty.Path().string(), "-1001"},
      {standIns + "/wrong-version", "-1001"},
      {standIns + "/standard", "0"},
  };
  for (const auto& [folder, expected] : cases) {
    SCOPED_TRACE(folder);
    const auto run = RunChild({"check-status"}, folder);
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.lines.at("Vok500CheckStatus"), expected);
  }
}

TEST(Vok500Attach, GetCustomReadsTheVok500ToolsKey) {
  platform::TestConfigDirectory config;
  const std::string folder = std::string(DUVIDU_MODEL_STANDIN_DIR) + "/standard";
  EXPECT_EQ(RunChild({"get-custom", "7"}, folder).lines.at("Vok500GetCustom"), "0");
  platform::Registry registry;
  // The Vok pro key is not this library's.
  ASSERT_TRUE(registry.SetDword("SOFTWARE\\Quorvel\\Duvidu Tools", "SetupMode", 9));
  EXPECT_EQ(RunChild({"get-custom", "0"}, folder).lines.at("Vok500GetCustom"), "0");
  ASSERT_TRUE(registry.SetDword("SOFTWARE\\Quorvel\\Vok500 Tools", "SetupMode", 6));
  EXPECT_EQ(RunChild({"get-custom", "0"}, folder).lines.at("Vok500GetCustom"), "6");
  EXPECT_EQ(RunChild({"get-custom", "-5"}, folder).lines.at("Vok500GetCustom"), "6");
  ASSERT_TRUE(registry.SetValue("SOFTWARE\\Quorvel\\Vok500 Tools", "SetupMode",
                                {platform::RegistryType::Qword, {6, 0, 0, 0, 0, 0, 0, 0}}));
  EXPECT_EQ(RunChild({"get-custom", "0"}, folder).lines.at("Vok500GetCustom"), "0");
}

TEST(Vok500Attach, JsonKeysThroughTheSharedLibrary) {
  const std::string folder = std::string(DUVIDU_MODEL_STANDIN_DIR) + "/standard";
  const auto run = RunChild({"validate-json", R"({"ByInkVolume":3,"byInk":1})", "validate-json", "not json"}, folder);
  ASSERT_EQ(run.exitCode, 0);
  // Both commands print the same name; the last one stays.
  EXPECT_EQ(run.lines.at("Vok500ValidateOptionJson"), "-1");
  EXPECT_EQ(RunChild({"validate-json", R"({"ByInkVolume":3,"byInk":1})"}, folder).lines.at("Vok500ValidateOptionJson"),
            "1");
}

}  // namespace
