/*
 * Encodes the simulated printer's logs for sending. Each log packet becomes one reply with a
 * 16-byte header before its payload. The parts log is first laid out as a single run of bytes,
 * which is then split over several replies or, for the control form, returned in one piece that
 * may be cut short.
 */
#include "printer_sim/LogReplies.h"

#include <algorithm>

namespace printer_sim {
namespace {

constexpr uint32_t kLogPacketIdBase = 0x10000;

// Appends exactly width bytes: longer text is cut without a terminator, shorter text is filled
// with zeros.
void PutText(std::vector<uint8_t>& out, const std::string& text, size_t width) {
  const size_t n = std::min(text.size(), width);
  out.insert(out.end(), text.begin(), text.begin() + static_cast<long>(n));
  out.resize(out.size() + width - n, 0);
}

}  // namespace

std::vector<SimCommand> EncodeLogPackets(const std::vector<SimLogPacket>& packets) {
  std::vector<SimCommand> replies;
  for (const SimLogPacket& packet : packets) {
    SimCommand reply{kLogPacketReply, {}};
    reply.data.reserve(16 + packet.payload.size());
    PutBe32(reply.data, kLogPacketIdBase + packet.sequence);
    PutBe32(reply.data, packet.sequence);
    PutBe32(reply.data, static_cast<uint32_t>(packet.payload.size()));
    reply.data.push_back(packet.last ? 1 : 0);
    // Three 32-bit fields and the flag make 13 bytes; three zeros complete the header so that the
    // payload starts at byte 16.
    reply.data.resize(16, 0);
    reply.data.insert(reply.data.end(), packet.payload.begin(), packet.payload.end());
    replies.push_back(std::move(reply));
  }
  return replies;
}

std::vector<uint8_t> EncodePartsLogBytes(const PrinterState& state) {
  std::vector<uint8_t> bytes;
  PutBe32(bytes, static_cast<uint32_t>(state.partsLog.resultCode));
  PutText(bytes, state.digits18Code, 18);
  // Result code and digits take 22 bytes, so these two zeros put the serial number at byte 24 and
  // the body at byte 36.
  bytes.resize(bytes.size() + 2, 0);
  PutText(bytes, state.serialNumber, 12);
  bytes.insert(bytes.end(), state.partsLog.body.begin(), state.partsLog.body.end());
  return bytes;
}

std::vector<uint8_t> EncodeControlPartsLog(const PrinterState& state) {
  std::vector<uint8_t> bytes = EncodePartsLogBytes(state);
  // The configured length can only shorten the log; a larger one has no effect.
  if (state.partsLog.controlLength && *state.partsLog.controlLength < bytes.size()) {
    bytes.resize(*state.partsLog.controlLength);
  }
  return bytes;
}

std::vector<SimCommand> EncodePartsLog(const PrinterState& state) {
  const std::vector<uint8_t> bytes = EncodePartsLogBytes(state);
  std::vector<SimCommand> replies;
  // A piece size of zero is raised to 1, since the loop below would otherwise never advance.
  const size_t piece = std::max<size_t>(1, state.partsLog.pieceSize);
  for (size_t at = 0; at < bytes.size(); at += piece) {
    // The last piece may be shorter: 80 bytes in pieces of 32 give 32, 32 and 16.
    const size_t n = std::min(piece, bytes.size() - at);
    replies.push_back({state.partsLog.replyCode,
                       {bytes.begin() + static_cast<long>(at), bytes.begin() + static_cast<long>(at + n)}});
  }
  return replies;
}

}  // namespace printer_sim
