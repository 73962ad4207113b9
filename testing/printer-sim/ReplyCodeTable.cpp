/*
 * Decides which reply command answers a request command. One constant table pairs the codes;
 * CommandReplyTable hands it out as a view and ReplyCodeFor searches it. Request codes 0x1B and
 * 0x76 have two rows each, so ReplyCodeFor settles those from the payload before it looks at the
 * table. A request that gets no reply and one that is not listed both come out as an empty result.
 */
#include "printer_sim/ReplyCodeTable.h"

#include <array>

namespace printer_sim {
namespace {

// When the first payload byte of request 0x1B has this value, ReplyCodeFor picks reply 0x04
// instead of 0x00.
constexpr uint8_t kFirmwareVersionSubCode = 5;
constexpr size_t kVok500BeltPitchPayloadSize = 16;

// A request code may repeat here only if ReplyCodeFor has a branch for it, because the search
// stops at the first match. Reply codes do repeat: 0x2E and 0x30 both lead to 0x22, so a reply
// code alone does not tell which request it answers.
constexpr std::array kTable = {
    CommandReplyEntry{0x16, 0x30, false, "maintenance-mode check"},
    CommandReplyEntry{0x1B, 0x00, true, "printer status"},
    CommandReplyEntry{0x1B, 0x04, true, "firmware versions"},
    CommandReplyEntry{0x2E, 0x22, true, "firing adjustment"},
    CommandReplyEntry{0x30, 0x22, true, "firing adjustment with print head index"},
    CommandReplyEntry{0x31, 0x34, true, "V-rating with index"},
    CommandReplyEntry{0x32, 0x58, true, "print head serial number with index"},
    CommandReplyEntry{0x35, 0x28, true, "carriage speed adjustment"},
    CommandReplyEntry{0x3E, 0x23, true, "white special alignment"},
    CommandReplyEntry{0x3F, 0x23, true, "white colour alignment"},
    CommandReplyEntry{0x41, 0x2D, true, "IPv4 address update"},
    CommandReplyEntry{0x48, 0x34, true, "V-rating"},
    CommandReplyEntry{0x4A, 0x3F, true, "host name update"},
    CommandReplyEntry{0x4B, 0x40, true, "host name fetch"},
    CommandReplyEntry{0x4C, 0x41, true, "IP address configuration update"},
    CommandReplyEntry{0x4D, 0x42, true, "IP address configuration fetch"},
    CommandReplyEntry{0x55, 0x26, false, "EEPROM block list"},
    CommandReplyEntry{0x6C, 0x3C, true, "identifiers"},
    CommandReplyEntry{0x6D, 0x3D, true, "carriage round-trip misalignment correction"},
    CommandReplyEntry{0x72, 0x3E, true, "belt pitch and print head length correction"},
    CommandReplyEntry{0x74, 0x61, true, "V-rating adjustment"},
    CommandReplyEntry{0x76, 0x3E, true, "belt pitch correction, roll-to-roll form"},
    CommandReplyEntry{0x76, 0x43, true, "belt pitch correction, Vok500 form"},
    CommandReplyEntry{0x80, 0x50, true, "local time update"},
    CommandReplyEntry{0x81, 0x51, true, "local time fetch"},
    CommandReplyEntry{0x82, 0x52, true, "circulation schedule update"},
    CommandReplyEntry{0x83, 0x53, true, "circulation schedule fetch"},
    CommandReplyEntry{0x87, 0x57, false, "realtime status"},
    CommandReplyEntry{0x88, 0x58, true, "print head serial number"},
    CommandReplyEntry{0x89, 0x59, true, "start print"},
    CommandReplyEntry{0x8E, 0x5D, false, "ink cartridge status"},
    CommandReplyEntry{0x8F, 0x5E, false, "realtime status ex"},
    CommandReplyEntry{0x98, 0x62, false, "live status"},
    CommandReplyEntry{0x99, 0x63, true, "humidify schedule update"},
    CommandReplyEntry{0x9A, 0x64, true, "humidify schedule fetch"},
    CommandReplyEntry{0x9B, 0x65, true, "humidify extension update"},
    CommandReplyEntry{0x9C, 0x66, true, "humidify extension fetch"},
    CommandReplyEntry{0x9D, 0x67, true, "heads alignment"},
    CommandReplyEntry{0xA0, 0x6A, true, "platen height adjustment"},
    CommandReplyEntry{0xA1, 0x6B, true, "platen unit drive"},
    CommandReplyEntry{0xA2, 0x6C, true, "emulated push-button press"},
    CommandReplyEntry{0xA4, 0x6E, false, "realtime status of the Vok8"},
    CommandReplyEntry{0xA5, 0x6F, false, "live status of the Vok8"},
    CommandReplyEntry{0xA8, 0xA8, true, "ink versions"},
    CommandReplyEntry{0xAC, 0x73, false, "realtime status of the Vok500"},
    CommandReplyEntry{0xB8, 0xB8, false, "realtime status of the Vok8 with extra colours"},
    CommandReplyEntry{0xB9, 0xB9, false, "live status of the Vok8 with extra colours"},
    CommandReplyEntry{0xBB, 0xBB, false, "realtime status of the enhanced Vok8 with extra colours"},
    CommandReplyEntry{0x1C, 0x07, false, "EEPROM block load"},
    CommandReplyEntry{0x17, 0x09, true, "EEPROM block store"},
    CommandReplyEntry{0x1A, std::nullopt, true, "firmware part"},
    CommandReplyEntry{0x91, 0x5F, true, "polyester printing expiration time update"},
    CommandReplyEntry{0x92, 0x60, true, "polyester printing expiration time fetch"},
    CommandReplyEntry{0xBC, 0xBC, false, "live status of the enhanced Vok8 with extra colours"},
};

}  // namespace

// The span points into the constant table, which lasts as long as the program, so callers may keep
// it.
std::span<const CommandReplyEntry> CommandReplyTable() { return kTable; }

std::optional<uint16_t> ReplyCodeFor(uint16_t requestCode, std::span<const uint8_t> payload) {
  if (requestCode == 0x1B) {
    // The empty test has to come first, since payload[0] needs at least one byte. A payload of {5}
    // gives 0x04; {0} or no payload gives 0x00, which is a real reply code and not the empty
    // result.
    return !payload.empty() && payload[0] == kFirmwareVersionSubCode ? 0x04 : 0x00;
  }
  // The payload size alone tells the two forms apart: 16 bytes give 0x43, while 15, 17 or none
  // give 0x3E.
  if (requestCode == 0x76) return payload.size() == kVok500BeltPitchPayloadSize ? 0x43 : 0x3E;
  for (const CommandReplyEntry& entry : kTable) {
    // This can be empty too: 0x1A is listed with std::nullopt, so it ends the search with the same
    // result as an unknown code.
    if (entry.requestCode == requestCode) return entry.replyCode;
  }
  return std::nullopt;
}

}  // namespace printer_sim
