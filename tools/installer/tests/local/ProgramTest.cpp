// The lumsetup program as an administrator starts it: from the package folder, on the local
// spooler, with the system folders pointed at folders of the test; and the shared IPC folder it
// makes after a successful run.
#include <gtest/gtest.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "InstallerFixture.h"
#include "SharedIpcFolder.h"
#include "platform/LocalSpooler.h"
#include "platform/TestConfigDirectory.h"

namespace lumsetup_test {
namespace {

TEST(SharedIpcFolder, MadeWithModeAndGroup) {
  InstallerWorld world;
  const fs::path data = world.root / "data";
  ASSERT_TRUE(lumsetup::EnsureSharedIpcFolder(data));
  const struct group* lp = ::getgrnam("lp");
  for (const fs::path& folder : {data / "ipc", data / "ipc" / "spool"}) {
    struct stat info {};
    ASSERT_EQ(::lstat(folder.c_str(), &info), 0) << folder;
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    if (::geteuid() == 0 && lp != nullptr) {
      EXPECT_EQ(info.st_mode & 07777, 02770u) << folder;
      EXPECT_EQ(info.st_gid, lp->gr_gid) << folder;
    }
  }
  // A folder already there is kept as it is; a file in the folder's place is refused.
  ::chmod((data / "ipc" / "spool").c_str(), 0700);
  EXPECT_TRUE(lumsetup::EnsureSharedIpcFolder(data));
  EXPECT_EQ(ModeOf(data / "ipc" / "spool"), 0700u);
  fs::remove_all(data / "ipc");
  { std::ofstream(data / "ipc") << "x"; }
  EXPECT_FALSE(lumsetup::EnsureSharedIpcFolder(data));
}

TEST(LumsetupProgram, InstallsFromThePackageFolder) {
  platform::TestConfigDirectory config;
  InstallerWorld world;
  world.WritePackage();
  const fs::path data = world.root / "data";
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // The sanitizer build's leak check knows Qt's and fontconfig's one-time caches from this list.
    ::setenv("LSAN_OPTIONS", "suppressions=" LUMSETUP_LSAN_SUPPRESSIONS, 1);
    ::setenv("DUVIDU_SPOOLER", "local", 1);
    ::setenv("DUVIDU_DATA_DIR", data.c_str(), 1);
    ::setenv("DUVIDU_CUPS_FILTER_DIR", world.filters.c_str(), 1);
    ::setenv("DUVIDU_CUPS_BACKEND_DIR", world.backends.c_str(), 1);
    if (::chdir(world.package.c_str()) != 0) ::_exit(126);
    ::execl(LUMSETUP_PROGRAM, "lumsetup", "1041", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(world.VokProPpds().size(), 1u);
  EXPECT_TRUE(fs::exists(world.backends / "duvidufport"));
  EXPECT_TRUE(fs::is_directory(data / "ipc" / "spool"));
  platform::LocalSpooler spooler;
  auto printer = spooler.OpenPrinter("Quorvel Vok pro FileOutput");
  ASSERT_TRUE(printer);
  EXPECT_EQ((*printer.value)->PortName(), "DuviduFPort");
}

}  // namespace
}  // namespace lumsetup_test
