// UTF-16 text as the system hands it out (NUL-terminated) to the library's UTF-8 strings.
#pragma once

#include <string>

namespace ZubBidi::communications {

// The UTF-8 form of `text` up to its first NUL; an unpaired surrogate becomes U+FFFD. A null
// pointer gives the empty string.
std::string WideStringToUtf8(const char16_t* text);

}  // namespace ZubBidi::communications
