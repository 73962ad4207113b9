/*
 * Checks the writer that puts a file in place only on Commit and the reader that refuses special
 * files and oversized input. Both run against a scratch folder filled by the shared helpers with
 * things that are not plain regular files. The writer's tests compare the target's description and
 * the number of folder entries before and after, so a damaged target or a leftover new file both
 * show up. The reader's tests look at the returned value together with the failure reason, which
 * tells a refusal by kind from one by size or a failed open.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "HostilePaths.h"
#include "platform/InputFile.h"
#include "platform/OutputFile.h"

namespace {

namespace fs = std::filesystem;
using test_support::DescribePath;

// Counts direct entries without descending into subfolders, so a new file left beside the target
// raises the count by one.
size_t EntriesIn(const fs::path& folder) {
  size_t count = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) ++count;
  return count;
}

TEST(OutputFileTest, ReplacesARegularFileAndLeavesNoNewFileBehind) {
  test_support::ScratchFolder scratch;
  const fs::path target = scratch.Path() / "out.bin";
  { std::ofstream(target) << "old"; }
  ASSERT_TRUE(platform::WriteOutputFile(target, std::string_view("new contents")));
  // The description is cut at "content", so whatever DescribePath puts before it may differ after
  // the replacement.
  EXPECT_EQ(DescribePath(target).substr(DescribePath(target).find("content")), "content new contents");
  EXPECT_EQ(EntriesIn(scratch.Path()), 1u);
  // A target that does not exist yet is made.
  ASSERT_TRUE(platform::WriteOutputFile(scratch.Path() / "fresh.bin", std::string_view("x")));
  EXPECT_TRUE(fs::is_regular_file(scratch.Path() / "fresh.bin"));
}

TEST(OutputFileTest, NeverReplacesWhatIsNotARegularFile) {
  test_support::ScratchFolder scratch;
  for (const auto& hostile : test_support::MakeNonRegularOutputs(scratch.Path())) {
    SCOPED_TRACE(hostile.kind);
    const std::string before = DescribePath(hostile.path);
    const size_t entries = EntriesIn(scratch.Path());
    platform::OutputFile file(hostile.path);
    // The refusal comes at construction already; Write and Commit on the unopened object must then
    // fail too and leave no trace.
    EXPECT_FALSE(file.IsOpen());
    EXPECT_FALSE(file.Write(std::string_view("data")));
    EXPECT_FALSE(file.Commit());
    EXPECT_FALSE(platform::WriteOutputFile(hostile.path, std::string_view("data")));
    EXPECT_EQ(DescribePath(hostile.path), before);
    EXPECT_EQ(EntriesIn(scratch.Path()), entries);
  }
}

TEST(OutputFileTest, AnAbandonedOrFailedFileLeavesTheTargetAsItWas) {
  test_support::ScratchFolder scratch;
  const fs::path target = scratch.Path() / "out.bin";
  { std::ofstream(target) << "old"; }
  {
    platform::OutputFile file(target);
    ASSERT_TRUE(file.IsOpen());
    ASSERT_TRUE(file.Write(std::string_view("half")));
    // While writing, the data lives in a second file next to the target; the count of 1 below
    // shows that the destructor removes it.
    EXPECT_TRUE(fs::exists(file.NewFile()));
  }  // destroyed without Commit
  EXPECT_EQ(EntriesIn(scratch.Path()), 1u);
  {
    // Something that is no file appears at the target while the new file is written.
    platform::OutputFile file(target);
    ASSERT_TRUE(file.IsOpen());
    ASSERT_NE(file.Stream(), nullptr);
    ASSERT_TRUE(file.Write(std::string_view("new")));
    // The target was still a regular file when the output was opened, so Commit itself has to
    // notice the change and fail.
    fs::remove(target);
    fs::create_directory(target);
    EXPECT_FALSE(file.Commit());
  }
  EXPECT_TRUE(fs::is_directory(target));
  EXPECT_EQ(EntriesIn(scratch.Path()), 1u);
  // A folder that takes no new file.
  EXPECT_FALSE(platform::WriteOutputFile(scratch.Path() / "missing" / "out.bin", std::string_view("x")));
}

TEST(InputFileTest, RefusesWhatIsNotARegularFileAtOnce) {
  test_support::ScratchFolder scratch;
  for (const auto& hostile : test_support::MakeNonRegularOutputs(scratch.Path())) {
    SCOPED_TRACE(hostile.kind);
    platform::InputFailure why = platform::InputFailure::kNone;
    const auto bytes = platform::ReadInputFile(hostile.path, 1 << 20, &why);
    if (hostile.kind == "link") {
      // A link to a regular file is an ordinary input.
      ASSERT_TRUE(bytes.has_value());
      EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "target");
    } else if (hostile.kind == "socket") {
      EXPECT_FALSE(bytes.has_value());
      EXPECT_EQ(why, platform::InputFailure::kCannotOpen);  // a socket cannot be opened as a file
    } else {
      EXPECT_FALSE(bytes.has_value());
      EXPECT_EQ(why, platform::InputFailure::kNotRegular);
    }
  }
  platform::InputFailure why = platform::InputFailure::kNone;
  // This device never ends, so it has to be refused for its kind; reading up to the cap would give
  // kTooLarge instead.
  EXPECT_FALSE(platform::ReadInputFile("/dev/zero", 1 << 20, &why).has_value());
  EXPECT_EQ(why, platform::InputFailure::kNotRegular);
  // The variable still holds kNotRegular from the call before, so kCannotOpen proves that this
  // call set it.
  EXPECT_FALSE(platform::ReadInputFile(scratch.Path() / "missing", 1 << 20, &why).has_value());
  EXPECT_EQ(why, platform::InputFailure::kCannotOpen);
}

TEST(InputFileTest, ReadsUpToItsCapAndRefusesMore) {
  test_support::ScratchFolder scratch;
  // The cap is inclusive: 10 bytes pass a cap of 10 and 11 do not, while an empty file passes even
  // a cap of 0. The last case is a sparse file of 16 GiB.
  const struct {
    uint64_t size;
    uint64_t cap;
    bool read;
  } cases[] = {{0, 0, true}, {0, 10, true}, {10, 10, true}, {11, 10, false}, {(uint64_t{1} << 34), 1 << 20, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.size) + " bytes, cap " + std::to_string(c.cap));
    const fs::path file = test_support::MakeSparseFile(scratch.Path(), "input", c.size);
    platform::InputFailure why = platform::InputFailure::kNone;
    const auto text = platform::ReadInputFileText(file, c.cap, &why);
    EXPECT_EQ(text.has_value(), c.read);
    if (c.read) {
      EXPECT_EQ(text->size(), c.size);
      EXPECT_EQ(why, platform::InputFailure::kNone);
    } else {
      EXPECT_EQ(why, platform::InputFailure::kTooLarge);
    }
  }
}

}  // namespace
