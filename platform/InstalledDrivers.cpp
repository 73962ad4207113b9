/*
 * Finds printer drivers by scanning a directory for .ppd files and taking each one's name from its
 * text. The list is rebuilt from disk on every call, and the lookup walks that fresh list.
 */
#include "InstalledDrivers.h"

#include <algorithm>
#include <optional>
#include <string>
#include <system_error>

#include "platform/Directories.h"
#include "platform/InputFile.h"

namespace platform {
namespace {

constexpr std::string_view kNickNameKeyword = "*NickName:";

}  // namespace

std::optional<std::string> PpdNickName(std::string_view ppdText) {
  size_t start = 0;
  while (start < ppdText.size()) {
    size_t end = ppdText.find('\n', start);
    if (end == std::string_view::npos) end = ppdText.size();
    std::string_view line = ppdText.substr(start, end - start);
    // For a last line without a newline this is one past the size, which ends the loop.
    start = end + 1;
    if (!line.starts_with(kNickNameKeyword)) continue;
    line.remove_prefix(kNickNameKeyword.size());
    size_t open = line.find('"');
    size_t close = line.rfind('"');
    // The first and last quotes of the line delimit the name; a lone quote is found by both
    // searches and gives no name.
    if (open == std::string_view::npos || close == open) return std::nullopt;
    return std::string(line.substr(open + 1, close - open - 1));
  }
  return std::nullopt;
}

std::vector<InstalledDriver> InstalledDrivers() {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(DriverDirectory(), error)) {
    if (entry.path().extension() == ".ppd" && entry.is_regular_file(error)) files.push_back(entry.path());
  }
  // Directory order is unspecified; sorting makes the lookup pick the same file each time when two
  // share a name.
  std::sort(files.begin(), files.end());
  std::vector<InstalledDriver> drivers;
  for (const auto& file : files) {
    const std::optional<std::string> text = ReadInputFileText(file, kSettingFileCap);
    if (!text) continue;
    if (auto name = PpdNickName(*text)) drivers.push_back({std::move(*name), file});
  }
  return drivers;
}

std::optional<InstalledDriver> FindInstalledDriver(std::string_view name) {
  for (InstalledDriver& driver : InstalledDrivers()) {
    if (driver.name == name) return std::move(driver);
  }
  return std::nullopt;
}

}  // namespace platform
