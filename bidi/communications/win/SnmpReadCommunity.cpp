/*
 * Reads the community setting from the registry and decodes its bytes to UTF-8.
 */
#include "communications/win/SnmpReadCommunity.h"

#include <cstdint>

#include "platform/Registry.h"
#include "platform/TextConversion.h"

namespace ZubBidi::communications::win {

std::string SnmpReadCommunity() {
  const auto value = platform::Registry().QueryValue(kZubBidiRegistryKey, kSnmpReadCommunityValue);
  // The default covers a missing value or another type; a string that is present but empty gives
  // an empty community.
  if (!value || value->type != platform::RegistryType::String) return kDefaultSnmpReadCommunity;
  // A string value holds little-endian UTF-16 up to its terminating NUL.
  std::u16string text;
  // Testing i + 1 leaves out an odd last byte, so five bytes give two units.
  for (size_t i = 0; i + 1 < value->data.size(); i += 2) {
    const auto unit = static_cast<char16_t>(value->data[i] | (value->data[i + 1] << 8));
    if (unit == u'\0') break;
    text.push_back(unit);
  }
  return platform::Utf16ToUtf8Lossy(text);
}

}  // namespace ZubBidi::communications::win
