// The request exchange over the fake connector, on both transports and with replies arriving whole
// or one byte at a time.
#include "commands/Exchange.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>

#include "communications/BasicInputStream.h"
#include "communications/Error.h"
#include "communications/NetworkFrame.h"
#include "communications/TransportExceptions.h"
#include "tests/support/FakeTransport.h"

namespace {

using namespace ZubBidi::fakes;
using ZubBidi::Command;
using ZubBidi::Request;
using ZubBidi::communications::kNetworkInterface;
using ZubBidi::communications::kUsbInterface;
using ZubBidi::communications::TimeoutException;
using ZubBidi::communications::UsbPortBusyException;

// The transaction of the requests; kId + 1 and kId + 7 below stand for messages that belong to
// someone else.
constexpr uint32_t kId = 0x00ABCDEF;
// A chunk size that no script reaches, so the chunk never limits a read.
constexpr size_t kWhole = std::numeric_limits<size_t>::max();

// One test configuration: the transport, and the number of bytes a read may return at most. Chunk
// 1 splits every multi-byte field of a message across reads.
struct Setup {
  int32_t interface;
  size_t chunk;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to show the parameter;
// without it a failure would list raw bytes.
void PrintTo(const Setup& s, std::ostream* os) {
  *os << (s.interface == kUsbInterface ? "USB" : "network") << ", chunk " << s.chunk;
}

// Test names must be unique and made of letters, digits and underscores. The results are UsbWhole,
// UsbChunk1, NetworkWhole and NetworkChunk1.
std::string SetupName(const ::testing::TestParamInfo<Setup>& info) {
  return std::string(info.param.interface == kUsbInterface ? "Usb" : "Network") +
         (info.param.chunk == kWhole ? "Whole" : "Chunk" + std::to_string(info.param.chunk));
}

// Both commands expect a reply, so an exchange of this request ends once two reply commands of its
// transaction have arrived. The scripts below are built around that count of 2.
Request TwoCommandRequest() {
  Request request = ZubBidi::MakeRequest(kId);
  ZubBidi::AppendCommand(request, 0x16, {});
  ZubBidi::AppendCommand(request, 0x87, {});
  return request;
}

// One call of a data sink. It notes whether the pointer was null, not the pointer itself, because
// a null pointer with size 0 is how the sink learns that a command is complete.
struct SinkCall {
  uint32_t code;
  bool null;
  size_t size;
  friend bool operator==(const SinkCall&, const SinkCall&) = default;
};

// Runs each test on both transports. A test calls Answer first, which sets up state_ and
// connector_, then adjusts state_ or the returned script, and only then starts the exchange.
class Exchange : public ::testing::TestWithParam<Setup> {
 protected:
  bool Usb() const { return GetParam().interface == kUsbInterface; }

  // The reply stream of the transport: USB messages back to back, network messages each in its
  // own data frame. After the bytes the stream times out, so reading past the reply fails.
  std::shared_ptr<FakeStreamScript> Answer(const std::vector<Bytes>& messages, bool timeoutAtEnd = true) {
    Bytes bytes;
    for (const Bytes& m : messages) {
      Bytes piece = Usb() ? m : NetworkFrameBytes(m);
      bytes.insert(bytes.end(), piece.begin(), piece.end());
    }
    auto script = ScriptOf(bytes, GetParam().chunk);
    // Without this error the script simply ends, as when the printer closes the connection. The
    // difference shows in the code: a timeout becomes 1005, an early end 1006.
    if (timeoutAtEnd) script->errorAtEnd = std::make_exception_ptr(TimeoutException("network timeout"));
    // State and connector are replaced on each call, so a test may call Answer repeatedly, but
    // anything set on the old state_, such as openError, is gone afterwards.
    state_ = ConnectorWith(GetParam().interface, script);
    connector_ = std::make_unique<FakeConnector>(state_);
    return script;
  }

  // Returns the code of the ZubBidi::Error that f throws and, if asked, its detail pointer. Other
  // exceptions are not caught and fail the test.
  template <class F>
  int32_t ErrorCode(F&& f, const char** detail = nullptr) {
    try {
      f();
    } catch (const ZubBidi::Error& e) {
      if (detail) *detail = e.detail();
      return e.code();
    }
    // Reached only when f returned normally. The test is marked as failed but goes on.
    ADD_FAILURE() << "no ZubBidi::Error";
    return 0;
  }

