/*
 * Turns the text of a printer description into options with their choices and a list of page sizes
 * with their dimensions. ParsePpd walks the text line by line, splitting each into an entry, and
 * joins dimensions to page sizes by name once the whole text is read. A page size's position in
 * that list is its platen index, which PlatenIndexOf looks up for a raster page. ReadPpdFile puts
 * file reading in front and gives either a description or a message.
 */
#include "cupsfilter/PpdDescription.h"

#include <charconv>
#include <cmath>

#include "platform/InputFile.h"

namespace cupsfilter {
namespace {

// The carriage return is cut only at the back, because lines are split at the newline and a CRLF
// file leaves one there.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// A main keyword line "*Key Option/Text: value": key, option keyword (may be empty), value.
struct Entry {
  // The three views point into the parsed text, so whatever outlives it must be copied into a
  // string, as ParsePpd does.
  std::string_view key;
  std::string_view option;
  std::string_view value;
};

// For example, "*PageSize A4/ISO A4: x" gives key PageSize, option A4 and value x. Lines without a
// leading star, "*%" comments and lines without a colon give nothing. The first colon ends the
// head, so later ones stay in the value.
std::optional<Entry> SplitEntry(std::string_view line) {
  if (line.size() < 2 || line[0] != '*' || line[1] == '%') return std::nullopt;
  line.remove_prefix(1);
  const size_t colon = line.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  std::string_view head = line.substr(0, colon);
  Entry entry;
  entry.value = Trim(line.substr(colon + 1));
  const size_t blank = head.find_first_of(" \t");
  entry.key = head.substr(0, blank);
  if (blank != std::string_view::npos) {
    std::string_view option = Trim(head.substr(blank));
    entry.option = option.substr(0, option.find('/'));
  }
  return entry;
}

// Cuts the number it read off the front of s, so that a second call reads the next one. The finite
// test is needed because from_chars also accepts "inf" and "nan".
std::optional<double> ReadNumber(std::string_view& s) {
  s = Trim(s);
  double value = 0;
  const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (error != std::errc() || !std::isfinite(value)) return std::nullopt;
  s.remove_prefix(static_cast<size_t>(end - s.data()));
  return value;
}

// "\"w h\"" into two numbers.
std::optional<std::pair<double, double>> ReadDimension(std::string_view value) {
  if (value.size() < 2 || value.front() != '"') return std::nullopt;
  value.remove_prefix(1);
  // With no closing quote, find gives npos and the rest of the value is taken.
  value = value.substr(0, value.find('"'));
  const auto width = ReadNumber(value);
  const auto height = width ? ReadNumber(value) : std::nullopt;
  if (!height) return std::nullopt;
  return std::make_pair(*width, *height);
}

}  // namespace

// The search goes on after a matching name whose choices lack this one, since ParsePpd adds a new
// entry for each OpenUI, even for a repeated name.
bool PpdDescription::HasChoice(std::string_view option, std::string_view choice) const {
  for (const auto& [name, choices] : options) {
    if (name != option) continue;
    for (const std::string& c : choices) {
      if (c == choice) return true;
    }
  }
  return false;
}

std::optional<int> PpdDescription::PlatenIndexOf(std::string_view pageSizeName, double widthPoints,
                                                 double heightPoints) const {
  if (!pageSizeName.empty()) {
    for (size_t i = 0; i < pageSizes.size(); ++i) {
      if (pageSizes[i].name == pageSizeName) return static_cast<int>(i);
    }
  }
  for (size_t i = 0; i < pageSizes.size(); ++i) {
    const auto& dimension = pageSizes[i].dimension;
    // Each side may differ by half a point: 595.3 matches 595, but 596 does not. Width and height
    // are not exchanged, and a NaN matches nothing.
    if (dimension && std::fabs(dimension->first - widthPoints) <= 0.5 && std::fabs(dimension->second - heightPoints) <= 0.5) {
      return static_cast<int>(i);
    }
  }
  return std::nullopt;
}

PpdDescription ParsePpd(std::string_view text) {
  PpdDescription ppd;
  // Kept apart until the end, because a dimension line may come before or after the page size it
  // belongs to.
  std::vector<std::pair<std::string, std::optional<std::pair<double, double>>>> dimensions;
  std::string open;  // the option between *OpenUI and *CloseUI
  while (!text.empty()) {
    const size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    const auto entry = SplitEntry(line);
    if (!entry) continue;
    if (entry->key == "OpenUI") {
      std::string_view name = entry->option;
      if (name.size() > 1 && name.front() == '*') name.remove_prefix(1);
      open = std::string(name);
      ppd.options.emplace_back(open, std::vector<std::string>{});
    } else if (entry->key == "CloseUI") {
      open.clear();
    } else if (entry->key == "PaperDimension" && !entry->option.empty()) {
      dimensions.emplace_back(std::string(entry->option), ReadDimension(entry->value));
    } else if (!open.empty() && entry->key == open && !entry->option.empty()) {
      ppd.options.back().second.emplace_back(entry->option);
      if (open == "PageSize") ppd.pageSizes.push_back({std::string(entry->option), std::nullopt});
    }
  }
  for (PpdPageSize& size : ppd.pageSizes) {
    for (const auto& [name, dimension] : dimensions) {
      if (name == size.name) {
        size.dimension = dimension;
        // The first dimension line of a name wins, even if its value could not be read.
        break;
      }
    }
  }
  return ppd;
}

std::variant<PpdDescription, std::string> ReadPpdFile(const std::filesystem::path& file) {
  const std::string name = "the printer description " + file.string();
  platform::InputFailure failure = platform::InputFailure::kNone;
  const std::optional<std::string> text = platform::ReadInputFileText(file, platform::kSettingFileCap, &failure);
  if (!text) {
    switch (failure) {
      case platform::InputFailure::kNotRegular:
        return name + " is not a regular file";
      case platform::InputFailure::kTooLarge:
        return name + " is larger than " + std::to_string(platform::kSettingFileCap >> 20) + " MiB";
      default:
        return "cannot read " + name;
    }
  }
  if (text->empty()) return name + " is empty";
  return ParsePpd(*text);
}

}  // namespace cupsfilter
