// The plug-in's report of a failed result: the message of the result, in the user-interface
// language, with the result's code, to the messenger and the report sink.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zokununi {

// Texts shorter than this many UTF-16 units get the code appended.
inline constexpr size_t kCodedTextLimit = 194;

// `text` followed directly by "(" code ")" when it is shorter than kCodedTextLimit units.
std::u16string WithResultCode(std::u16string text, int32_t code);

// Shows message `id` of the plug-in's string table with `code`: to the report sink and to the
// messenger (which this call waits for). Nothing is shown when the table has no such text in the
// language of the tools key; false then.
bool ShowMessage(uint32_t id, int32_t code);

// Shows the message of a negative result; a result of 0 or more does nothing.
void ReportResult(int32_t result);

}  // namespace zokununi
