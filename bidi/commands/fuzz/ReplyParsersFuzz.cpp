// Fuzz target of the reply parsers: ParseReplyCommands, the buffer steps, the six stream readers
// (iterator and input-stream forms) over a stream that delivers the input in small chunks, and
// the three exchanges over a connector that hands out such streams. Every failure must be Error
// 1006; nothing may crash, and no single allocation may grow with a length read from the input:
// the replaced operator new aborts on any allocation above a small multiple of the input size.
//
// Under AddressSanitizer every allocation costs far more than the parsing it serves, so the
// harness allocates as little as it can: the streams read straight from libFuzzer's copy of the
// input (no copy per reader, no record of the reads).
//
// Input: byte 0: the path under libFuzzer (modulo 14: 0 the buffer forms, 1-12 the stream
// readers, 13 the exchange); byte 1: bits 0-3 the most bytes per Stream::Read (value + 1; 15
// delivers everything at once), bits 4-5 the number of reply-expected commands of the exchanged
// request, bit 6 the exchange's transport (USB, network); byte 2: bits 0-5 the input stream's
// buffer size (1 + 4 × value), bits 6-7 the exchange form (whole replies, streaming, sink, sink);
// bytes 3-6 the expected transaction identifier, big-endian; the rest the reply bytes. An input
// shorter than the 7 header bytes goes to the buffer forms whole.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <memory>
#include <new>
#include <span>
#include <string>
#include <vector>

#include "commands/Exchange.h"
#include "commands/Reply.h"
#include "communications/BasicInputStream.h"
#include "communications/Error.h"
#include "communications/ReplyReaders.h"
#include "communications/Connector.h"
#include "communications/Stream.h"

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

using ZubBidi::communications::Connector;
using ZubBidi::communications::Stream;

// Plays the reply bytes at most `chunk` bytes per Read, then reports the end (0 bytes, ok);
// what is written to it is dropped.
class ReplyStream : public Stream {
 public:
  ReplyStream(std::span<const uint8_t> bytes, size_t chunk) : rest_(bytes), chunk_(chunk) {}

  bool Write(const void*, int32_t) override { return true; }

  size_t Read(std::vector<uint8_t>& buffer, bool* ok) override {
    size_t count = std::min({rest_.size(), buffer.size(), chunk_});
    std::copy_n(rest_.begin(), count, buffer.begin());
    rest_ = rest_.subspan(count);
    *ok = true;
    return count;
  }

 private:
  std::span<const uint8_t> rest_;
  size_t chunk_;
};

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

// One read of a stream reader: (stream, expected transaction identifier).
using ReaderPass = void (*)(ZubBidi::InputStream&, uint32_t);

// Runs `pass` on a fresh input stream over the bytes until it fails; each successful read
// consumes at least one byte, so the loop ends.
void FuzzReader(const Input& input, ReaderPass pass) {
  ReplyStream stream(input.bytes, input.chunk);
  ZubBidi::InputStream in(stream, input.bufferSize);
  Expect1006([&] {
    for (size_t guard = 0; guard <= input.bytes.size() + 1; ++guard) pass(in, input.transactionId);
  });
}

const ZubBidi::CommandCallback kIgnoreCommand = [](const ZubBidi::Command&) {};
const ZubBidi::ReplyDataSink kIgnoreData = [](uint32_t, const uint8_t*, size_t) {};

ZubBidi::ReplyInputIterator At(ZubBidi::InputStream& in) { return ZubBidi::ReplyInputIterator(in); }

// One read of each stream reader, input-stream and iterator forms.
constexpr ReaderPass kReaderPasses[] = {
    [](ZubBidi::InputStream& in, uint32_t) {
      ZubBidi::Reply reply;
      ZubBidi::ReadReplyFromUsb(in, reply);
    },
    [](ZubBidi::InputStream& in, uint32_t) {
      ZubBidi::Reply reply;
      auto pos = At(in);
      ZubBidi::ReadReplyFromUsb(pos, {}, reply);
    },
    [](ZubBidi::InputStream& in, uint32_t id) {
      size_t counter = 0;
      ZubBidi::ReadReplyFromUsbStreaming(in, id, kIgnoreCommand, counter);
    },
    [](ZubBidi::InputStream& in, uint32_t id) {
      size_t counter = 0;
      auto pos = At(in);
      ZubBidi::ReadReplyFromUsbStreaming(pos, {}, id, kIgnoreCommand, counter);
    },
    [](ZubBidi::InputStream& in, uint32_t id) {
      size_t counter = 0;
      ZubBidi::ReadReplyFromUsbToSink(in, id, kIgnoreData, counter);
    },
    [](ZubBidi::InputStream& in, uint32_t id) {
      size_t counter = 0;
      auto pos = At(in);
      ZubBidi::ReadReplyFromUsbToSink(pos, {}, id, kIgnoreData, counter);
    },
    [](ZubBidi::InputStream& in, uint32_t) { ZubBidi::ParseReplyCommands(ZubBidi::ReadNetworkFramePayload(in)); },
    [](ZubBidi::InputStream& in, uint32_t) {
      auto pos = At(in);
      ZubBidi::ReadNetworkFramePayload(pos, {});
    },
    [](ZubBidi::InputStream& in, uint32_t id) { ZubBidi::ReadReplyFromNetworkStreaming(in, id, kIgnoreCommand); },
    [](ZubBidi::InputStream& in, uint32_t id) {
      auto pos = At(in);
      ZubBidi::ReadReplyFromNetworkStreaming(pos, {}, id, kIgnoreCommand);
    },
    [](ZubBidi::InputStream& in, uint32_t id) { ZubBidi::ReadReplyFromNetworkToSink(in, id, kIgnoreData); },
    [](ZubBidi::InputStream& in, uint32_t id) {
      auto pos = At(in);
      ZubBidi::ReadReplyFromNetworkToSink(pos, {}, id, kIgnoreData);
    },
};

