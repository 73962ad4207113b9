// The check-pattern jobs the maintenance program carries: each is a whole job stream for the
// 14 x 16 platen that the print-file reader takes, with its job name, a PNG thumbnail and the
// raster of its inks; the generator writes the same bytes on every run.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "File.h"
#include "JobStreamWalker.h"
#include "ZkpFile.h"
#include "platform/TextConversion.h"
#include "ui/Bitmap.h"
#include "ui/Module.h"
#include "ui_modules/MaintenanceModule.h"

namespace {

using Bytes = std::vector<uint8_t>;
namespace fs = std::filesystem;

// The job escape must follow directly after this many zero bytes.
constexpr size_t kLeadingZeros = 2432;

struct PatternRow {
  int id;
  const char* jobName;
  int imageKind;  // the reader's kind of the page: 1 colour, 2 white, 3 both
};

// GoogleTest finds this by argument-dependent lookup and shows the id in failure messages instead
// of the raw bytes of the struct.
void PrintTo(const PatternRow& row, std::ostream* os) { *os << row.id; }

// The kind is the pattern's ink number plus one: ink 2, colour with white, reads back as kind 3.
constexpr std::array kPatterns = {
    PatternRow{210, "FIRING CHK COLOR", 1}, PatternRow{211, "FIRING CHK COLOR", 1},
    PatternRow{212, "FIRING CHK WHITE", 2}, PatternRow{214, "ALIGN CHK", 3},
    PatternRow{267, "FEEDING PATTERN(1)", 1}, PatternRow{287, "FEEDING PATTERN(2)", 1},
    PatternRow{300, "FEEDING PATTERN(2)", 1}, PatternRow{301, "ALIGN CHK", 3},
};

// A missing resource gives an empty vector, which then fails the test's own assertions instead of
// dereferencing null.
Bytes Embedded(int id) {
  const ui::RawResource* raw = MaintenanceModule().FindRaw("ZKP", id);
  if (raw == nullptr) return {};
  return Bytes(raw->data.begin(), raw->data.end());
}

class PatternJob : public ::testing::TestWithParam<PatternRow> {};

TEST_P(PatternJob, BeginsWithTheZeroBlockAndTheJobEscape) {
  const Bytes job = Embedded(GetParam().id);
  // Has to be fatal: the iterators below reach kLeadingZeros + 5 bytes into the job.
  ASSERT_GT(job.size(), kLeadingZeros + 5);
  EXPECT_TRUE(std::all_of(job.begin(), job.begin() + kLeadingZeros, [](uint8_t b) { return b == 0; }));
  const std::string escape(job.begin() + kLeadingZeros, job.begin() + kLeadingZeros + 5);
  EXPECT_EQ(escape, "\x1b|10@");
  const imgproc::test::WalkResult walk = imgproc::test::WalkJobStream(job);
  EXPECT_TRUE(walk.ok()) << walk.error;
}

TEST_P(PatternJob, TheReaderGivesTheJobNamePlatenAndInks) {
  printfile::MemoryFile file(Embedded(GetParam().id));
  printfile::CZkpFile reader(u"pattern.zkp");
  char16_t error[256] = {};
  uint32_t background = 0;
  // A negative result is a failure, and the text the reader left in the error buffer becomes the
  // test's message.
  const int result = reader.ParseOpenedFile(file, error, 256, 0, &background, 0, 0);
  ASSERT_GE(result, 0) << platform::Utf16ToUtf8Lossy(error);
  EXPECT_STREQ(reader.jobName, GetParam().jobName);
  EXPECT_STREQ(reader.platenName, "14x16");
  ASSERT_EQ(reader.GetImageCount(), 1);
  EXPECT_EQ(reader.GetImageKind(0), GetParam().imageKind);
}

TEST_P(PatternJob, CarriesAThumbnailThatDecodesAsPng) {
  const imgproc::test::WalkResult walk = imgproc::test::WalkJobStream(Embedded(GetParam().id));
  ASSERT_TRUE(walk.ok()) << walk.error;
  const uint8_t signature[] = {0x89, 'P', 'N', 'G'};
  int thumbnails = 0;
  for (const imgproc::test::StreamItem& item : walk.items) {
    if (item.kind != imgproc::test::StreamItem::Kind::Record) continue;
    // Looks for the first four bytes of the PNG signature anywhere in a record, as the image need
    // not start the payload. The decoder gets everything from there to the payload's end.
    const auto at = std::search(item.payload.begin(), item.payload.end(), std::begin(signature), std::end(signature));
    if (at == item.payload.end()) continue;
    const auto image = ui::Bitmap::Decode(std::span(&*at, static_cast<size_t>(item.payload.end() - at)));
    ASSERT_NE(image, nullptr);
    EXPECT_GT(image->Width(), 0);
    ++thumbnails;
  }
  // Exactly one: a job without a thumbnail fails as well as one with two.
  EXPECT_EQ(thumbnails, 1);
}

// Tests are named by id because test names must be unique and free of spaces and brackets, which
// the job names are not.
INSTANTIATE_TEST_SUITE_P(Jobs, PatternJob, ::testing::ValuesIn(kPatterns),
                         [](const auto& info) { return std::to_string(info.param.id); });

// The generator run again writes the bytes the program carries (the smallest jobs of each kind;
// the build's own run wrote all of them).
TEST(PatternGenerator, ASecondRunWritesTheSameBytes) {
  // The process id keeps test processes running at the same time out of each other's folder.
  const fs::path folder = fs::temp_directory_path() / ("lumcare-patterns-" + std::to_string(::getpid()));
  // Both macros must expand to string literals, since they are joined to their neighbours at
  // compile time. The single quotes keep paths with spaces whole in the shell.
  const std::string command = "DUVIDU_DRIVER_DIR='" DUVIDU_BUILD_DRIVER_DIR "' ASAN_OPTIONS=detect_leaks=0 '"
                              MAKE_TEST_PATTERNS "' '" + folder.string() + "' 211 212";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  for (int id : {211, 212}) {
    std::ifstream in(folder / ("zkp-" + std::to_string(id) + ".bin"), std::ios::binary);
    const Bytes again((std::istreambuf_iterator<char>(in)), {});
    // Compared as a bool so that a mismatch prints the id and not two whole jobs. An unreadable
    // file gives an empty vector.
    EXPECT_TRUE(again == Embedded(id)) << id;
  }
  std::error_code ec;
  // With the error code, a failed clean-up does not throw and so cannot fail the test.
  fs::remove_all(folder, ec);
}

}  // namespace
