// Whole pictures printed as one Vok500 job through the stand-in of the model's library: the bands
// of a bitmap over the platen page, the platen pages against their sizes in inches, and PNG files
// in one or two passes.
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "HostilePaths.h"
#include "frame/LibraryAttach.h"
#include "ImageRecords.h"
#include "JobProfiles.h"
#include "OptionRecord.h"
#include "OptionTestSupport.h"
#include "job/PrintPicture.h"
#include "model_imgproc/StandIn.h"
#include "platform/Dib.h"
#include "platform/LocalSpooler.h"
#include "platform/PngWriter.h"
#include "platform/TestConfigDirectory.h"
#include "platform/TextConversion.h"
#include "Vok500Api.h"

namespace vok500 {
namespace {

using testing::Record;

class Vok500JobPicture : public ::testing::Test {
 protected:
  void SetUp() override {
    config_.WriteFile("printers.conf", "[Hall.invalid]\ndriver = Quorvel Vok500\nport = " + Port() + "\n");
    ::setenv("DUVIDU_DRIVER_DIR", folder_.c_str(), 1);
    ::setenv("TMPDIR", temp_.Path().c_str(), 1);
    apiframe::HeldModelLibrary().Attach();
    ASSERT_TRUE(apiframe::HeldModelLibrary().IsLoaded());
    standIn_.emplace(folder_ + "/libvok500imgproc.so");
    standIn_->Reset();
  }
  void TearDown() override {
    EXPECT_EQ(standIn_->OpenContexts(), 0);
    standIn_.reset();
    apiframe::HeldModelLibrary().Detach();
    ::unsetenv("DUVIDU_DRIVER_DIR");
    ::unsetenv("TMPDIR");
  }
  std::string Port() const { return (ports_.Path() / "hall.port").string(); }
  std::vector<nlohmann::json> Entries(const std::string& name) const {
    std::vector<nlohmann::json> found;
    for (const auto& entry : standIn_->Journal()) {
      if (entry["entry"] == name) found.push_back(entry);
    }
    return found;
  }
  // A PNG of `channels` (3 or 4) channels, every pixel (b, g, r[, a]).
  std::filesystem::path Png(const std::string& name, int channels, std::vector<uint8_t> pixel) const {
    const int width = 40, height = 30;
    std::vector<uint8_t> pixels;
    for (int i = 0; i < width * height; ++i) pixels.insert(pixels.end(), pixel.begin(), pixel.end());
    const std::filesystem::path path = files_.Path() / name;
    platform::PngPicture picture;
    picture.width = width, picture.height = height, picture.channels = channels;
    picture.top = pixels.data(), picture.stride = width * channels;
    EXPECT_TRUE(platform::WritePng(path, picture));
    return path;
  }
  int32_t PrintFile(const PrintOption& record, const std::filesystem::path& png, int32_t replaceWhite = 0) {
    const std::string text = png.string();
    // A small placement keeps the jobs short.
    return apijob::PrintFileImpl(RecordJobProfile(), u"Hall.invalid", &record, {100, 200, 139, 229},
                                 std::u16string(text.begin(), text.end()), replaceWhite, spooler_);
  }

