/*
 * Turns packed 32-bit version words into text and collects them in one JSON object per model
 * family. The to_json overloads let nlohmann convert a version struct found inside any json
 * expression, and each one forwards to the writer for its family. A writer first replaces whatever
 * the target held with the fixed members, then adds the optional ones, so its conditional lines
 * must stay after that assignment.
 */
#include "status/FirmwareVersions.h"

#include <cstdio>
#include <nlohmann/json.hpp>

namespace ZubBidi {

// Works in two passes: the first call only measures the text, the second writes it into a buffer
// of exactly that size.
std::string FormatString(const char* format, uint8_t first, uint8_t second, uint16_t third) {
  // With a null buffer and size 0, snprintf writes nothing and returns the length the text would
  // have, not counting the terminator.
  const int length = std::snprintf(nullptr, 0, format, int{first}, int{second}, int{third});
  // A negative result is an encoding error and 0 is an empty text; both give an empty string.
  if (length <= 0) return {};
  // The extra byte holds the terminator that snprintf always writes; without it the last character
  // would be cut off.
  std::string text(static_cast<size_t>(length) + 1, '\0');
  std::snprintf(text.data(), text.size(), format, int{first}, int{second}, int{third});
  // Drops the terminator again, or the string, and the JSON made from it, would end in a NUL
  // character.
  text.resize(static_cast<size_t>(length));
  return text;
}

std::string FormatVersionNumber(uint32_t version) {
  // The casts cut off the higher parts left by the shift: 0x0A0B0C0D >> 16 is 0x0A0B, and the cast
  // to uint8_t leaves 0x0B.
  return FormatString("%02x.%02x.%04x", static_cast<uint8_t>(version >> 24),
                      static_cast<uint8_t>(version >> 16), static_cast<uint16_t>(version));
}

void FirmwareVersionToJson(nlohmann::json& j, const FirmwareVersions& v) {
  j = nlohmann::json{
      {"main_pcb_firmware", FormatVersionNumber(v.main_pcb_firmware)},
      {"maintenance_pcb_firmware_color", FormatVersionNumber(v.maintenance_pcb_firmware_color)},
      {"maintenance_pcb_firmware_white", FormatVersionNumber(v.maintenance_pcb_firmware_white)},
      {"message_data", FormatVersionNumber(v.message_data)},
      {"font_data", FormatVersionNumber(v.font_data)},
      {"test_print_data", FormatVersionNumber(v.test_print_data)},
      {"head_firmware_color", FormatVersionNumber(v.head_firmware_color)},
      {"head_firmware_white", FormatVersionNumber(v.head_firmware_white)},
      {"lcd_firmware", FormatVersionNumber(v.lcd_firmware)},
  };
  // Only this member disappears when it is 0; a zero in the fixed members above is still written,
  // as "00.00.0000".
  if (v.bottle_firmware != 0) j["bottle_firmware"] = FormatVersionNumber(v.bottle_firmware);
}

void FirmwareVersionForVok8ToJson(nlohmann::json& j, const FirmwareVersionsForVok8& v) {
  j = nlohmann::json{
      {"main_pcb_firmware", FormatVersionNumber(v.main_pcb_firmware)},
      {"actuator_pcb_firmware_1", FormatVersionNumber(v.actuator_pcb_firmware_1)},
      {"actuator_pcb_firmware_2", FormatVersionNumber(v.actuator_pcb_firmware_2)},
      {"actuator_pcb_firmware_3", FormatVersionNumber(v.actuator_pcb_firmware_3)},
      {"message_data", FormatVersionNumber(v.message_data)},
      {"font_data", FormatVersionNumber(v.font_data)},
      {"test_print_data", FormatVersionNumber(v.test_print_data)},
      {"head_firmware_color_a", FormatVersionNumber(v.head_firmware_color_a)},
      {"head_firmware_color_b", FormatVersionNumber(v.head_firmware_color_b)},
      {"head_firmware_white_a", FormatVersionNumber(v.head_firmware_white_a)},
      {"head_firmware_white_b", FormatVersionNumber(v.head_firmware_white_b)},
      {"lcd_firmware", FormatVersionNumber(v.lcd_firmware)},
  };
  // Actuator 4 is only shown on printers that also report special heads.
  if (v.head_firmware_special_a == 0 && v.head_firmware_special_b == 0) return;
  // One non-zero head is enough to get here, so the other may be written as "00.00.0000".
  j["head_firmware_special_a"] = FormatVersionNumber(v.head_firmware_special_a);
  j["head_firmware_special_b"] = FormatVersionNumber(v.head_firmware_special_b);
  if (v.actuator_pcb_firmware_4 != 0)
    j["actuator_pcb_firmware_4"] = FormatVersionNumber(v.actuator_pcb_firmware_4);
}

void FirmwareVersionForVok500ToJson(nlohmann::json& j, const FirmwareVersionsForVok500& v) {
  j = nlohmann::json{
      {"main_pcb_firmware", FormatVersionNumber(v.main_pcb_firmware)},
      {"maintenance_pcb_fpga", FormatVersionNumber(v.maintenance_pcb_fpga)},
      {"message_data", FormatVersionNumber(v.message_data)},
      {"font_data", FormatVersionNumber(v.font_data)},
      {"test_print_data", FormatVersionNumber(v.test_print_data)},
      {"head_firmware_color", FormatVersionNumber(v.head_firmware_color)},
      {"head_firmware_white", FormatVersionNumber(v.head_firmware_white)},
      {"lcd_firmware", FormatVersionNumber(v.lcd_firmware)},
      {"carriage_firmware", FormatVersionNumber(v.carriage_firmware)},
      {"platen_firmware", FormatVersionNumber(v.platen_firmware)},
      {"ink_supply_fpga", FormatVersionNumber(v.ink_supply_fpga)},
  };
  // Operator [] inserts the missing key, so the object has twelve members when this part is
  // reported.
  if (v.bottle_fpga != 0) j["bottle_fpga"] = FormatVersionNumber(v.bottle_fpga);
}

void to_json(nlohmann::json& j, const FirmwareVersions& versions) { FirmwareVersionToJson(j, versions); }
void to_json(nlohmann::json& j, const FirmwareVersionsForVok8& versions) {
  FirmwareVersionForVok8ToJson(j, versions);
}
void to_json(nlohmann::json& j, const FirmwareVersionsForVok500& versions) {
  FirmwareVersionForVok500ToJson(j, versions);
}

}  // namespace ZubBidi
