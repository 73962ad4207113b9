/*
 * Answers whether a folder is on a removable drive in two steps: the mount table gives the device
 * number of the innermost mount that holds the folder, and that number names the sysfs entry whose
 * flag is read. A step that finds nothing gives false, so an unknown drive counts as fixed. The
 * check of the current directory takes a mount table set by a test before the real one.
 */
#include "RemovableDrive.h"

#include <fstream>
#include <sstream>
#include <vector>

#include "platform/Directories.h"

namespace messenger {
namespace {

std::optional<std::string>& MountInfoForTesting() {
  static std::optional<std::string> mountInfo;
  return mountInfo;
}

// Mount points escape space, tab, newline and backslash as three octal digits.
std::string Unescaped(std::string_view field) {
  std::string out;
  for (size_t i = 0; i < field.size(); ++i) {
    // An escape needs three octal digits inside the field: \040 is 32, a space. Anything else
    // stays as written.
    if (field[i] == '\\' && i + 3 < field.size()) {
      const std::string_view digits = field.substr(i + 1, 3);
      if (digits.size() == 3 && digits.find_first_not_of("01234567") == std::string_view::npos) {
        out += static_cast<char>(std::stoi(std::string(digits), nullptr, 8));
        i += 3;
        continue;
      }
    }
    out += field[i];
  }
  return out;
}

// Whether `folder` is `mountPoint` or lies below it, compared component by component.
bool LiesBelow(const std::filesystem::path& folder, const std::filesystem::path& mountPoint) {
  // By components, /media/usb does not hold /media/usb2, which a plain text prefix would accept.
  auto f = folder.begin();
  for (auto m = mountPoint.begin(); m != mountPoint.end(); ++m, ++f) {
    if (m->empty()) continue;  // a trailing separator
    if (f == folder.end() || *f != *m) return false;
  }
  return true;
}

std::optional<char> FirstByteOf(const std::filesystem::path& file) {
  std::ifstream in(file);
  char c;
  if (!(in >> c)) return std::nullopt;
  return c;
}

}  // namespace

bool IsOnRemovableDrive(const std::filesystem::path& folder, std::string_view mountInfo,
                        const std::filesystem::path& sysfsRoot) {
  std::string device;
  size_t bestLength = 0;
  std::istringstream lines{std::string(mountInfo)};
  for (std::string line; std::getline(lines, line);) {
    std::istringstream fields(line);
    std::string id, parent, majorMinor, root, mountPoint;
    if (!(fields >> id >> parent >> majorMinor >> root >> mountPoint)) continue;
    const std::filesystem::path point = Unescaped(mountPoint);
    // The innermost mount wins; a later mount on the same point hides an earlier one.
    if (LiesBelow(folder, point) && point.native().size() >= bestLength) {
      // For /media/usb/a the root mount counts 1 and /media/usb counts 10, so the latter's device
      // stays in either line order.
      bestLength = point.native().size();
      device = majorMinor;
    }
  }
  if (device.empty() || device.find('/') != std::string::npos) return false;
  const std::filesystem::path block = sysfsRoot / "dev" / "block" / device;
  std::optional<char> removable = FirstByteOf(block / "removable");
  // The device's entry is a link into the device tree, so the system resolves ".." to the disk's
  // folder around the partition's.
  if (!removable) removable = FirstByteOf(block / ".." / "removable");  // a partition: its disk's
  return removable == '1';
}

bool IsCurrentDirectoryOnRemovableDrive() {
  std::error_code error;
  const std::filesystem::path folder = std::filesystem::current_path(error);
  if (error) return false;
  std::string mountInfo;
  // A set but empty text also replaces the real table; no mount matches then.
  if (MountInfoForTesting()) {
    mountInfo = *MountInfoForTesting();
  } else {
    std::ifstream in("/proc/self/mountinfo");
    std::stringstream text;
    text << in.rdbuf();
    mountInfo = text.str();
  }
  return IsOnRemovableDrive(folder, mountInfo, platform::SysfsRoot());
}

void SetMountInfoForTesting(std::optional<std::string> mountInfo) { MountInfoForTesting() = std::move(mountInfo); }

}  // namespace messenger
