// A context opened with autoSettingFiles takes its setting-file paths, halftone type and ink limit
// from the print settings and the build's generated setting files; without them the open fails.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "ReferenceJobs.h"
#include "TestEnvironment.h"
#include "context/ContextLifecycle.h"

namespace imgproc::test {
namespace {

// A job and the choice it must produce. Ink limits follow data/README.md: base and page-option
// limits per auto-setting file, mask-level divisor 1.0 + 0.25 k, page divisor 1.0.
struct ChoiceCase {
  std::string name;
  ReferenceJob (*make)();
  std::function<void(ReferenceJob&)> change;
  std::string calibration;
  std::string lookUpTable;
  int halftoneMode;
  int inkLimitPercent;
  float inkLimitDivisor;
};

void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name; }

// The path a 260-byte field holds, which must end within the field.
std::string PathIn(const char (&field)[260]) {
  const void* nul = std::memchr(field, 0, sizeof field);
  EXPECT_NE(nul, nullptr);
  return nul == nullptr ? std::string() : std::string(field);
}

class OpenSettingFiles : public ::testing::TestWithParam<ChoiceCase> {
 protected:
  void SetUp() override { ::setenv("DUVIDU_DRIVER_DIR", DUVIDU_BUILD_DRIVER_DIR, 1); }

  static std::string InDriverDirectory(const std::string& name) {
    return std::string(DUVIDU_BUILD_DRIVER_DIR) + "/" + name;
  }

