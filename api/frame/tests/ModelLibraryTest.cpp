// The model-library loader over the stand-ins of the models' image-processing libraries: which
// files it keeps, that a file refused by its version is never mapped, and that an accepted
// library without an entry fails that entry alone.
#include "frame/ModelLibrary.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace apiframe {
namespace {

const std::string kStandIns = DUVIDU_MODEL_STANDIN_DIR;

// Zub5's libraries qualify by file version 2.5.0.x; the others by the interface version answered.
const FileVersionRange kZub5Versions{{2, 5, 0, 0}, {2, 5, 1, 0}};
const LibraryAcceptance kVok2Rule{18, std::nullopt};
const LibraryAcceptance kZub5Rule{std::nullopt, kZub5Versions};

bool IsMapped(const std::string& path) {
  std::ifstream maps("/proc/self/maps");
  std::string line;
  while (std::getline(maps, line)) {
    if (line.find(path) != std::string::npos) return true;
  }
  return false;
}

// Points the driver directory at a folder for the life of the object.
class DriverDirectoryOverride {
 public:
  explicit DriverDirectoryOverride(const std::string& directory) {
    if (const char* old = std::getenv("DUVIDU_DRIVER_DIR")) previous_ = old;
    setenv("DUVIDU_DRIVER_DIR", directory.c_str(), 1);
  }
  ~DriverDirectoryOverride() {
    if (previous_) {
      setenv("DUVIDU_DRIVER_DIR", previous_->c_str(), 1);
    } else {
      unsetenv("DUVIDU_DRIVER_DIR");
    }
  }

