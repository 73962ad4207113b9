// The table of open log files: registration creates directories and truncates, equal paths share
// one file, failures leave no entry, and removal closes the file.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include "HostilePaths.h"
#include "LogFileTable.h"

namespace zubbidi_bindings {
namespace {

namespace fs = std::filesystem;

class LogFileTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("log-file-table-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  static std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  static void Write(LogFileTable& table, const fs::path& path, const std::string& text) {
    std::vector<uint8_t> bytes(text.begin(), text.end());
    table.Write(path, bytes);
  }

  fs::path dir_;
};

TEST_F(LogFileTableTest, CreatesDirectoriesTruncatesAndWritesEveryChunk) {
  LogFileTable table;
  fs::path file = dir_ / "a" / "b" / "log.bin";
  table.Register(file);
  Write(table, file, "one");
  Write(table, file, "two");
  table.Remove(file);
  EXPECT_EQ(Read(file), "onetwo");

  table.Register(file);
  Write(table, file, "3");
  table.Remove(file);
  EXPECT_EQ(Read(file), "3");
  EXPECT_FALSE(table.Contains(file));
}

TEST_F(LogFileTableTest, EqualPathsComponentByComponentShareOneFile) {
  LogFileTable table;
  fs::path file = dir_ / "log.bin";
  table.Register(file);
  Write(table, file, "first ");
  fs::path spelledOtherwise = fs::path(dir_.string() + "//log.bin");
  table.Register(spelledOtherwise);  // already entered: not truncated again
  Write(table, spelledOtherwise, "second");
  table.Remove(spelledOtherwise);
  EXPECT_FALSE(table.Contains(file));
  Write(table, file, " lost");  // the entry is gone: written nowhere
  EXPECT_EQ(Read(file), "first second");
}

// A device, FIFO, socket, folder or symbolic link at the path: no entry, nothing written, and what
// stands there left as it was.
TEST_F(LogFileTableTest, OutputsThatAreNotRegularFilesAreRefusedAndLeftAlone) {
  LogFileTable table;
  for (const test_support::HostilePath& output : test_support::MakeNonRegularOutputs(dir_)) {
    SCOPED_TRACE(output.kind);
    const std::string before = test_support::DescribeFolder(dir_);
    table.Register(output.path);
    EXPECT_FALSE(table.Contains(output.path));
    Write(table, output.path, "log");
    EXPECT_EQ(test_support::DescribeFolder(dir_), before);
  }
}

TEST_F(LogFileTableTest, PathsThatCannotBeOpenedLeaveNoEntry) {
  LogFileTable table;
  std::ofstream(dir_ / "plain") << "x";
  for (const fs::path& path : {dir_ / "plain" / "log.bin", fs::path(), fs::path("/"), dir_ / "dir" / ""}) {
    table.Register(path);
    EXPECT_FALSE(table.Contains(path)) << path;
  }
  EXPECT_EQ(Read(dir_ / "plain"), "x");
}

}  // namespace
}  // namespace zubbidi_bindings
