// The local spooler's configuration file, printers.conf: its printers with their driver, ports,
// printer data and access. The format is described in platform/LocalSpooler.h.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Spooler.h"

namespace platform {

// Which opens of a printer are refused as access denied.
enum class DeniedAccess { None, All, Administration };

struct ConfiguredPrinter {
  std::string name;
  std::optional<std::string> driver;
  std::vector<SpoolerPort> ports;  // each with its monitor, named or defaulted
  std::map<std::string, PrinterDataValue, std::less<>> data;
  DeniedAccess denied = DeniedAccess::None;
};

struct PrintersConf {
  std::vector<ConfiguredPrinter> printers;  // in file order

  // The printer of that name, compared without regard to ASCII letter case.
  const ConfiguredPrinter* Find(std::string_view name) const;
  // Every port once, in the order of first mention.
  std::vector<SpoolerPort> Ports() const;
};

struct PrintersConfResult {
  std::optional<PrintersConf> conf;
  std::string error;  // "line N: reason" when conf is empty
};

PrintersConfResult ParsePrintersConf(std::string_view text);

// A missing file is a spooler without printers; a file that cannot be read is an error.
PrintersConfResult ReadPrintersConf(const std::filesystem::path& file);
// The text of the file, empty (not an error) when it is missing.
std::optional<std::string> ReadPrintersConfText(const std::filesystem::path& file);

bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b);

}  // namespace platform
