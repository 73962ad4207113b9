/*
 * Builds the wire bytes a client sends to the simulated printer and takes its answers apart again.
 * A test wraps commands with RequestJobBytes and Frame, sends them with Exchange, then passes the
 * collected bytes through SplitFrames and each payload through ReadReplyMessage. Numbers are
 * big-endian throughout. No state is kept between calls, and each Exchange opens its own
 * connection.
 */
#include "RawClient.h"

#include <algorithm>

namespace sim_test {
namespace {

void Be16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(static_cast<uint8_t>(v >> 8));
  out.push_back(static_cast<uint8_t>(v));
}
void Be32(std::vector<uint8_t>& out, uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<uint8_t>(v >> s));
}
// Widened before shifting, as a top byte of 0x80 or more would otherwise reach the sign bit of an
// int. Callers check that four bytes are there.
uint32_t Get32(const uint8_t* p) { return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3]; }

}  // namespace

std::vector<uint8_t> RequestJobBytes(uint32_t transactionId, const std::vector<Command>& commands) {
  std::vector<uint8_t> job(2432, 0);
  for (uint8_t b : {0x1B, 0x7C, 0x31, 0x30, 0x40, 0x0C, 0x43, 0x00}) job.push_back(b);
  Be32(job, transactionId);
  // Fills the job header up to 32 bytes: 8 of escape, 4 of transaction number and these 20.
  job.resize(job.size() + 20, 0);
  for (const Command& c : commands) {
    job.push_back('#');
    job.push_back('#');
    Be16(job, c.code);
    Be32(job, static_cast<uint32_t>(c.data.size()));
    job.insert(job.end(), c.data.begin(), c.data.end());
  }
  for (uint8_t b : {0x1B, 0x7C, 0x31, 0x30, 0x24, 0x00, 0x00, 0x00}) job.push_back(b);
  Be32(job, transactionId);
  // Four zeros complete the 16-byte trailer; the 2048 after them are filler.
  job.resize(job.size() + 4 + 2048, 0);
  // Pads to a multiple of 10240. Without commands the job is 2432 + 32 + 16 + 2048 = 4528 bytes
  // and grows to 10240; a job already at a multiple gains another full 10240.
  job.resize(job.size() + 10240 - job.size() % 10240, 0);
  return job;
}

std::vector<uint8_t> Frame(uint16_t field, const std::vector<uint8_t>& payload) {
  std::vector<uint8_t> frame{'@', '@'};
  Be16(frame, field);
  Be32(frame, static_cast<uint32_t>(payload.size()));
  frame.insert(frame.end(), payload.begin(), payload.end());
  return frame;
}

Received Exchange(const platform::Ipv4Address& address, uint16_t port, const std::vector<uint8_t>& bytes,
                  std::chrono::milliseconds quietLimit) {
  Received received;
  auto connected = platform::ConnectTcp(std::vector{address}, port);
  if (!connected.connection) return received;
  if (!connected.connection->SendAll(bytes).sent) return received;
  std::vector<uint8_t> buffer(65536);
  for (;;) {
    // The limit applies to each wait anew, not to the whole exchange, so a peer that keeps sending
    // keeps the loop going. A peer that stays silent without closing ends it with closed false.
    auto result = connected.connection->Receive(buffer, quietLimit);
    if (result.outcome != platform::ReceiveOutcome::Received) {
      received.closed = result.outcome == platform::ReceiveOutcome::Closed;
      return received;
    }
    received.bytes.insert(received.bytes.end(), buffer.begin(), buffer.begin() + static_cast<long>(result.count));
  }
}

std::vector<ReplyFrame> SplitFrames(const std::vector<uint8_t>& bytes) {
  std::vector<ReplyFrame> frames;
  size_t at = 0;
  while (bytes.size() - at >= 8 && bytes[at] == '@' && bytes[at + 1] == '@') {
    ReplyFrame frame{Get32(&bytes[at + 4]), {}};
    at += 8;
    // A frame cut short keeps the bytes that did arrive, and declaredLength still tells what was
    // promised: 100 declared with 10 present gives a payload of 10. It also keeps `at` within the
    // buffer, so the subtraction in the loop condition can't wrap.
    size_t available = std::min<size_t>(frame.declaredLength, bytes.size() - at);
    frame.payload.assign(bytes.begin() + static_cast<long>(at), bytes.begin() + static_cast<long>(at + available));
    at += available;
    frames.push_back(std::move(frame));
  }
  return frames;
}

std::optional<ReplyMessage> ReadReplyMessage(const std::vector<uint8_t>& b) {
  const std::vector<uint8_t> header{0x1B, 0x7C, 0x31, 0x30, 0x40};
  const std::vector<uint8_t> trailer{0x1B, 0x7C, 0x31, 0x30, 0x24};
  // 48 is the 32-byte header plus the 16-byte trailer, the size of a message without commands.
  if (b.size() < 48 || !std::equal(header.begin(), header.end(), b.begin())) return std::nullopt;
  ReplyMessage message{Get32(&b[8]), 0, {}};
  size_t at = 32;
  while (b.size() - at >= 8 && b[at] == '#' && b[at + 1] == '#') {
    uint32_t length = Get32(&b[at + 4]);
    Command command{static_cast<uint16_t>((b[at + 2] << 8) | b[at + 3]), {}};
    at += 8;
    // Comparing with the bytes left, rather than adding length to `at`, avoids overflow for a huge
    // length. Unlike a frame, a command cut short rejects the whole message.
    if (b.size() - at < length) return std::nullopt;
    command.data.assign(b.begin() + static_cast<long>(at), b.begin() + static_cast<long>(at + length));
    at += length;
    message.commands.push_back(std::move(command));
  }
  // Exactly the trailer must remain, so stray bytes before or after it are refused too. Its
  // transaction number is returned beside the header's, and comparing them is left to the caller.
  if (b.size() - at != 16 || !std::equal(trailer.begin(), trailer.end(), b.begin() + static_cast<long>(at))) {
    return std::nullopt;
  }
  message.trailerTransactionId = Get32(&b[at + 8]);
  return message;
}

}  // namespace sim_test
