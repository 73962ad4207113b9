// The printer's system status (reply 0x00 to the information query 0x1B with kind 0): machine
// type, fitted equipment, sensors and the maintenance and error words, and its JSON document.
#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>

namespace ZubBidi {

struct PrinterStatus {
  int32_t result_code = 0;
  uint8_t machine_type = 0;
  uint8_t optional_equipment = 0;
  uint8_t wiper_sensor_1 = 0;
  uint8_t wiper_sensor_2 = 0;
  // The printer reports the white cartridge sensors in the order 1, 4, 3, 2.
  uint8_t inkcartridge_sensor_white_1 = 0;
  uint8_t inkcartridge_sensor_white_4 = 0;
  uint8_t inkcartridge_sensor_white_3 = 0;
  uint8_t inkcartridge_sensor_white_2 = 0;
  uint8_t inkcartridge_sensor_black = 0;
  uint8_t inkcartridge_sensor_magenta = 0;
  uint8_t inkcartridge_sensor_cyan = 0;
  uint8_t inkcartridge_sensor_yellow = 0;
  uint32_t maintenance_parts_error = 0;
  uint32_t maintenance_parts_warning = 0;
  uint32_t lcd_displayed_error_code = 0;
  uint32_t system_status_flag = 0;

  friend bool operator==(const PrinterStatus&, const PrinterStatus&) = default;
};

// An object of the sixteen fields after the result code, each an unsigned number under its field's
// name; the result code is the caller's to judge and is not written.
void PrinterStatusToJson(nlohmann::json& j, const PrinterStatus& status);
void to_json(nlohmann::json& j, const PrinterStatus& status);

}  // namespace ZubBidi
