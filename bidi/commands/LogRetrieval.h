// The log fetches of the request port: the printer log, streamed packet by packet in order, and
// the parts log, whose body streams to the sink and whose header comes back as JSON text. Each
// fetch opens its own connector and releases it on every path.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "commands/LogPacket.h"
#include "commands/PartsLog.h"
#include "communications/Printer.h"

namespace ZubBidi {

inline constexpr uint16_t kFetchLogCommand = 0x23;

// The log ending before its last packet was reached in order → Error 1006; a malformed packet →
// 1006; exchange failures pass through. A sink returning false stops the payloads, not the fetch.
void FetchLog(const Printer& printer, const LogSink& sink);

// The parts log of reply kind `kind` from `start` on. A non-zero result code in the header →
// Error with that code; a header cut short → 1006. No reply of the kind at all gives an empty
// header ("log_size" 0, empty texts).
std::string FetchPartsLogGeneric(const Printer& printer, uint32_t kind, std::chrono::sys_seconds start,
                                 uint32_t size, const PartsLogSink& sink);

}  // namespace ZubBidi
