/*
 * Parses log packets and feeds them to the sink in sequence order. Add drops old numbers, holds
 * early ones and, once the expected packet arrives, passes on the held packets that follow it
 * directly.
 */
#include "commands/LogPacket.h"

#include "communications/Error.h"

namespace ZubBidi {

LogPacket ParseLogPacket(SequenceRef data) {
  if (data.size() < kLogPacketHeadSize) throw MakeUnexpectedReplyError();
  LogPacket packet;
  packet.id = platform::LoadBe32(data.data());
  packet.sequence = platform::LoadBe32(data.data() + 4);
  packet.length = platform::LoadBe32(data.data() + 8);
  packet.last = data.data()[12];
  // The sum is taken in 64 bits so that a declared length near the 32-bit limit cannot wrap and
  // pass.
  if (uint64_t{data.size()} < kLogPacketHeadSize + uint64_t{packet.length}) throw MakeUnexpectedReplyError();
  packet.payload = data.substr(kLogPacketHeadSize, packet.length);
  return packet;
}

bool LogPacketAssembler::Take(SequenceRef payload, bool last) {
  // After a refusal the numbering still advances, so the last packet can still be recognised.
  if (!stopped_ && !sink_(payload.data(), payload.size())) stopped_ = true;
  ++next_sequence_;
  if (last) done_ = true;
  return last;
}

void LogPacketAssembler::Add(const Command& command) {
  if (command.code != kLogPacketCode) return;
  const LogPacket packet = ParseLogPacket(ViewOf(command.data));
  const uint64_t sequence = packet.sequence;
  if (sequence < next_sequence_) return;
  if (sequence > next_sequence_) {
    pending_.try_emplace(sequence, std::vector<uint8_t>(packet.payload.begin(), packet.payload.end()),
                         packet.last != 0);
    return;
  }
  if (Take(packet.payload, packet.last != 0)) return;
  // With 2, 3 and 5 held, the arrival of 1 releases 2 and 3 and stops at the gap before 5.
  for (auto it = pending_.begin(); it != pending_.end() && it->first == next_sequence_; it = pending_.erase(it)) {
    const auto& [payload, last] = it->second;
    if (Take(ViewOf(payload), last)) {
      pending_.erase(it);
      return;
    }
  }
}

}  // namespace ZubBidi
