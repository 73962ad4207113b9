/*
 * Converts UTF-8 up to the first NUL; without one, npos keeps the whole text.
 */
#include "communications/Utf8ToWide.h"

#include "platform/TextConversion.h"

namespace ZubBidi::communications {

std::u16string Utf8ToWide(std::string_view text) {
  return platform::Utf8ToUtf16Lossy(text.substr(0, text.find('\0')));
}

}  // namespace ZubBidi::communications