  std::string folder_ = std::string(DUVIDU_MODEL_STANDIN_DIR) + "/standard";
  platform::TestConfigDirectory config_;
  platform::LocalSpooler spooler_;
  test_support::ScratchFolder ports_;
  test_support::ScratchFolder files_;
  test_support::ScratchFolder temp_;
  std::optional<model_imgproc::StandInControl> standIn_;
};

// Sizes in inches as single-precision floats, by platen code; 600 dpi pixels truncated.
TEST(Vok500PlatenPages, DescriptorPlatensAreTheInchTable) {
  const float inches[8][2] = {{16, 21}, {16, 18}, {14, 16}, {10, 12}, {7, 8}, {24, 24}, {18, 22}, {14, 16.54f}};
  for (size_t code = 0; code < 8; ++code) {
    SCOPED_TRACE(code);
    EXPECT_EQ(kPlatenTable[code].width, static_cast<int32_t>(inches[code][0] * 600.0f));
    EXPECT_EQ(kPlatenTable[code].height, static_cast<int32_t>(inches[code][1] * 600.0f));
  }
}

TEST_F(Vok500JobPicture, BitmapOverThePlatenIsFedInBandsToItsLastLine) {
  auto bitmap = platform::Dib::Create(64, 48, 24);
  ASSERT_TRUE(bitmap.has_value());
  const PrintOption record = DefaultPrintOption();
  ASSERT_EQ(apijob::PrintBitmapImpl(RecordJobProfile(), u"Hall.invalid", &record, {0, 0, 8399, 9924}, bitmap, spooler_),
            0);
  const auto bands = Entries("ZkImgProcess");
  ASSERT_EQ(bands.size(), 17u);
  for (size_t i = 0; i + 1 < bands.size(); ++i) {
    EXPECT_EQ(bands[i]["firstLine"], 600 * static_cast<int>(i));
    EXPECT_EQ(bands[i]["lineCount"], 600);
  }
  EXPECT_EQ(bands.back()["firstLine"], 9600);
  EXPECT_EQ(bands.back()["lineCount"], 324);
  EXPECT_EQ(bands.back()["width"], 8400);
  EXPECT_GT(std::filesystem::file_size(Port()), 0u);
}

TEST_F(Vok500JobPicture, EachPlatenTheCheckAllowsIsThePage) {
  auto bitmap = platform::Dib::Create(8, 8, 24);
  for (uint8_t platen : {0, 1, 2, 3, 4, 7}) {
    SCOPED_TRACE(static_cast<int>(platen));
    standIn_->Reset();
    PrintOption record = DefaultPrintOption();
    record.byPlatenSize = platen;
    const PlatenEntry& page = kPlatenTable[platen];
    // The picture covers the page's last lines and goes beyond it.
    ASSERT_EQ(apijob::PrintBitmapImpl(RecordJobProfile(), u"Hall.invalid", &record,
                                      {0, page.height - 10, 7, page.height + 600}, bitmap, spooler_),
              0);
    const auto bands = Entries("ZkImgProcess");
    ASSERT_FALSE(bands.empty());
    EXPECT_EQ(bands.back()["width"], page.width);
    EXPECT_EQ(bands.back()["firstLine"].get<int>() + bands.back()["lineCount"].get<int>(), page.height);
  }
}

TEST_F(Vok500JobPicture, PlacementAboveThePageMakesAJobWithoutBands) {
  auto bitmap = platform::Dib::Create(8, 8, 24);
  const PrintOption record = DefaultPrintOption();
  ASSERT_EQ(apijob::PrintBitmapImpl(RecordJobProfile(), u"Hall.invalid", &record, {0, -500, 99, -1}, bitmap, spooler_),
            0);
  EXPECT_EQ(Entries("OpenZkImgProcessParam").size(), 1u);
  EXPECT_TRUE(Entries("ZkImgProcess").empty());
  EXPECT_EQ(Entries("CloseZkImgProcessParam").size(), 1u);
}

TEST_F(Vok500JobPicture, PngFilesInOneAndTwoPasses) {
  // 24 bits: one job with transfer layer 0.
  ASSERT_EQ(PrintFile(DefaultPrintOption(), Png("rgb.PNG", 3, {10, 20, 30})), 0);
  auto opens = Entries("OpenZkImgProcessParam");
  ASSERT_EQ(opens.size(), 1u);
  EXPECT_TRUE(Entries("OpenZkMakeTransFileParam").empty());
  EXPECT_EQ(std::string(opens[0]["params"]).substr(1004 * 2, 8), "00000000");

  // 32 bits: the alpha into a transfer file, then the colours with it; the file is gone after.
  standIn_->Reset();
  ASSERT_EQ(PrintFile(DefaultPrintOption(), Png("rgba.png", 4, {10, 20, 30, 128})), 0);
  opens = Entries("OpenZkImgProcessParam");
  ASSERT_EQ(opens.size(), 2u);
  EXPECT_EQ(std::string(opens[0]["params"]).substr(1004 * 2, 8), "01000000");
  EXPECT_EQ(std::string(opens[1]["params"]).substr(1004 * 2, 8), "02000000");
  ASSERT_EQ(Entries("OpenZkMakeTransFileParam").size(), 1u);
  EXPECT_TRUE(std::filesystem::is_empty(temp_.Path()));

  // A second pass that fails leaves no transfer file either.
  standIn_->Reset();
  standIn_->SetFault("OpenZkImgProcessParam", 0, -77, 1);
  EXPECT_EQ(PrintFile(DefaultPrintOption(), Png("rgba2.png", 4, {10, 20, 30, 128})), -77);
  EXPECT_EQ(Entries("OpenZkImgProcessParam").size(), 2u);
  EXPECT_TRUE(std::filesystem::is_empty(temp_.Path()));
}

TEST_F(Vok500JobPicture, PngFailuresAndTheWhiteReplacement) {
  const auto text = files_.Path() / "text.png";
  std::ofstream(text) << "not a picture";
  EXPECT_EQ(PrintFile(DefaultPrintOption(), text), apijob::kPrintFileNotPng);
  const auto noExtension = Png("picture", 3, {1, 2, 3});
  EXPECT_EQ(PrintFile(DefaultPrintOption(), noExtension), apijob::kPrintFileNotPng);
  const auto whole = Png("cut.png", 3, {1, 2, 3});
  std::filesystem::resize_file(whole, std::filesystem::file_size(whole) / 2);
  EXPECT_EQ(PrintFile(DefaultPrintOption(), whole), apijob::kPrintFileUnreadable);

  // Pure white becomes 254 with the flag and white ink: the bands differ from those without it.
  const auto white = Png("white.png", 3, {255, 255, 255});
  standIn_->Reset();
  ASSERT_EQ(PrintFile(DefaultPrintOption(), white, 0), 0);
  const auto plain = Entries("ZkImgProcess");
  standIn_->Reset();
  ASSERT_EQ(PrintFile(DefaultPrintOption(), white, 1), 0);
  const auto replaced = Entries("ZkImgProcess");
  ASSERT_EQ(plain.size(), replaced.size());
  // The picture is the last band; the lines above it come as blank lines.
  ASSERT_TRUE(plain.back().contains("rowsHash"));
  EXPECT_NE(plain.back()["rowsHash"], replaced.back()["rowsHash"]);
  EXPECT_TRUE(std::filesystem::is_empty(temp_.Path()));
}

}  // namespace
}  // namespace vok500

