// The firmware versions a printer reports (reply 0x04 to the information query 0x1B with kind 5),
// in the three forms of the model families, and their JSON documents. A version number holds the
// major number in bits 31-24, the minor in bits 23-16 and the build in bits 15-0; a part the
// printer does not name stays 0.
#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace ZubBidi {

struct FirmwareVersions {
  int32_t result_code = 0;
  uint32_t main_pcb_firmware = 0;
  uint32_t maintenance_pcb_firmware_color = 0;
  uint32_t maintenance_pcb_firmware_white = 0;
  uint32_t message_data = 0;
  uint32_t font_data = 0;
  uint32_t test_print_data = 0;
  uint32_t head_firmware_color = 0;
  uint32_t head_firmware_white = 0;
  uint32_t lcd_firmware = 0;
  uint32_t bottle_firmware = 0;

  friend bool operator==(const FirmwareVersions&, const FirmwareVersions&) = default;
};

struct FirmwareVersionsForVok8 {
  int32_t result_code = 0;
  uint32_t main_pcb_firmware = 0;
  uint32_t actuator_pcb_firmware_1 = 0;
  uint32_t actuator_pcb_firmware_2 = 0;
  uint32_t actuator_pcb_firmware_3 = 0;
  uint32_t actuator_pcb_firmware_4 = 0;
  uint32_t message_data = 0;
  uint32_t font_data = 0;
  uint32_t test_print_data = 0;
  uint32_t head_firmware_color_a = 0;
  uint32_t head_firmware_color_b = 0;
  uint32_t head_firmware_white_a = 0;
  uint32_t head_firmware_white_b = 0;
  uint32_t head_firmware_special_a = 0;
  uint32_t head_firmware_special_b = 0;
  uint32_t lcd_firmware = 0;

  friend bool operator==(const FirmwareVersionsForVok8&, const FirmwareVersionsForVok8&) = default;
};

struct FirmwareVersionsForVok500 {
  int32_t result_code = 0;
  uint32_t main_pcb_firmware = 0;
  uint32_t maintenance_pcb_fpga = 0;
  uint32_t message_data = 0;
  uint32_t font_data = 0;
  uint32_t test_print_data = 0;
  uint32_t head_firmware_color = 0;
  uint32_t head_firmware_white = 0;
  uint32_t lcd_firmware = 0;
  uint32_t bottle_fpga = 0;
  uint32_t carriage_firmware = 0;
  uint32_t platen_firmware = 0;
  uint32_t ink_supply_fpga = 0;

  friend bool operator==(const FirmwareVersionsForVok500&, const FirmwareVersionsForVok500&) = default;
};

// `format` with the three values passed as ints; the format is always one of the library's own
// constants.
std::string FormatString(const char* format, uint8_t first, uint8_t second, uint16_t third);

// "%02x.%02x.%04x" of major, minor and build: 0x0A0B0C0D reads "0a.0b.0c0d".
std::string FormatVersionNumber(uint32_t version);

// Objects of version texts; the result code is not written. The base form always has nine members
// and "bottle_firmware" only when it is not 0.
void FirmwareVersionToJson(nlohmann::json& j, const FirmwareVersions& versions);
// Twelve members; the two special heads join when either is not 0, and then actuator 4 too when
// it is not 0.
void FirmwareVersionForVok8ToJson(nlohmann::json& j, const FirmwareVersionsForVok8& versions);
// Eleven members, and "bottle_fpga" only when it is not 0.
void FirmwareVersionForVok500ToJson(nlohmann::json& j, const FirmwareVersionsForVok500& versions);

void to_json(nlohmann::json& j, const FirmwareVersions& versions);
void to_json(nlohmann::json& j, const FirmwareVersionsForVok8& versions);
void to_json(nlohmann::json& j, const FirmwareVersionsForVok500& versions);

}  // namespace ZubBidi
