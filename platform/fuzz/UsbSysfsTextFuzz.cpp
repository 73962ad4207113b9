// Fuzz target of the texts the USB device view reads from sysfs: attribute values, the numbers in
// them (hexadecimal identifiers, classes and packet sizes, the decimal configuration value),
// uevent lines, and the names of printer class devices and endpoints. A number is taken only when
// the whole text is that number in its base; a uevent value is a whole line's rest.
#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "UsbDevicesText.h"

namespace {

using namespace platform::usb_sysfs;

// The digits of the text without leading zeros, lower case; "0" for all zeros.
std::string Canonical(std::string_view text) {
  std::string digits(text.substr(std::min(text.find_first_not_of('0'), text.size())));
  for (char& c : digits) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return digits.empty() ? "0" : digits;
}

std::string Digits(uint64_t value, int base) {
  std::string digits;
  do {
    digits.insert(digits.begin(), "0123456789abcdef"[value % static_cast<uint64_t>(base)]);
    value /= static_cast<uint64_t>(base);
  } while (value != 0);
  return digits;
}

// A parsed number is the text's whole digits, and the text is nothing else.
template <class T>
void CheckNumber(const std::string& text, int base) {
  const std::optional<T> value = ParseNumber<T>(text, base);
  if (value && Digits(*value, base) != Canonical(text)) std::abort();
}

void CheckUevent(const std::string& text, std::string_view key) {
  const std::optional<std::string> value = UeventValue(text, key);
  if (!value) return;
  if (value->find('\n') != std::string::npos) std::abort();
  const std::string line = std::string(key) + "=" + *value;
  if (("\n" + text + "\n").find("\n" + line + "\n") == std::string::npos) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::string value = AttributeValue(text);
  if (value.size() + (text.ends_with('\n') ? 1 : 0) != text.size() || !text.starts_with(value)) std::abort();

  CheckNumber<uint8_t>(value, 16);
  CheckNumber<uint16_t>(value, 16);
  CheckNumber<unsigned>(value, 10);
  CheckUevent(text, "DEVNAME");
  CheckUevent(text, "MAJOR");

  if (const auto number = PrinterNumber(value)) {
    if (!value.starts_with("lp") || Digits(*number, 10) != Canonical(value.substr(2))) std::abort();
  }
  if (const auto address = EndpointAddress(value)) {
    if (!value.starts_with("ep_") || Digits(*address, 16) != Canonical(value.substr(3))) std::abort();
  }
  return 0;
}
