// How the USB device view reads the texts sysfs gives it: attribute values, the numbers in them,
// uevent lines and the names of class devices and endpoints. Apart from the file reading so that
// the texts a device supplies can be checked on their own.
#pragma once

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace platform::usb_sysfs {

// Sysfs attributes are at most a page long; anything beyond is not read.
inline constexpr size_t kAttributeLimit = 4096;

// The value of an attribute from what was read of it: one trailing line end dropped.
std::string AttributeValue(std::string read);

// The whole text must be the number, in the base the kernel writes it, and fit the type.
template <class T>
std::optional<T> ParseNumber(const std::optional<std::string>& text, int base) {
  if (!text || text->empty()) return std::nullopt;
  const char* first = text->data();
  const char* last = first + text->size();
  if (*first == '+' || *first == '-') return std::nullopt;
  T value{};
  auto [end, error] = std::from_chars(first, last, value, base);
  if (error != std::errc() || end != last) return std::nullopt;
  return value;
}

// The value of `key` in a uevent attribute's "KEY=value" lines; the first line of that key counts.
std::optional<std::string> UeventValue(const std::optional<std::string>& uevent, std::string_view key);

// The N of a class device named exactly "lpN".
std::optional<unsigned> PrinterNumber(std::string_view name);

// The address of an endpoint directory named "ep_XX" (hexadecimal).
std::optional<uint8_t> EndpointAddress(std::string_view name);

}  // namespace platform::usb_sysfs
