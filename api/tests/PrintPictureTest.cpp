// Whole pictures printed into files on the real image-processing library: a bitmap placed at twice
// its size gives the job of the page the test builds itself fed band by band; PNG files of each
// kind, their failures, and the two-pass print of a picture with alpha with its temporary file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "DuviduApi.h"
#include "HostilePaths.h"
#include "PrintPictureSupport.h"
#include "platform/InputFile.h"
#include "platform/Reachability.h"
#include "platform/TestAddresses.h"

namespace {

namespace fs = std::filesystem;
using duviduapi_test::Bytes;
using duviduapi_test::kSmallHeight;
using duviduapi_test::kSmallPlaten;
using duviduapi_test::kSmallWidth;
using duviduapi_test::Masked;
using duviduapi_test::TestPicture;
using duviduapi_test::U16;

// Sets an environment variable while it lives.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const std::string& value) : name_(name) {
    if (const char* previous = std::getenv(name)) previous_ = previous;
    ::setenv(name, value.c_str(), 1);
  }
  ~ScopedVariable() {
    if (previous_) {
      ::setenv(name_, previous_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> previous_;
};

class PrintPicture : public ::testing::Test {
 protected:
  PrintOption Option(const fs::path& file) {
    PrintOption record = printoptions::DefaultPrintOption();
    record.byPlatenSize = kSmallPlaten;
    record.byInk = ink_;
    duviduapi_test::SetText(record.szFileName, file.empty() ? std::string() : file.string());
    duviduapi_test::SetText(record.szJobName, "Picture");
    return record;
  }

  // The job of the page with the picture doubled at (left, top), fed in bands of 600 lines from
  // `first` up to `end` (excluded) through DuviduProcessImage.
  Bytes ExpectedJob(const TestPicture& picture, int32_t left, int32_t top, int32_t first, int32_t end) {
    const fs::path path = folder_.Path() / "expected.prn";
    ApiJobHandle* job = nullptr;
    EXPECT_EQ(DuviduOpenPrinter(&job, u"", Option(path)), 0);
    if (job == nullptr) return {};
    for (int32_t y = first; y < end; y += 600) {
      const int32_t lines = std::min(600, end - y);
      Bytes band = duviduapi_test::DoubledPageBand(picture, kSmallWidth, left, top, y, lines);
      EXPECT_EQ(DuviduProcessImage(job, {kSmallWidth, lines}, band.data(), y), 0) << y;
    }
    EXPECT_EQ(DuviduClosePrinter(job), 0);
    return duviduapi_test::ReadFile(path);
  }

  bool NoTemporaryFilesIn(const fs::path& folder) {
    for (const auto& entry : fs::directory_iterator(folder)) {
      if (entry.path().filename().string().starts_with("QVA")) return false;
    }
    return true;
  }

  duviduapi_test::AttachedApi attached_;
  duviduapi_test::TempDirectory folder_;
  fs::path output_ = folder_.Path() / "picture.prn";
  // Black alone where the test compares placement only: a page halftoned in one plane instead of
  // five keeps whole-page jobs quick under the sanitizers.
  uint8_t ink_ = printoptions::kInkColourAndWhite;
};

struct PlacementCase {
  const char* name;
  int32_t pictureWidth, pictureHeight;
  DuviduPlacement placement;
  int32_t first, end;  // the lines fed
};

class PrintPicturePlacement : public PrintPicture {
 protected:
  void ExpectTheJobOfThePageBuiltByHand(const PlacementCase& c) {
    SCOPED_TRACE(c.name);
    ink_ = printoptions::kInkBlack;
    const TestPicture picture = duviduapi_test::MakeTestPicture(c.pictureWidth, c.pictureHeight);
    duviduapi_test::OwnedBitmap bitmap = duviduapi_test::BitmapOf(picture);
    ASSERT_EQ(DuviduPrintBitmap(u"", Option(output_), c.placement, &bitmap.descriptor), 0);
    const Bytes printed = duviduapi_test::ReadFile(output_);
    const Bytes expected = ExpectedJob(picture, c.placement.left, c.placement.top, c.first, c.end);
    ASSERT_FALSE(printed.empty());
    EXPECT_TRUE(Masked(printed) == Masked(expected));
  }
};

// The placement's bottom line is stretched but never fed: the bands end before it. (A placement
// over the whole page is not run here: two full-page jobs take minutes under the sanitizers.)
TEST_F(PrintPicturePlacement, AtTwiceItsSizeInsideAndOverThePageEdges) {
  const PlacementCase cases[] = {
      {"placed at (100, 200)", 500, 500, {100, 200, 1099, 1199}, 200, 1199},
      {"bottom beyond the page", 100, 100, {3000, 4700, 3199, 4899}, 4700, kSmallHeight},
      {"negative top", 100, 100, {10, -100, 209, 99}, 0, 99},
  };
  for (const PlacementCase& c : cases) ExpectTheJobOfThePageBuiltByHand(c);
}

TEST_F(PrintPicture, APictureOutsideThePageGivesAnEmptyJobAndABadDescriptorNone) {
  ink_ = printoptions::kInkBlack;
  const TestPicture picture = duviduapi_test::MakeTestPicture(50, 50);
  duviduapi_test::OwnedBitmap bitmap = duviduapi_test::BitmapOf(picture);
  ASSERT_EQ(DuviduPrintBitmap(u"", Option(output_), {0, 5000, 99, 5099}, &bitmap.descriptor), 0);
  EXPECT_TRUE(Masked(duviduapi_test::ReadFile(output_)) == Masked(ExpectedJob(picture, 0, 0, 0, 0)));
  fs::remove(output_);

  duviduapi_test::OwnedBitmap malformed = bitmap;
  malformed.descriptor.pixels = malformed.pixels.data();
  malformed.descriptor.header.biSize = 12;
  EXPECT_EQ(DuviduPrintBitmap(u"", Option(output_), {0, 0, 99, 99}, &malformed.descriptor), -1901);
  EXPECT_EQ(DuviduPrintBitmap(u"", Option(output_), {0, 0, 99, 99}, nullptr), -1901);
  EXPECT_FALSE(fs::exists(output_));
  // The option check runs when the job opens.
  PrintOption bad = Option(output_);
  bad.byPlatenSize = 99;
  EXPECT_EQ(DuviduPrintBitmap(u"", bad, {0, 0, 99, 99}, &bitmap.descriptor), DuviduCheckOption(bad));
  EXPECT_FALSE(fs::exists(output_));
}

TEST_F(PrintPicture, PngFilesPrintAsTheirBitmapsDoAndFailWithTheirCodes) {
  ink_ = printoptions::kInkBlack;
  const TestPicture picture = duviduapi_test::MakeTestPicture(300, 200);
  // A 24-bit PNG prints as the same picture handed over as a bitmap.
  const fs::path png = folder_.Path() / "opaque.png";
  ASSERT_TRUE(duviduapi_test::WriteRgbaPng(png, picture, [](int32_t, int32_t) { return uint8_t{255}; }));
  // (An RGBA file of full alpha still has an alpha channel: write a 24-bit one through the bitmap
  // path's own writer instead.)
  api::ImageBuffer rgb;
  std::vector<uint8_t> rows(picture.bgr.size());
  for (int32_t y = 0; y < picture.height; ++y) {
    std::copy(picture.At(0, y), picture.At(0, y) + picture.width * 3,
              rows.data() + static_cast<size_t>(picture.height - 1 - y) * static_cast<size_t>(picture.width) * 3);
  }
  rgb.width = picture.width;
  rgb.height = picture.height;
  rgb.channels = 3;
  rgb.pixels = rows.data();
  const fs::path rgbPng = folder_.Path() / "colour.PNG";
  ASSERT_TRUE(api::WritePngFile(U16(rgbPng.string()), rgb));
  const DuviduPlacement placement{100, 100, 699, 499};
  ASSERT_EQ(DuviduPrintFile(u"", Option(output_), placement, U16(rgbPng.string()).c_str(), 0), 0);
  const Bytes fromPng = duviduapi_test::ReadFile(output_);
  duviduapi_test::OwnedBitmap bitmap = duviduapi_test::BitmapOf(picture);
  ASSERT_EQ(DuviduPrintBitmap(u"", Option(output_), placement, &bitmap.descriptor), 0);
  EXPECT_TRUE(Masked(fromPng) == Masked(duviduapi_test::ReadFile(output_)));
  EXPECT_TRUE(Masked(fromPng) == Masked(ExpectedJob(picture, 100, 100, 100, 499)));

  // Replace-white prints the picture with its white made 254.
  TestPicture noWhite = picture;
  for (size_t i = 0; i + 2 < picture.bgr.size(); i += 3) {
    const bool pure = picture.bgr[i] == 255 && picture.bgr[i + 1] == 255 && picture.bgr[i + 2] == 255;
    for (size_t c = 0; c < 3; ++c) noWhite.bgr[i + c] = pure ? 254 : picture.bgr[i + c];
  }
  ASSERT_EQ(DuviduPrintFile(u"", Option(output_), placement, U16(rgbPng.string()).c_str(), 1), 0);
  EXPECT_TRUE(Masked(duviduapi_test::ReadFile(output_)) == Masked(ExpectedJob(noWhite, 100, 100, 100, 499)));

  // Failures: no job is opened for any of them.
  fs::remove(output_);
  const fs::path noDot = folder_.Path() / "colourpng";
  fs::copy_file(rgbPng, noDot);
  const fs::path wrong = folder_.Path() / "wrong.png";
  std::ofstream(wrong) << "GIF89a, not a PNG picture";
  const fs::path cut = folder_.Path() / "cut.png";
  fs::copy_file(rgbPng, cut);
  fs::resize_file(cut, fs::file_size(rgbPng) / 2);
  api::ImageBuffer grey = rgb;
  grey.channels = 1;
  const fs::path greyPng = folder_.Path() / "grey.png";
  ASSERT_TRUE(api::WritePngFile(U16(greyPng.string()), grey));
  struct Failure {
    const char* name;
    fs::path file;
    int32_t replaceWhite;
    int32_t expected;
  };
  const Failure failures[] = {
      {"a name without a dot", noDot, 0, -2001},
      {"a wrong signature", wrong, 0, -2001},
      {"a missing file", folder_.Path() / "missing.png", 0, -2001},
      {"a cut file", cut, 0, -2002},
      {"replace-white on 8-bit grey", greyPng, 1, -2004},
  };
  for (const Failure& f : failures) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(DuviduPrintFile(u"", Option(output_), placement, U16(f.file.string()).c_str(), f.replaceWhite),
              f.expected);
    EXPECT_FALSE(fs::exists(output_));
  }
  // 8-bit grey without replace-white prints.
  EXPECT_EQ(DuviduPrintFile(u"", Option(output_), placement, U16(greyPng.string()).c_str(), 0), 0);
  EXPECT_TRUE(NoTemporaryFilesIn(folder_.Path()));
}

TEST_F(PrintPicture, APngNameOfWhatIsNoRegularPictureFileIsNoPngFile) {
  const DuviduPlacement placement{100, 100, 699, 499};
  for (const auto& input : test_support::MakeHostileInputs(folder_.Path(), platform::kPictureFileCap + 1, ".png")) {
    SCOPED_TRACE(input.kind);
    EXPECT_EQ(DuviduPrintFile(u"", Option(output_), placement, U16(input.path.string()).c_str(), 0), -2001);
    EXPECT_FALSE(fs::exists(output_));
  }
}

// The white samples of the job's first page, summed over the columns left and right of the
// middle (a margin of a tenth of the width on each side of it left out).
struct WhiteHalves {
  uint64_t left = 0;
  uint64_t right = 0;
};

WhiteHalves WhiteOf(const Bytes& job) {
  const duviduapi_test::ParsedJob parsed = duviduapi_test::ParseJob(job);
  EXPECT_GE(parsed.result, 0) << parsed.text;
  WhiteHalves halves;
  if (parsed.result < 0 || parsed.reader->whitePlanes.empty() || !parsed.reader->whitePlanes[0]) return halves;
  const auto& reader = *parsed.reader;
  const size_t width = static_cast<size_t>(reader.previewWidth);
  for (size_t row = 0; row < static_cast<size_t>(reader.previewHeight); ++row) {
    for (size_t column = 0; column < width; ++column) {
      const uint16_t sample = reader.whitePlanes[0][row * width + column];
      if (column < width * 4 / 10) halves.left += sample;
      if (column > width * 6 / 10) halves.right += sample;
    }
  }
  return halves;
}

TEST_F(PrintPicture, AnRgbaPngPrintsItsWhiteOnlyWhereItIsOpaqueAndLeavesNoTemporaryFile) {
  const TestPicture picture = duviduapi_test::MakeTestPicture(kSmallWidth / 4, 150);
  const fs::path png = folder_.Path() / "half.png";
  ASSERT_TRUE(duviduapi_test::WriteRgbaPng(png, picture, [&](int32_t x, int32_t) {
    return uint8_t{x < picture.width / 2 ? uint8_t{0} : uint8_t{255}};
  }));
  const DuviduPlacement wholeWidth{0, 0, kSmallWidth - 1, 599};
  ASSERT_EQ(DuviduPrintFile(u"", Option(output_), wholeWidth, U16(png.string()).c_str(), 0), 0);
  const Bytes job = duviduapi_test::ReadFile(output_);
  const WhiteHalves white = WhiteOf(job);
  EXPECT_EQ(white.left, 0u);
  EXPECT_GT(white.right, 0u);
  EXPECT_TRUE(NoTemporaryFilesIn(folder_.Path()));

  // The second pass fails at an unreachable printer: its code, and still no temporary file.
  const duviduapi_test::TempDirectory temporary;
  ScopedVariable tmpdir("TMPDIR", temporary.Path().string());
  const platform::Ipv4Address address = platform::UniqueLoopbackAddress();
  platform::SetReachabilityForTesting({{address}, true, true});
  EXPECT_EQ(DuviduPrintFile(U16(address.ToText()).c_str(), Option(""), wholeWidth, U16(png.string()).c_str(), 0),
            -1504);
  platform::ResetReachabilityForTesting();
  EXPECT_TRUE(NoTemporaryFilesIn(temporary.Path()));

  // A platen past the table: the two-pass path asks for the page before the check refuses it.
  PrintOption bad = Option(output_);
  bad.byPlatenSize = 200;
  EXPECT_EQ(DuviduPrintFile(u"", bad, wholeWidth, U16(png.string()).c_str(), 0), DuviduCheckOption(bad));
  EXPECT_TRUE(NoTemporaryFilesIn(folder_.Path()));

  // A temporary name that does not fit the record's file name is a folder that cannot be used.
  // A folder of 252 bytes: "/a" fits the 260-byte field, "/QVA" and six characters do not.
  const size_t base = folder_.Path().string().size() + 1;
  ASSERT_LT(base, 200u);
  const fs::path deep = folder_.Path() / std::string(252 - base, 'd');
  fs::create_directories(deep);
  EXPECT_EQ(DuviduPrintFile(u"", Option(deep / "a"), wholeWidth, U16(png.string()).c_str(), 0), -402);
  EXPECT_TRUE(NoTemporaryFilesIn(deep));
  EXPECT_FALSE(fs::exists(deep / "a"));
}

}  // namespace
