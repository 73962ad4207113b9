// Readers of what the printer operations receive: the library's JSON texts (schedule,
// identifiers, status) and fields of EEPROM blocks. Each returns 0, or 1006 (the library's
// "unexpected reply") for a text or block it cannot read, and changes its outputs only on success.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace maintenance {

inline constexpr int32_t kUnreadableReply = 1006;

// The white-ink circulation schedule as the sheet keeps it: a time is minute + 256 x hour.
struct CirculationSchedule {
  uint32_t count = 0;
  std::array<uint32_t, 8> times{};
  std::array<uint32_t, 8> longFlags{};
  friend bool operator==(const CirculationSchedule&, const CirculationSchedule&) = default;
};

// A JSON object of at most eight members named "HH:MM" (00:00-23:59), in document order, each
// valued "long" (long flag 1) or any other text (0).
int32_t ReadScheduleDocument(std::string_view text, CirculationSchedule& schedule);

// The text members "digits_18_code", "serial_number" and "mac_address" (UTF-8; invalid bytes
// become U+FFFD).
int32_t ReadIdentifiersDocument(std::string_view text, std::u16string& code, std::u16string& serial,
                                std::u16string& mac);

// The member "optional_equipment": an integer, unsigned or boolean gives its low 8 bits, a real
// number its integer part's.
int32_t ReadOptionalEquipment(std::string_view text, uint8_t& value);

// The bytes of a loaded EEPROM block, as long as the block record says.
struct BlockBytes {
  const uint8_t* data = nullptr;
  uint64_t size = 0;
};

// Block 0x8011: address, mask and gateway, big-endian at bytes 84, 88 and 92.
int32_t ReadStoredIpv4(BlockBytes block, uint32_t& address, uint32_t& mask, uint32_t& gateway);
// Block 0x8013: signed big-endian 16-bit values at bytes 50-51 (first) and 42-43 (second).
int32_t ReadCurrentAlignment(BlockBytes block, int16_t& first, int16_t& second);
// Block 0x8016: bytes 432 (colour head) and 433 (white head).
int32_t ReadHeadSettingState(BlockBytes block, uint8_t& colour, uint8_t& white);

}  // namespace maintenance
