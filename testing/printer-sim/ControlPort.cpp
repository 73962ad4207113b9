/*
 * Serves one request on the control connection: it reads a framed packet, records it, chooses the
 * payload and reply code from the simulator's state, and sends the frame with whatever fault is
 * set. A malformed or oversized request ends the exchange without a reply and without being
 * logged.
 */
#include <algorithm>
#include <span>
#include <vector>

#include "printer_sim/LogReplies.h"
#include "printer_sim/PrinterSimulator.h"
#include "printer_sim/StatusReplies.h"

namespace printer_sim {
namespace {

// Control requests are a few bytes; a longer packet is refused unread.
constexpr uint32_t kMaxControlPayload = 1u << 20;
constexpr uint16_t kWrongReplyCodeOffset = 0x101;
constexpr uint32_t kOverstatement = 16;

}  // namespace

void PrinterSimulator::ServeControlPort(platform::TcpConnection& connection) {
  uint8_t header[kFrameHeaderSize];
  if (!ReadExactly(connection, header, sizeof header) || header[0] != '@' || header[1] != '@') return;
  uint16_t code = ReadBe16(header + 2);
  uint32_t length = ReadBe32(header + 4);
  if (length > kMaxControlPayload) return;
  std::vector<uint8_t> request(length);
  if (!ReadExactly(connection, request.data(), request.size())) return;

  Fault fault = CurrentFault();
  std::vector<uint8_t> payload;
  uint16_t replyCode = StatusControlReplyCode(code, options_.model);
  // The parts log leaves in pieces, as a printer that streams it while reading it would send it.
  size_t pieceSize = 0;
  std::vector<uint8_t> trailing;
  {
    // Held only while the state is read and changed. Payload and trailing bytes are copied out, so
    // the delay and the sending below don't block other users of the state.
    std::lock_guard<std::mutex> lock(stateMutex_);
    ++state_.controlPackets;
    state_.controlLog.push_back(code);
    state_.controlRequestPayloads.push_back(request);
    if (options_.journal) options_.journal->ControlReceived(code, request);
    // A preset payload comes first, even for the parts log, which then keeps the usual reply code
    // and isn't cut into pieces.
    if (auto preset = state_.controlPayloads.find(code); preset != state_.controlPayloads.end()) {
      payload = preset->second;
    } else if (code == kPartsLogControlRequest) {
      payload = EncodeControlPartsLog(state_);
      replyCode = state_.partsLog.controlReplyCode;
      // At least 1, because 0 means sending in one go and would also keep the loop below from
      // advancing.
      pieceSize = std::max<size_t>(1, state_.partsLog.pieceSize);
    } else {
      payload = StatusControlPayload(code, state_).value_or(std::vector<uint8_t>(4, 0));
    }
    trailing = state_.controlTrailingBytes;
  }
  if (fault == Fault::WrongControlReplyCode) replyCode = static_cast<uint16_t>(code + kWrongReplyCodeOffset);
  // Counts the payload alone, not the trailing bytes. With the overstating fault, a 4-byte payload
  // is declared as 20.
  uint32_t declared = static_cast<uint32_t>(payload.size());
  if (fault == Fault::OverstatedFrameLength) declared += kOverstatement;

  DelayReply();
  std::vector<uint8_t> frame = MakeFrame(replyCode, declared, payload);
  frame.insert(frame.end(), trailing.begin(), trailing.end());
  // Pieces are used only without a fault or pacing; otherwise SendReply handles the whole frame.
  if (pieceSize != 0 && fault == Fault::None && pacingBytesPerStep_.load() == 0) {
    for (size_t at = 0; at < frame.size(); at += pieceSize) {
      if (!connection.SendAll(std::span(frame).subspan(at, std::min(pieceSize, frame.size() - at))).sent)
        break;
    }
  } else {
    SendReply(connection, frame, fault);
  }
  FinishConnection(connection, fault);
}

}  // namespace printer_sim