  std::shared_ptr<FakeConnectorState> state_;
  std::unique_ptr<FakeConnector> connector_;
};

TEST_P(Exchange, WritesTheSerialisedRequestOnceAndReadsItsReply) {
  Request request = TwoCommandRequest();
  auto script = Answer({ReplyMessageBytes(kId, {{0x30, Bytes(16, 0)}, {0x57, Bytes(40, 1)}})});
  auto replies = ZubBidi::ExchangeRequest(*connector_, request);
  ASSERT_EQ(replies.size(), 1u);
  EXPECT_EQ(replies[0].commands.size(), 2u);
  EXPECT_EQ(replies[0].commands[1], (Command{0x57, Bytes(40, 1)}));
  ASSERT_EQ(script->writes.size(), 1u);
  Bytes serialised = request.Serialize();
  // USB carries the serialised request as it is, while the network transport wraps it in a frame.
  // In both cases it goes out in a single write.
  EXPECT_EQ(script->writes[0], Usb() ? serialised : ZubBidi::MakeNetworkFrame(serialised));
  if (Usb()) {
    EXPECT_EQ(state_->usbOpens, 1);
    EXPECT_TRUE(state_->networkOpenPorts.empty());
  } else {
    EXPECT_EQ(state_->usbOpens, 0);
    EXPECT_EQ(state_->networkOpenPorts, (std::vector<int32_t>{48000}));
  }
  // After the second reply command no further read may happen; on a live connection it would block
  // until the timeout.
  EXPECT_EQ(script->readsPastScript, 0u);
  // The stream is released exactly once, on success here and on failure in the tests below.
  EXPECT_EQ(script->destroyed, 1);
}

TEST_P(Exchange, ReadBufferSizes) {
  Request request = TwoCommandRequest();
  for (size_t packetSize : {size_t{0}, size_t{64}}) {
    auto script = Answer({ReplyMessageBytes(kId, {{0x30, {}}, {0x57, {}}})});
    // Set after Answer, which has just replaced state_. The size matters on USB only: 0 means
    // unknown and falls back to 512, while 64 is used as it is.
    state_->inPacketSize = packetSize;
    ZubBidi::ExchangeRequest(*connector_, request);
    ASSERT_FALSE(script->readBufferSizes.empty());
    // The network's 1 MiB buffer starts at its first read size and grows only when reads fill it,
    // which a short reply never does.
    size_t expected = !Usb() ? ZubBidi::kFirstReadSize : packetSize == 0 ? 512 : packetSize;
    for (size_t size : script->readBufferSizes) EXPECT_EQ(size, expected);
  }
}

TEST_P(Exchange, ForeignTransactionsAreDropped) {
  // The foreign message also holds two commands. If they counted, the exchange would end before
  // reading its own answer; the data byte 2 proves which message was returned.
  auto script = Answer({ReplyMessageBytes(kId + 1, {{0x30, {}}, {0x57, {}}}),
                       ReplyMessageBytes(kId, {{0x30, {}}, {0x57, {2}}})});
  auto replies = ZubBidi::ExchangeRequest(*connector_, TwoCommandRequest());
  ASSERT_EQ(replies.size(), 1u);
  EXPECT_EQ(replies[0].transaction_id, kId);
  EXPECT_EQ(replies[0].commands[1].data, Bytes{2});
}

TEST_P(Exchange, ItemsAreCountedAcrossMessages) {
  // The count goes 1 after 0x30, stays 1 after the foreign 0x99 and reaches 2 with 0x57. Each
  // message of the transaction stays a reply of its own, so two come back.
  auto script = Answer({ReplyMessageBytes(kId, {{0x30, {}}}), ReplyMessageBytes(kId + 7, {{0x99, {}}}),
                       ReplyMessageBytes(kId, {{0x57, {3}}})});
  auto replies = ZubBidi::ExchangeRequest(*connector_, TwoCommandRequest());
  ASSERT_EQ(replies.size(), 2u);
  EXPECT_EQ(replies[0].commands[0].code, 0x30);
  EXPECT_EQ(replies[1].commands[0].code, 0x57);
  EXPECT_EQ(script->readsPastScript, 0u);
}

TEST_P(Exchange, ReadingStopsAtTheExpectedCount) {
  // A further message after the answer is never read: the printer may keep the connection open.
  auto script = Answer({ReplyMessageBytes(kId, {{0x30, {}}, {0x57, {}}, {0x58, {}}}), ReplyMessageBytes(kId, {{0x60, {}}})});
  // The count is compared after a whole message: the first holds three commands where two were
  // expected, and all three are kept.
  auto replies = ZubBidi::ExchangeRequest(*connector_, TwoCommandRequest());
  ASSERT_EQ(replies.size(), 1u);
  EXPECT_EQ(replies[0].commands.size(), 3u);
}

TEST_P(Exchange, StreamEndingBeforeTheCountIs1006) {
  // One of two replies, then a plain end of the stream instead of a timeout.
  auto script = Answer({ReplyMessageBytes(kId, {{0x30, {}}})}, false);
  EXPECT_EQ(ErrorCode([&] { ZubBidi::ExchangeRequest(*connector_, TwoCommandRequest()); }), 1006);
  EXPECT_EQ(script->destroyed, 1);
}

TEST_P(Exchange, WriteFalseIs1011WithoutDetail) {
  auto script = Answer({ReplyMessageBytes(kId, {{0x30, {}}, {0x57, {}}})});
  // A write that returns false, without throwing, becomes 1011. No read is attempted, since no
  // answer can be expected for a request that was not sent.
  script->writeResult = false;
  // Starts as a non-null text so that the null found below must have come from the error.
  const char* detail = "unset";
  EXPECT_EQ(ErrorCode([&] { ZubBidi::ExchangeRequest(*connector_, TwoCommandRequest()); }, &detail), 1011);
  EXPECT_EQ(detail, nullptr);
  EXPECT_TRUE(script->readBufferSizes.empty());
  EXPECT_EQ(script->destroyed, 1);
}

TEST_P(Exchange, NoReplyExpectedWritesAndReadsNothing) {
  Request request = ZubBidi::MakeRequest(kId);
  // The last argument says that no reply is expected, which makes the expected count 0. The
  // exchange then returns without reading, although the script has bytes to offer.
  ZubBidi::AppendCommand(request, 0x1A, {1, 2, 3}, false);
  auto script = Answer({ReplyMessageBytes(kId, {{0x30, {}}})});
  EXPECT_TRUE(ZubBidi::ExchangeRequest(*connector_, request).empty());
  EXPECT_EQ(script->writes.size(), 1u);
  EXPECT_TRUE(script->readBufferSizes.empty());
  EXPECT_EQ(script->destroyed, 1);

  // The same holds for the streaming and the sink form, each with a fresh script: the request is
  // sent and the callback is never called.
  Answer({});
  int calls = 0;
  ZubBidi::ExchangeRequestStreaming(*connector_, request, [&](const Command&) { ++calls; });
  Answer({});
  ZubBidi::ExchangeRequestToSink(*connector_, request, [&](uint32_t, const uint8_t*, size_t) { ++calls; });
  EXPECT_EQ(calls, 0);
}

TEST_P(Exchange, NotAvailableIs1003BeforeAnythingElse) {
  auto script = Answer({});
  state_->available = false;
  EXPECT_EQ(ErrorCode([&] { ZubBidi::ExchangeRequest(*connector_, TwoCommandRequest()); }), 1003);
  // Availability is asked before the interface, so a printer that is not there gives 1003 whatever
  // its transport.
  EXPECT_EQ(state_->interfaceQueries, 0);
  EXPECT_TRUE(script->writes.empty());
}

TEST_P(Exchange, StreamingHandsOverCommandsOfTheTransaction) {
  // The foreign 0x06 with data 9 comes first and must not reach the callback; the two messages of
  // the transaction arrive as separate commands, in order.
  auto script = Answer({ReplyMessageBytes(kId + 1, {{0x06, {9}}}), ReplyMessageBytes(kId, {{0x30, {}}}),
                       ReplyMessageBytes(kId, {{0x06, {1, 2}}})});
  std::vector<Command> got;
  ZubBidi::ExchangeRequestStreaming(*connector_, TwoCommandRequest(), [&](const Command& c) { got.push_back(c); });
  EXPECT_EQ(got, (std::vector<Command>{{0x30, {}}, {0x06, {1, 2}}}));
  EXPECT_EQ(script->readsPastScript, 0u);
  EXPECT_EQ(script->destroyed, 1);
}

TEST_P(Exchange, SinkGetsChunksOfTheTransaction) {
  Request request = ZubBidi::MakeRequest(kId);
  ZubBidi::AppendCommand(request, 0x97, {});
  // 2048 + 36 bytes reach the sink as 1024, 1024 and 36, followed by the null call that ends the
  // command. These sizes hold for chunk 1 too, so the data is gathered before it is handed over.
  // Nothing of the foreign 100 bytes is delivered.
  auto script = Answer({ReplyMessageBytes(kId + 1, {{0x61, Bytes(100, 1)}}),
                       ReplyMessageBytes(kId, {{0x61, Bytes(2048 + 36, 2)}})});
  std::vector<SinkCall> calls;
  ZubBidi::ExchangeRequestToSink(*connector_, request, [&](uint32_t code, const uint8_t* data, size_t size) {
    calls.push_back({code, data == nullptr, size});
  });
  EXPECT_EQ(calls, (std::vector<SinkCall>{{0x61, false, 1024}, {0x61, false, 1024}, {0x61, false, 36}, {0x61, true, 0}}));
  EXPECT_EQ(script->readsPastScript, 0u);
}

TEST_P(Exchange, StreamingDataIsTheSinkForm) {
  Request request = ZubBidi::MakeRequest(kId);
  ZubBidi::AppendCommand(request, 0x97, {});
  // Even a single byte is followed by the closing null call, as in ExchangeRequestToSink.
  Answer({ReplyMessageBytes(kId, {{0x70, {5}}})});
  std::vector<SinkCall> calls;
  ZubBidi::ExchangeRequestStreamingData(*connector_, request, [&](uint32_t code, const uint8_t* data, size_t size) {
    calls.push_back({code, data == nullptr, size});
  });
  EXPECT_EQ(calls, (std::vector<SinkCall>{{0x70, false, 1}, {0x70, true, 0}}));
}

TEST_P(Exchange, SinkFrameEndingEarlyIs1006) {
  Request request = ZubBidi::MakeRequest(kId);
  ZubBidi::AppendCommand(request, 0x97, {});
  Bytes message = ReplyMessageBytes(kId, {{0x61, Bytes(3000, 2)}});
  // The message is cut at 2000 bytes of which, after one chunk of 1024, fewer than 1024 remain. On
  // the network the cut message still sits in a complete frame, so it is the message that ends
  // early, not the frame.
  Answer({Bytes(message.begin(), message.begin() + 2000)}, false);
  size_t delivered = 0;
  EXPECT_EQ(ErrorCode([&] {
              ZubBidi::ExchangeRequestToSink(*connector_, request,
                                             [&](uint32_t, const uint8_t*, size_t size) { delivered += size; });
            }),
            1006);
  // The first chunk was delivered before the failure and is not taken back, so a sink may hold
  // partial data when 1006 is thrown. The incomplete second chunk is withheld.
  EXPECT_EQ(delivered, 1024u);
}

TEST_P(Exchange, CallbackExceptionsPassThroughUnchanged) {
  Answer({ReplyMessageBytes(kId, {{0x30, {}}, {0x57, {}}})});
  EXPECT_THROW(ZubBidi::ExchangeRequestStreaming(*connector_, TwoCommandRequest(),
                                                 [](const Command&) { throw std::out_of_range("callback"); }),
               std::out_of_range);
  // Even an exception of a transport's type, thrown by the callback, is not converted.
  auto script = Answer({ReplyMessageBytes(kId, {{0x30, {}}, {0x57, {}}})});
  // The same type thrown by the stream becomes 1005, so the exchange has to tell the callback's
  // exceptions from the transport's and cannot convert by type alone.
  EXPECT_THROW(ZubBidi::ExchangeRequestStreaming(*connector_, TwoCommandRequest(),
                                                 [](const Command&) { throw TimeoutException(); }),
               TimeoutException);
  EXPECT_EQ(script->destroyed, 1);
  Answer({ReplyMessageBytes(kId, {{0x30, {}}, {0x57, {}}})});
  // On USB too, where a busy port reported by the transport would become 1009.
  EXPECT_THROW(ZubBidi::ExchangeRequestToSink(*connector_, TwoCommandRequest(),
                                              [](uint32_t, const uint8_t*, size_t) { throw UsbPortBusyException(); }),
               UsbPortBusyException);
}

TEST_P(Exchange, TimeoutIs1005WithoutDetailOnBothTransports) {
  for (int where = 0; where < 3; ++where) {
    SCOPED_TRACE(where);
    // The script holds one of the two replies, so the third round has to read again and runs into
    // the timeout.
    auto script = Answer({ReplyMessageBytes(kId, {{0x30, {}}})});
    if (where == 0) state_->openError = std::make_exception_ptr(TimeoutException());
    if (where == 1) script->writeError = std::make_exception_ptr(TimeoutException("Timeout: job was not completed"));
    // where == 2: the read times out after the first message.
    const char* detail = "unset";
    EXPECT_EQ(ErrorCode([&] { ZubBidi::ExchangeRequest(*connector_, TwoCommandRequest()); }, &detail), 1005);
    // The text of the TimeoutException is dropped and not passed on as the detail.
    EXPECT_EQ(detail, nullptr);
    // If opening fails, no stream was handed out and there is none to destroy.
    EXPECT_EQ(script->destroyed, where == 0 ? 0 : 1);
  }
}

TEST_P(Exchange, UsbPortBusyIs1009OnUsbOnly) {
  for (int where = 0; where < 2; ++where) {
    SCOPED_TRACE(where);
    auto script = Answer({ReplyMessageBytes(kId, {{0x30, {}}, {0x57, {}}})});
    if (where == 0) state_->openError = std::make_exception_ptr(UsbPortBusyException());
    if (where == 1) script->writeError = std::make_exception_ptr(UsbPortBusyException());
    // Only the USB path converts this exception. On the network it passes through with its own
    // type.
    if (Usb()) {
      EXPECT_EQ(ErrorCode([&] { ZubBidi::ExchangeRequest(*connector_, TwoCommandRequest()); }), 1009);
    } else {
      EXPECT_THROW(ZubBidi::ExchangeRequest(*connector_, TwoCommandRequest()), UsbPortBusyException);
    }
  }
}

TEST_P(Exchange, OtherExceptionsPassThroughUnchanged) {
  // A transport's own Error keeps its code and detail.
  auto script = Answer({ReplyMessageBytes(kId, {{0x30, {}}})}, false);
  // Replaces the plain end by an Error that already has a detail. It has the same code as a
  // converted TimeoutException, but its detail must survive.
  script->errorAtEnd = std::make_exception_ptr(ZubBidi::MakeTimeoutError(ZubBidi::error_detail::kUsbReadTimedOut));
  const char* detail = nullptr;
  EXPECT_EQ(ErrorCode([&] { ZubBidi::ExchangeRequest(*connector_, TwoCommandRequest()); }, &detail), 1005);
  EXPECT_EQ(detail, ZubBidi::error_detail::kUsbReadTimedOut);

  script = Answer({});
  // Likewise for writing: the code is 1011, as for a write returning false, but here with the
  // detail of the transport.
  script->writeError = std::make_exception_ptr(ZubBidi::MakeConnectionError(ZubBidi::error_detail::kConnectionSend));
  EXPECT_EQ(ErrorCode([&] { ZubBidi::ExchangeRequest(*connector_, TwoCommandRequest()); }, &detail), 1011);
  EXPECT_EQ(detail, ZubBidi::error_detail::kConnectionSend);

  script = Answer({}, false);
  script->errorAtEnd = std::make_exception_ptr(std::runtime_error("Connection::Recieve"));
  try {
    ZubBidi::ExchangeRequest(*connector_, TwoCommandRequest());
    ADD_FAILURE();
  } catch (const ZubBidi::Error&) {
    // Handlers are tried in order, so a converted exception ends up here and is reported, whatever
    // its base class.
    ADD_FAILURE() << "converted";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Connection::Recieve");
  }
  EXPECT_EQ(script->destroyed, 1);

  Answer({});
  // A failure while opening, of a type the exchange does not know, passes through on both
  // transports.
  state_->openError = std::make_exception_ptr(std::logic_error("attempted to open USB for network printer"));
  EXPECT_THROW(ZubBidi::ExchangeRequest(*connector_, TwoCommandRequest()), std::logic_error);
}

// Each TEST_P above runs four times, once for each pair of transport and chunk size.
INSTANTIATE_TEST_SUITE_P(Transports, Exchange,
                         ::testing::Values(Setup{kUsbInterface, kWhole}, Setup{kUsbInterface, 1},
                                           Setup{kNetworkInterface, kWhole}, Setup{kNetworkInterface, 1}),
                         SetupName);

TEST(ExchangeDispatch, UnknownInterfaceIsADomainErrorBeforeAnyWrite) {
  // None of these values names a transport. The exception is a std::domain_error and not a
  // ZubBidi::Error, and it has to come before anything is opened or written, in all three forms of
  // the exchange.
  for (int32_t interface : {2, -1, 3}) {
    auto script = ScriptOf(ReplyMessageBytes(kId, {{0x30, {}}, {0x57, {}}}));
    auto state = ConnectorWith(interface, script);
    FakeConnector connector(state);
    auto expectDomainError = [&](auto&& f) {
      try {
        f();
        ADD_FAILURE();
      } catch (const std::domain_error& e) {
        EXPECT_STREQ(e.what(), "Invalid protocol type.");
      }
    };
    expectDomainError([&] { ZubBidi::ExchangeRequest(connector, TwoCommandRequest()); });
    expectDomainError([&] { ZubBidi::ExchangeRequestStreaming(connector, TwoCommandRequest(), [](const Command&) {}); });
    expectDomainError([&] {
      ZubBidi::ExchangeRequestToSink(connector, TwoCommandRequest(), [](uint32_t, const uint8_t*, size_t) {});
    });
    EXPECT_EQ(state->usbOpens, 0);
    EXPECT_TRUE(state->networkOpenPorts.empty());
    EXPECT_TRUE(script->writes.empty());
  }
}

TEST(ExchangeNetwork, SeveralMessagesInOneFrameAndSeveralFrames) {
  // The first frame holds two messages, one of them foreign, so the count is only 1 when the frame
  // is used up and the second frame must be read. With 5 bytes per read, frames and messages are
  // cut at arbitrary places.
  Bytes payload = Concat({ReplyMessageBytes(kId, {{0x30, {}}}), ReplyMessageBytes(kId + 1, {{0x57, {}}})});
  Bytes bytes = Concat({NetworkFrameBytes(payload), NetworkFrameBytes(ReplyMessageBytes(kId, {{0x57, {7}}}))});
  auto script = ScriptOf(bytes, 5);
  script->errorAtEnd = std::make_exception_ptr(TimeoutException("network timeout"));
  FakeConnector connector(ConnectorWith(kNetworkInterface, script));
  auto replies = ZubBidi::ExchangeRequest(connector, TwoCommandRequest());
  ASSERT_EQ(replies.size(), 2u);
  EXPECT_EQ(replies[0].commands[0].code, 0x30);
  EXPECT_EQ(replies[1].commands[0].data, Bytes{7});
}

TEST(ExchangeNetwork, FewerCommandsThenCloseIs1006) {
  // No error is set at the end, so the stream just ends after one of two replies, like a closed
  // connection.
  auto script = ScriptOf(NetworkFrameBytes(ReplyMessageBytes(kId, {{0x30, {}}})));
  FakeConnector connector(ConnectorWith(kNetworkInterface, script));
  try {
    ZubBidi::ExchangeRequest(connector, TwoCommandRequest());
    ADD_FAILURE();
  } catch (const ZubBidi::Error& e) {
    EXPECT_EQ(e.code(), 1006);
  }
}

TEST(ExchangeNetwork, AMalformedFramePayloadCountsForNothing) {
  Bytes bad = ReplyMessageBytes(kId, {{0x30, {}}, {0x57, {}}});
  // Changing this byte makes the message malformed. The frame around it still tells where the next
  // one starts, so the network path drops the payload, counts none of its commands and goes on to
  // the good message.
  bad[33] = 0;
  auto script = ScriptOf(Concat({NetworkFrameBytes(bad), NetworkFrameBytes(ReplyMessageBytes(kId, {{0x30, {}}, {0x57, {}}}))}));
  FakeConnector connector(ConnectorWith(kNetworkInterface, script));
  auto replies = ZubBidi::ExchangeRequest(connector, TwoCommandRequest());
  ASSERT_EQ(replies.size(), 1u);
  EXPECT_EQ(replies[0].commands.size(), 2u);
}

TEST(ExchangeUsb, AMalformedMessageIs1006) {
  Bytes bad = ReplyMessageBytes(kId, {{0x30, {}}, {0x57, {}}});
  // The same change on USB is fatal: messages follow each other without frames, so there is no
  // outer length by which to skip the bad one.
  bad[33] = 0;
  auto script = ScriptOf(bad);
  FakeConnector connector(ConnectorWith(kUsbInterface, script));
  try {
    ZubBidi::ExchangeRequest(connector, TwoCommandRequest());
    ADD_FAILURE();
  } catch (const ZubBidi::Error& e) {
    EXPECT_EQ(e.code(), 1006);
  }
  EXPECT_EQ(script->destroyed, 1);
}

}  // namespace
