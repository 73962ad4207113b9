/*
 * Writes the expiration record as a JSON object, passing both time points through
 * FormatUtcTimestamp so that they share one text form.
 */
#include "status/PolyesterPrintingExpirationTime.h"

#include <nlohmann/json.hpp>

#include "status/UtcTimestamp.h"

namespace ZubBidi {

void PolyesterPrintingExpirationTimeToJson(nlohmann::json& j, const PolyesterPrintingExpirationTime& value) {
  j = nlohmann::json{{"expiration_time", FormatUtcTimestamp(value.expiration_time)},
                     {"polyester_disabled", value.polyester_disabled},
                     {"printer_time", FormatUtcTimestamp(value.printer_time)}};
}

// Lets nlohmann convert the struct wherever it is assigned to a json value.
void to_json(nlohmann::json& j, const PolyesterPrintingExpirationTime& value) {
  PolyesterPrintingExpirationTimeToJson(j, value);
}

}  // namespace ZubBidi
