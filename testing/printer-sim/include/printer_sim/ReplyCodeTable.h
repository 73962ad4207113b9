// Which reply command answers each request command, as the simulated printer knows it. Kept as
// data so that tests can hold it against the library's own table.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace printer_sim {

struct CommandReplyEntry {
  uint16_t requestCode;
  std::optional<uint16_t> replyCode;  // none: the printer sends no reply command for it
  bool needsOpeningCommand;           // requests of this command begin with 0x16
  std::string_view operation;         // what the command does; tells apart entries of one code
};

// Every command the simulated printer understands, one entry per operation.
std::span<const CommandReplyEntry> CommandReplyTable();

// The reply code for one received command, or none when it is not answered (unknown codes
// included). Where one request code has two entries the payload decides: 0x1B by its sub-code in
// data byte 0 (5 = firmware versions), 0x76 by its length (16 bytes = the Vok500 form).
std::optional<uint16_t> ReplyCodeFor(uint16_t requestCode, std::span<const uint8_t> payload);

}  // namespace printer_sim
