// Loading libVok2Api.so with each variant of libvok2imgproc.so in the driver directory, each case
// in a process of its own through the C caller.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ChildRun.h"
#include "VokProOnSimulator.h"
#include "platform/TestConfigDirectory.h"

namespace {

// Each case makes one folder the driver directory, runs the C caller against it in a child
// process, and compares the status codes that the child prints, line by line and as text. The
// table at the end supplies the folders and expected codes, and the test body adds a printer whose
// port is a file in a private scratch folder. It then checks whether the library stayed mapped and
// whether a job file was left.
struct AttachCase {
  const char* name;
  const char* folder;  // the stand-in folder the driver directory is; null for an empty one
  const char* checkStatus;
  const char* open;
  // Shared by Vok2ProcessImage and Vok2ProcessImage_RGBA, so a case cannot expect different
  // results from the two.
  const char* band;
  const char* bitmap;
  const char* close;
};

// GoogleTest finds this by argument lookup and prints the case name in failures instead of the
// struct's raw bytes.
void PrintTo(const AttachCase& c, std::ostream* out) { *out << c.name; }

class Vok2Attach : public ::testing::TestWithParam<AttachCase> {};

TEST_P(Vok2Attach, Case) {
  const AttachCase& c = GetParam();
  const std::filesystem::path scratch = printerquery_test::MakePrivateFolder("vok2-attach");
  ASSERT_FALSE(scratch.empty());
  platform::TestConfigDirectory config;
  config.WriteFile("printers.conf", "[attach.invalid]\ndriver = Quorvel Vok-2\nport = " + (scratch / "port").string() + "\n");
  // The trailing slash is needed because the library's file name is appended directly below.
  const std::string directory =
      c.folder != nullptr ? std::string(DUVIDU_MODEL_STANDIN_DIR) + "/" + c.folder + "/" : scratch.string() + "/";
  const std::string output = (scratch / "job.prn").string();

  const auto run = test_support::RunCaller(VOK2API_DLOPEN_CALLER, VOK2API_SHARED_LIBRARY,
                                           {"check-status", "mapped", directory + "libvok2imgproc.so", "job",
                                            "attach.invalid", output},
                                           directory);
  ASSERT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.lines.at("Vok2CheckStatus"), c.checkStatus);
  // A library that fails the status check must not stay loaded: WrongVersion expects -1001 and
  // "no".
  EXPECT_EQ(run.lines.at("mapped"), std::string(c.checkStatus) == "0" ? "yes" : "no");
  EXPECT_EQ(run.lines.at("Vok2OpenPrinter"), c.open);
  EXPECT_EQ(run.lines.at("Vok2ProcessImage"), c.band);
  EXPECT_EQ(run.lines.at("Vok2ProcessImage_RGBA"), c.band);
  EXPECT_EQ(run.lines.at("Vok2ProcessBitmap"), c.bitmap);
  EXPECT_EQ(run.lines.at("Vok2ClosePrinter"), c.close);
  // A job that was not delivered leaves no file.
  EXPECT_EQ(std::filesystem::exists(output), std::string(c.close) == "0");
  std::filesystem::remove_all(scratch);
}

// MissingEntry passes the check, the open and all image calls with 0. The lack shows only at
// close, with -1001, and then no job file may exist.
INSTANTIATE_TEST_SUITE_P(DriverDirectory, Vok2Attach,
                         ::testing::Values(AttachCase{"Empty", nullptr, "-1001", "-1401", "-1601", "-1701", "-1501"},
                                           AttachCase{"WrongVersion", "wrong-version", "-1001", "-1401", "-1601",
                                                      "-1701", "-1501"},
                                           AttachCase{"Standard", "standard", "0", "0", "0", "0", "0"},
                                           AttachCase{"MissingEntry", "missing-entry", "0", "0", "0", "0", "-1001"}),
                         [](const ::testing::TestParamInfo<AttachCase>& info) { return std::string(info.param.name); });

}  // namespace
