// Test doubles of the transport interfaces, shared by every test of the library: a fake stream that
// plays scripted byte chunks (down to one byte per read) and scripted exceptions, a fake connector
// that hands such streams out, a fake printer, and builders of reply bytes written independently
// of the library's own serialiser. Header-only: test executables include it; nothing of it is
// compiled into the library.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <initializer_list>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "communications/Connector.h"
#include "communications/Printer.h"
#include "communications/Stream.h"

namespace ZubBidi::fakes {

using Bytes = std::vector<uint8_t>;

// One step of a fake stream's reads: bytes to deliver, or an exception to throw.
struct ReadStep {
  Bytes bytes;
  std::exception_ptr error;
};

inline ReadStep Chunk(Bytes bytes) { return ReadStep{std::move(bytes), nullptr}; }

template <class Exception>
ReadStep Fail(Exception exception) {
  return ReadStep{{}, std::make_exception_ptr(std::move(exception))};
}

// The script of one fake stream and what the stream observed. The test keeps a shared pointer, so
// it can look at the observations after the code under test has destroyed the stream.
struct FakeStreamScript {
  // Played in order. A Read delivers at most the rest of the current step, cut to the buffer size
  // and to maxChunk; an empty step is passed over.
  std::vector<ReadStep> reads;
  // The most bytes a single Read delivers; 1 plays the script one byte at a time.
  size_t maxChunk = std::numeric_limits<size_t>::max();
  // After the script: thrown by every further Read when set; otherwise Read returns 0 with *ok
  // set to `okAtEnd` (the peer has no more data).
  std::exception_ptr errorAtEnd;
  bool okAtEnd = true;
  // Write returns this, or throws writeError when set.
  bool writeResult = true;
  std::exception_ptr writeError;

  // Observations.
  std::vector<Bytes> writes;
  std::vector<size_t> readBufferSizes;
  size_t readsPastScript = 0;
  int destroyed = 0;

  size_t step = 0;
  size_t offset = 0;

  bool ScriptPlayed() const { return step >= reads.size(); }
};

class FakeStream : public communications::Stream {
 public:
  explicit FakeStream(std::shared_ptr<FakeStreamScript> script) : script_(std::move(script)) {}
  ~FakeStream() override { ++script_->destroyed; }

  bool Write(const void* data, int32_t size) override {
    const auto* bytes = static_cast<const uint8_t*>(data);
    script_->writes.emplace_back(bytes, bytes + std::max<int32_t>(size, 0));
    if (script_->writeError) std::rethrow_exception(script_->writeError);
    return script_->writeResult;
  }

  size_t Read(std::vector<uint8_t>& buffer, bool* ok) override {
    FakeStreamScript& s = *script_;
    s.readBufferSizes.push_back(buffer.size());
    while (s.step < s.reads.size()) {
      const ReadStep& current = s.reads[s.step];
      if (current.error) {
        ++s.step;
        std::rethrow_exception(current.error);
      }
      size_t remaining = current.bytes.size() - s.offset;
      if (remaining == 0) {
        ++s.step;
        s.offset = 0;
        continue;
      }
      size_t count = std::min({remaining, buffer.size(), s.maxChunk});
      std::copy_n(current.bytes.begin() + static_cast<std::ptrdiff_t>(s.offset), count, buffer.begin());
      s.offset += count;
      if (s.offset == current.bytes.size()) {
        ++s.step;
        s.offset = 0;
      }
      *ok = true;
      return count;
    }
    ++s.readsPastScript;
    if (s.errorAtEnd) std::rethrow_exception(s.errorAtEnd);
    *ok = s.okAtEnd;
    return 0;
  }

 private:
  std::shared_ptr<FakeStreamScript> script_;
};

// A script that delivers `bytes` in pieces of `chunk` bytes and then ends.
inline std::shared_ptr<FakeStreamScript> ScriptOf(Bytes bytes, size_t chunk = std::numeric_limits<size_t>::max()) {
  auto script = std::make_shared<FakeStreamScript>();
  script->reads.push_back(Chunk(std::move(bytes)));
  script->maxChunk = chunk;
  return script;
}

// The state of a fake connector and what it observed.
struct FakeConnectorState {
  bool available = true;
  int32_t interface = communications::kNetworkInterface;
  size_t inPacketSize = 0;
  std::string deviceId;
  // Thrown by GetIeee1284DeviceId in place of the identifier when set.
  std::exception_ptr deviceIdError;
  // Handed out by the opens, in order; an open with none left throws std::logic_error.
  std::vector<std::shared_ptr<FakeStreamScript>> streams;
  // Thrown by the next open instead of handing out a stream.
  std::exception_ptr openError;

  // Observations.
  int availabilityChecks = 0;
  int interfaceQueries = 0;
  int packetSizeQueries = 0;
  int usbOpens = 0;
  std::vector<int32_t> networkOpenPorts;
  int destroyed = 0;
};

class FakeConnector : public communications::Connector {
 public:
  explicit FakeConnector(std::shared_ptr<FakeConnectorState> state) : state_(std::move(state)) {}
  ~FakeConnector() override { ++state_->destroyed; }

