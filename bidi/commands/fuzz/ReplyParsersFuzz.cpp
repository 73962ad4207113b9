// Fuzz target of the reply parsers: ParseReplyCommands, the buffer steps, the six stream readers
// (iterator and input-stream forms) over a fake stream that delivers the input in small chunks, and
// the three exchanges over a fake connector. Every failure must be Error 1006; nothing may crash,
// and no single allocation may grow with a length read from the input: the replaced operator new
// aborts on any allocation above a small multiple of the input size.
//
// Input: byte 0: bits 0-3 the most bytes per Stream::Read (value + 1; 15 delivers everything at
// once), bits 4-5 the number of reply-expected commands of the exchanged request, bit 6 the exchange's
// transport (USB, network); byte 1: bits 0-5 the input stream's buffer size (1 + 4 × value),
// bits 6-7 the exchange form (whole replies, streaming, sink, sink); bytes 2-5 the expected
// transaction identifier, big-endian; the rest the reply bytes.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>
#include <new>
#include <span>
#include <vector>

#include "commands/Exchange.h"
#include "commands/Reply.h"
#include "communications/BasicInputStream.h"
#include "communications/Error.h"
#include "communications/ReplyReaders.h"
#include "tests/support/FakeTransport.h"

namespace {

thread_local size_t allocationLimit = 0;  // 0: no limit

class AllocationLimit {
 public:
  explicit AllocationLimit(size_t limit) : previous_(allocationLimit) { allocationLimit = limit; }
  ~AllocationLimit() { allocationLimit = previous_; }

 private:
  size_t previous_;
};

void* Allocate(size_t size) {
  if (allocationLimit != 0 && size > allocationLimit) {
    std::fprintf(stderr, "allocation of %zu bytes exceeds the limit of %zu\n", size, allocationLimit);
    std::abort();
  }
  void* p = std::malloc(size == 0 ? 1 : size);
  if (p == nullptr) throw std::bad_alloc();
  return p;
}

}  // namespace

