/*
 * Serializes through nlohmann's dump, where an indent of -1 selects the compact form.
 */
#include "status/JsonText.h"

#include <nlohmann/json.hpp>

namespace ZubBidi {

std::string ToJsonText(const nlohmann::json& document) {
  return document.dump(-1, ' ', /*ensure_ascii=*/false, nlohmann::json::error_handler_t::replace);
}

}  // namespace ZubBidi
