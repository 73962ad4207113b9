/*
 * Null is checked first, because building a view from a null pointer is undefined.
 */
#include "communications/WideStringToUtf8.h"

#include <string_view>

#include "platform/TextConversion.h"

namespace ZubBidi::communications {

std::string WideStringToUtf8(const char16_t* text) {
  if (text == nullptr) return {};
  return platform::Utf16ToUtf8Lossy(std::u16string_view(text));
}

}  // namespace ZubBidi::communications
