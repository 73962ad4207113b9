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

// Stand-in for the Windows directory (the messenger's message file): the shared `ipc/` folder
// under the common application data (SharedFolder.h makes and checks it; this only names it).
std::filesystem::path WindowsDirectory();

// Folder for temporary files: $TMPDIR, else /tmp.
std::filesystem::path TempDirectory();

// Runtime folder for lock and event files: $XDG_RUNTIME_DIR, else /tmp/duvidu-<uid>, created
// with mode 0700 when missing.
std::filesystem::path RuntimeDirectory();

// Root of the kernel's device tree (USB devices, usblp class devices): DUVIDU_SYSFS_ROOT,
// default /sys.
std::filesystem::path SysfsRoot();

// The libraries the programs load by file name at run time (the viewer library): DUVIDU_LIB_DIR,
// else lib/duvidu beside the running program's bin folder (empty when that cannot be known).
std::filesystem::path ProgramLibraryDirectory();

// The system's copy of those libraries: DUVIDU_SYSTEM_LIB_DIR, default /usr/lib/duvidu.
std::filesystem::path SystemLibraryDirectory();

// Root of the device nodes (a printer's usb/lp0): DUVIDU_DEV_ROOT, default /dev.
std::filesystem::path DeviceRoot();

}  // namespace platform
