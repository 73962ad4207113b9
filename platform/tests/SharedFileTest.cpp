/*
 * Runs SharedAppendFile and RemoveSharedFile against a real temporary directory, which the fixture
 * makes before a test and deletes after it. Results are checked through the file system itself, by
 * reading bytes back and by stat, so a refused open is also shown to have left the disk as it was.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/SharedFile.h"

namespace {

namespace fs = std::filesystem;

class SharedFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the six X in place, so the pattern has to be a writable string and holds
    // the real path only after the call.
    std::string pattern = (fs::temp_directory_path() / "sharedfile-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { fs::remove_all(dir_); }

  static std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  fs::path dir_;
};

TEST_F(SharedFileTest, CreatesWithMode0644AndAppends) {
  fs::path path = dir_ / "data.dat";
  // The umask belongs to the whole process, so the old one is put back once the file exists.
  mode_t old = ::umask(022);
  {
    platform::SharedAppendFile file(path);
    ASSERT_TRUE(file.IsOpen());
    EXPECT_TRUE(file.Append("abc", 3));
  }
  ::umask(old);
  {
    // A second open must keep the earlier bytes: "abc" and then "de" give "abcde".
    platform::SharedAppendFile file(path);
    ASSERT_TRUE(file.IsOpen());
    EXPECT_TRUE(file.Append("de", 2));
  }
  EXPECT_EQ(Read(path), "abcde");
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0644u);
}

TEST_F(SharedFileTest, RefusesASymbolicLinkAndLeavesItsTargetAlone) {
  fs::path target = dir_ / "target";
  { std::ofstream(target) << "keep"; }
  fs::create_symlink(target, dir_ / "link");
  platform::SharedAppendFile file(dir_ / "link");
  EXPECT_FALSE(file.IsOpen());
  EXPECT_FALSE(file.Append("x", 1));
  // Removal acts on the link's own name and does not follow it.
  EXPECT_TRUE(platform::RemoveSharedFile(dir_ / "link"));
  EXPECT_EQ(Read(target), "keep");
}

TEST_F(SharedFileTest, RefusesAHardLink) {
  fs::path target = dir_ / "target";
  { std::ofstream(target) << "keep"; }
  fs::create_hard_link(target, dir_ / "hard");
  platform::SharedAppendFile file(dir_ / "hard");
  EXPECT_FALSE(file.IsOpen());
  EXPECT_EQ(Read(target), "keep");
}

TEST_F(SharedFileTest, SecondHolderIsRefusedWhileTheFirstHasItOpen) {
  platform::SharedAppendFile first(dir_ / "f");
  ASSERT_TRUE(first.IsOpen());
  // Both opens come from one process, so the refusal cannot rest on a lock that the process would
  // share with itself.
  platform::SharedAppendFile second(dir_ / "f");
  EXPECT_FALSE(second.IsOpen());
}

TEST_F(SharedFileTest, MissingFolderIsNotCreated) {
  platform::SharedAppendFile file(dir_ / "missing" / "f");
  EXPECT_FALSE(file.IsOpen());
  EXPECT_FALSE(fs::exists(dir_ / "missing"));
  // A file that is not there counts as removed, even when its folder is absent.
  EXPECT_TRUE(platform::RemoveSharedFile(dir_ / "missing" / "f"));
}

}  // namespace
