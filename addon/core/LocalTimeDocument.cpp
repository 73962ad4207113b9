/*
 * Reduces a parsed JSON document to two 32-bit numbers, trying each member as a whole number and,
 * for the clock alone, then as a text.
 */
#include "LocalTimeDocument.h"

#include <limits>
#include <optional>
#include <string>

#include "AsctimeText.h"

namespace zubbidi_bindings {

namespace {

// Keeps the value modulo 2^32: 4294967297 gives 1, and 2147483648 gives -2147483648.
int32_t Low32Bits(int64_t value) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(value))); }

std::optional<int64_t> WholeNumber(const nlohmann::json& value) {
  // Must come first: is_number_integer also holds for unsigned values, and one above the signed
  // maximum would then wrap instead of being refused.
  if (value.is_number_unsigned()) {
    const auto number = value.get<uint64_t>();
    if (number > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return std::nullopt;
    return static_cast<int64_t>(number);
  }
  if (value.is_number_integer()) return value.get<int64_t>();
  return std::nullopt;
}

int32_t Member(const nlohmann::json& document, const char* name, bool asctimeAllowed) {
  const auto found = document.find(name);
  if (found == document.end()) return 0;
  std::optional<int64_t> seconds = WholeNumber(*found);
  if (!seconds && asctimeAllowed && found->is_string()) seconds = ParseAsctimeText(found->get_ref<const std::string&>());
  return seconds ? Low32Bits(*seconds) : 0;
}

}  // namespace

LocalTimeValues ReadLocalTimeDocument(const nlohmann::json& document) {
  if (!document.is_object()) return {};
  return LocalTimeValues{Member(document, "utc_time", true), Member(document, "utc_offset", false)};
}

}  // namespace zubbidi_bindings
