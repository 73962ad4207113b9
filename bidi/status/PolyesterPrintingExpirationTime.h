// The printer's polyester printing expiration: when polyester printing expires, the printer's own
// notion of now, and whether polyester printing is disabled; with its JSON document.
#pragma once

#include <chrono>
#include <nlohmann/json_fwd.hpp>

namespace ZubBidi {

struct PolyesterPrintingExpirationTime {
  std::chrono::system_clock::time_point expiration_time;
  std::chrono::system_clock::time_point printer_time;
  bool polyester_disabled = false;

  friend bool operator==(const PolyesterPrintingExpirationTime&, const PolyesterPrintingExpirationTime&) = default;
};

// {"expiration_time": UTC text, "polyester_disabled": bool, "printer_time": UTC text}.
void PolyesterPrintingExpirationTimeToJson(nlohmann::json& j, const PolyesterPrintingExpirationTime& value);
void to_json(nlohmann::json& j, const PolyesterPrintingExpirationTime& value);

}  // namespace ZubBidi