  FixedClock clock_;
  TempDataDir data_;
  CaptureStreams capture_;
};

TEST_P(OpenSettingFiles, ChosenFilesAndInkLimitLandInTheContextsParameterBlock) {
  const ChoiceCase& c = GetParam();
  ReferenceJob job = c.make();
  job.params.autoSettingFiles = 1;
  // What the choice must overwrite.
  SetText(job.params.calibrationPath, "caller.zkc");
  SetText(job.params.lookUpTablePath, "caller.zkl");
  SetText(job.params.improvementPath, "caller.zkia");
  job.params.inkLimitFlag = 1;
  job.params.inkLimitDivisor = 2.5f;  // one the ink limit accepts
  if (c.change) c.change(job);

  std::unique_ptr<ImageContext> context;
  ASSERT_EQ(
      OpenContext(job.descriptor, &job.params, job.pageWidth, &capture_, &CaptureStreams::Callback, context),
      0);
  const ZkImgProcessParams& p = context->params;
  EXPECT_EQ(PathIn(p.calibrationPath), InDriverDirectory(c.calibration));
  EXPECT_EQ(PathIn(p.lookUpTablePath), InDriverDirectory(c.lookUpTable));
  EXPECT_EQ(PathIn(p.improvementPath), InDriverDirectory("DuviduN.zkia"));
  EXPECT_EQ(p.halftoneMode, c.halftoneMode);
  EXPECT_EQ(p.inkLimitFlag, 0);
  EXPECT_EQ(p.inkLimitPercent, c.inkLimitPercent);
  EXPECT_EQ(p.inkLimitDivisor, c.inkLimitDivisor);
  EXPECT_EQ(CloseContext(std::move(context)), 0);
}

// Every field the choice reads is varied at least once. Job A: colour only, mask level 3; job B:
// WCMYK white; job C: WCMY white, printMethod 1, inkVolumeCode 3.
INSTANTIATE_TEST_SUITE_P(
    Jobs, OpenSettingFiles,
    ::testing::Values(
        ChoiceCase{"ColourOnly", ReferenceJobA, nullptr, "DuviduC_SP.zkc", "DuviduN_CO.zkl", 6, 210, 1.75f},
        ChoiceCase{"ColourOnlyHighResolution", ReferenceJobA,
                   [](ReferenceJob& j) {
                     j.params.horizontalResolution = 3;
                     j.params.maskLevel = 0;
                   },
                   "ZiruviV_AR_UZ.iva", "DuviduN_HR_CO.zkl", 6, 280, 1.0f},
        ChoiceCase{"WcmykHighResolution", ReferenceJobB,
                   [](ReferenceJob& j) { j.params.horizontalResolution = 3; }, "DuviduN_HR_WCMYK.zkc",
                   "DuviduN_HR_WCMYK_W0.zkl", 6, 196, 1.75f},
        ChoiceCase{"WcmykHighResolutionFilmW1", ReferenceJobB,
                   [](ReferenceJob& j) {
                     j.params.horizontalResolution = 3;
                     j.params.resolutionOption = 1;
                     j.descriptor.printMethod = 2;
                     j.params.maskLevel = 9;
                   },
                   "DuviduN_HR_WCMYK_DTF.zkc", "DuviduN_HR_WCMYK_W1.zkl", 5, 28, 3.25f},
        ChoiceCase{"Wcmyk", ReferenceJobB, nullptr, "DuviduN_WCMYK.zkc", "VoduzuZ_AVIVO.zez", 6, 210, 1.75f},
        ChoiceCase{"WhiteOffHighResolution", ReferenceJobB,
                   [](ReferenceJob& j) {
                     j.params.horizontalResolution = 3;
                     j.params.colourMode = 1;
                     j.params.whiteOff = 1;
                   },
                   "DuviduN_HR_WCMY_OFF.zkc", "DuviduN_HR_WCMY_OFF.zkl", 6, 182, 1.75f},
        ChoiceCase{"WhiteFromGray", ReferenceJobB, [](ReferenceJob& j) { j.params.colourMode = 3; },
                   "DuviduN_WCMY_OFF.zkc", "DuviduN_WCMY_OFF.zkl", 6, 210, 1.75f},
        ChoiceCase{"InkVolumePageOption", ReferenceJobC, [](ReferenceJob& j) { j.params.pageOption = 1; },
                   "DuviduN_WCMY.zkc", "DuviduN_HR_DTF_W1.zkl", 5, 250, 1.0f},
        // A mask level without a divisor keeps the caller's divisor.
        ChoiceCase{"MaskLevelWithoutDivisor", ReferenceJobA, [](ReferenceJob& j) { j.params.maskLevel = -1; },
                   "DuviduC_SP.zkc", "DuviduN_CO.zkl", 6, 330, 2.5f}),
    [](const auto& info) { return info.param.name; });

class OpenSettingFilesFault : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/open-setting-files-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  FixedClock clock_;
  TempDataDir data_;
  std::filesystem::path dir_;
};

// The choice's own codes stop the open before any writer exists, so the open reports -25 and
// writes nothing.
TEST_F(OpenSettingFilesFault, MissingOrInvalidAutoSettingFileFailsTheOpenWithMinus25) {
  const std::filesystem::path truncated = dir_ / "truncated";
  std::filesystem::create_directory(truncated);
  std::filesystem::copy_file(std::string(DUVIDU_BUILD_DRIVER_DIR) + "/Duvidu.zka", truncated / "Duvidu.zka");
  std::filesystem::resize_file(truncated / "Duvidu.zka", 159);
  const struct {
    std::filesystem::path directory;
    int choiceCode;
  } cases[] = {{dir_ / "missing", -522}, {truncated, -521}};

  for (const auto& c : cases) {
    SCOPED_TRACE(c.directory);
    ::setenv("DUVIDU_DRIVER_DIR", c.directory.c_str(), 1);
    ReferenceJob job = ReferenceJobA();
    job.params.autoSettingFiles = 1;

    ImageContext context;
    context.descriptor = job.descriptor;
    context.params = job.params;
    EXPECT_EQ(ChooseSettingFiles(context), c.choiceCode);

    JobRun run = RunJob(job);
    EXPECT_FALSE(run.opened);
    EXPECT_EQ(run.openError, -25);
    EXPECT_TRUE(run.capture.calls.empty());
  }
}

}  // namespace
}  // namespace imgproc::test
