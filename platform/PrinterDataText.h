// A typed printer-data value written as text, the form both spooler back ends store:
// "t" + the type in decimal + "-" + the bytes in base64, e.g. "t4-AAAAAA==" for four zero bytes
// of type 4 and "t3-" for an empty binary value. The leading "t" keeps the text from reading as
// a number, a boolean or a list to a spooler that guesses the kind of an option's value.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Spooler.h"

namespace platform {

std::string EncodeBase64(std::span<const uint8_t> bytes);
// Empty when the text is not padded base64 of the standard alphabet.
std::optional<std::vector<uint8_t>> DecodeBase64(std::string_view text);

std::string EncodePrinterDataText(const PrinterDataValue& value);
// Empty when the text is not of that form.
std::optional<PrinterDataValue> DecodePrinterDataText(std::string_view text);

// The type and base64 text parts of "t<type>-<rest>", without checking the rest.
struct PrinterDataTextHead {
  uint32_t type = 0;
  std::string_view rest;
};
std::optional<PrinterDataTextHead> SplitPrinterDataText(std::string_view text);

}  // namespace platform
