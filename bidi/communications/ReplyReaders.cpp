/*
 * Parses printer replies with one set of templates over three byte sources: stream iterators, a
 * stream buffer and a byte span. ReadMessage walks a message from marker to end block and leaves
 * each frame's data to a handler, so whole, per-command and chunked delivery share the same
 * framing rules. The network readers first run FindNetworkFrame to reach the payload. Sources
 * advance the caller's own position, so successive calls read successive messages, and bytes
 * consumed before a fault stay consumed.
 */
#include "communications/ReplyReaders.h"

#include <algorithm>
#include <iterator>
#include <streambuf>

#include "platform/ByteOrder.h"
#include "commands/Request.h"
#include "communications/Error.h"
#include "communications/NetworkFrame.h"

namespace ZubBidi {
namespace {

constexpr size_t kHeaderRest = kRequestHeaderSize - sizeof(kStartMarker);
// Gathered frame data grows in steps that at most double what has arrived, so a length from the
// wire never sizes an allocation by itself.
constexpr size_t kFirstDataStep = 4096;

// A byte source over the iterators of a BasicInputStream. The end is only tested when a byte is
// needed, so a reader never waits for bytes beyond the message it reads.
class IteratorSource {
 public:
  IteratorSource(ReplyInputIterator& pos, ReplyInputIterator end) : pos_(pos), end_(end) {}
  bool AtEnd() { return pos_ == end_; }
  uint8_t Peek() { return static_cast<uint8_t>(*pos_); }
  void Skip() { ++pos_; }
  size_t ReadSome(uint8_t* out, size_t count) {
    size_t done = 0;
    // The count is tested first, because comparing with end_ may make the stream wait for a byte
    // beyond the message.
    while (done < count && pos_ != end_) {
      out[done++] = static_cast<uint8_t>(*pos_);
      ++pos_;
    }
    return done;
  }

 private:
  ReplyInputIterator& pos_;
  ReplyInputIterator end_;
};

// A byte source over a stream buffer; bulk reads go through sgetn.
class StreambufSource {
 public:
  // Going to the buffer directly leaves the stream's state flags untouched and lets exceptions
  // from the buffer reach the caller instead of turning into badbit.
  explicit StreambufSource(std::istream& in) : buf_(in.rdbuf()) {}
  bool AtEnd() { return !buf_ || Traits::eq_int_type(buf_->sgetc(), Traits::eof()); }
  // Peek and Skip do not check buf_, so AtEnd must have returned false before either is called.
  uint8_t Peek() { return static_cast<uint8_t>(Traits::to_char_type(buf_->sgetc())); }
  void Skip() { buf_->sbumpc(); }
  size_t ReadSome(uint8_t* out, size_t count) {
    if (!buf_ || count == 0) return 0;
    return static_cast<size_t>(buf_->sgetn(reinterpret_cast<char*>(out), static_cast<std::streamsize>(count)));
  }

 private:
  using Traits = std::char_traits<char>;
  std::streambuf* buf_;
};

// A byte source over a buffer that it advances.
class SpanSource {
 public:
  explicit SpanSource(std::span<const uint8_t>& in) : in_(in) {}
  bool AtEnd() { return in_.empty(); }
  uint8_t Peek() { return in_.front(); }
  void Skip() { in_ = in_.subspan(1); }
  size_t ReadSome(uint8_t* out, size_t count) {
    size_t n = std::min(count, in_.size());
    std::copy_n(in_.begin(), n, out);
    in_ = in_.subspan(n);
    return n;
  }

