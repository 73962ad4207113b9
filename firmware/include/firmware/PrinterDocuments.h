// Readers of the firmware-version document the printer library returns. Each gives 0, or 1006
// (the library's "unexpected reply") for a document it cannot read.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace firmware {

inline constexpr int32_t kUnreadableDocument = 1006;
// The version of a part the printer does not report.
inline constexpr uint32_t kNotReported = 0xFFFFFFFF;
// What the comparison assumes before the printer's versions are read (0.01.0000).
inline constexpr uint32_t kPresetVersion = 0x00010000;

// The nine keys read from the firmware-version document, in the order of the fetched values.
inline constexpr std::array<std::string_view, 9> kFetchedVersionKeys = {
    "main_pcb_firmware", "maintenance_pcb_firmware_color", "maintenance_pcb_firmware_white",
    "message_data",      "test_print_data",                "head_firmware_color",
    "head_firmware_white", "lcd_firmware",                 "bottle_firmware",
};

// The member `key` of the JSON object `document`: a text "hh.hh.hhhh" (two hex digits, ".", two,
// ".", four) read as major in the top byte, minor in the next and build in the low 16 bits; a
// missing member gives kNotReported. Not an object, a member of another type or another text
// form give 1006 and leave `value` unchanged.
int32_t ReadVersionField(std::string_view document, std::string_view key, uint32_t& value);

// All nine keys; `versions` changes only when all of them could be read.
int32_t ReadFirmwareVersions(std::string_view document, std::array<uint32_t, 9>& versions);

}  // namespace firmware
