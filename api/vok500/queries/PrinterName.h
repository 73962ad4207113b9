// The printer name an export was given.
#pragma once

#include <string_view>

namespace vok500 {

// A null printer name is the empty name, which names no printer.
inline std::u16string_view PrinterName(const char16_t* printer) { return printer != nullptr ? printer : u""; }

}  // namespace vok500
