/*
 * Reads the printer configuration: "[name]" lines, each followed by the settings of that printer.
 * Parser goes through the text line by line, adds to the last printer in conf_, and stops at the
 * first error with its line number; the agreement of ports and monitors is checked after the last
 * line. The result holds either the whole configuration or a reason, not a partial one. Find and
 * Ports then answer questions about the printers read.
 */
#include "PrintersConf.h"

#include <system_error>
#include <utility>

#include "PrinterDataText.h"
#include "SpoolerPorts.h"
#include "platform/InputFile.h"
#include "platform/TextConversion.h"

namespace platform {
namespace {

constexpr std::string_view kDataPrefix = "data.";

std::string_view Trim(std::string_view text) {
  // The carriage return is among the blanks so that files with CRLF line ends parse alike.
  constexpr std::string_view kBlank = " \t\r";
  size_t first = text.find_first_not_of(kBlank);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlank) - first + 1);
}

// A value in double quotes keeps its blanks: "Quorvel Vok pro " ends in a space.
std::string_view Unquote(std::string_view value) {
  // Just the outer pair is removed: quotes inside stay, there are no escapes, and a lone quote is
  // kept as it is.
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') return value.substr(1, value.size() - 2);
  return value;
}

std::optional<bool> ParseFlag(std::string_view value) {
  if (value == "yes" || value == "true" || value == "1") return true;
  if (value == "no" || value == "false" || value == "0") return false;
  return std::nullopt;
}

// A value written as "t<type>-<base64>" is typed; any other text is a text value (type 1) of
// its UTF-8 bytes.
PrinterDataValue ParseDataValue(std::string_view value) {
  constexpr uint32_t kTextType = 1;
  // Text that only resembles the typed form falls through: "t4-AA" has incomplete base64 and
  // becomes the five bytes of a text value. Quotes are already gone here, so they do not keep
  // "t3-" from being read as typed.
  if (auto typed = DecodePrinterDataText(value)) return std::move(*typed);
  return PrinterDataValue{kTextType, std::vector<uint8_t>(value.begin(), value.end())};
}

class Parser {
 public:
  PrintersConfResult Parse(std::string_view text) {
    if (!IsValidUtf8(text)) return Fail("the file is not UTF-8 text");
    size_t start = 0;
    // With <= an empty text still passes as one blank line, and so does the end after a final
    // newline; start = end + 1 then ends the loop.
    while (start <= text.size()) {
      size_t end = text.find('\n', start);
      if (end == std::string_view::npos) end = text.size();
      ++lineNumber_;
      if (!ParseLine(Trim(text.substr(start, end - start)))) return {std::nullopt, error_};
      start = end + 1;
    }
    if (!CheckPorts()) return {std::nullopt, error_};
    return {std::move(conf_), {}};
  }

 private:
  bool ParseLine(std::string_view line) {
    // Blank lines and comments return before lastLineWasPort_ is touched, so they may stand
    // between a port and its monitor.
    if (line.empty() || line.front() == '#') return true;
    if (line.front() == '[') return StartPrinter(line);
    if (conf_.printers.empty()) return Error("a setting before the first [printer name]");
    // The first "=" splits the line, which keeps the padding of a value such as "t4-AAAAAA=="
    // intact.
    size_t equals = line.find('=');
    if (equals == std::string_view::npos) return Error("expected key = value");
    std::string_view key = Trim(line.substr(0, equals));
    std::string_view value = Unquote(Trim(line.substr(equals + 1)));
    return ApplySetting(conf_.printers.back(), key, value);
  }

  bool StartPrinter(std::string_view line) {
    // A line of just "[" fails here, so the size minus 2 below cannot wrap around.
    if (line.back() != ']') return Error("a printer name ends with ]");
    std::string_view name = Trim(line.substr(1, line.size() - 2));
    if (name.empty()) return Error("empty printer name");
    // Find ignores ASCII case, so "[Office]" and "[OFFICE]" count as the same printer.
    if (conf_.Find(name) != nullptr) return Error("printer \"" + std::string(name) + "\" is configured twice");
    ConfiguredPrinter printer;
    printer.name = name;
    conf_.printers.push_back(std::move(printer));
    lastLineWasPort_ = false;
    return true;
  }

