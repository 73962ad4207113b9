// The printer log arrives as numbered packets inside reply commands of code 6, possibly out of
// order. The assembler hands their payloads to the caller's sink in sequence order, holding back
// packets that arrive early.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "commands/Command.h"
#include "status/SequenceRef.h"

namespace ZubBidi {

inline constexpr uint16_t kLogPacketCode = 6;
inline constexpr size_t kLogPacketHeadSize = 16;

// Takes (bytes, count); returns false when it wants no more.
using LogSink = std::function<bool(const uint8_t* data, size_t size)>;

struct LogPacket {
  uint32_t id = 0;
  uint32_t sequence = 0;
  uint32_t length = 0;
  uint8_t last = 0;
  SequenceRef payload;  // points into the parsed data
};

// Fewer than 16 bytes, or fewer than 16 + the declared length → Error 1006. Bytes after the
// payload are ignored.
LogPacket ParseLogPacket(SequenceRef data);

class LogPacketAssembler {
 public:
  explicit LogPacketAssembler(LogSink sink) : sink_(std::move(sink)) {}
  LogPacketAssembler(const LogPacketAssembler&) = delete;
  LogPacketAssembler& operator=(const LogPacketAssembler&) = delete;

  // Commands of other codes are ignored. A packet whose number was already taken, or is already
  // held, is dropped: kept, it would stand in front of the held packets forever and stall the log.
  void Add(const Command& command);
  bool IsDone() const { return done_; }

 private:
  // Passes one payload on unless the sink has stopped; true when it was the last packet.
  bool Take(SequenceRef payload, bool last);

  LogSink sink_;
  uint64_t next_sequence_ = 0;
  // Early packets by sequence number, each with its own copy of the payload: the reply command
  // that carried it may be gone once Add returns.
  std::map<uint64_t, std::pair<std::vector<uint8_t>, bool>> pending_;
  bool done_ = false;
  bool stopped_ = false;
};

}  // namespace ZubBidi
