// The named lock: its file name, exclusion inside one process and across processes, the release
// of a holder that dies, and the refusal of a runtime directory others could tamper with.
#include "platform/NamedMutex.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "platform/Clock.h"
#include "platform/Directories.h"

namespace {

namespace fs = std::filesystem;

TEST(LockFileName, KeepsSafeBytesAndBoundsLongNames) {
  EXPECT_EQ(platform::LockFileName("zubbidi_USB_VID_1234&PID_5678_ABC"), "zubbidi_USB_VID_1234_PID_5678_ABC");
  EXPECT_EQ(platform::LockFileName("a/../b c\xC3\xA9.-_Z9"), "a_.._b_c__.-_Z9");
  EXPECT_EQ(platform::LockFileName(".."), "___");
  EXPECT_EQ(platform::LockFileName(std::string(200, 'x')), std::string(200, 'x'));

  const std::string longName = "zubbidi_USB_VID_1234&PID_5678_" + std::string(300, 'S');
  const std::string file = platform::LockFileName(longName);
  ASSERT_EQ(file.size(), 200u);
  EXPECT_EQ(file.substr(0, 30), "zubbidi_USB_VID_1234_PID_5678_");
  EXPECT_EQ(file[183], '-');
  EXPECT_EQ(file.find_first_not_of("0123456789abcdef", 184), std::string::npos);
  // Names that share the kept start still get files of their own.
  EXPECT_NE(platform::LockFileName(longName + "T"), file);
  // The 64-bit FNV-1a of 201 'a's, for a hash that stays the same from release to release.
  EXPECT_EQ(platform::LockFileName(std::string(201, 'a')), std::string(183, 'a') + "-" + "9a253eda0ce95884");
}

// A runtime directory of the test's own, made private as the system's would be.
class NamedMutexTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* previous = std::getenv("XDG_RUNTIME_DIR")) previous_ = previous;
    std::string pattern = (platform::TempDirectory() / "duvidu-runtime-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    ::setenv("XDG_RUNTIME_DIR", dir_.c_str(), 1);
  }
  void TearDown() override {
    platform::ResetClockForTesting();
    if (previous_) {
      ::setenv("XDG_RUNTIME_DIR", previous_->c_str(), 1);
    } else {
      ::unsetenv("XDG_RUNTIME_DIR");
    }
    ::chmod(dir_.c_str(), 0700);
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }

  // A steady clock that moves only when slept on.
  void UseFakeClock() {
    platform::SetClockForTesting({.nowLocal = {},
                                  .monotonicMilliseconds = [this] { return fakeMs_; },
                                  .sleepFor = [this](std::chrono::milliseconds d) { fakeMs_ += d.count(); },
                                  .unixSeconds = {}});
  }

  fs::path dir_;
  std::optional<std::string> previous_;
  uint64_t fakeMs_ = 1000;
};

TEST_F(NamedMutexTest, TwoObjectsOfOneNameExcludeEachOther) {
  UseFakeClock();
  platform::NamedMutex first("zubbidi_USB\\VID_1234&PID_5678\\ABC");
  platform::NamedMutex second("zubbidi_USB\\VID_1234&PID_5678\\ABC");
  platform::NamedMutex other("zubbidi_USB\\VID_1234&PID_5678\\ABD");
  EXPECT_EQ(first.LockFile(), dir_ / "zubbidi_USB_VID_1234_PID_5678_ABC");

  ASSERT_TRUE(first.TryLockFor(std::chrono::milliseconds(1000)));
  EXPECT_TRUE(first.TryLockFor(std::chrono::milliseconds(0)));  // already held by this object
  const uint64_t before = fakeMs_;
  EXPECT_FALSE(second.TryLockFor(std::chrono::milliseconds(1000)));
  EXPECT_GE(fakeMs_ - before, 1000u);  // it waited the whole time-out
  EXPECT_LT(fakeMs_ - before, 1100u);
  EXPECT_TRUE(other.TryLockFor(std::chrono::milliseconds(0)));

  first.Unlock();
  EXPECT_TRUE(second.TryLockFor(std::chrono::milliseconds(0)));
  EXPECT_FALSE(first.TryLockFor(std::chrono::milliseconds(0)));
  struct stat st {};
  ASSERT_EQ(::stat(first.LockFile().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(NamedMutexTest, DestroyingTheHolderReleasesAndKeepsTheFile) {
  auto holder = std::make_optional<platform::NamedMutex>("p");
  ASSERT_TRUE(holder->TryLockFor(std::chrono::milliseconds(0)));
  platform::NamedMutex waiter("p");
  EXPECT_FALSE(waiter.TryLockFor(std::chrono::milliseconds(0)));
  holder.reset();
  EXPECT_TRUE(waiter.TryLockFor(std::chrono::milliseconds(0)));
  EXPECT_TRUE(fs::exists(dir_ / "p"));
}

// The child takes the lock with plain system calls (nothing that allocates after fork), reports
// through a pipe, and is killed while holding it.
TEST_F(NamedMutexTest, LockOfAKilledHolderIsFree) {
  platform::NamedMutex mutex("killed holder");
  const std::string path = mutex.LockFile().string();
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    char result = (fd >= 0 && ::flock(fd, LOCK_EX) == 0) ? 'y' : 'n';
    if (::write(ready[1], &result, 1) != 1) ::_exit(1);
    for (;;) ::pause();
  }
  ::close(ready[1]);
  char result = 0;
  ASSERT_EQ(::read(ready[0], &result, 1), 1);
  ::close(ready[0]);
  EXPECT_EQ(result, 'y');
  EXPECT_FALSE(mutex.TryLockFor(std::chrono::milliseconds(0)));
  ::kill(child, SIGKILL);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(mutex.TryLockFor(std::chrono::milliseconds(0)));
}

TEST_F(NamedMutexTest, RuntimeDirectoryOthersCouldTouchIsRefused) {
  ASSERT_EQ(::chmod(dir_.c_str(), 0755), 0);
  EXPECT_THROW(platform::NamedMutex("m"), std::system_error);
  ASSERT_EQ(::chmod(dir_.c_str(), 0700), 0);

  const fs::path link = dir_.string() + "-link";
  fs::create_symlink(dir_, link);
  ::setenv("XDG_RUNTIME_DIR", link.c_str(), 1);
  EXPECT_THROW(platform::NamedMutex("m"), std::system_error);
  fs::remove(link);
  ::setenv("XDG_RUNTIME_DIR", dir_.c_str(), 1);

  // A link where the lock file should be is not followed.
  fs::create_symlink(dir_ / "elsewhere", dir_ / "linked");
  EXPECT_THROW(platform::NamedMutex("linked"), std::system_error);
  EXPECT_FALSE(fs::exists(dir_ / "elsewhere"));

  if (::geteuid() == 0) {
    ASSERT_EQ(::chown(dir_.c_str(), 65534, 65534), 0);
    EXPECT_THROW(platform::NamedMutex("m"), std::system_error);
    ASSERT_EQ(::chown(dir_.c_str(), 0, 0), 0);
  }
  EXPECT_NO_THROW(platform::NamedMutex("m"));
}

}  // namespace
