// The installed printer drivers: the PPD files in the driver directory, each named by its
// *NickName. Both spooler back ends list and look up drivers here.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct InstalledDriver {
  std::string name;  // the PPD's *NickName
  std::filesystem::path ppd;
};

// Every *.ppd file of DriverDirectory() that has a *NickName, in name order of the files.
std::vector<InstalledDriver> InstalledDrivers();

// The driver of exactly that name (letter case counts).
std::optional<InstalledDriver> FindInstalledDriver(std::string_view name);

// The *NickName of a PPD text; empty when it has none.
std::optional<std::string> PpdNickName(std::string_view ppdText);

}  // namespace platform
