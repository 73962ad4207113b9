/*
 * Turns the bytes of a request job into a RequestJob and builds the reply messages that answer
 * one. Both directions share a layout: a fixed-size header, command frames that begin with "##",
 * and a fixed-size trailer, with ids, codes and lengths stored high byte first. ParseRequestJob
 * moves a single offset forward and gives up at the first part that does not fit, while
 * MakeReplyMessage appends the same parts in order.
 */
#include "printer_sim/RequestJob.h"

#include <algorithm>

namespace printer_sim {
namespace {

size_t SkipNuls(std::span<const uint8_t> bytes, size_t at) {
  while (at < bytes.size() && bytes[at] == 0) ++at;
  return at;
}

// The offset must not lie past the end, or the unsigned subtraction would wrap round and let
// std::equal read beyond the bytes.
bool HasMarker(std::span<const uint8_t> bytes, size_t at, std::span<const uint8_t> marker) {
  return bytes.size() - at >= marker.size() && std::equal(marker.begin(), marker.end(), bytes.begin() + static_cast<long>(at));
}

std::optional<RequestJob> Fail(std::string& error, std::string reason) {
  error = std::move(reason);
  return std::nullopt;
}

}  // namespace

std::optional<RequestJob> ParseRequestJob(std::span<const uint8_t> bytes, std::string& error) {
  size_t at = SkipNuls(bytes, 0);
  if (!HasMarker(bytes, at, kHeaderMarker)) return Fail(error, "no request header marker");
  if (bytes.size() - at < kHeaderSize) return Fail(error, "request header cut short");
  RequestJob job;
  job.headerCodeLow = bytes[at + 5];
  job.headerCodeHigh = bytes[at + 6];
  job.transactionId = ReadBe32(&bytes[at + 8]);
  at += kHeaderSize;

  while (at < bytes.size() && bytes[at] == '#') {
    if (bytes.size() - at < kFrameHeaderSize) return Fail(error, "command frame header cut short");
    if (bytes[at + 1] != '#') return Fail(error, "command frame without its second '#'");
    SimCommand command;
    command.code = ReadBe16(&bytes[at + 2]);
    uint32_t length = ReadBe32(&bytes[at + 4]);
    at += kFrameHeaderSize;
    // Comparing with what is left, rather than adding the length to the offset, keeps a huge
    // length from overflowing. With 10 bytes left, a length of 11 is refused.
    if (bytes.size() - at < length) return Fail(error, "command frame data cut short");
    command.data.assign(bytes.begin() + static_cast<long>(at), bytes.begin() + static_cast<long>(at + length));
    at += length;
    job.commands.push_back(std::move(command));
  }

  if (!HasMarker(bytes, at, kTrailerMarker)) return Fail(error, "no request trailer marker");
  if (bytes.size() - at < kTrailerSize) return Fail(error, "request trailer cut short");
  job.trailerCode = bytes[at + 5];
  // Kept beside the header's id without comparing the two, so a job whose ids differ still parses.
  job.trailerTransactionId = ReadBe32(&bytes[at + 8]);
  at += kTrailerSize;
  if (SkipNuls(bytes, at) != bytes.size()) return Fail(error, "bytes other than NUL after the trailer");
  return job;
}

std::vector<uint8_t> MakeReplyMessage(const RequestJob& request, uint32_t transactionId,
                                      std::span<const SimCommand> replies) {
  std::vector<uint8_t> message(kHeaderMarker.begin(), kHeaderMarker.end());
  message.push_back(request.headerCodeLow);
  message.push_back(request.headerCodeHigh);
  message.push_back(0);
  PutBe32(message, transactionId);
  message.resize(kHeaderSize, 0);
  for (const SimCommand& reply : replies) {
    message.push_back('#');
    message.push_back('#');
    PutBe16(message, reply.code);
    PutBe32(message, static_cast<uint32_t>(reply.data.size()));
    message.insert(message.end(), reply.data.begin(), reply.data.end());
  }
  size_t trailerStart = message.size();
  message.insert(message.end(), kTrailerMarker.begin(), kTrailerMarker.end());
  message.resize(trailerStart + kTrailerSize, 0);
  // The trailer already has its full size, so the id is written in place: 0x01020304 puts 0x01 at
  // offset 8 and 0x04 at offset 11. The other bytes after the marker stay zero.
  for (int i = 0; i < 4; ++i) message[trailerStart + 8 + static_cast<size_t>(i)] = static_cast<uint8_t>(transactionId >> (24 - 8 * i));
  return message;
}

}  // namespace printer_sim
