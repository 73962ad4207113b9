// Loading libDuviduApi.so with various image-processing libraries in the driver directory, each
// case in a process of its own through the C caller.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "ChildRun.h"
#include "TempDirectory.h"

namespace {

using duviduapi_test::RunCaller;
using duviduapi_test::TempDirectory;

const std::string kRealLibrary = std::string(std::getenv("DUVIDU_DRIVER_DIR") ? std::getenv("DUVIDU_DRIVER_DIR") : "") +
                                 "/liblumimgproc.so";

struct AttachCase {
  const char* name;
  const char* placed;  // the file copied in as liblumimgproc.so; null for none
  bool tooLong;        // the driver directory is too long for a 260-character path
  const char* checkStatus;
};

// Test names show the case name only.
void PrintTo(const AttachCase& c, std::ostream* out) { *out << c.name; }

class Attach : public ::testing::TestWithParam<AttachCase> {};

TEST_P(Attach, Case) {
  const AttachCase& c = GetParam();
  TempDirectory folder;
  std::string directory = folder.Directory();
  if (c.placed != nullptr) folder.Place(std::string(c.placed) == "real" ? kRealLibrary : c.placed, "liblumimgproc.so");
  if (c.tooLong) {
    // Two long folder names, each within the file system's limit for one name.
    const std::string deeper = std::string(140, 'x') + "/" + std::string(140, 'y');
    directory += deeper + "/";
    std::filesystem::create_directories(directory);
    folder.Place(kRealLibrary, deeper + "/liblumimgproc.so");
  }
  const std::string placedPath = directory + "liblumimgproc.so";
  const auto run = RunCaller({"check-status", "mapped", placedPath}, directory);
  ASSERT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.lines.at("DuviduCheckStatus"), c.checkStatus);
  // A refused library is closed again.
  EXPECT_EQ(run.lines.at("mapped"), std::string(c.checkStatus) == "0" ? "yes" : "no");
}

INSTANTIATE_TEST_SUITE_P(
    DriverDirectory, Attach,
    ::testing::Values(AttachCase{"Empty", nullptr, false, "-1001"},
                      AttachCase{"Version5", DUVIDUAPI_FAKE_V5, false, "-1001"},
                      AttachCase{"Real", "real", false, "0"},
                      AttachCase{"Version4Bare", DUVIDUAPI_FAKE_V4, false, "0"},
                      AttachCase{"PathTooLong", nullptr, true, "-1001"}),
    [](const ::testing::TestParamInfo<AttachCase>& info) { return std::string(info.param.name); });

}  // namespace
