/*
 * Builds the short display texts for the print time and the whiteness from plain numbers, keeping
 * no state.
 */
#include "DerivedTexts.h"

#include <array>
#include <cstdio>

namespace optiondialog {

std::u16string FormatShortText(const char* format, double value) {
  // 16 characters: at most 15 and the terminator.
  std::array<char, 16> text{};
  // A longer text is cut to 15 characters and is no failure: snprintf then returns the full
  // length, and only a negative result means an error.
  const int written = std::snprintf(text.data(), text.size(), format, value);
  if (written < 0) return {};
  std::u16string result;
  for (const char* c = text.data(); *c != '\0'; ++c) result.push_back(static_cast<char16_t>(static_cast<unsigned char>(*c)));
  return result;
}

std::u16string PrintTimeText(int32_t printTime) {
  const double factor = printTime / 100.0;
  // The coarser test comes first, as a multiple of 100 is also one of 10: 200 gives "x 2", 150
  // fails here and gives "x 1.5", 105 fails both and gives "x 1.05".
  if (printTime % 100 == 0) return FormatShortText("x %1.0f", factor);
  if (printTime % 10 == 0) return FormatShortText("x %3.1f", factor);
  return FormatShortText("x %4.2f", factor);
}

std::u16string WhitenessText(std::u16string_view format, int32_t whiteness) {
  const std::string number = std::to_string(whiteness);
  std::u16string result;
  for (size_t i = 0; i < format.size(); ++i) {
    // A "%" at the very end has no partner and is copied. Each pair is consumed whole, so "%%d"
    // gives "%d" and not a number.
    if (format[i] == u'%' && i + 1 < format.size() && format[i + 1] == u'd') {
      result.append(number.begin(), number.end());
      ++i;
    } else if (format[i] == u'%' && i + 1 < format.size() && format[i + 1] == u'%') {
      result.push_back(u'%');
      ++i;
    } else {
      result.push_back(format[i]);
    }
  }
  return result;
}

}  // namespace optiondialog
