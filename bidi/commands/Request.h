// A request of command frames and its serialiser: a 2432-byte lead of NUL bytes, the 32-byte
// header, one frame per command, the 16-byte trailer, then a run of NUL bytes and NUL padding to a
// block boundary in the order the framing gives (by default 2048 NUL bytes, then padding to a
// multiple of 10240 bytes).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "commands/Command.h"

namespace ZubBidi {

inline constexpr uint16_t kRequestHeaderCode = 0x430C;
inline constexpr size_t kRequestLeadSize = 2432;
inline constexpr size_t kRequestHeaderSize = 32;
inline constexpr size_t kRequestTrailerSize = 16;
inline constexpr size_t kRequestTailSize = 2048;
inline constexpr size_t kRequestBlockSize = 10240;
// Every command frame a builder adds carries at least this many data bytes.
inline constexpr size_t kMinimumCommandData = 8;

// Start and end markers of the header and trailer blocks: ESC "|10@" and ESC "|10$".
inline constexpr uint8_t kStartMarker[5] = {0x1B, 0x7C, 0x31, 0x30, 0x40};
inline constexpr uint8_t kEndMarker[5] = {0x1B, 0x7C, 0x31, 0x30, 0x24};

// The framing of a serialised request.
struct SerializationParams {
  // Bytes reserved before the request is built.
  uint64_t initial_capacity;
  // The request is padded with NUL bytes to a multiple of this; a request already on a boundary
  // gets a whole further block.
  uint64_t block_size;
  // NUL bytes added after the trailer.
  uint64_t trailing_zero_run;
  // True: the NUL run first, then the block padding; false: the padding first, then the run.
  bool zeros_before_padding;

  friend constexpr bool operator==(const SerializationParams&, const SerializationParams&) = default;
};

// The framing every printer takes unless the library's build frames by machine type.
inline constexpr SerializationParams kCanonicalSerialization{kRequestBlockSize, kRequestBlockSize, kRequestTailSize,
                                                             true};

struct RequestCommand {
  Command command;
  // True when the printer answers this command with a reply command (not sent on the wire).
  bool reply_expected = true;
};

struct Request {
  uint16_t header_code = kRequestHeaderCode;
  uint32_t transaction_id = 0;
  std::vector<RequestCommand> commands;
  uint8_t trailer_code = 0;
  uint32_t trailer_transaction_id = 0;

  // The whole job stream, framed canonically.
  std::vector<uint8_t> Serialize() const;
  // The whole job stream in the given framing; a block size of 0 is taken as the canonical one.
  std::vector<uint8_t> Serialize(const SerializationParams& params) const;
  // The 32-byte header block.
  std::vector<uint8_t> SerializeHeader() const;
  // The 16-byte trailer block.
  std::vector<uint8_t> SerializeTrailer() const;
  // The number of commands whose reply_expected is set.
  size_t CountExpectedReplies() const;
};

// An empty request of the builders' form: header code 0x430C and the transaction identifier in
// header and trailer.
Request MakeRequest(uint32_t transactionId);

// Appends a command; data shorter than 8 bytes is zero-filled to 8 (the builders' convention).
void AppendCommand(Request& request, uint16_t code, std::vector<uint8_t> data, bool replyExpected = true);

}  // namespace ZubBidi
