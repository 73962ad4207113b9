// MakeWhiteTransparent on picture files: pure white becomes clear and nothing else changes,
// pictures are turned upright, every output is an RGBA PNG without gamma, and a non-picture gives
// -2 and no file. The output names lumclear derives from dropped files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "HostilePaths.h"
#include "ImageFixtures.h"
#include "WhiteTransparent.h"
#include "platform/InputFile.h"
#include "platform/PngReader.h"

namespace lumclear {
namespace {

namespace fs = std::filesystem;
namespace fx = image_fixtures;

class WhiteTransparentTest : public testing::Test {
 protected:
  fs::path folder;
  void SetUp() override {
    char name[] = "/tmp/lumclear-XXXXXX";
    folder = ::mkdtemp(name);
  }
  void TearDown() override { fs::remove_all(folder); }
};

TEST_F(WhiteTransparentTest, OnlyPureWhiteBecomesClear) {
  // (255, 255, 255), (255, 255, 254) as red-green-blue, a half-clear white and a dark pixel.
  const fx::Picture picture{2, 2, {255, 255, 255, 255, 254, 255, 255, 255, 255, 255, 255, 128, 1, 2, 3, 200}};
  fx::WriteFile(folder / "in.png", fx::Png(picture));
  ASSERT_EQ(MakeWhiteTransparent(folder / "in.png", folder / "out.png"), 0);
  const auto out = platform::ReadPngFile(folder / "out.png");
  ASSERT_TRUE(out);
  EXPECT_EQ(out->bgra, (std::vector<uint8_t>{255, 255, 255, 0, 254, 255, 255, 255, 255, 255, 255, 0, 1, 2, 3, 200}));
}

TEST_F(WhiteTransparentTest, JpegWithOrientationSixIsSavedUprightAsRgba) {
  // 48 x 32 blocks: red, green, blue on top; white, black, grey below.
  fx::WriteFile(folder / "in.jpg", fx::Jpeg(fx::Blocks(48, 32), {.exif = fx::Exif({.orientation = 6})}));
  ASSERT_EQ(MakeWhiteTransparent(folder / "in.jpg", folder / "out.png"), 0);
  const auto out = platform::ReadPngFile(folder / "out.png");
  ASSERT_TRUE(out);
  EXPECT_EQ(out->kind, platform::PngSourceKind::ColourWithAlpha);
  ASSERT_EQ(out->width, 32);
  ASSERT_EQ(out->height, 48);
  // A quarter turn clockwise: white comes to the top left, red to the top right, blue to the
  // bottom right; the white block is clear, the others opaque.
  auto at = [&](int x, int y) { return out->Row(y) + size_t(x) * 4; };
  EXPECT_GT(at(4, 4)[0], 240);
  EXPECT_GT(at(27, 4)[2], 240);
  EXPECT_LT(at(27, 4)[0], 16);
  EXPECT_EQ(at(27, 4)[3], 255);
  EXPECT_GT(at(27, 43)[0], 240);
  EXPECT_LT(at(27, 43)[2], 16);
  // The white block's clear pixels are those decoded as exactly 255, 255, 255.
  int clear = 0;
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) clear += at(x, y)[3] == 0;
  }
  EXPECT_GT(clear, 128);
}

TEST_F(WhiteTransparentTest, GammaIsDroppedAndResolutionKept) {
  fx::WriteFile(folder / "in.png", fx::Png(fx::Reference(), {.pixelsPerMetre = 11811, .gamma = 0.45455}));
  ASSERT_EQ(MakeWhiteTransparent(folder / "in.png", folder / "out.png"), 0);
  const auto out = platform::ReadPngFile(folder / "out.png");
  ASSERT_TRUE(out);
  EXPECT_FALSE(out->fileGamma);
  EXPECT_EQ(out->xPixelsPerUnit, 11811u);
}

TEST_F(WhiteTransparentTest, NonPictureGivesMinusTwoAndNoFile) {
  fx::WriteFile(folder / "text.txt", {'n', 'o', 't', '\n'});
  EXPECT_EQ(MakeWhiteTransparent(folder / "text.txt", folder / "out.png"), -2);
  EXPECT_EQ(MakeWhiteTransparent(folder / "missing.png", folder / "out2.png"), -2);
  EXPECT_FALSE(fs::exists(folder / "out.png"));
  EXPECT_FALSE(fs::exists(folder / "out2.png"));
  // An unwritable output is not reported, and leaves nothing.
  fx::WriteFile(folder / "in.png", fx::Png(fx::Reference()));
  EXPECT_EQ(MakeWhiteTransparent(folder / "in.png", folder / "none" / "out.png"), 0);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2);
}

// An output path holding a device, FIFO, socket, folder or symbolic link is left exactly as it
// was (the failed save is not reported, as for any other unwritable output).
TEST_F(WhiteTransparentTest, NeverReplacesAnOutputThatIsNotARegularFile) {
  fx::WriteFile(folder / "in.png", fx::Png(fx::Reference()));
  for (const test_support::HostilePath& output : test_support::MakeNonRegularOutputs(folder)) {
    SCOPED_TRACE(output.kind);
    const std::string before = test_support::DescribeFolder(folder);
    EXPECT_EQ(MakeWhiteTransparent(folder / "in.png", output.path), 0);
    EXPECT_EQ(test_support::DescribeFolder(folder), before);
  }
}

TEST_F(WhiteTransparentTest, InputsThatAreNoRegularPictureFileGiveMinusTwoAtOnce) {
  for (const auto& input : test_support::MakeHostileInputs(folder, platform::kPictureFileCap + 1)) {
    SCOPED_TRACE(input.kind);
    EXPECT_EQ(MakeWhiteTransparent(input.path, folder / "out.png"), kNotLoaded);
    EXPECT_FALSE(fs::exists(folder / "out.png"));
  }
}

TEST(OutputPathFor, AppendsToTheWholeNameAndCutsOnlyTheFileName) {
  EXPECT_EQ(OutputPathFor("/pictures/a.jpg"), "/pictures/a.jpg_out.png");
  EXPECT_EQ(OutputPathFor("a.jpg"), "a.jpg_out.png");
  // 247 bytes of name is the most that takes the appendix whole.
  const std::string fits(247, 'n');
  EXPECT_EQ(OutputPathFor("/p/" + fits), "/p/" + fits + "_out.png");
  const std::string tooLong(250, 'n');
  EXPECT_EQ(OutputPathFor("/p/" + tooLong), "/p/" + fits + "_out.png");
  // Two-byte characters: the cut never splits one.
  std::string wide;
  for (int i = 0; i < 125; ++i) wide += "\xC3\xA9";
  const std::string out = OutputPathFor("/p/" + wide);
  EXPECT_EQ(out, "/p/" + wide.substr(0, 246) + "_out.png");
  // A folder longer than a file name is never cut.
  const std::string folder = "/" + std::string(300, 'f') + "/";
  EXPECT_EQ(OutputPathFor(folder + "x.bmp"), folder + "x.bmp_out.png");
}

}  // namespace
}  // namespace lumclear
