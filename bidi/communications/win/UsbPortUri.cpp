#include "communications/win/UsbPortUri.h"

#include <initializer_list>
#include <vector>

namespace ZubBidi::communications::win {
namespace {

constexpr std::string_view kScheme = "usb://";

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    if (Lower(text[i]) != Lower(prefix[i])) return false;
  }
  return true;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = Lower(c);
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::optional<std::string> PercentDecoded(std::string_view text) {
  std::string decoded;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      decoded += text[i];
      continue;
    }
    // An escape needs the sign and two digits, so text ending in "%" or "%4" is refused.
    if (text.size() - i < 3) return std::nullopt;
    int high = HexValue(text[i + 1]);
    int low = HexValue(text[i + 2]);
    if (high < 0 || low < 0) return std::nullopt;
    // For "%2F" this is 2 * 16 + 15 = 47, the character "/".
    decoded += static_cast<char>(high * 16 + low);
    i += 2;
  }
  return decoded;
}

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// The value of the first of `keys` that the identifier has ("KEY:value;" pairs).
std::optional<std::string> IdentifierField(std::string_view identifier, std::initializer_list<std::string_view> keys) {
  std::vector<std::pair<std::string_view, std::string_view>> fields;
  while (!identifier.empty()) {
    size_t end = identifier.find(';');
    std::string_view field = identifier.substr(0, end);
    size_t colon = field.find(':');
    // A piece without a colon is skipped. Blanks are trimmed from the name only; the value keeps
    // its own and is compared with them.
    if (colon != std::string_view::npos) fields.emplace_back(TrimBlanks(field.substr(0, colon)), field.substr(colon + 1));
    if (end == std::string_view::npos) break;
    identifier.remove_prefix(end + 1);
  }
  // The order of the keys decides, not the order in the identifier: "MFG:A;MANUFACTURER:B;" gives
  // B when MANUFACTURER is asked for first.
  for (std::string_view key : keys) {
    for (const auto& [name, value] : fields) {
      if (name == key) return std::string(value);
    }
  }
  return std::nullopt;
}

struct UsbUri {
  std::string make;
  std::string model;
  std::optional<std::string> serial;
};

std::optional<UsbUri> ParseUsbUri(std::string_view uri) {
  if (!StartsWithIgnoringCase(uri, kScheme)) return std::nullopt;
  std::string_view rest = uri.substr(kScheme.size());
  size_t query = rest.find('?');
  std::string_view path = rest.substr(0, query);
  size_t slash = path.find('/');
  if (slash == std::string_view::npos) return std::nullopt;
  // Decoding comes after the split, so an escaped slash in the make, "A%2FB", becomes part of the
  // name and does not separate it from the model.
  auto make = PercentDecoded(path.substr(0, slash));
  auto model = PercentDecoded(path.substr(slash + 1));
  if (!make || !model) return std::nullopt;
  UsbUri parsed{std::move(*make), std::move(*model), std::nullopt};
  if (query == std::string_view::npos) return parsed;
  std::string_view parameters = rest.substr(query + 1);
  while (!parameters.empty()) {
    size_t end = parameters.find('&');
    std::string_view parameter = parameters.substr(0, end);
    // Other parameters, such as interface, are passed over. If serial is given more than once, the
    // last one counts.
    if (parameter.starts_with("serial=")) {
      parsed.serial = PercentDecoded(parameter.substr(7));
      if (!parsed.serial) return std::nullopt;
    }
    if (end == std::string_view::npos) break;
    parameters.remove_prefix(end + 1);
  }
  return parsed;
}

// The model as CUPS names it: without a leading copy of the make and the blanks after it.
std::string ModelWithoutMake(std::string model, std::string_view make) {
  // The make is matched without regard to case: with make "ABC", the model "Abc  100" becomes
  // "100".
  if (make.empty() || !StartsWithIgnoringCase(model, make)) return model;
  size_t start = make.size();
  while (start < model.size() && (model[start] == ' ' || model[start] == '\t')) ++start;
  return model.substr(start);
}

}  // namespace

bool UsbPortUriMatches(std::string_view uri, std::string_view ieee1284Id, const std::optional<std::string>& serial) {
  auto parsed = ParseUsbUri(uri);
  if (!parsed) return false;
  auto make = IdentifierField(ieee1284Id, {"MANUFACTURER", "MFG"});
  auto model = IdentifierField(ieee1284Id, {"MODEL", "MDL"});
  // This comparison is exact, case included, unlike the tests for the scheme and for the leading
  // make.
  if (!make || !model || parsed->make != *make || parsed->model != ModelWithoutMake(*model, *make)) return false;
  if (!parsed->serial) return true;
  auto deviceSerial = IdentifierField(ieee1284Id, {"SERIALNUMBER", "SERN", "SN"});
  // The USB attribute is used only when the identifier has none of the three fields; a field that
  // is present but empty still takes precedence.
  if (!deviceSerial) deviceSerial = serial;
  return deviceSerial && *deviceSerial == *parsed->serial;
}

}  // namespace ZubBidi::communications::win
