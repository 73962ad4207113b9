// What the raster filter needs of the queue's printer description (PPD): the choices of each
// option and the page sizes with their dimensions. Read from text as it stands in the file, so a
// damaged or foreign PPD yields fewer choices, never a failure.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace cupsfilter {

struct PpdPageSize {
  std::string name;                       // the PageSize choice keyword
  std::optional<std::pair<double, double>> dimension;  // PaperDimension in points, when given
};

struct PpdDescription {
  // Option keyword (without '*') and its choice keywords, in file order, for every option
  // between *OpenUI and *CloseUI.
  std::vector<std::pair<std::string, std::vector<std::string>>> options;
  std::vector<PpdPageSize> pageSizes;  // the PageSize choices, in file order

  bool HasChoice(std::string_view option, std::string_view choice) const;
  // The position of the page among the PageSize choices: by the size name, else the first
  // size whose dimension matches width × height points within half a point; none otherwise.
  std::optional<int> PlatenIndexOf(std::string_view pageSizeName, double widthPoints, double heightPoints) const;
};

PpdDescription ParsePpd(std::string_view text);
// The description in `file`, or why it cannot be had (naming the file): the file is missing,
// unreadable, not a regular file (a FIFO is refused at once, never waited on), empty, or larger
// than a setting file may be.
std::variant<PpdDescription, std::string> ReadPpdFile(const std::filesystem::path& file);

}  // namespace cupsfilter
