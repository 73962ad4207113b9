// The reply readers: parse reply messages straight from a BasicInputStream, over USB (a message at
// a time) and over the network (a data frame at a time), delivering whole messages, command by
// command, or data chunks to a sink. Every framing fault is Error 1006; failures of the stream
// itself pass through unchanged. A length read from the wire never sizes an allocation before its
// bytes have arrived.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <istream>
#include <iterator>
#include <span>
#include <vector>

#include "commands/Command.h"
#include "commands/Reply.h"

namespace ZubBidi {

using ReplyInputIterator = std::istreambuf_iterator<char>;

// Takes each command of a message of the expected transaction as soon as its frame is complete.
using CommandCallback = std::function<void(const Command&)>;
// Takes (reply command code, chunk start, chunk size); (code, nullptr, 0) ends a command.
using ReplyDataSink = std::function<void(uint32_t code, const uint8_t* data, size_t size)>;

// The sink readers hand a frame's data over in pieces of this size; the last piece holds the
// remainder and is empty when the length is a multiple of it.
inline constexpr size_t kSinkChunkSize = 1024;

// Iterator forms: `pos` is advanced past what was read (the position is the stream buffer's own).

// Parses exactly one reply message, whatever its transaction identifier; returns the position
// after its end block.
ReplyInputIterator ReadReplyFromUsb(ReplyInputIterator& pos, ReplyInputIterator end, Reply& reply);

// Parses one reply message; when its transaction identifier equals `expectedTransactionId`, hands
// each command to `callback` and adds one to `counter` per command. The message's identifier is
// stored in *transactionId when that is given.
ReplyInputIterator ReadReplyFromUsbStreaming(ReplyInputIterator& pos, ReplyInputIterator end,
                                             uint32_t expectedTransactionId, const CommandCallback& callback,
                                             size_t& counter, uint32_t* transactionId = nullptr);

// Parses one reply message; when its identifier is the expected one, passes each frame's data to
// `sink` in kSinkChunkSize pieces followed by (code, nullptr, 0), and adds one to `counter` per
// frame. Data of other transactions is read in the same pieces and dropped.
ReplyInputIterator ReadReplyFromUsbToSink(ReplyInputIterator& pos, ReplyInputIterator end,
                                          uint32_t expectedTransactionId, const ReplyDataSink& sink,
                                          size_t& counter);

// Finds the next network data frame and returns its payload (exactly its length in bytes).
std::vector<uint8_t> ReadNetworkFramePayload(ReplyInputIterator& pos, ReplyInputIterator end);

// Finds the next network data frame, skips its header and reads one reply message as
// ReadReplyFromUsbStreaming does (the frame's length does not bound it). Returns the number of
// commands handed to the callback.
size_t ReadReplyFromNetworkStreaming(ReplyInputIterator& pos, ReplyInputIterator end,
                                     uint32_t expectedTransactionId, const CommandCallback& callback);

// As ReadReplyFromNetworkStreaming, delivering as ReadReplyFromUsbToSink does. Returns the number
// of frames delivered to the sink.
size_t ReadReplyFromNetworkToSink(ReplyInputIterator& pos, ReplyInputIterator end, uint32_t expectedTransactionId,
                                  const ReplyDataSink& sink);

// Input-stream forms: the same readers over the stream's buffer (bulk data is read with sgetn).
void ReadReplyFromUsb(std::istream& in, Reply& reply);
// Returns the message's transaction identifier.
uint32_t ReadReplyFromUsbStreaming(std::istream& in, uint32_t expectedTransactionId,
                                   const CommandCallback& callback, size_t& counter);
uint32_t ReadReplyFromUsbToSink(std::istream& in, uint32_t expectedTransactionId, const ReplyDataSink& sink,
                                size_t& counter);
std::vector<uint8_t> ReadNetworkFramePayload(std::istream& in);
size_t ReadReplyFromNetworkStreaming(std::istream& in, uint32_t expectedTransactionId,
                                     const CommandCallback& callback);
size_t ReadReplyFromNetworkToSink(std::istream& in, uint32_t expectedTransactionId, const ReplyDataSink& sink);

// Everything up to the end of the stream.
std::vector<uint8_t> ReadAllBytes(std::istream& in);

// The readers' steps in forms that parse a byte buffer; each advances `in` past what it consumed
// and has the stream readers' rules and Error 1006 cases. No exchange uses them.
namespace reply_buffer {

// Skips to the start marker and reads the 27 header bytes into the header fields of `reply`.
void FindStartMarkerAndReadHeader(std::span<const uint8_t>& in, Reply& reply);
void SkipZeroBytes(std::span<const uint8_t>& in);
// Reads one "##" frame; false (nothing consumed) when the input is empty or does not begin
// with '#'.
bool ReadCommandFrame(std::span<const uint8_t>& in, Command& command);
// Reads the 16-byte end block into the trailer fields of `reply`.
void ReadEndBlock(std::span<const uint8_t>& in, Reply& reply);
// Finds the next network data frame and returns its payload.
std::vector<uint8_t> ExtractNetworkFramePayload(std::span<const uint8_t>& in);

}  // namespace reply_buffer

}  // namespace ZubBidi
