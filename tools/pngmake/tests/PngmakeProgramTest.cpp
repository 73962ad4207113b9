// The pngmake program on files: pictures turned upright by their orientation, its exit statuses,
// and that a failure leaves no output behind.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "HostilePaths.h"
#include "ImageFixtures.h"
#include "platform/FileVersion.h"
#include "platform/InputFile.h"
#include "platform/PngReader.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
namespace fx = image_fixtures;

int RunProgram(const std::vector<std::string>& arguments) {
  std::vector<std::string> all = {PNGMAKE_PROGRAM};
  all.insert(all.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& argument : all) argv.push_back(argument.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  if (posix_spawn(&child, PNGMAKE_PROGRAM, nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class PngmakeProgramTest : public testing::Test {
 protected:
  fs::path folder;
  void SetUp() override {
    char name[] = "/tmp/pngmake-XXXXXX";
    folder = ::mkdtemp(name);
  }
  void TearDown() override { fs::remove_all(folder); }
  size_t Files() const { return static_cast<size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator())); }
};

// The colour of the block around (x, y) of a decoded PNG, as blue, green, red.
std::vector<int> ColourAt(const platform::DecodedPng& png, int x, int y) {
  const uint8_t* p = png.Row(y) + size_t(x) * 4;
  return {(p[0] + 32) / 64, (p[1] + 32) / 64, (p[2] + 32) / 64};  // coarse: the JPEG is lossy
}

TEST_F(PngmakeProgramTest, OrientationEightTurnsByThreeQuartersAndOneOrNoneStays) {
  // 48 x 32 blocks: red, green, blue on top; white, black, grey below.
  const fx::Picture picture = fx::Blocks(48, 32);
  const std::vector<int> red = {0, 0, 4}, blue = {4, 0, 0}, white = {4, 4, 4}, grey = {2, 2, 2};
  struct Case {
    const char* name;
    fx::Bytes exif;
    bool turned;
  };
  const Case cases[] = {{"8", fx::Exif({.orientation = 8}), true},
                        {"1", fx::Exif({.orientation = 1}), false},
                        {"none", {}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fx::WriteFile(folder / "in.jpg", fx::Jpeg(picture, {.exif = c.exif}));
    ASSERT_EQ(RunProgram({folder / "in.jpg", folder / "out.png"}), 0);
    const auto png = platform::ReadPngFile(folder / "out.png");
    ASSERT_TRUE(png);
    EXPECT_EQ(png->kind, platform::PngSourceKind::ColourWithAlpha);
    if (c.turned) {
      // 270 degrees clockwise: the top row's right end (blue) comes to the top left, red to the
      // bottom left, and the bottom row's grey to the top right.
      ASSERT_EQ(png->width, 32);
      ASSERT_EQ(png->height, 48);
      EXPECT_EQ(ColourAt(*png, 4, 4), blue);
      EXPECT_EQ(ColourAt(*png, 4, 43), red);
      EXPECT_EQ(ColourAt(*png, 27, 4), grey);
      EXPECT_EQ(ColourAt(*png, 27, 43), white);
    } else {
      ASSERT_EQ(png->width, 48);
      ASSERT_EQ(png->height, 32);
      EXPECT_EQ(ColourAt(*png, 4, 4), red);
      EXPECT_EQ(ColourAt(*png, 43, 4), blue);
      EXPECT_EQ(ColourAt(*png, 4, 27), white);
    }
  }
}

TEST_F(PngmakeProgramTest, KeepsGammaAndResolution) {
  fx::WriteFile(folder / "in.png", fx::Png(fx::Reference(), {.pixelsPerMetre = 11811, .gamma = 0.45455}));
  ASSERT_EQ(RunProgram({folder / "in.png", folder / "out.png"}), 0);
  const auto png = platform::ReadPngFile(folder / "out.png");
  ASSERT_TRUE(png);
  EXPECT_EQ(png->bgra, fx::Reference().bgra);
  EXPECT_EQ(png->xPixelsPerUnit, 11811u);
  ASSERT_TRUE(png->fileGamma);
  EXPECT_NEAR(*png->fileGamma, 0.45455, 1e-5);
}

TEST_F(PngmakeProgramTest, ExitStatusesOfEachFailureAndNoFileLeft) {
  fx::WriteFile(folder / "in.bmp", fx::Bmp(fx::Reference(), {}));
  fx::WriteFile(folder / "text.txt", {'h', 'e', 'l', 'l', 'o', '\n'});
  const fx::Bytes input = fx::ReadFile(folder / "in.bmp");
  struct Case {
    const char* name;
    std::vector<std::string> arguments;
    int status;
  };
  const Case cases[] = {
      {"three arguments", {folder / "in.bmp", folder / "out.png", "extra"}, 255},
      {"one argument", {folder / "in.bmp"}, 255},
      {"no argument", {}, 255},
      {"text input", {folder / "text.txt", folder / "out.png"}, 254},
      {"missing input", {folder / "none.bmp", folder / "out.png"}, 254},
      {"unwritable output", {folder / "in.bmp", folder / "missing" / "out.png"}, 253},
      {"output is the input", {folder / "in.bmp", folder / "in.bmp"}, 253},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RunProgram(c.arguments), c.status);
    EXPECT_EQ(Files(), 2u);  // the two inputs, nothing else
    EXPECT_EQ(fx::ReadFile(folder / "in.bmp"), input);
  }
}

// A device, FIFO, socket, folder or symbolic link at the output path is refused with the save
// failure's status and left exactly as it was; no new file stays behind.
TEST_F(PngmakeProgramTest, NeverReplacesAnOutputThatIsNotARegularFile) {
  fx::WriteFile(folder / "in.bmp", fx::Bmp(fx::Reference(), {}));
  for (const test_support::HostilePath& output : test_support::MakeNonRegularOutputs(folder)) {
    SCOPED_TRACE(output.kind);
    const std::string before = test_support::DescribeFolder(folder);
    EXPECT_EQ(RunProgram({folder / "in.bmp", output.path}), 253);
    EXPECT_EQ(test_support::DescribeFolder(folder), before);
  }
}

TEST_F(PngmakeProgramTest, InputsThatAreNoRegularPictureFileEndWith254AndNoOutput) {
  // The exit status is the answer; a FIFO that were waited on would hold the test until its watchdog.
  for (const auto& input : test_support::MakeHostileInputs(folder, platform::kPictureFileCap + 1)) {
    SCOPED_TRACE(input.kind);
    EXPECT_EQ(RunProgram({input.path, folder / "out.png"}), 254);
    EXPECT_FALSE(fs::exists(folder / "out.png"));
  }
}

TEST(PngmakeFileTest, CarriesItsFileVersion) { EXPECT_TRUE(platform::ReadFileVersion(PNGMAKE_PROGRAM).has_value()); }

}  // namespace
