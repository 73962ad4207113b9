// A client for the simulator's tests that writes the wire bytes itself, so the tests check the
// simulator against the byte layouts rather than against its own code.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/Ipv4Address.h"
#include "platform/TcpConnection.h"

namespace sim_test {

struct Command {
  uint16_t code;
  std::vector<uint8_t> data;
};

// A request job: 2432 NULs, header, frames, trailer, 2048 NULs, NULs up to a multiple of 10240.
std::vector<uint8_t> RequestJobBytes(uint32_t transactionId, const std::vector<Command>& commands);
// "@@", the two-byte field, the big-endian length and the payload.
std::vector<uint8_t> Frame(uint16_t field, const std::vector<uint8_t>& payload);

struct Received {
  std::vector<uint8_t> bytes;
  bool closed = false;  // the simulator ended the connection (else the wait ran out)
};

// Connects, sends bytes and collects what comes back until the simulator closes or nothing has
// arrived for quietLimit.
Received Exchange(const platform::Ipv4Address& address, uint16_t port, const std::vector<uint8_t>& bytes,
                  std::chrono::milliseconds quietLimit = std::chrono::seconds(5));

struct ReplyFrame {
  uint32_t declaredLength;
  std::vector<uint8_t> payload;  // what arrived of it
};
// Splits received bytes into "@@" frames; the last one may be shorter than it claims.
std::vector<ReplyFrame> SplitFrames(const std::vector<uint8_t>& bytes);

struct ReplyMessage {
  uint32_t transactionId;
  uint32_t trailerTransactionId;
  std::vector<Command> commands;
};
// Reads a reply message laid out as header, frames, trailer; none when it is not one.
std::optional<ReplyMessage> ReadReplyMessage(const std::vector<uint8_t>& bytes);

}  // namespace sim_test
