// Golden hashes of whole job streams over a matrix of options: a change that alters the output of
// any stage shows here and must update golden/BandJobStreams.txt on purpose. To regenerate, run
// this test binary with DUVIDU_PRINT_GOLDEN=1 and copy the "golden" lines it prints into the file.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "ReferenceJobs.h"
#include "SyntheticPages.h"
#include "TestEnvironment.h"

namespace imgproc::test {
namespace {

constexpr int kWidth = 240;
constexpr int kLines = 40;

std::map<std::string, std::string> LoadGolden() {
  std::map<std::string, std::string> golden;
  // The test environment names the source tree; __FILE__ may be relative to the build folder.
  const char* root = std::getenv("DUVIDU_SOURCE_DIR");
  std::ifstream file(std::filesystem::path(root ? root : ".") / "imgproc" / "tests" / "golden" / "BandJobStreams.txt");
  std::string name, hash;
  while (file >> name >> hash) golden[name] = hash;
  return golden;
}

class BandGolden : public ::testing::TestWithParam<int> {
 protected:
  FixedClock clock_;
  TempDataDir data_;
};

// One halftone type a test, over white on and off, 600 and 1200 dpi across, the three compressions
// and both pages.
TEST_P(BandGolden, JobStreamsMatchTheirHashes) {
  const int type = GetParam();
  static const std::map<std::string, std::string> golden = LoadGolden();
  const bool print = std::getenv("DUVIDU_PRINT_GOLDEN") != nullptr;
  for (bool white : {false, true}) {
    for (int horizontal : {0, 3}) {
      for (int compression : {0, 1, 2}) {
        for (PageKind kind : {PageKind::Photo, PageKind::Shapes}) {
          ReferenceJob job = white ? ReferenceJobB() : ReferenceJobA();
          job.descriptor.debugCopy = 0;
          job.descriptor.compression = compression;
          job.params.horizontalResolution = horizontal;
          job.params.halftoneMode = type;
          job.pageWidth = kWidth;
          const std::vector<uint8_t> page = MakePage(kind, kWidth, kLines);
          const JobRun run = RunPage(job, page.data(), kLines, 16);
          ASSERT_EQ(run.close, 0);
          char name[64], hash[20];
          std::snprintf(name, sizeof name, "type%d_%s_%ddpi_compression%d_%s", type, white ? "white" : "colour",
                        horizontal == 3 ? 1200 : 600, compression, kind == PageKind::Photo ? "photo" : "shapes");
          std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(HashBytes(run.capture.Job())));
          if (print) std::printf("golden %s %s\n", name, hash);
          const auto entry = golden.find(name);
          EXPECT_TRUE(entry != golden.end() && entry->second == hash) << name << " " << hash;
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(HalftoneTypes, BandGolden, ::testing::Values(0, 1, 4, 5, 6));

}  // namespace
}  // namespace imgproc::test