void* operator new(size_t size) { return Allocate(size); }
void* operator new[](size_t size) { return Allocate(size); }
void* operator new(size_t size, const std::nothrow_t&) noexcept {
  try {
    return Allocate(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
void operator delete[](void* p, size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace {

using namespace ZubBidi::fakes;

// Only the framing error may leave a parser.
template <class F>
void Expect1006(F&& f) {
  try {
    f();
  } catch (const ZubBidi::Error& e) {
    if (e.code() != 1006 || e.detail() != nullptr) std::abort();
  }
}

struct Input {
  size_t chunk;
  size_t bufferSize;
  size_t expectedReplies;
  int32_t interface;
  int form;
  uint32_t transactionId;
  std::span<const uint8_t> bytes;
};

void FuzzBufferForms(std::span<const uint8_t> bytes) {
  auto replies = ZubBidi::ParseReplyCommands(bytes);
  size_t dataBytes = 0;
  for (const auto& reply : replies) {
    for (const auto& command : reply.commands) dataBytes += command.data.size();
  }
  if (dataBytes > bytes.size()) std::abort();

  std::span<const uint8_t> in = bytes;
  Expect1006([&] {
    for (size_t guard = 0; guard <= bytes.size(); ++guard) {
      ZubBidi::Reply reply;
      ZubBidi::reply_buffer::FindStartMarkerAndReadHeader(in, reply);
      ZubBidi::reply_buffer::SkipZeroBytes(in);
      ZubBidi::Command command;
      while (ZubBidi::reply_buffer::ReadCommandFrame(in, command)) ZubBidi::reply_buffer::SkipZeroBytes(in);
      ZubBidi::reply_buffer::ReadEndBlock(in, reply);
    }
  });
  std::span<const uint8_t> frames = bytes;
  Expect1006([&] {
    for (size_t guard = 0; guard <= bytes.size(); ++guard) ZubBidi::reply_buffer::ExtractNetworkFramePayload(frames);
  });
}

// Runs `read` on a fresh input stream over the bytes until it fails; each successful read
// consumes at least one byte, so the loop ends.
template <class Read>
void FuzzReader(const Input& input, Read&& read) {
  auto script = ScriptOf(Bytes(input.bytes.begin(), input.bytes.end()), input.chunk);
  FakeStream stream(script);
  ZubBidi::InputStream in(stream, input.bufferSize);
  Expect1006([&] {
    for (size_t guard = 0; guard <= input.bytes.size() + 1; ++guard) read(in);
  });
}

void FuzzStreamReaders(const Input& input) {
  const uint32_t id = input.transactionId;
  auto callback = [](const ZubBidi::Command&) {};
  auto sink = [](uint32_t, const uint8_t*, size_t) {};
  size_t counter = 0;
  auto at = [](ZubBidi::InputStream& in) { return ZubBidi::ReplyInputIterator(in); };

  FuzzReader(input, [&](ZubBidi::InputStream& in) {
    ZubBidi::Reply reply;
    ZubBidi::ReadReplyFromUsb(in, reply);
  });
  FuzzReader(input, [&](ZubBidi::InputStream& in) {
    ZubBidi::Reply reply;
    auto pos = at(in);
    ZubBidi::ReadReplyFromUsb(pos, {}, reply);
  });
  FuzzReader(input, [&](ZubBidi::InputStream& in) { ZubBidi::ReadReplyFromUsbStreaming(in, id, callback, counter); });
  FuzzReader(input, [&](ZubBidi::InputStream& in) {
    auto pos = at(in);
    ZubBidi::ReadReplyFromUsbStreaming(pos, {}, id, callback, counter);
  });
  FuzzReader(input, [&](ZubBidi::InputStream& in) { ZubBidi::ReadReplyFromUsbToSink(in, id, sink, counter); });
  FuzzReader(input, [&](ZubBidi::InputStream& in) {
    auto pos = at(in);
    ZubBidi::ReadReplyFromUsbToSink(pos, {}, id, sink, counter);
  });
  FuzzReader(input, [&](ZubBidi::InputStream& in) {
    ZubBidi::ParseReplyCommands(ZubBidi::ReadNetworkFramePayload(in));
  });
  FuzzReader(input, [&](ZubBidi::InputStream& in) {
    auto pos = at(in);
    ZubBidi::ReadNetworkFramePayload(pos, {});
  });
  FuzzReader(input, [&](ZubBidi::InputStream& in) { ZubBidi::ReadReplyFromNetworkStreaming(in, id, callback); });
  FuzzReader(input, [&](ZubBidi::InputStream& in) {
    auto pos = at(in);
    ZubBidi::ReadReplyFromNetworkStreaming(pos, {}, id, callback);
  });
  FuzzReader(input, [&](ZubBidi::InputStream& in) { ZubBidi::ReadReplyFromNetworkToSink(in, id, sink); });
  FuzzReader(input, [&](ZubBidi::InputStream& in) {
    auto pos = at(in);
    ZubBidi::ReadReplyFromNetworkToSink(pos, {}, id, sink);
  });
}

void FuzzExchange(const Input& input) {
  ZubBidi::Request request = ZubBidi::MakeRequest(input.transactionId);
  for (size_t i = 0; i < input.expectedReplies; ++i) ZubBidi::AppendCommand(request, 0x16, {});
  auto script = ScriptOf(Bytes(input.bytes.begin(), input.bytes.end()), input.chunk);
  auto state = ConnectorWith(input.interface, script);
  state->inPacketSize = input.bufferSize;
  FakeConnector connector(state);
  Expect1006([&] {
    if (input.form == 0) {
      ZubBidi::ExchangeRequest(connector, request);
    } else if (input.form == 1) {
      ZubBidi::ExchangeRequestStreaming(connector, request, [](const ZubBidi::Command&) {});
    } else {
      ZubBidi::ExchangeRequestToSink(connector, request, [](uint32_t, const uint8_t*, size_t) {});
    }
  });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 6) {
    FuzzBufferForms(std::span<const uint8_t>(data, size));
    return 0;
  }
  Input input;
  input.chunk = (data[0] & 0x0F) == 0x0F ? std::numeric_limits<size_t>::max() : 1 + (data[0] & 0x0F);
  input.expectedReplies = (data[0] >> 4) & 3;
  input.interface = (data[0] & 0x40) ? ZubBidi::communications::kNetworkInterface : ZubBidi::communications::kUsbInterface;
  input.bufferSize = 1 + 4 * size_t{data[1] & 0x3Fu};
  input.form = data[1] >> 6;
  input.transactionId = (uint32_t{data[2]} << 24) | (uint32_t{data[3]} << 16) | (uint32_t{data[4]} << 8) | data[5];
  input.bytes = std::span<const uint8_t>(data + 6, size - 6);

  {
    // Parsed data is copied once; containers may at most double what arrived.
    AllocationLimit limit(16 * size + 64 * 1024);
    FuzzBufferForms(input.bytes);
    FuzzStreamReaders(input);
  }
  {
    // The exchange adds the serialised request and its read buffer, which grows from
    // kFirstReadSize only as full reads arrive, so it stays within twice the input.
    AllocationLimit limit(16 * size + ZubBidi::kFirstReadSize + 64 * 1024);
    FuzzExchange(input);
  }
  return 0;
}
