// Changes to the text of printers.conf that keep everything else of it as it stands (comments,
// order, other printers). Each returns the new text, or empty when the printer is not in the text
// or a value cannot be written as a line of the file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/Spooler.h"

namespace platform {

// Whether a name or value fits on one line of the file: no line breaks or NUL, and a name
// without surrounding blanks.
bool FitsPrintersConfLine(std::string_view value);

std::optional<std::string> AppendPrinterSection(std::string_view text, const NewPrinter& printer);
// The printer's port lines (with their monitor lines) replaced by one port.
std::optional<std::string> ReplacePrinterPorts(std::string_view text, std::string_view printer, std::string_view port);
// The printer's "data.<name>" line replaced, or added.
std::optional<std::string> ReplacePrinterData(std::string_view text, std::string_view printer, std::string_view valueName,
                                              const PrinterDataValue& value);

}  // namespace platform
