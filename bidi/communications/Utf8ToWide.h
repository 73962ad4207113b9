// UTF-8 names and addresses as the connectors keep them (UTF-16). The text is read up to its first
// NUL; ill-formed sequences become U+FFFD, as the system conversion does.
#pragma once

#include <string>
#include <string_view>

namespace ZubBidi::communications {

std::u16string Utf8ToWide(std::string_view text);

}  // namespace ZubBidi::communications
