#include "TransColorList.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>
#include <new>
#include <optional>
#include <sstream>
#include <string>

#include "platform/InputFile.h"

namespace advdlg {
namespace {

// One line: at most kMaxLineCharacters characters kept, the rest up to the line feed passed
// over (so a long line never turns into a second one), the line end stripped, CR included.
// False at the end of the input with nothing read.
bool ReadLine(std::istream& in, std::string& line) {
  line.clear();
  bool any = false;
  for (int c = in.get(); c != std::char_traits<char>::eof(); c = in.get()) {
    any = true;
    if (c == '\n') break;
    if (line.size() < kMaxLineCharacters) line.push_back(static_cast<char>(c));
  }
  while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
  return any;
}

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// The count line: a decimal number after optional blanks, anything after the digits ignored.
std::optional<int64_t> ParseCount(std::string_view line) {
  line = TrimBlanks(line);
  bool negative = false;
  if (!line.empty() && (line.front() == '+' || line.front() == '-')) {
    negative = line.front() == '-';
    line.remove_prefix(1);
  }
  int64_t value = 0;
  size_t digits = 0;
  for (; digits < line.size() && line[digits] >= '0' && line[digits] <= '9'; ++digits) {
    value = std::min<int64_t>(value * 10 + (line[digits] - '0'), std::numeric_limits<int32_t>::max());
  }
  if (digits == 0) return std::nullopt;
  return negative ? -value : value;
}

// A colour component: a decimal number 0..255, blanks around it allowed.
std::optional<int> ParseComponent(std::string_view field) {
  field = TrimBlanks(field);
  if (field.empty() || field.size() > 3) return std::nullopt;
  int value = 0;
  for (char c : field) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (value > 255) return std::nullopt;
  return value;
}

// "red,green,blue,name" into an entry; the first character is never a separator, so a line
// that begins with a comma has no valid red field.
std::optional<TransColorEntry> ParseEntry(std::string_view line) {
  if (line.empty()) return std::nullopt;
  const size_t first = line.find(',', 1);
  if (first == std::string_view::npos) return std::nullopt;
  const size_t second = line.find(',', first + 1);
  if (second == std::string_view::npos) return std::nullopt;
  const size_t third = line.find(',', second + 1);
  if (third == std::string_view::npos) return std::nullopt;
  const auto red = ParseComponent(line.substr(0, first));
  const auto green = ParseComponent(line.substr(first + 1, second - first - 1));
  const auto blue = ParseComponent(line.substr(second + 1, third - second - 1));
  if (!red || !green || !blue) return std::nullopt;
  const std::string name(line.substr(third + 1));

  TransColorEntry entry;
  entry.colour = static_cast<uint32_t>(*red) | static_cast<uint32_t>(*green) << 8 | static_cast<uint32_t>(*blue) << 16;
  char text[kMaxLineCharacters + 64];
  std::snprintf(text, sizeof text, "%s (%d,%d,%d)", name.c_str(), *red, *green, *blue);
  const std::string_view kept = CutUtf8(text, kDisplayTextBytes - 1);
  std::memcpy(entry.text, kept.data(), kept.size());
  entry.text[kept.size()] = '\0';
  return entry;
}

}  // namespace

std::string_view CutUtf8(std::string_view text, size_t maxBytes) {
  if (text.size() <= maxBytes) return text;
  size_t cut = maxBytes;
  // The first byte left out continues a character that began inside: leave that one out too.
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return text.substr(0, cut);
}

int ReadTransColorList(std::istream& in, std::vector<TransColorEntry>& entries) {
  entries.clear();
  try {
    std::string line;
    if (!ReadLine(in, line)) return kListBadCount;
    const auto count = ParseCount(line);
    if (!count || *count <= 0) return kListBadCount;
    // The count only bounds what is taken: the list grows with the lines that are there.
    while (static_cast<int64_t>(entries.size()) < *count && ReadLine(in, line)) {
      if (auto entry = ParseEntry(line)) entries.push_back(*entry);
    }
    return kListLoaded;
  } catch (const std::bad_alloc&) {
    entries.clear();
    return kListNoMemory;
  }
}

int LoadTransColorList(const std::filesystem::path& folder, std::vector<TransColorEntry>& entries) {
  entries.clear();
  // Only a regular file within the setting-file cap: a FIFO or a device reads as no list.
  const std::optional<std::string> text = platform::ReadInputFileText(folder / kTransColorListFile, platform::kSettingFileCap);
  if (!text) return kListMissing;
  std::istringstream in(*text);
  return ReadTransColorList(in, entries);
}

}  // namespace advdlg
