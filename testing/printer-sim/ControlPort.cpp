#include <vector>

#include "printer_sim/PrinterSimulator.h"
#include "printer_sim/StatusReplies.h"

namespace printer_sim {
namespace {

// Control requests are a few bytes; a longer packet is refused unread.
constexpr uint32_t kMaxControlPayload = 1u << 20;
constexpr uint16_t kReplyCodeOffset = 0x100;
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
  {
    std::lock_guard<std::mutex> lock(stateMutex_);
    ++state_.controlPackets;
    state_.controlLog.push_back(code);
    if (options_.journal) options_.journal->ControlReceived(code, request);
    if (auto preset = state_.controlPayloads.find(code); preset != state_.controlPayloads.end()) {
      payload = preset->second;
    } else {
      payload = StatusControlPayload(code, state_).value_or(std::vector<uint8_t>(4, 0));
    }
  }
  uint16_t replyCode =
      static_cast<uint16_t>(code + (fault == Fault::WrongControlReplyCode ? kWrongReplyCodeOffset : kReplyCodeOffset));
  uint32_t declared = static_cast<uint32_t>(payload.size());
  if (fault == Fault::OverstatedFrameLength) declared += kOverstatement;

  DelayReply();
  SendReply(connection, MakeFrame(replyCode, declared, payload), fault);
  FinishConnection(connection, fault);
}

}  // namespace printer_sim
