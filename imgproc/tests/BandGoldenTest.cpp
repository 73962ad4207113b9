// Golden hashes of whole job streams over a matrix of options: a change that alters the output of
// any stage shows here and must update golden/BandJobStreams.txt on purpose. To regenerate, run
// this test binary with DUVIDU_PRINT_GOLDEN=1 and copy the "golden" lines it prints into the file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include <zlib.h>

#include "JobStreamWalker.h"
#include "ReferenceJobs.h"
#include "SyntheticPages.h"
#include "TestEnvironment.h"
#include "pipeline/BandWorkers.h"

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

bool IsRasterRecord(uint16_t code) { return (code >= 0x57 && code <= 0x5E) || code == 0x63 || code == 0x64; }

// The raster records of a job in compression 2 against the same job in compression 0: every row
// sent deflated is one zlib stream that inflates to exactly the raw row, and every other row is the
// raw row itself. Counts the inflated rows into `inflated`.
void ExpectRowsInflateToRaw(const std::vector<uint8_t>& deflatedJob, const std::vector<uint8_t>& rawJob,
                            const std::string& name, size_t& inflated) {
  const WalkResult deflated = WalkJobStream(deflatedJob);
  const WalkResult raw = WalkJobStream(rawJob);
  ASSERT_TRUE(deflated.ok() && raw.ok()) << name;
  std::vector<const StreamItem*> rawRows;
  for (const StreamItem& item : raw.items) {
    if (item.kind == StreamItem::Kind::Record && IsRasterRecord(item.code)) rawRows.push_back(&item);
  }
  int method = 0;
  size_t row = 0;
  for (const StreamItem& item : deflated.items) {
    if (item.IsRecord(0x0B)) method = item.payload.at(0);
    if (item.kind != StreamItem::Kind::Record || !IsRasterRecord(item.code)) continue;
    ASSERT_LT(row, rawRows.size()) << name;
    const StreamItem& rawRow = *rawRows[row++];
    ASSERT_EQ(item.code, rawRow.code) << name << " row " << row;
    ASSERT_TRUE(std::equal(item.payload.begin(), item.payload.begin() + 4, rawRow.payload.begin()))
        << name << " row " << row;
    const std::vector<uint8_t> expected(rawRow.payload.begin() + 4, rawRow.payload.end());
    const std::vector<uint8_t> sent(item.payload.begin() + 4, item.payload.end());
    if (method != 2 || sent.empty()) {
      ASSERT_EQ(sent, expected) << name << " row " << row;
      continue;
    }
    std::vector<uint8_t> out(expected.size() + 1);
    uLongf length = out.size();
    ASSERT_EQ(uncompress(out.data(), &length, sent.data(), sent.size()), Z_OK) << name << " row " << row;
    out.resize(length);
    ASSERT_EQ(out, expected) << name << " row " << row;
    ++inflated;
  }
  EXPECT_EQ(row, rawRows.size()) << name;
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
  size_t inflated = 0;
  for (bool white : {false, true}) {
    for (int horizontal : {0, 3}) {
      std::map<PageKind, std::vector<uint8_t>> rawJobs;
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
          if (compression == 0) rawJobs[kind] = run.capture.Job();
          if (compression == 2) ExpectRowsInflateToRaw(run.capture.Job(), rawJobs[kind], name, inflated);
        }
      }
    }
  }
  EXPECT_GT(inflated, 0u) << "no row of type " << type << " was sent deflated";
}

INSTANTIATE_TEST_SUITE_P(HalftoneTypes, BandGolden, ::testing::Values(0, 1, 4, 5, 6));

// The same streams with the pipeline on 1, 3 and 8 workers, in bands of 1, 2, 7 and 64 lines.
class BandGoldenWorkers : public BandGolden {
 protected:
  void TearDown() override { SetBandWorkerCount(0); }
};

TEST_P(BandGoldenWorkers, EveryBandSizeGivesTheGoldenStreams) {
  static const std::map<std::string, std::string> golden = LoadGolden();
  SetBandWorkerCount(GetParam());
  for (int type : {0, 1, 4, 5, 6}) {
    for (bool white : {false, true}) {
      for (PageKind kind : {PageKind::Photo, PageKind::Shapes}) {
        ReferenceJob job = white ? ReferenceJobB() : ReferenceJobA();
        job.descriptor.debugCopy = 0;
        job.descriptor.compression = 1;
        job.params.horizontalResolution = 3;
        job.params.halftoneMode = type;
        job.pageWidth = kWidth;
        char name[64];
        std::snprintf(name, sizeof name, "type%d_%s_1200dpi_compression1_%s", type, white ? "white" : "colour",
                      kind == PageKind::Photo ? "photo" : "shapes");
        const auto entry = golden.find(name);
        ASSERT_TRUE(entry != golden.end()) << name;
        const std::vector<uint8_t> page = MakePage(kind, kWidth, kLines);
        for (int bandLines : {1, 2, 7, 64}) {
          const JobRun run = RunPage(job, page.data(), kLines, bandLines);
          ASSERT_EQ(run.close, 0);
          char hash[20];
          std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(HashBytes(run.capture.Job())));
          EXPECT_EQ(entry->second, hash) << name << " in bands of " << bandLines;
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Workers, BandGoldenWorkers, ::testing::Values(1, 3, 8));

}  // namespace
}  // namespace imgproc::test