  std::string GetIeee1284DeviceId() override {
    if (state_->deviceIdError) std::rethrow_exception(state_->deviceIdError);
    return state_->deviceId;
  }

  std::unique_ptr<communications::Stream> OpenUsbStream() override {
    ++state_->usbOpens;
    return NextStream();
  }

  std::unique_ptr<communications::Stream> OpenNetworkStream(int32_t port) override {
    state_->networkOpenPorts.push_back(port);
    return NextStream();
  }

  bool IsAvailable() override {
    ++state_->availabilityChecks;
    return state_->available;
  }

  int32_t GetInterface() override {
    ++state_->interfaceQueries;
    return state_->interface;
  }

  size_t GetInPacketSize() override {
    ++state_->packetSizeQueries;
    return state_->inPacketSize;
  }

 private:
  std::unique_ptr<communications::Stream> NextStream() {
    if (state_->openError) std::rethrow_exception(std::exchange(state_->openError, nullptr));
    if (state_->streams.empty()) throw std::logic_error("FakeConnector: no scripted stream left");
    auto script = state_->streams.front();
    state_->streams.erase(state_->streams.begin());
    return std::make_unique<FakeStream>(std::move(script));
  }

  std::shared_ptr<FakeConnectorState> state_;
};

// A connector state on `interface` whose one stream plays `script`.
inline std::shared_ptr<FakeConnectorState> ConnectorWith(int32_t interface,
                                                         std::shared_ptr<FakeStreamScript> script) {
  auto state = std::make_shared<FakeConnectorState>();
  state->interface = interface;
  state->streams.push_back(std::move(script));
  return state;
}

// A printer whose connectors come from a test's factory.
class FakePrinter : public Printer {
 public:
  using Factory = std::function<std::unique_ptr<communications::Connector>()>;

  FakePrinter(std::optional<std::string> name, Factory factory)
      : name_(std::move(name)), factory_(std::move(factory)) {}

  // A printer whose every connector is a FakeConnector over `state`.
  explicit FakePrinter(std::shared_ptr<FakeConnectorState> state, std::optional<std::string> name = std::nullopt)
      : name_(std::move(name)), factory_([state] { return std::make_unique<FakeConnector>(state); }) {}

  const std::optional<std::string>& GetName() const override { return name_; }
  std::unique_ptr<communications::Connector> CreateConnector() const override {
    ++connectorsCreated;
    return factory_();
  }

  mutable int connectorsCreated = 0;

 private:
  std::optional<std::string> name_;
  Factory factory_;
};

// Reply bytes, built by hand from the wire layout.

struct ReplyFrame {
  uint16_t code = 0;
  Bytes data;
};

inline void PutBe16(Bytes& out, uint16_t v) {
  out.push_back(static_cast<uint8_t>(v >> 8));
  out.push_back(static_cast<uint8_t>(v));
}

inline void PutBe32(Bytes& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

// One "##" frame.
inline Bytes FrameBytes(uint16_t code, const Bytes& data) {
  Bytes out{0x23, 0x23};
  PutBe16(out, code);
  PutBe32(out, static_cast<uint32_t>(data.size()));
  out.insert(out.end(), data.begin(), data.end());
  return out;
}

// ESC "|10@" and the 27 header bytes (0x0C, 0x43, 0, identifier, 20 zero bytes).
inline Bytes ReplyHeaderBytes(uint32_t transactionId) {
  Bytes out{0x1B, 0x7C, 0x31, 0x30, 0x40, 0x0C, 0x43, 0x00};
  PutBe32(out, transactionId);
  out.resize(out.size() + 20, 0);
  return out;
}

// The 16-byte end block ESC "|10$", end byte, 2 zero bytes, end value, 4 zero bytes.
inline Bytes ReplyTrailerBytes(uint32_t transactionId, uint8_t endByte = 0) {
  Bytes out{0x1B, 0x7C, 0x31, 0x30, 0x24, endByte, 0x00, 0x00};
  PutBe32(out, transactionId);
  out.resize(out.size() + 4, 0);
  return out;
}

// A whole reply message; `zeroPadding` NUL bytes follow the header and every frame.
inline Bytes ReplyMessageBytes(uint32_t transactionId, const std::vector<ReplyFrame>& frames,
                               size_t zeroPadding = 0) {
  Bytes out = ReplyHeaderBytes(transactionId);
  out.resize(out.size() + zeroPadding, 0);
  for (const ReplyFrame& frame : frames) {
    Bytes f = FrameBytes(frame.code, frame.data);
    out.insert(out.end(), f.begin(), f.end());
    out.resize(out.size() + zeroPadding, 0);
  }
  Bytes trailer = ReplyTrailerBytes(transactionId);
  out.insert(out.end(), trailer.begin(), trailer.end());
  return out;
}

// "@@", two zero bytes, the length big-endian, the payload.
inline Bytes NetworkFrameBytes(const Bytes& payload) {
  Bytes out{0x40, 0x40, 0x00, 0x00};
  PutBe32(out, static_cast<uint32_t>(payload.size()));
  out.insert(out.end(), payload.begin(), payload.end());
  return out;
}

inline Bytes Concat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

}  // namespace ZubBidi::fakes