 private:
  std::optional<std::string> previous_;
};

struct LoadCase {
  const char* name;
  const char* folder;  // under the stand-ins' folder
  const char* fileName;
  LibraryAcceptance rule;
  bool kept;
};

const LoadCase kLoadCases[] = {
    {"InterfaceVersionAnswered", "standard", "libvok2imgproc.so", kVok2Rule, true},
    {"WrongInterfaceVersion", "wrong-version", "libvok2imgproc.so", kVok2Rule, false},
    {"NoFile", "standard", "libnosuchimgproc.so", kVok2Rule, false},
    {"FileVersionInRange", "standard", "libzub5imgproc.so", kZub5Rule, true},
    {"FileVersionAtTheRangesEnd", "zub5-2.5.1.0", "libzub5imgproc.so", kZub5Rule, false},
    {"FileVersionAbove", "zub5-2.6.0.0", "libzub5imgproc.so", kZub5Rule, false},
    {"NoFileVersion", "zub5-no-version", "libzub5imgproc.so", kZub5Rule, false},
    {"MissingEntryStillKept", "missing-entry", "libvok2imgproc.so", kVok2Rule, true},
};

class ModelLibraryLoad : public ::testing::TestWithParam<LoadCase> {};

TEST_P(ModelLibraryLoad, KeepsOnlyAQualifyingLibrary) {
  const LoadCase& c = GetParam();
  const std::string directory = kStandIns + "/" + c.folder + "/";
  DriverDirectoryOverride driverDirectory(directory);
  ModelLibrary library(c.fileName, c.rule);
  library.Attach();
  EXPECT_EQ(library.IsLoaded(), c.kept);
  using EntryFunction = int (*)();
  EXPECT_EQ(library.Entry<EntryFunction>("ZkImgProcess") != nullptr, c.kept);
  if (c.kept) {
    EXPECT_TRUE(IsMapped(directory + c.fileName));
  }
  // Refused on its file version: never mapped, so nothing of it ran.
  if (c.rule.fileVersions && !c.kept) {
    EXPECT_FALSE(IsMapped(directory + c.fileName));
  }
  library.Detach();
  EXPECT_FALSE(library.IsLoaded());
  EXPECT_EQ(library.Entry<EntryFunction>("ZkImgProcess"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(StandIns, ModelLibraryLoad, ::testing::ValuesIn(kLoadCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ModelLibrary, AcceptedLibraryWithoutAnEntryFailsThatEntryOnly) {
  DriverDirectoryOverride driverDirectory(kStandIns + "/missing-entry/");
  ModelLibrary library("libvok2imgproc.so", kVok2Rule);
  library.Attach();
  ASSERT_TRUE(library.IsLoaded());
  using EntryFunction = int (*)();
  EXPECT_EQ(library.Entry<EntryFunction>("ZkEndPage"), nullptr);
  EXPECT_NE(library.Entry<EntryFunction>("ZkImgProcess"), nullptr);
  EXPECT_NE(library.Entry<EntryFunction>("CloseZkImgProcessParam"), nullptr);
  library.Detach();
}

TEST(ModelLibrary, PathBeyondTheBufferIsNotTried) {
  // A copy of an accepted library in a folder whose path takes the whole 260 characters.
  char pattern[] = "/tmp/modellibrary-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const std::filesystem::path root = pattern;
  const std::string deeper = std::string(140, 'x') + "/" + std::string(140, 'y');
  std::filesystem::create_directories(root / deeper);
  std::filesystem::copy_file(kStandIns + "/standard/libvok2imgproc.so", root / deeper / "libvok2imgproc.so");
  {
    DriverDirectoryOverride driverDirectory((root / deeper).string() + "/");
    ModelLibrary library("libvok2imgproc.so", kVok2Rule);
    library.Attach();
    EXPECT_FALSE(library.IsLoaded());
  }
  std::filesystem::remove_all(root);
}

// Each shared library that links the frame attaches its own model library when it is loaded and
// knows its own path.
TEST(ModelLibrary, TwoLibrariesLinkingTheFrameKeepSeparateStates) {
  DriverDirectoryOverride driverDirectory(kStandIns + "/standard/");
  void* a = dlopen(FRAME_PROBE_A, RTLD_NOW | RTLD_LOCAL);
  void* b = dlopen(FRAME_PROBE_B, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(a, nullptr) << dlerror();
  ASSERT_NE(b, nullptr) << dlerror();
  using Action = void (*)();
  using Query = int (*)();
  using Path = const char* (*)();
  auto detachA = reinterpret_cast<Action>(dlsym(a, "ProbeDetach"));
  auto loadedA = reinterpret_cast<Query>(dlsym(a, "ProbeIsLoaded"));
  auto loadedB = reinterpret_cast<Query>(dlsym(b, "ProbeIsLoaded"));
  auto pathA = reinterpret_cast<Path>(dlsym(a, "ProbeModulePath"));
  auto pathB = reinterpret_cast<Path>(dlsym(b, "ProbeModulePath"));
  ASSERT_TRUE(detachA && loadedA && loadedB && pathA && pathB);
  // A holds the Vok2 stand-in (interface 18, answered); B asks the Vok8 stand-in for 18 (it answers 5).
  EXPECT_EQ(loadedA(), 1);
  EXPECT_EQ(loadedB(), 0);
  EXPECT_EQ(std::filesystem::path(pathA()), std::filesystem::path(FRAME_PROBE_A));
  EXPECT_EQ(std::filesystem::path(pathB()), std::filesystem::path(FRAME_PROBE_B));
  detachA();
  EXPECT_EQ(loadedA(), 0);
  dlclose(b);
  dlclose(a);
}

TEST(FileVersionRange, FromItsLowestUpToButNotIncludingItsEnd) {
  EXPECT_TRUE(kZub5Versions.Contains({2, 5, 0, 0}));
  EXPECT_TRUE(kZub5Versions.Contains({2, 5, 0, 65535}));
  EXPECT_FALSE(kZub5Versions.Contains({2, 5, 1, 0}));
  EXPECT_FALSE(kZub5Versions.Contains({2, 4, 9, 9}));
  EXPECT_FALSE(kZub5Versions.Contains({3, 0, 0, 0}));
}

}  // namespace
}  // namespace apiframe
