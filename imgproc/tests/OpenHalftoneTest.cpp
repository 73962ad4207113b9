// The open builds the halftone engine from the context's parameter block, page width and plane
// groups, and the release destroys it (a leak shows under the sanitizer build).
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "ReferenceJobs.h"
#include "TestEnvironment.h"
#include "context/ContextLifecycle.h"
#include "halftone/HalftoneEngineRecord.h"

namespace imgproc::test {
namespace {

class OpenHalftone : public ::testing::Test {
 protected:
  void SetUp() override { ::setenv("DUVIDU_DRIVER_DIR", DUVIDU_BUILD_DRIVER_DIR, 1); }

  int Open(const ReferenceJob& job, std::unique_ptr<ImageContext>& context) {
    return OpenContext(job.descriptor, &job.params, job.pageWidth, &capture_, &CaptureStreams::Callback,
                       context);
  }

  FixedClock clock_;
  TempDataDir data_;
  CaptureStreams capture_;
};

// Types 3 and 5 read the ".zkbh" file of their white switch from the driver directory: the
// colour-only job the "CO" file, the white job the "WCMYK" file.
TEST_F(OpenHalftone, EveryTypeOpensWithAnEngineOfTheContextsShape) {
  for (ReferenceJob (*make)() : {ReferenceJobA, ReferenceJobB}) {
    for (int type = 0; type <= 6; ++type) {
      ReferenceJob job = make();
      job.params.halftoneMode = type;
      SCOPED_TRACE("job " + job.name + ", type " + std::to_string(type));
      std::unique_ptr<ImageContext> context;
      ASSERT_EQ(Open(job, context), 0);
      const HalftoneEngine* engine = context->halftoneEngine;
      ASSERT_NE(engine, nullptr);
      EXPECT_EQ(engine->type, type);
      EXPECT_EQ(engine->inputWidth, static_cast<size_t>(job.pageWidth));
      EXPECT_FALSE(engine->doubled);
      EXPECT_EQ(engine->planeCount, job.params.whiteInk != 0 ? 5 : 4);
      EXPECT_EQ(engine->colourSwitch, 1);
      EXPECT_EQ(engine->whiteSwitch, job.params.whiteInk != 0 ? 1 : 0);
      EXPECT_EQ(CloseContext(std::move(context)), 0);
    }
  }
}

// At 1200 dpi across the engine doubles page-width lines; raw input lines already have twice the
// page width and are not doubled.
TEST_F(OpenHalftone, WidthAndDoublingFollowResolutionAndRawInput) {
  const struct {
    int horizontalResolution;
    int rawInputOn;
    int widthFactor;
    bool doubled;
  } cases[] = {{3, 0, 1, true}, {3, 1, 2, false}, {0, 1, 1, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "resolution " << c.horizontalResolution << ", raw " << c.rawInputOn);
    ReferenceJob job = ReferenceJobA();
    job.params.halftoneMode = 1;
    job.params.horizontalResolution = c.horizontalResolution;
    job.params.rawInputOn = c.rawInputOn;
    std::unique_ptr<ImageContext> context;
    ASSERT_EQ(Open(job, context), 0);
    ASSERT_NE(context->halftoneEngine, nullptr);
    EXPECT_EQ(context->halftoneEngine->inputWidth, static_cast<size_t>(c.widthFactor * job.pageWidth));
    EXPECT_EQ(context->halftoneEngine->doubled, c.doubled);
    EXPECT_EQ(CloseContext(std::move(context)), 0);
  }
}

// A type outside 0..6 has no engine: the open succeeds and the close has nothing to destroy.
TEST_F(OpenHalftone, TypeSevenOpensWithoutAnEngine) {
  ReferenceJob job = ReferenceJobB();
  job.params.halftoneMode = 7;
  std::unique_ptr<ImageContext> context;
  ASSERT_EQ(Open(job, context), 0);
  EXPECT_EQ(context->halftoneEngine, nullptr);
  EXPECT_EQ(CloseContext(std::move(context)), 0);
}

// An open that fails after the engine was built still destroys it.
TEST_F(OpenHalftone, FailedOpenReleasesTheEngine) {
  ReferenceJob job = ReferenceJobB();
  job.params.halftoneMode = 3;
  std::unique_ptr<ImageContext> context;
  EXPECT_EQ(OpenContext(job.descriptor, &job.params, job.pageWidth, nullptr, nullptr, context), -25);
  EXPECT_EQ(context, nullptr);
}

class OpenHalftoneWithoutParameterFiles : public OpenHalftone {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/open-halftone-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    dir_ = pattern;
    ::setenv("DUVIDU_DRIVER_DIR", dir_.c_str(), 1);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::filesystem::path dir_;
};

// A parameter file the method needs is missing: the engine cannot be built (-141). The failure
// comes before any writer exists, so the open itself reports -25 and writes nothing.
TEST_F(OpenHalftoneWithoutParameterFiles, EngineFailsWithMinus141AndTheOpenWithMinus25) {
  const struct {
    const char* name;
    ReferenceJob (*make)();
    int type;
    int halftoneFileOn;
  } cases[] = {
      {"type 3, colour only", ReferenceJobA, 3, 0},
      {"type 5, white", ReferenceJobB, 5, 0},
      {"type 2, named file", ReferenceJobA, 2, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ReferenceJob job = c.make();
    job.params.halftoneMode = c.type;
    job.params.halftoneFileOn = c.halftoneFileOn;
    SetText(job.params.halftoneFilePath, (dir_ / "missing.zkbh").string());

    ImageContext context;
    context.descriptor = job.descriptor;
    context.params = job.params;
    context.pageWidth = job.pageWidth;
    ASSERT_EQ(LookUpPlaneConfiguration(context.descriptor, context.params, context.configuration), 0);
    EXPECT_EQ(BuildHalftoneEngine(context), -141);
    EXPECT_EQ(context.halftoneEngine, nullptr);

    JobRun run = RunJob(job);
    EXPECT_FALSE(run.opened);
    EXPECT_EQ(run.openError, -25);
    EXPECT_TRUE(run.capture.calls.empty());
  }
}

}  // namespace
}  // namespace imgproc::test
