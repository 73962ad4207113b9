// The model field of an IEEE 1284 device identifier, as the printer reports it.
#pragma once

#include <string>
#include <string_view>

namespace ZubBidi::communications {

// The bytes between the first "MDL:" (exact case) and the next ';'. Empty when there is no
// "MDL:", nothing after it, or no ';' after it: a field that runs to the end of the text is not
// taken, since the printer ends every field with ';'.
std::string ExtractModelFromDeviceId(std::string_view deviceId);

}  // namespace ZubBidi::communications