// A printer on the input's transport whose one stream plays the reply bytes; a USB printer's
// packet size is the input's buffer size.
class ReplyConnector : public Connector {
 public:
  explicit ReplyConnector(const Input& input) : input_(input) {}

  std::string GetIeee1284DeviceId() override { return {}; }
  std::unique_ptr<Stream> OpenUsbStream() override { return Open(); }
  std::unique_ptr<Stream> OpenNetworkStream(int32_t) override { return Open(); }
  bool IsAvailable() override { return true; }
  int32_t GetInterface() override { return input_.interface; }
  size_t GetInPacketSize() override { return input_.bufferSize; }

 private:
  std::unique_ptr<Stream> Open() { return std::make_unique<ReplyStream>(input_.bytes, input_.chunk); }

  const Input& input_;
};

void FuzzExchange(const Input& input) {
  ZubBidi::Request request = ZubBidi::MakeRequest(input.transactionId);
  for (size_t i = 0; i < input.expectedReplies; ++i) ZubBidi::AppendCommand(request, 0x16, {});
  ReplyConnector connector(input);
  Expect1006([&] {
    if (input.form == 0) {
      ZubBidi::ExchangeRequest(connector, request);
    } else if (input.form == 1) {
      ZubBidi::ExchangeRequestStreaming(connector, request, kIgnoreCommand);
    } else {
      ZubBidi::ExchangeRequestToSink(connector, request, kIgnoreData);
    }
  });
}

// The paths an input can take: the buffer forms, each stream reader, the exchange.
constexpr size_t kReaderCount = std::size(kReaderPasses);
constexpr size_t kBufferFormsPath = 0;
constexpr size_t kExchangePath = kReaderCount + 1;
constexpr size_t kPathCount = kReaderCount + 2;
constexpr size_t kHeaderSize = 7;

// Whether an input takes only the path its byte 0 names. The corpus replay runs every path over
// every file; libFuzzer sets this before the first input (LLVMFuzzerInitialize), so that each of
// its executions is one parser pass rather than fourteen and a minute of fuzzing tries that many
// more mutations. An input found by the fuzzer replays in both, as the replay's paths include it.
bool onePathPerInput = false;

}  // namespace

// AddressSanitizer keeps 256 MiB of freed memory unused by default, so every allocation lands on
// fresh pages that must be faulted in and filled; that, not the parsing, took most of each
// execution. One input allocates well under 1 MiB, so 8 MiB still catches any use after free
// within an input. ASAN_OPTIONS set by the caller override this.
extern "C" __attribute__((visibility("default"))) const char* __asan_default_options() {
  return "quarantine_size_mb=8";
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  onePathPerInput = true;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < kHeaderSize) {
    FuzzBufferForms(std::span<const uint8_t>(data, size));
    return 0;
  }
  const size_t path = data[0] % kPathCount;
  auto takes = [&](size_t candidate) { return !onePathPerInput || path == candidate; };
  Input input;
  input.chunk = (data[1] & 0x0F) == 0x0F ? std::numeric_limits<size_t>::max() : 1 + (data[1] & 0x0F);
  input.expectedReplies = (data[1] >> 4) & 3;
  input.interface = (data[1] & 0x40) ? ZubBidi::communications::kNetworkInterface : ZubBidi::communications::kUsbInterface;
  input.bufferSize = 1 + 4 * size_t{data[2] & 0x3Fu};
  input.form = data[2] >> 6;
  input.transactionId = (uint32_t{data[3]} << 24) | (uint32_t{data[4]} << 16) | (uint32_t{data[5]} << 8) | data[6];
  input.bytes = std::span<const uint8_t>(data + kHeaderSize, size - kHeaderSize);

  {
    // Parsed data is copied once; containers may at most double what arrived.
    AllocationLimit limit(16 * size + 64 * 1024);
    if (takes(kBufferFormsPath)) FuzzBufferForms(input.bytes);
    for (size_t reader = 0; reader < kReaderCount; ++reader) {
      if (takes(1 + reader)) FuzzReader(input, kReaderPasses[reader]);
    }
  }
  if (takes(kExchangePath)) {
    // The exchange adds the serialised request and its read buffer, which grows from
    // kFirstReadSize only as full reads arrive, so it stays within twice the input.
    AllocationLimit limit(16 * size + ZubBidi::kFirstReadSize + 64 * 1024);
    FuzzExchange(input);
  }
  return 0;
}