namespace vok500 {
namespace {

// A PNG printed into an output file reads back with Vok500ExtractData: ink where the picture
// lies, none beyond it.
TEST_F(Vok500JobPicture, APrintedPngReadsBackWithExtractData) {
  // 64 x 64: a black left half over white.
  std::vector<uint8_t> pixels(64 * 64 * 3, 0xFF);
  for (size_t row = 0; row < 64; ++row) std::fill_n(&pixels[row * 64 * 3], 32 * 3, 0);
  platform::PngPicture picture;
  picture.width = 64, picture.height = 64, picture.channels = 3;
  picture.top = pixels.data(), picture.stride = 64 * 3;
  const std::filesystem::path png = files_.Path() / "half.png";
  ASSERT_TRUE(platform::WritePng(png, picture));
  const std::filesystem::path job = files_.Path() / "job.prn";
  PrintOption record = Record([](PrintOption& r) {
    r.byPlatenSize = 4;
    r.byInk = 0;
  });
  testing::SetText(record.szFileName, job.string());
  const std::string text = png.string();
  ASSERT_EQ(apijob::PrintFileImpl(RecordJobProfile(), u"Hall.invalid", &record, {0, 0, 2399, 2399},
                                  std::u16string(text.begin(), text.end()), 0, spooler_),
            0);

  std::u16string path = platform::Utf8ToUtf16Lossy(job.string());
  const std::u16string preview = platform::Utf8ToUtf16Lossy((files_.Path() / "preview.png").string());
  Vok500JobInfoRecord info;
  ASSERT_EQ(Vok500ExtractData(path.data(), &info, preview.c_str(), 0), 0);
  const int32_t printCount = info.iPrintCount;
  EXPECT_EQ(printCount, 1);

  png_image read{};
  read.version = PNG_IMAGE_VERSION;
  ASSERT_NE(png_image_begin_read_from_file(&read, (files_.Path() / "preview.png").c_str()), 0);
  read.format = PNG_FORMAT_RGBA;
  std::vector<uint8_t> rgba(PNG_IMAGE_SIZE(read));
  ASSERT_NE(png_image_finish_read(&read, nullptr, rgba.data(), 0, nullptr), 0);
  // The preview at its own size draws 8 dots of the 1200-dpi job a pixel: 150 pixels an inch. The
  // picture covers the left 2 inches, its black half the first.
  constexpr double kPixelsPerInch = 150;
  const double pageInches = read.width / kPixelsPerInch;
  ASSERT_GT(pageInches, 2.5);
  const auto darkness = [&](double fromInch, double toInch) {
    const auto first = static_cast<uint32_t>(fromInch * kPixelsPerInch);
    const auto end = static_cast<uint32_t>(toInch * kPixelsPerInch);
    double sum = 0;
    for (uint32_t y = 0; y < read.height; ++y) {
      for (uint32_t x = first; x < end; ++x) {
        const uint8_t* p = &rgba[(size_t{y} * read.width + x) * 4];
        sum += p[3] / 255.0 * (255.0 - (p[0] + p[1] + p[2]) / 3.0);
      }
    }
    return sum / (static_cast<double>(end - first) * read.height);
  };
  // Ink lies where the picture is dark, and nowhere over its white half or beyond it.
  EXPECT_GT(darkness(0.1, 0.9), 100.0);
  EXPECT_LT(darkness(1.1, 1.9), 10.0);
  EXPECT_LT(darkness(2.1, pageInches - 0.1), 10.0);
}

}  // namespace
}  // namespace vok500
