/*
 * Exercises the control exchange, in which a numbered request brings back one raw payload, either
 * whole or in pieces through a sink. Most tests store a payload in the simulator under the
 * request's code, run a fetch over a connector, and compare the bytes or the error code. Cases a
 * real connection cannot easily produce, such as a USB connector or a refused write, use scripted
 * fakes instead. Errors are told apart by number, so each failure test pins its exact code.
 */
#include "commands/NetworkControl.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "communications/TransportExceptions.h"
#include "tests/support/ErrorOf.h"
#include "tests/support/FakeTransport.h"
#include "tests/support/SimulatedPrinter.h"

namespace {

using Bytes = std::vector<uint8_t>;
using ZubBidi::NetworkControl;
using ZubBidi::testing::ErrorOf;
using printer_sim::Fault;

// One recorded sink call. The bytes are copied, so the record does not depend on the buffer lent
// to the sink.
struct SinkCall {
  uint32_t code;
  Bytes data;
  // Set for the closing call, which has a null pointer. It is kept apart from a piece of length
  // zero, since data is empty in both.
  bool end;
};

class NetworkControlOnSimulator : public ZubBidi::testing::SimulatedPrinter {
 protected:
  // Payloads are keyed by request code and stay in the simulator until replaced, so one test can
  // set several before fetching.
  void SetPayload(uint16_t code, Bytes payload) {
    simulator_.Update([&](printer_sim::PrinterState& state) { state.controlPayloads[code] = std::move(payload); });
  }

