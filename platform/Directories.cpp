/*
 * Works out the folders the program uses, most of them from an environment variable with a fixed
 * path as fallback. Nothing is cached, so a changed variable takes effect at the next call. The
 * library folder is instead derived from the program's own location when its variable is unset,
 * and the runtime folder may be created on the way.
 */
#include "platform/Directories.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace platform {
namespace {

std::filesystem::path FromEnvironment(const char* name, const char* fallback) {
  const char* value = std::getenv(name);
  // An empty variable counts as unset, so it never yields an empty path.
  if (value != nullptr && value[0] != '\0') return value;
  return fallback;
}

}  // namespace

std::filesystem::path ConfigDirectory() { return FromEnvironment("DUVIDU_CONFIG_DIR", "/etc/duvidu"); }

std::filesystem::path DriverDirectory() {
  return FromEnvironment("DUVIDU_DRIVER_DIR", "/usr/lib/duvidu/drivers");
}

std::filesystem::path CommonAppDataDirectory() {
  return FromEnvironment("DUVIDU_DATA_DIR", "/var/lib/duvidu");
}

std::filesystem::path WindowsDirectory() { return CommonAppDataDirectory() / "ipc"; }

// Without the variable, a program at /opt/x/bin/app gives /opt/x/lib/duvidu. The result is empty
// when the link cannot be read, so callers must allow for that.
std::filesystem::path ProgramLibraryDirectory() {
  const char* value = std::getenv("DUVIDU_LIB_DIR");
  if (value != nullptr && value[0] != '\0') return value;
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  // Never a relative folder, which would be looked up from the current directory.
  if (error || !program.is_absolute()) return {};
  return program.parent_path().parent_path() / "lib" / "duvidu";
}

std::filesystem::path SystemLibraryDirectory() {
  return FromEnvironment("DUVIDU_SYSTEM_LIB_DIR", "/usr/lib/duvidu");
}

std::filesystem::path TempDirectory() { return FromEnvironment("TMPDIR", "/tmp"); }

std::filesystem::path RuntimeDirectory() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime != nullptr && runtime[0] != '\0') return runtime;
  // The user id gives each user a separate name, such as /tmp/duvidu-1000. Only this fallback is
  // created here; a folder from XDG_RUNTIME_DIR is used as it stands.
  std::filesystem::path dir = "/tmp/duvidu-" + std::to_string(static_cast<unsigned long>(getuid()));
  ::mkdir(dir.c_str(), 0700);  // an existing folder is fine; callers report failures to open
  return dir;
}

std::filesystem::path SysfsRoot() { return FromEnvironment("DUVIDU_SYSFS_ROOT", "/sys"); }

std::filesystem::path DeviceRoot() { return FromEnvironment("DUVIDU_DEV_ROOT", "/dev"); }

}  // namespace platform
