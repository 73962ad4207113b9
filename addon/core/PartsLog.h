// The header that comes with a parts log: its size, the 18-digit code and the serial number of
// the printer, all as texts.
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace zubbidi_bindings {

struct PartsLog {
  std::string log_size;
  std::string digits_18_code;
  std::string serial_number;
};

// From the parsed header object: "log_size" may be a non-negative integer (written in decimal) or
// a string, "digits_18_code" and "serial_number" must be strings; other members are ignored.
// Anything else gives no PartsLog.
std::optional<PartsLog> MakePartsLog(const nlohmann::json& header);

// "PartsLog { log_size: \"1024\", digits_18_code: \"…\", serial_number: \"…\" }"
std::string FormatPartsLog(const PartsLog& partsLog);
// "None" or "Some(" + FormatPartsLog + ")".
std::string FormatOptionalPartsLog(const std::optional<PartsLog>& partsLog);

}  // namespace zubbidi_bindings
