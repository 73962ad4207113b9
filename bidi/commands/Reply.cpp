/*
 * Splits received bytes into reply messages. ParseReplyCommands calls ParseReplyMessage
 * repeatedly, each time from the position the previous call returned, until the bytes run out or a
 * message fails. Within a message the parser walks one pointer through start marker, header,
 * command frames and trailer, and checks the remaining range before it reads.
 */
#include "commands/Reply.h"

#include <algorithm>
#include <iterator>

#include "platform/ByteOrder.h"
#include "commands/Request.h"
#include "communications/Error.h"

namespace ZubBidi {
namespace {

constexpr size_t kHeaderRest = kRequestHeaderSize - sizeof(kStartMarker);

// Reads a big-endian number of `width` bytes from up to `available` bytes; missing bytes are 0.
uint32_t LoadBeZeroFilled(const uint8_t* p, size_t available, size_t width) {
  uint32_t value = 0;
  for (size_t i = 0; i < width; ++i) value = (value << 8) | (i < available ? p[i] : 0u);
  return value;
}

// May return last, so callers must compare the result with last before they read through it.
const uint8_t* SkipNul(const uint8_t* p, const uint8_t* last) {
  while (p != last && *p == 0) ++p;
  return p;
}

}  // namespace

const uint8_t* ParseReplyMessage(const uint8_t* first, const uint8_t* last, Reply& reply) {
  // Searching for the marker skips whatever precedes it, such as a run of NUL bytes.
  const uint8_t* p = std::search(first, last, std::begin(kStartMarker), std::end(kStartMarker));
  RequireExpectedReply(p != last);
  p += sizeof(kStartMarker);
  RequireExpectedReply(p != last);

  // Filled locally and moved into the caller's reply only at the end, so a message that throws
  // leaves that object unchanged.
  Reply parsed;
  // Header bytes 5, 6 and 8-11 of the 32-byte header are bytes 0, 1 and 3-6 after the marker.
  size_t headerBytes = std::min<size_t>(kHeaderRest, static_cast<size_t>(last - p));
  uint8_t header[kHeaderRest] = {};
  std::copy(p, p + headerBytes, header);
  p += headerBytes;
  parsed.header_code = static_cast<uint16_t>(header[0] | (header[1] << 8));
  parsed.transaction_id = platform::LoadBe32(header + 3);
  RequireExpectedReply(p != last);
  p = SkipNul(p, last);
  RequireExpectedReply(p != last);

  // Every frame opens with this byte twice; any other byte ends the loop and must then begin the
  // trailer.
  while (*p == kFrameMarkerByte) {
    ++p;
    RequireExpectedReply(p != last && *p == kFrameMarkerByte);
    ++p;
    RequireExpectedReply(last - p >= 2);
    Command command;
    command.code = platform::LoadBe16(p);
    p += 2;
    // Strictly more than 4, because something must still follow the length field, even when the
    // length is 0.
    RequireExpectedReply(last - p > 4);
    uint32_t length = platform::LoadBe32(p);
    p += 4;
    // The frame must be there whole before anything is allocated for it.
    RequireExpectedReply(static_cast<size_t>(last - p) >= length);
    command.data.assign(p, p + length);
    p += length;
    parsed.commands.push_back(std::move(command));
    p = SkipNul(p, last);
    RequireExpectedReply(p != last);
  }

  size_t trailerBytes = std::min<size_t>(kRequestTrailerSize, static_cast<size_t>(last - p));
  RequireExpectedReply(trailerBytes >= sizeof(kEndMarker) &&
                       std::equal(std::begin(kEndMarker), std::end(kEndMarker), p));
  parsed.trailer_code = trailerBytes > 5 ? p[5] : 0;
  // With a 10-byte trailer whose bytes 8 and 9 are AB CD, the identifier reads as 0xABCD0000.
  parsed.trailer_transaction_id = trailerBytes > 8 ? LoadBeZeroFilled(p + 8, trailerBytes - 8, 4) : 0;
  p += trailerBytes;

  reply = std::move(parsed);
  return p;
}

std::vector<Reply> ParseReplyCommands(std::span<const uint8_t> bytes) {
  std::vector<Reply> replies;
  const uint8_t* p = bytes.data();
  const uint8_t* last = bytes.data() + bytes.size();
  while (p != last) {
    Reply reply;
    try {
      // Padding after the last message also ends up in the catch below, since no further start
      // marker is found in it; the replies already collected are kept.
      p = ParseReplyMessage(p, last, reply);
    } catch (...) {
      break;
    }
    replies.push_back(std::move(reply));
  }
  return replies;
}

}  // namespace ZubBidi
