// The writing rules of every JSON text the addon writes itself (split log texts, header lines) and
// of every quoted text in its log lines and failure messages: one escaping rule, so a text reads
// the same wherever it appears. Lengths are counted without writing, so a caller can size a text
// before it makes it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zubbidi_bindings {

// Appends `text` in double quotes: `"` and `\` get a backslash, the bytes 08, 09, 0A, 0C and 0D
// are written as \b \t \n \f \r, every other byte below 0x20 as \u00xx (lower-case hex), and all
// other bytes unchanged (also 0x7F and the bytes of non-ASCII characters, valid or not).
void AppendJsonString(std::string& out, std::string_view text);

// The number of bytes AppendJsonString appends for `text`, quotes included.
std::size_t JsonStringLength(std::string_view text);

// `text` as AppendJsonString writes it.
std::string QuoteJsonString(std::string_view text);

// Appends `value` in decimal, with a leading "-" when negative.
void AppendDecimal(std::string& out, int64_t value);

// The number of characters AppendDecimal appends for `value`.
std::size_t DecimalLength(int64_t value);

}  // namespace zubbidi_bindings
