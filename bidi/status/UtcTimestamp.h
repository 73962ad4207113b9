// The UTC time text of the JSON documents: "YYYY-MM-DDThh:mm:ssZ".
#pragma once

#include <chrono>
#include <string>

namespace ZubBidi {

// The time point's whole seconds (the fraction dropped toward zero) as a proleptic Gregorian UTC
// date and time; times before 1970 are written the same way.
std::string FormatUtcTimestamp(std::chrono::system_clock::time_point timePoint);

}  // namespace ZubBidi