 private:
  std::span<const uint8_t>& in_;
};

// Consumes bytes up to and including the start marker; a partial marker is started over from the
// byte that broke it. False when the input ends first.
template <class Source>
bool ScanStartMarker(Source& in) {
  while (!in.AtEnd()) {
    if (in.Peek() != kStartMarker[0]) {
      in.Skip();
      continue;
    }
    in.Skip();
    size_t matched = 1;
    // The byte that breaks a match is left unread for the outer loop: with a marker A B C and the
    // input A A B C, the second A ends the first attempt and begins the next.
    while (matched < sizeof(kStartMarker) && !in.AtEnd() && in.Peek() == kStartMarker[matched]) {
      in.Skip();
      ++matched;
    }
    if (matched == sizeof(kStartMarker)) return true;
  }
  return false;
}

template <class Source>
void ReadHeader(Source& in, Reply& reply) {
  uint8_t header[kHeaderRest];
  RequireExpectedReply(in.ReadSome(header, kHeaderRest) == kHeaderRest);
  // This code is little-endian, unlike the multi-byte fields read after it: bytes 34 12 give
  // 0x1234.
  reply.header_code = static_cast<uint16_t>(header[0] | (header[1] << 8));
  reply.transaction_id = platform::LoadBe32(header + 3);
}

template <class Source>
void SkipZeros(Source& in) {
  while (!in.AtEnd() && in.Peek() == 0) in.Skip();
}

// Reads "##", the code and the length of a frame; false when the next byte is not '#'.
template <class Source>
bool ReadFrameHeader(Source& in, uint16_t& code, uint32_t& length) {
  if (in.AtEnd() || in.Peek() != kFrameMarkerByte) return false;
  in.Skip();
  // The first '#' is already consumed, so a lone one cannot be handed back and counts as a fault.
  RequireExpectedReply(!in.AtEnd() && in.Peek() == kFrameMarkerByte);
  in.Skip();
  uint8_t field[4] = {};
  in.ReadSome(field, 2);
  RequireExpectedReply(!in.AtEnd());
  code = platform::LoadBe16(field);
  std::fill(std::begin(field), std::end(field), 0);
  in.ReadSome(field, 4);
  // Asking for one more byte catches a short field, and a complete message passes because its end
  // block still follows. In a bare buffer, a zero-length frame that ends the input is a fault too.
  RequireExpectedReply(!in.AtEnd());
  length = platform::LoadBe32(field);
  return true;
}

// Gathers `length` bytes; the array grows only as bytes arrive.
template <class Source>
std::vector<uint8_t> ReadFrameData(Source& in, uint32_t length) {
  std::vector<uint8_t> data;
  size_t done = 0;
  while (done < length) {
    // A step is at least 4096 bytes unless less remains, and otherwise equals what has arrived: a
    // 20000-byte frame grows to 4096, 8192, 16384 and then 20000.
    size_t step = std::min<size_t>(length - done, std::max(kFirstDataStep, done));
    data.resize(done + step);
    RequireExpectedReply(in.ReadSome(data.data() + done, step) == step);
    done += step;
  }
  return data;
}

// Reads `length` bytes in kSinkChunkSize pieces (n + 1 pieces for n whole ones), handing them to
// the sink when there is one, then ends the command with (code, nullptr, 0).
template <class Source>
void ReadFrameToSink(Source& in, uint16_t code, uint32_t length, const ReplyDataSink* sink) {
  // One buffer serves every piece, so a sink must copy what it wants to keep after its call
  // returns.
  uint8_t chunk[kSinkChunkSize];
  size_t whole = length / kSinkChunkSize;
  // A length of 2500 gives pieces of 1024, 1024 and 452; 2048 gives 1024, 1024 and an empty one
  // whose pointer is not null, so only the null pointer marks the end of a command.
  for (size_t i = 0; i <= whole; ++i) {
    size_t size = i < whole ? kSinkChunkSize : length % kSinkChunkSize;
    RequireExpectedReply(in.ReadSome(chunk, size) == size);
    if (sink) (*sink)(code, chunk, size);
  }
  if (sink) (*sink)(code, nullptr, 0);
}

template <class Source>
void ReadEndBlockBytes(Source& in, Reply& reply) {
  uint8_t block[kRequestTrailerSize];
  // The size is compared first, so an incomplete block is not examined. Whatever byte stopped the
  // frame loop is judged here, as the start of the end marker.
  RequireExpectedReply(in.ReadSome(block, sizeof(block)) == sizeof(block) &&
                       std::equal(std::begin(kEndMarker), std::end(kEndMarker), block));
  reply.trailer_code = block[5];
  reply.trailer_transaction_id = platform::LoadBe32(block + 8);
}

// One reply message: marker, header, zero bytes, frames (each handed to `onFrame`, which reads the
// frame's data), end block. `message` receives the header and trailer fields.
template <class Source, class FrameHandler>
void ReadMessage(Source& in, Reply& message, FrameHandler&& onFrame) {
  // The result can be ignored: without a marker the input has run out, and ReadHeader then raises
  // Error 1006 for the missing bytes.
  ScanStartMarker(in);
  ReadHeader(in, message);
  SkipZeros(in);
  uint16_t code = 0;
  uint32_t length = 0;
  while (ReadFrameHeader(in, code, length)) {
    // The handler must consume exactly length bytes, wanted or not, or the next frame header would
    // be looked for inside the data.
    onFrame(code, length);
    SkipZeros(in);
  }
  ReadEndBlockBytes(in, message);
}

template <class Source>
void ReadWholeMessage(Source& in, Reply& reply) {
  // Parsing into a local leaves the caller's reply unchanged when a fault throws midway.
  Reply message;
  ReadMessage(in, message, [&](uint16_t code, uint32_t length) {
    message.commands.push_back(Command{code, ReadFrameData(in, length)});
  });
  reply = std::move(message);
}

template <class Source>
uint32_t ReadMessageStreaming(Source& in, uint32_t expected, const CommandCallback& callback, size_t& counter) {
  Reply message;
  ReadMessage(in, message, [&](uint16_t code, uint32_t length) {
    // The data is read before the identifier is compared, because frames of another transaction
    // must still be passed over.
    Command command{code, ReadFrameData(in, length)};
    if (message.transaction_id == expected) {
      // Counted before the call, so a command whose callback throws is included.
      ++counter;
      callback(command);
    }
  });
  return message.transaction_id;
}

template <class Source>
uint32_t ReadMessageToSink(Source& in, uint32_t expected, const ReplyDataSink& sink, size_t& counter) {
  Reply message;
  ReadMessage(in, message, [&](uint16_t code, uint32_t length) {
    bool matching = message.transaction_id == expected;
    ReadFrameToSink(in, code, length, matching ? &sink : nullptr);
    // Counted only once the whole frame has reached the sink, so a frame cut short by a fault is
    // not included.
    if (matching) ++counter;
  });
  return message.transaction_id;
}

// Consumes bytes up to and including two consecutive '@', then the 6 header bytes after them;
// returns the length field (bytes missing at the end read as 0).
template <class Source>
uint32_t FindNetworkFrame(Source& in) {
  bool previousWasMarker = false;
  for (;;) {
    RequireExpectedReply(!in.AtEnd());
    uint8_t byte = in.Peek();
    in.Skip();
    if (byte == kNetworkFrameMarkerByte) {
      if (previousWasMarker) break;
      previousWasMarker = true;
    } else {
      previousWasMarker = false;
    }
  }
  uint8_t field[6] = {};
  in.ReadSome(field, sizeof(field));
  // The first two of the six bytes are passed over: 00 00 00 00 01 2C gives a length of 300.
  return platform::LoadBe32(field + 2);
}

template <class Source>
std::vector<uint8_t> ReadFramePayload(Source& in) {
  uint32_t length = FindNetworkFrame(in);
  return ReadFrameData(in, length);
}

}  // namespace

ReplyInputIterator ReadReplyFromUsb(ReplyInputIterator& pos, ReplyInputIterator end, Reply& reply) {
  IteratorSource in(pos, end);
  ReadWholeMessage(in, reply);
  return pos;
}

ReplyInputIterator ReadReplyFromUsbStreaming(ReplyInputIterator& pos, ReplyInputIterator end,
                                             uint32_t expectedTransactionId, const CommandCallback& callback,
                                             size_t& counter, uint32_t* transactionId) {
  IteratorSource in(pos, end);
  uint32_t id = ReadMessageStreaming(in, expectedTransactionId, callback, counter);
  // Stored only after the whole message was read, so a fault leaves the caller's value as it was.
  if (transactionId) *transactionId = id;
  return pos;
}

ReplyInputIterator ReadReplyFromUsbToSink(ReplyInputIterator& pos, ReplyInputIterator end,
                                          uint32_t expectedTransactionId, const ReplyDataSink& sink,
                                          size_t& counter) {
  IteratorSource in(pos, end);
  ReadMessageToSink(in, expectedTransactionId, sink, counter);
  return pos;
}

std::vector<uint8_t> ReadNetworkFramePayload(ReplyInputIterator& pos, ReplyInputIterator end) {
  IteratorSource in(pos, end);
  return ReadFramePayload(in);
}

size_t ReadReplyFromNetworkStreaming(ReplyInputIterator& pos, ReplyInputIterator end,
                                     uint32_t expectedTransactionId, const CommandCallback& callback) {
  IteratorSource in(pos, end);
  FindNetworkFrame(in);
  size_t counter = 0;
  ReadMessageStreaming(in, expectedTransactionId, callback, counter);
  return counter;
}

size_t ReadReplyFromNetworkToSink(ReplyInputIterator& pos, ReplyInputIterator end, uint32_t expectedTransactionId,
                                  const ReplyDataSink& sink) {
  IteratorSource in(pos, end);
  FindNetworkFrame(in);
  size_t counter = 0;
  ReadMessageToSink(in, expectedTransactionId, sink, counter);
  return counter;
}

void ReadReplyFromUsb(std::istream& stream, Reply& reply) {
  StreambufSource in(stream);
  ReadWholeMessage(in, reply);
}

uint32_t ReadReplyFromUsbStreaming(std::istream& stream, uint32_t expectedTransactionId,
                                   const CommandCallback& callback, size_t& counter) {
  StreambufSource in(stream);
  return ReadMessageStreaming(in, expectedTransactionId, callback, counter);
}

uint32_t ReadReplyFromUsbToSink(std::istream& stream, uint32_t expectedTransactionId, const ReplyDataSink& sink,
                                size_t& counter) {
  StreambufSource in(stream);
  return ReadMessageToSink(in, expectedTransactionId, sink, counter);
}

std::vector<uint8_t> ReadNetworkFramePayload(std::istream& stream) {
  StreambufSource in(stream);
  return ReadFramePayload(in);
}

size_t ReadReplyFromNetworkStreaming(std::istream& stream, uint32_t expectedTransactionId,
                                     const CommandCallback& callback) {
  StreambufSource in(stream);
  FindNetworkFrame(in);
  size_t counter = 0;
  ReadMessageStreaming(in, expectedTransactionId, callback, counter);
  return counter;
}

size_t ReadReplyFromNetworkToSink(std::istream& stream, uint32_t expectedTransactionId, const ReplyDataSink& sink) {
  StreambufSource in(stream);
  FindNetworkFrame(in);
  size_t counter = 0;
  ReadMessageToSink(in, expectedTransactionId, sink, counter);
  return counter;
}

std::vector<uint8_t> ReadAllBytes(std::istream& stream) {
  StreambufSource in(stream);
  std::vector<uint8_t> bytes;
  for (;;) {
    size_t done = bytes.size();
    size_t step = std::max(kFirstDataStep, done);
    bytes.resize(done + step);
    size_t got = in.ReadSome(bytes.data() + done, step);
    bytes.resize(done + got);
    // A short read means the end: 5000 bytes take a full read of 4096 and a second one that yields
    // 904. Exactly 4096 bytes need a second read that yields nothing.
    if (got < step) return bytes;
  }
}

namespace reply_buffer {

// To parse a message, the steps run in ReadMessage's order: this one, SkipZeroBytes,
// ReadCommandFrame until it returns false with SkipZeroBytes after each frame, then ReadEndBlock.
void FindStartMarkerAndReadHeader(std::span<const uint8_t>& in, Reply& reply) {
  SpanSource source(in);
  ScanStartMarker(source);
  ReadHeader(source, reply);
}

void SkipZeroBytes(std::span<const uint8_t>& in) {
  SpanSource source(in);
  SkipZeros(source);
}

bool ReadCommandFrame(std::span<const uint8_t>& in, Command& command) {
  SpanSource source(in);
  uint16_t code = 0;
  uint32_t length = 0;
  if (!ReadFrameHeader(source, code, length)) return false;
  // The command is replaced only once all its data has arrived; a fault leaves it alone, though
  // the span has already moved past the bytes read.
  command = Command{code, ReadFrameData(source, length)};
  return true;
}

void ReadEndBlock(std::span<const uint8_t>& in, Reply& reply) {
  SpanSource source(in);
  ReadEndBlockBytes(source, reply);
}

std::vector<uint8_t> ExtractNetworkFramePayload(std::span<const uint8_t>& in) {
  SpanSource source(in);
  return ReadFramePayload(source);
}

}  // namespace reply_buffer

}  // namespace ZubBidi