  // Returns the calls only if the exchange succeeds; an exception leaves this function and the
  // calls recorded so far are lost.
  std::vector<SinkCall> Stream(uint16_t code) {
    std::vector<SinkCall> calls;
    auto connector = printer_->CreateConnector();
    NetworkControl::ExchangeStreaming(*connector, {code, {0, 0, 0, 0}},
                                      [&](uint32_t replyCode, const uint8_t* data, size_t size) {
                                        calls.push_back({replyCode, data ? Bytes(data, data + size) : Bytes{},
                                                         data == nullptr});
                                      });
    return calls;
  }
};

// The last payload byte is the request code itself, so a fetch that sent another method's code
// would return the wrong bytes. All payloads are stored before the first fetch to make such a
// mix-up visible.
TEST_F(NetworkControlOnSimulator, EachRawFetchSendsItsCodeAndReturnsThePayloadOfItsReply) {
  struct Fetch {
    uint16_t requestCode;
    std::function<Bytes(const NetworkControl&)> fetch;
  };
  const Fetch fetches[] = {
      {7, [](const NetworkControl& c) { return c.FetchRealtimeStatusRaw(); }},
      {10, [](const NetworkControl& c) { return c.FetchRealtimeStatusExRaw(); }},
      {12, [](const NetworkControl& c) { return c.FetchLiveStatusRaw(); }},
      {13, [](const NetworkControl& c) { return c.FetchRealtimeStatusForVok8Raw(); }},
      {14, [](const NetworkControl& c) { return c.FetchLiveStatusForVok8Raw(); }},
      {19, [](const NetworkControl& c) { return c.FetchRealtimeStatusForVok8spRaw(); }},
      {20, [](const NetworkControl& c) { return c.FetchLiveStatusForVok8spRaw(); }},
      {22, [](const NetworkControl& c) { return c.FetchLiveStatusForVok8spEnhanceRaw(); }},
      {23, [](const NetworkControl& c) { return c.FetchRealtimeStatusForVok8spEnhanceExRaw(); }},
      {24, [](const NetworkControl& c) { return c.FetchRecord24Raw(); }},
  };
  for (const Fetch& f : fetches) SetPayload(f.requestCode, Bytes{0x00, 0x01, 0x02, static_cast<uint8_t>(f.requestCode)});
  NetworkControl control(*printer_);
  for (const Fetch& f : fetches) {
    EXPECT_EQ(f.fetch(control), (Bytes{0x00, 0x01, 0x02, static_cast<uint8_t>(f.requestCode)})) << f.requestCode;
  }
  std::vector<uint16_t> sent;
  for (const Fetch& f : fetches) sent.push_back(f.requestCode);
  // One request per fetch in calling order, with no extra traffic in between.
  EXPECT_EQ(simulator_.Snapshot().controlLog, sent);
}

// At 5000 bytes the record is longer than several of the 1024-byte pieces used in streaming, so
// the result has to be joined from more than one.
TEST_F(NetworkControlOnSimulator, LargePayloadArrivesWhole) {
  Bytes record(5000);
  for (size_t i = 0; i < record.size(); ++i) record[i] = static_cast<uint8_t>(i * 7);
  SetPayload(7, record);
  EXPECT_EQ(NetworkControl::FetchRealtimeStatusRaw(*printer_), record);
}

TEST_F(NetworkControlOnSimulator, StreamingHandsThePayloadOverIn1024BytePieces) {
  struct Case {
    size_t length;
    std::vector<size_t> chunks;
  };
  // A payload of exactly 1024 bytes is followed by an empty piece, because a full piece alone does
  // not show that the data has ended. 2500 bytes give 1024 + 1024 + 452, where the short piece
  // ends the data.
  const Case cases[] = {
      {1024, {1024, 0}},
      {2500, {1024, 1024, 452}},
      {3, {3}},
  };
  for (const Case& c : cases) {
    Bytes payload(c.length);
    for (size_t i = 0; i < payload.size(); ++i) payload[i] = static_cast<uint8_t>(i);
    SetPayload(12, payload);
    std::vector<SinkCall> calls = Stream(12);
    // The extra call is the end mark. The count is asserted because the loop below indexes calls
    // by piece.
    ASSERT_EQ(calls.size(), c.chunks.size() + 1) << c.length;
    Bytes joined;
    for (size_t i = 0; i < c.chunks.size(); ++i) {
      // The reply code is the request code plus 0x100, here 12 + 0x100 = 0x10C.
      EXPECT_EQ(calls[i].code, 0x10Cu);
      EXPECT_FALSE(calls[i].end);
      EXPECT_EQ(calls[i].data.size(), c.chunks[i]);
      joined.insert(joined.end(), calls[i].data.begin(), calls[i].data.end());
    }
    EXPECT_TRUE(calls.back().end);
    EXPECT_EQ(calls.back().code, 0x10Cu);
    EXPECT_EQ(joined, payload);
  }
}

// A wrong reply code, a connection closed early and a frame length that claims too much all
// surface as the same code, so callers cannot tell them apart by number.
TEST_F(NetworkControlOnSimulator, FaultsOfTheReplyAre1006) {
  const Fault faults[] = {Fault::WrongControlReplyCode, Fault::CloseMidReply, Fault::OverstatedFrameLength};
  SetPayload(7, Bytes(40, 0x5A));
  for (Fault fault : faults) {
    simulator_.SetFault(fault);
    auto error = ErrorOf([&] { NetworkControl::FetchRealtimeStatusRaw(*printer_); });
    ASSERT_TRUE(error) << static_cast<int>(fault);
    EXPECT_EQ(error->code(), 1006);
  }
}

// A reply without payload is an error in both forms, although an empty piece is accepted after a
// full one.
TEST_F(NetworkControlOnSimulator, EmptyReplyThatEndsTheConnectionIs1006) {
  SetPayload(7, {});
  auto error = ErrorOf([&] { NetworkControl::FetchRealtimeStatusRaw(*printer_); });
  ASSERT_TRUE(error);
  EXPECT_EQ(error->code(), 1006);
  error = ErrorOf([&] { Stream(7); });
  ASSERT_TRUE(error);
  EXPECT_EQ(error->code(), 1006);
}

// The reply trickles in one byte at a time, so a read that returns less than was asked for must
// not be taken as the end.
TEST_F(NetworkControlOnSimulator, OneByteSegmentsMakeTheSameReply) {
  Bytes record(300, 0x33);
  SetPayload(13, record);
  simulator_.SetFault(Fault::OneByteSegments);
  EXPECT_EQ(NetworkControl::FetchRealtimeStatusForVok8Raw(*printer_), record);
}

// The timeout is not turned into an Error with a code, so callers of these fetches must catch
// TimeoutException as well. The timeouts are shortened first to keep the test quick.
TEST_F(NetworkControlOnSimulator, SilenceLeavesAsTimeoutException) {
  ShortenTimeouts();
  simulator_.SetFault(Fault::Silence);
  EXPECT_THROW(NetworkControl::FetchLiveStatusRaw(*printer_), ZubBidi::communications::TimeoutException);
  EXPECT_THROW(Stream(12), ZubBidi::communications::TimeoutException);
}

TEST_F(NetworkControlOnSimulator, UnreachableHostIs1003WithoutConnecting) {
  MakeUnreachable();
  auto error = ErrorOf([&] { NetworkControl::FetchRealtimeStatusRaw(*printer_); });
  ASSERT_TRUE(error);
  EXPECT_EQ(error->code(), 1003);
  // The availability check comes before any traffic, so the simulator has counted no packet.
  EXPECT_EQ(simulator_.Snapshot().controlPackets, 0u);
}

TEST(NetworkControl, UnresolvableNameIs1011) {
  // Names under .invalid are reserved and never resolve, so the failure does not depend on the
  // local network.
  auto printer = ZubBidi::SystemPrinter::FromNetworkAddress("no-such-printer.invalid");
  auto error = ErrorOf([&] { NetworkControl::FetchRealtimeStatusRaw(*printer); });
  ASSERT_TRUE(error);
  EXPECT_EQ(error->code(), 1011);
  EXPECT_STREQ(error->detail(), "Address::GetAddressInfo: name resolution is failed");
}

TEST(NetworkControl, UsbConnectorIs1002AndAbsentOne1003WithoutOpeningAStream) {
  // Availability is judged before the interface: an absent USB connector gives 1003, and only a
  // present one gives 1002 for being the wrong kind.
  for (bool available : {true, false}) {
    auto state = std::make_shared<ZubBidi::fakes::FakeConnectorState>();
    state->interface = ZubBidi::communications::kUsbInterface;
    state->available = available;
    ZubBidi::fakes::FakePrinter printer(state);
    auto error = ErrorOf([&] { NetworkControl::FetchRealtimeStatusRaw(printer); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code(), available ? 1002 : 1003);
    error = ErrorOf([&] {
      ZubBidi::fakes::FakeConnector connector(state);
      // The streaming form is checked separately, since it receives a connector directly and must
      // refuse it by the same rules.
      NetworkControl::ExchangeStreaming(connector, {20, {0, 0, 0, 0}}, [](uint32_t, const uint8_t*, size_t) {});
    });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code(), available ? 1002 : 1003);
    // Neither a USB nor a network stream may be opened on the way to the refusal.
    EXPECT_EQ(state->usbOpens, 0);
    EXPECT_TRUE(state->networkOpenPorts.empty());
  }
}

TEST(NetworkControl, RefusedWriteIs1011WithoutDetail) {
  auto script = std::make_shared<ZubBidi::fakes::FakeStreamScript>();
  script->writeResult = false;
  auto state = ZubBidi::fakes::ConnectorWith(ZubBidi::communications::kNetworkInterface, script);
  ZubBidi::fakes::FakeConnector connector(state);
  auto error = ErrorOf([&] { NetworkControl::Exchange(connector, {7, {0, 0, 0, 0}}); });
  ASSERT_TRUE(error);
  EXPECT_EQ(error->code(), 1011);
  // Same code as a failed name lookup, but without a detail text; callers that read the detail
  // must expect null.
  EXPECT_EQ(error->detail(), nullptr);
  // The stream was opened exactly once, on port 48001, so the refused write was not retried on a
  // new connection.
  EXPECT_EQ(state->networkOpenPorts, std::vector<int32_t>{48001});
}

}  // namespace
