// Reads the raw bytes of a printer log or parts log, as the communication library collects them
// from the printer, into LogEntry values.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "LogEntry.h"

namespace zubbidi_bindings {

// The bytes are records, each introduced by the marker "EdGe" (bytes in front of the first
// marker belong to none; without any marker all bytes are one record). A record: base time
// (u32 big-endian), a 3-byte field of an 8-bit time addend and a 13-bit payload length L, a byte
// of level (bits 2..0) and kind (bits 7..3), the code (u32 big-endian), then L payload bytes.
// Records too short for their header or payload are skipped.
//
// With `firstSecondSkip`, the records carrying the time of the first valid record are left out,
// up to the first record of another time (a parts log starts with the second its reading began
// in, which the printer may not have filled completely).
//
// No bytes give no list; bytes without an accepted record give an empty list.
std::optional<std::vector<LogEntry>> parse_log_entries(std::span<const uint8_t> bytes, bool firstSecondSkip);

}  // namespace zubbidi_bindings
