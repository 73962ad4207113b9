// The removable-drive test of the Save flow's last step, on a sysfs tree and mount table made by
// the test.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "RemovableDrive.h"
#include "platform/Directories.h"

namespace messenger {
namespace {

namespace fs = std::filesystem;

TEST(RemovableDriveTest, InnermostMountDecides) {
  std::string pattern = (platform::TempDirectory() / "duvidu-sysfs-XXXXXX").string();
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  const fs::path sysfs = pattern;
  // A fixed disk 8:0 and a removable disk 8:16 with its partition 8:17, linked as the kernel does.
  for (const auto& [disk, removable] : {std::pair{"sda", "0"}, std::pair{"sdb", "1"}}) {
    fs::create_directories(sysfs / "devices" / disk);
    std::ofstream(sysfs / "devices" / disk / "removable") << removable << "\n";
  }
  fs::create_directories(sysfs / "devices" / "sdb" / "sdb1");
  fs::create_directories(sysfs / "dev" / "block");
  fs::create_directory_symlink("../../devices/sda", sysfs / "dev" / "block" / "8:0");
  fs::create_directory_symlink("../../devices/sdb/sdb1", sysfs / "dev" / "block" / "8:17");

  const std::string mounts =
      "22 1 8:0 / / rw,relatime shared:1 - ext4 /dev/sda rw\n"
      "40 22 8:17 / /media/my\\040stick rw,nosuid shared:9 - vfat /dev/sdb1 rw\n"
      "41 40 0:50 / /media/my\\040stick/inner rw - tmpfs tmpfs rw\n";
  EXPECT_FALSE(IsOnRemovableDrive("/home/me", mounts, sysfs));
  EXPECT_TRUE(IsOnRemovableDrive("/media/my stick", mounts, sysfs));
  EXPECT_TRUE(IsOnRemovableDrive("/media/my stick/prints", mounts, sysfs));
  EXPECT_FALSE(IsOnRemovableDrive("/media/my stickers", mounts, sysfs));  // not below the mount point
  EXPECT_FALSE(IsOnRemovableDrive("/media/my stick/inner/x", mounts, sysfs));  // no block device
  EXPECT_FALSE(IsOnRemovableDrive("/home/me", "", sysfs));
  fs::remove_all(sysfs);
}

}  // namespace
}  // namespace messenger
