// ReplaceFile, the writer of the registry and the local spooler's printer list: the new contents
// take the file's place whole and with the mode asked for, and nothing that is not a regular file
// is ever replaced.
#include "LockedFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <string>

#include "HostilePaths.h"

namespace {

namespace fs = std::filesystem;

TEST(ReplaceFile, ReplacesARegularFileWithTheModeAskedFor) {
  test_support::ScratchFolder scratch;
  const fs::path file = scratch.Path() / "registry.ini";
  { std::ofstream(file) << "old"; }
  const mode_t mask = ::umask(077);
  const bool replaced = platform::ReplaceFile(file, "[key]\nname=1\n", 0644);
  ::umask(mask);
  ASSERT_TRUE(replaced);
  std::ifstream in(file, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "[key]\nname=1\n");
  struct stat status {};
  ASSERT_EQ(::stat(file.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0644u);
  EXPECT_EQ(std::distance(fs::directory_iterator(scratch.Path()), fs::directory_iterator()), 1);
}

TEST(ReplaceFile, NeverReplacesWhatIsNotARegularFile) {
  test_support::ScratchFolder scratch;
  for (const test_support::HostilePath& output : test_support::MakeNonRegularOutputs(scratch.Path())) {
    SCOPED_TRACE(output.kind);
    const std::string before = test_support::DescribeFolder(scratch.Path());
    EXPECT_FALSE(platform::ReplaceFile(output.path, "[key]\n", 0644));
    EXPECT_EQ(test_support::DescribeFolder(scratch.Path()), before);
  }
}

}  // namespace
