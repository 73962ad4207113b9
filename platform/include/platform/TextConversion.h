// Conversions between UTF-8 (the "ANSI code page" on Linux) and UTF-16 (the Windows wide
// character, char16_t).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Strict conversions: empty optional when the input is not well formed.
std::optional<std::u16string> Utf8ToUtf16(std::string_view text);
std::optional<std::string> Utf16ToUtf8(std::u16string_view text);

// Lenient conversions: ill-formed sequences become U+FFFD.
std::u16string Utf8ToUtf16Lossy(std::string_view text);
std::string Utf16ToUtf8Lossy(std::u16string_view text);

// True when the bytes are well-formed UTF-8.
bool IsValidUtf8(std::string_view text);

// Length of the longest prefix of at most `limit` bytes that does not end inside a well-formed
// UTF-8 sequence. Bytes that are not part of a well-formed sequence count as single units.
size_t Utf8SafePrefixLength(std::string_view text, size_t limit);

}  // namespace platform
