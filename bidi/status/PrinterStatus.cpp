/*
 * Copies the decoded system status into a flat JSON object, field by field and without
 * interpreting any value. The to_json overload makes the same object available to nlohmann's
 * implicit conversions.
 */
#include "status/PrinterStatus.h"

#include <nlohmann/json.hpp>

namespace ZubBidi {

void PrinterStatusToJson(nlohmann::json& j, const PrinterStatus& s) {
  // The assignment discards whatever the target held before. The uint8_t fields come out as
  // numbers, not characters, and the order of the lines does not matter because nlohmann's default
  // object sorts its keys.
  j = nlohmann::json{
      {"machine_type", s.machine_type},
      {"optional_equipment", s.optional_equipment},
      {"wiper_sensor_1", s.wiper_sensor_1},
      {"wiper_sensor_2", s.wiper_sensor_2},
      {"inkcartridge_sensor_white_1", s.inkcartridge_sensor_white_1},
      {"inkcartridge_sensor_white_4", s.inkcartridge_sensor_white_4},
      {"inkcartridge_sensor_white_3", s.inkcartridge_sensor_white_3},
      {"inkcartridge_sensor_white_2", s.inkcartridge_sensor_white_2},
      {"inkcartridge_sensor_black", s.inkcartridge_sensor_black},
      {"inkcartridge_sensor_magenta", s.inkcartridge_sensor_magenta},
      {"inkcartridge_sensor_cyan", s.inkcartridge_sensor_cyan},
      {"inkcartridge_sensor_yellow", s.inkcartridge_sensor_yellow},
      {"maintenance_parts_error", s.maintenance_parts_error},
      {"maintenance_parts_warning", s.maintenance_parts_warning},
      {"lcd_displayed_error_code", s.lcd_displayed_error_code},
      {"system_status_flag", s.system_status_flag},
  };
}

void to_json(nlohmann::json& j, const PrinterStatus& status) { PrinterStatusToJson(j, status); }

}  // namespace ZubBidi
