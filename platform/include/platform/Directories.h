// Where the system keeps its files on Linux, in place of the Windows folders the software was
// written against. Each has a default and an environment variable that overrides it.
#pragma once

#include <filesystem>

namespace platform {

// Configuration (registry file, local spooler): DUVIDU_CONFIG_DIR, default /etc/duvidu.
std::filesystem::path ConfigDirectory();

// Printer-driver directory (setting files, model libraries): DUVIDU_DRIVER_DIR,
// default /usr/lib/duvidu/drivers.
std::filesystem::path DriverDirectory();

// Common application-data folder: DUVIDU_DATA_DIR, default /var/lib/duvidu.
std::filesystem::path CommonAppDataDirectory();

// Stand-in for the Windows directory (the messenger's message file): the same folder as the
// common application data.
std::filesystem::path WindowsDirectory();

// Folder for temporary files: $TMPDIR, else /tmp.
std::filesystem::path TempDirectory();

// Runtime folder for lock and event files: $XDG_RUNTIME_DIR, else /tmp/duvidu-<uid>, created
// with mode 0700 when missing.
std::filesystem::path RuntimeDirectory();

// Root of the kernel's device tree (USB devices, usblp class devices): DUVIDU_SYSFS_ROOT,
// default /sys.
std::filesystem::path SysfsRoot();

// Root of the device nodes (a printer's usb/lp0): DUVIDU_DEV_ROOT, default /dev.
std::filesystem::path DeviceRoot();

}  // namespace platform
