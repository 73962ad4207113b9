// A JSON text of the communication library, parsed and released.
#pragma once

#include <nlohmann/json.hpp>

#include "zubbidi.h"

namespace printerquery {

// Parses and frees the library's text; a discarded value when the text is null or not JSON.
inline nlohmann::json TakeJsonText(char* text) {
  if (text == nullptr) return nlohmann::json::value_t::discarded;
  nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
  zubbidi_free_string(text);
  return document;
}

}  // namespace printerquery