  bool ApplySetting(ConfiguredPrinter& printer, std::string_view key, std::string_view value) {
    // The flag is taken and cleared for every setting, and a port line sets it again. A second
    // monitor line, or one after a driver line, is thus refused.
    bool afterPort = lastLineWasPort_;
    lastLineWasPort_ = false;
    if (key == "driver") {
      if (printer.driver) return Error("a second driver");
      printer.driver = std::string(value);
    } else if (key == "port") {
      if (value.empty()) return Error("empty port name");
      if (value.find(',') != std::string_view::npos) return Error("a port name holds no comma");
      // The port starts with the default monitor for its name; a monitor line directly after it
      // overwrites that.
      printer.ports.push_back({std::string(value), std::string(DefaultPortMonitor(value))});
      lastLineWasPort_ = true;
    } else if (key == "monitor") {
      if (!afterPort) return Error("monitor belongs right after its port line");
      if (value.empty()) return Error("empty monitor name");
      printer.ports.back().monitor = std::string(value);
    } else if (key == "deny") {
      if (value == "admin") {
        printer.denied = DeniedAccess::Administration;
      } else {
        auto flag = ParseFlag(value);
        if (!flag) return Error("deny takes yes, no or admin");
        printer.denied = *flag ? DeniedAccess::All : DeniedAccess::None;
      }
    } else if (key.starts_with(kDataPrefix) && key.size() > kDataPrefix.size()) {
      // emplace reports a key that is already present, which makes a repeated data name an error
      // instead of a silent override. A bare "data." has no name and ends as an unknown key.
      if (!printer.data.emplace(key.substr(kDataPrefix.size()), ParseDataValue(value)).second) {
        return Error("a second " + std::string(key));
      }
    } else {
      return Error("unknown key \"" + std::string(key) + "\"");
    }
    return true;
  }

  // One port, one monitor: two printers may share a port but not disagree about its monitor.
  bool CheckPorts() {
    // Must wait for the end of the file, since a monitor line can still change the port before it.
    // Port names are compared exactly, unlike printer names.
    std::map<std::string, std::string, std::less<>> monitors;
    for (const ConfiguredPrinter& printer : conf_.printers) {
      for (const SpoolerPort& port : printer.ports) {
        auto [it, added] = monitors.emplace(port.name, port.monitor);
        if (!added && it->second != port.monitor) {
          // The conflict lies between two entries, not on the last line read; 0 makes Error leave
          // out the line prefix.
          lineNumber_ = 0;
          return Error("port \"" + port.name + "\" has two monitors");
        }
      }
    }
    return true;
  }

  // Returns false so that a parsing step can record its reason and fail in one statement.
  bool Error(const std::string& reason) {
    error_ = lineNumber_ > 0 ? "line " + std::to_string(lineNumber_) + ": " + reason : reason;
    return false;
  }

  PrintersConfResult Fail(const std::string& reason) {
    Error(reason);
    return {std::nullopt, error_};
  }

  PrintersConf conf_;
  size_t lineNumber_ = 0;
  bool lastLineWasPort_ = false;
  std::string error_;
};

}  // namespace

// Only A to Z are folded; other bytes, including those of accented UTF-8 letters, must match
// exactly.
bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

const ConfiguredPrinter* PrintersConf::Find(std::string_view name) const {
  for (const ConfiguredPrinter& printer : printers) {
    if (EqualIgnoringAsciiCase(printer.name, name)) return &printer;
  }
  return nullptr;
}

std::vector<SpoolerPort> PrintersConf::Ports() const {
  std::vector<SpoolerPort> ports;
  for (const ConfiguredPrinter& printer : printers) {
    for (const SpoolerPort& port : printer.ports) {
      bool known = false;
      // A port shared by several printers is listed once, at its first place. Its monitor comes
      // from that first entry, which suffices for a parsed configuration because CheckPorts has
      // refused differing ones.
      for (const SpoolerPort& listed : ports) known = known || listed.name == port.name;
      if (!known) ports.push_back(port);
    }
  }
  return ports;
}

PrintersConfResult ParsePrintersConf(std::string_view text) { return Parser().Parse(text); }

std::optional<std::string> ReadPrintersConfText(const std::filesystem::path& file) {
  std::error_code error;
  auto status = std::filesystem::status(file, error);
  // A missing file reads as empty text and so as a valid configuration without printers, whereas a
  // file that exists but cannot be read becomes an error in ReadPrintersConf.
  if (status.type() == std::filesystem::file_type::not_found) return std::string();
  return ReadInputFileText(file, kSettingFileCap);
}

PrintersConfResult ReadPrintersConf(const std::filesystem::path& file) {
  auto text = ReadPrintersConfText(file);
  if (!text) return {std::nullopt, "cannot read " + file.string()};
  return ParsePrintersConf(*text);
}

}  // namespace platform
