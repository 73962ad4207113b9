// The usb://MAKE/MODEL[?serial=S][&interface=N] port names that CUPS's usb back end writes, and
// whether such a name means a given printer.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ZubBidi::communications::win {

// True when the URI names the printer with that IEEE 1284 device identifier and USB serial
// attribute (absent when the device has none). Make and model come from the identifier
// (MANUFACTURER, else MFG; MODEL, else MDL, without a leading copy of the make); the serial, when
// the URI gives one, from its SERIALNUMBER, SERN or SN field, else from the serial attribute.
// A URI that is not of that form, or whose percent escapes are malformed, names no printer.
bool UsbPortUriMatches(std::string_view uri, std::string_view ieee1284Id, const std::optional<std::string>& serial);

}  // namespace ZubBidi::communications::win
