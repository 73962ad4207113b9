// The reply commands of the two log commands, which answer with many reply commands instead of
// one: the printer log (0x23) as numbered packets of code 6, the parts log (0x97) as its header
// and body cut into pieces; and the parts log of the control port (code 11), one packet.
#pragma once

#include <cstdint>
#include <vector>

#include "printer_sim/PrinterState.h"
#include "printer_sim/Wire.h"

namespace printer_sim {

inline constexpr uint16_t kFetchLogRequest = 0x23;
inline constexpr uint16_t kFetchPartsLogRequest = 0x97;
inline constexpr uint16_t kLogPacketReply = 6;

std::vector<SimCommand> EncodeLogPackets(const std::vector<SimLogPacket>& packets);

inline constexpr uint16_t kPartsLogControlRequest = 11;

// Result code, digits-18 code (18 bytes, NUL-padded), 2 zero bytes, serial number (12 bytes),
// then the body.
std::vector<uint8_t> EncodePartsLogBytes(const PrinterState& state);

// EncodePartsLogBytes cut into reply commands of at most pieceSize bytes.
std::vector<SimCommand> EncodePartsLog(const PrinterState& state);

// The payload of the control port's parts-log packet: EncodePartsLogBytes, ending after
// controlLength bytes when that is set.
std::vector<uint8_t> EncodeControlPartsLog(const PrinterState& state);

}  // namespace printer_sim
