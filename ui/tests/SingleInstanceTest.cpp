// The programs' single-instance check on the ui layer: the two programs' names checked in
// opposite orders, and an unusable runtime directory, which ends start-up without a message.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/Directories.h"
#include "ui/SingleInstance.h"

namespace {

class SingleInstance : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* previous = std::getenv("XDG_RUNTIME_DIR")) previous_ = previous;
    std::string pattern = (platform::TempDirectory() / "duvidu-runtime-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    ::setenv("XDG_RUNTIME_DIR", dir_.c_str(), 1);
  }
  void TearDown() override {
    if (previous_) {
      ::setenv("XDG_RUNTIME_DIR", previous_->c_str(), 1);
    } else {
      ::unsetenv("XDG_RUNTIME_DIR");
    }
    ::chmod(dir_.c_str(), 0700);
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }

  std::filesystem::path dir_;
  std::optional<std::string> previous_;
};

TEST_F(SingleInstance, EachProgramRefusesTheOtherAndASecondCopy) {
  // The maintenance program starts: the roll build's name is free, its own is created.
  EXPECT_FALSE(ui::IsHeldElsewhere("lumcareroll"));
  std::optional<ui::SingleInstanceLock> maintenance;
  maintenance.emplace("lumcare");
  EXPECT_FALSE(maintenance->AlreadyExisted());
  EXPECT_FALSE(maintenance->Failed());

  // The roll build now finds the maintenance program's name held and stops at its first step;
  // a second maintenance program learns that its name already existed.
  EXPECT_TRUE(ui::IsHeldElsewhere("lumcare"));
  ui::SingleInstanceLock second("lumcare");
  EXPECT_TRUE(second.AlreadyExisted());
  EXPECT_FALSE(second.Failed());

  maintenance.reset();
  EXPECT_FALSE(ui::IsHeldElsewhere("lumcare"));
}

TEST_F(SingleInstance, UnusableRuntimeDirectoryFailsQuietly) {
  ASSERT_EQ(::chmod(dir_.c_str(), 0777), 0);
  EXPECT_FALSE(ui::IsHeldElsewhere("DuviduUPDATE"));
  ui::SingleInstanceLock lock("DuviduUPDATE");
  EXPECT_TRUE(lock.Failed());
  EXPECT_FALSE(lock.AlreadyExisted());
}

}  // namespace
