// The viewer launcher with stand-in viewer libraries: where it finds the library, the one box
// when there is none, silence when the export is missing, and the block and the print-file
// argument the viewer receives.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "ZubQuickApp.h"
#include "platform/Directories.h"
#include "tools/ViewerLibrary.h"
#include "ui/Messages.h"
#include "ui/test/Driver.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class LauncherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (platform::TempDirectory() / "duvidu-lumview-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    fs::create_directories(root_ / "lib");
    fs::create_directories(root_ / "system");
    record_ = root_ / "record.txt";
    ::setenv("DUVIDU_LIB_DIR", (root_ / "lib").c_str(), 1);
    ::setenv("DUVIDU_SYSTEM_LIB_DIR", (root_ / "system").c_str(), 1);
    ::setenv("FAKE_LUMVIEW_RECORD", record_.c_str(), 1);
  }
  void TearDown() override {
    for (const char* name : {"DUVIDU_LIB_DIR", "DUVIDU_SYSTEM_LIB_DIR", "FAKE_LUMVIEW_RECORD"}) ::unsetenv(name);
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }
  void Place(const char* library, const char* folder) {
    fs::copy_file(library, root_ / folder / "liblumviewcore.so");
  }

  fs::path root_, record_;
};

struct PlaceCase {
  const char* name;
  const char* library;  // null: no library anywhere
  const char* folder;
  size_t boxes;
  bool viewerCalled;
};

class LauncherPlaces : public LauncherTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(LauncherPlaces, FindsTheLibraryOrSaysSoOnce) {
  const PlaceCase& c = GetParam();
  if (c.library != nullptr) Place(c.library, c.folder);
  ui::test::Driver driver;
  CZubQuickApp app;
  char program[] = "lumview";
  char* argv[] = {program, nullptr};
  EXPECT_EQ(app.Run(1, argv), 0);

  ASSERT_EQ(driver.Requests().size(), c.boxes);
  if (c.boxes == 1) {
    EXPECT_EQ(driver.Requests()[0].kind, ui::CommonDialogKind::MessageBox);
    EXPECT_EQ(driver.Requests()[0].text, u"missing Dll module\nlumview cannot open.");
    EXPECT_EQ(driver.Requests()[0].buttons, ui::MB_OK);
  }
  if (c.viewerCalled) {
    // Mode 0, the second word 0 and an empty path: the viewer takes the file from the command line.
    EXPECT_EQ(ReadText(record_).substr(0, 20), "mode=0 word=0 path= ");
  } else {
    EXPECT_FALSE(fs::exists(record_));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Places, LauncherPlaces,
    ::testing::Values(PlaceCase{"Program", FAKE_VIEWER, "lib", 0, true},
                      PlaceCase{"System", FAKE_VIEWER, "system", 0, true},
                      PlaceCase{"Nowhere", nullptr, nullptr, 1, false},
                      PlaceCase{"NoExport", FAKE_VIEWER_WITHOUT_EXPORT, "lib", 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LauncherTest, ProgramLibraryComesBeforeTheSystemOne) {
  Place(FAKE_VIEWER_WITHOUT_EXPORT, "lib");
  Place(FAKE_VIEWER, "system");
  ui::test::Driver driver;
  CZubQuickApp app;
  char program[] = "lumview";
  char* argv[] = {program, nullptr};
  app.Run(1, argv);
  EXPECT_TRUE(driver.Requests().empty());
  EXPECT_FALSE(fs::exists(record_));  // the first library loaded, and it has no export
}

// The program itself: the viewer reads the print file from the launcher's own command line.
TEST_F(LauncherTest, PrintFileArgumentReachesTheViewer) {
  Place(FAKE_VIEWER, "lib");
  for (const std::optional<std::string>& argument : {std::optional<std::string>("/data/prints/shirt front.zkxp"),
                                                     std::optional<std::string>()}) {
    fs::remove(record_);
    std::string program = LUMVIEW_PROGRAM;
    std::vector<char*> argv = {program.data()};
    std::string copy = argument.value_or("");
    if (argument) argv.push_back(copy.data());
    argv.push_back(nullptr);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    pid_t pid = -1;
    ASSERT_EQ(::posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(ReadText(record_), "mode=0 word=0 path= arg=" + argument.value_or("") + "\n");
  }
}

// In the build tree, without DUVIDU_LIB_DIR, the programs' own rule (lib/duvidu beside their bin
// folder) leads to the viewer library the build made, whose export is there.
TEST(LauncherInTheBuildTree, FindsTheBuiltViewerWithoutSettings) {
  const fs::path folder = fs::path(LUMVIEW_PROGRAM).parent_path().parent_path() / "lib" / "duvidu";
  const auto library = tools::ViewerLibrary::Load(folder / tools::kViewerLibraryFile);
  ASSERT_TRUE(library) << folder;
  EXPECT_NE(library->Export(), nullptr);
}

}  // namespace
