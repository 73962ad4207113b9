// The texts of the dialog's two derived values: the relative print time and the whiteness.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace optiondialog {

// Formats one number with a printf format of this library into at most 15 characters; the text,
// or nothing (an empty text) when formatting fails.
std::u16string FormatShortText(const char* format, double value);

// The print time t (100 for a factor of 1) as "x 1", "x 1.5" or "x 2.25": whole factors with no
// decimals, tenths with one, anything else with two.
std::u16string PrintTimeText(int32_t printTime);

// The whiteness in the table's format text, where "%d" stands for the number and "%%" for a
// percent sign; any other character is copied as it stands (the text is never a printf format).
std::u16string WhitenessText(std::u16string_view format, int32_t whiteness);

}  // namespace optiondialog
