// What a test needs around a simulated USB device: private folders for its fake sysfs and device
// nodes and for the port locks, and the variables that point the library at them while it lives.
// Header-only, for the tests that reach the simulator through a USB port.
#pragma once

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "platform/Directories.h"

namespace ZubBidi::testing {

// Sets an environment variable while it lives.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const std::string& value) : name_(name) {
    if (const char* previous = std::getenv(name)) previous_ = previous;
    ::setenv(name, value.c_str(), 1);
  }
  ~ScopedVariable() {
    if (previous_) {
      ::setenv(name_, previous_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  const char* name_;
  std::optional<std::string> previous_;
};

// A new folder under the temporary directory; empty when it cannot be made.
inline std::filesystem::path MakePrivateFolder(const char* prefix) {
  std::string pattern = (platform::TempDirectory() / (std::string(prefix) + "-XXXXXX")).string();
  if (::mkdtemp(pattern.data()) == nullptr) return {};
  return pattern;
}

// The device root (root/sys and root/dev) and the runtime folder of the port locks, removed when
// it ends.
class UsbSimulatorEnvironment {
 public:
  ~UsbSimulatorEnvironment() {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
    std::filesystem::remove_all(runtime_, ignored);
  }

  bool Ready() const { return !root_.empty() && !runtime_.empty(); }
  const std::filesystem::path& Root() const { return root_; }
  const std::filesystem::path& Runtime() const { return runtime_; }

 private:
  std::filesystem::path root_ = MakePrivateFolder("duvidu-usb-e2e");
  std::filesystem::path runtime_ = MakePrivateFolder("duvidu-usb-runtime");
  ScopedVariable sysfs_{"DUVIDU_SYSFS_ROOT", (root_ / "sys").string()};
  ScopedVariable dev_{"DUVIDU_DEV_ROOT", (root_ / "dev").string()};
  ScopedVariable runtimeVariable_{"XDG_RUNTIME_DIR", runtime_.string()};
};

}  // namespace ZubBidi::testing
