/*
 * Edits printers.conf as a list of text lines instead of a parsed model, so comments, order and
 * unknown lines pass through unchanged. Each edit splits the text, finds the printer's section
 * where one must exist, builds a changed list and joins it again. Nothing here reads or writes the
 * file itself, and a refused edit gives an empty optional before any text is built.
 */
#include "PrintersConfEdit.h"

#include <vector>

#include "PrinterDataText.h"
#include "PrintersConf.h"

namespace platform {
namespace {

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlank = " \t\r";
  size_t first = text.find_first_not_of(kBlank);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlank) - first + 1);
}

// "a\nb" and "a\nb\n" both give two lines. JoinLines ends every line with a line feed, so an edit
// adds a missing final one. A '\r' stays part of its line, which keeps CRLF text as it was.
std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    lines.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + '\n';
  return text;
}

// The key of a setting line, empty for headers, comments and blank lines.
std::string_view KeyOf(std::string_view line) {
  line = Trim(line);
  if (line.empty() || line.front() == '#' || line.front() == '[') return {};
  size_t equals = line.find('=');
  return equals == std::string_view::npos ? std::string_view() : Trim(line.substr(0, equals));
}

// The lines [first, last) of the printer's section, the header included.
struct Section {
  size_t first = 0;
  size_t last = 0;
};

// The section ends at the next line that starts with '[', whether or not that line is a
// well-formed header, or else at the end of the text. When a name occurs twice, the first section
// is the one found.
std::optional<Section> FindSection(const std::vector<std::string>& lines, std::string_view printer) {
  std::optional<Section> found;
  for (size_t i = 0; i < lines.size(); ++i) {
    std::string_view line = Trim(lines[i]);
    if (!line.starts_with('[')) continue;
    if (found) {
      found->last = i;
      return found;
    }
    if (line.size() >= 2 && line.back() == ']' && EqualIgnoringAsciiCase(Trim(line.substr(1, line.size() - 2)), printer)) {
      found = Section{i, lines.size()};
    }
  }
  return found;
}

// Quoted, so that surrounding blanks and quotes of the value itself are kept.
std::string Setting(std::string_view key, std::string_view value) {
  return std::string(key) + " = \"" + std::string(value) + "\"";
}

}  // namespace

bool FitsPrintersConfLine(std::string_view value) {
  // The explicit length of 3 brings the NUL into the set; built from the bare literal, the view
  // would stop in front of it.
  return value.find_first_of(std::string_view("\n\r\0", 3)) == std::string_view::npos;
}

std::optional<std::string> AppendPrinterSection(std::string_view text, const NewPrinter& printer) {
  // FindSection trims the name in a header, so a name with surrounding blanks could not be found
  // again.
  if (!FitsPrintersConfLine(printer.name) || Trim(printer.name) != printer.name || printer.name.empty()) return std::nullopt;
  if (!FitsPrintersConfLine(printer.port) || !FitsPrintersConfLine(printer.driver)) return std::nullopt;
  std::vector<std::string> lines = SplitLines(text);
  lines.push_back("[" + printer.name + "]");
  if (!printer.driver.empty()) lines.push_back(Setting("driver", printer.driver));
  lines.push_back(Setting("port", printer.port));
  return JoinLines(lines);
}

std::optional<std::string> ReplacePrinterPorts(std::string_view text, std::string_view printer, std::string_view port) {
  if (!FitsPrintersConfLine(port)) return std::nullopt;
  std::vector<std::string> lines = SplitLines(text);
  auto section = FindSection(lines, printer);
  if (!section) return std::nullopt;
  // Copies everything up to and including the header; the new line then goes directly below it,
  // wherever the old one stood.
  std::vector<std::string> edited(lines.begin(), lines.begin() + static_cast<ptrdiff_t>(section->first) + 1);
  edited.push_back(Setting("port", port));
  for (size_t i = section->first + 1; i < lines.size(); ++i) {
    std::string_view key = KeyOf(lines[i]);
    if (i < section->last && (key == "port" || key == "monitor")) continue;
    edited.push_back(lines[i]);
  }
  return JoinLines(edited);
}

std::optional<std::string> ReplacePrinterData(std::string_view text, std::string_view printer, std::string_view valueName,
                                              const PrinterDataValue& value) {
  if (!IsValidPrinterDataName(valueName)) return std::nullopt;
  const std::string key = "data." + std::string(valueName);
  std::vector<std::string> lines = SplitLines(text);
  auto section = FindSection(lines, printer);
  if (!section) return std::nullopt;
  std::vector<std::string> edited(lines.begin(), lines.begin() + static_cast<ptrdiff_t>(section->first) + 1);
  edited.push_back(Setting(key, EncodePrinterDataText(value)));
  for (size_t i = section->first + 1; i < lines.size(); ++i) {
    // Every line of the section with this key goes, so earlier duplicates end up as the single new
    // line.
    if (i < section->last && KeyOf(lines[i]) == key) continue;
    edited.push_back(lines[i]);
  }
  return JoinLines(edited);
}

}  // namespace platform
