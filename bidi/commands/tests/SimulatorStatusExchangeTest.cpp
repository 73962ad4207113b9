// The status queries over loopback against the printer simulator, on the request port and on the
// control port: the library decodes what the simulator built from its state back to that state,
// and refuses short or failed replies.
#include <gtest/gtest.h>

#include "tests/support/SimulatorStatus.h"
#include "commands/CombinedStatus.h"
#include "commands/CommandTraits.h"
#include "commands/Exchange.h"
#include "commands/Identifiers.h"
#include "commands/InkVersionsReply.h"
#include "commands/LiveStatusReply.h"
#include "commands/NetworkControl.h"
#include "commands/StatusQueryPayloads.h"
#include "commands/StatusRecordReply.h"
#include "status/InkCartridge.h"
#include "status/StatusRecord.h"
#include "tests/support/ErrorOf.h"
#include "tests/support/SimulatedPrinter.h"

namespace {

using Bytes = std::vector<uint8_t>;
using ZubBidi::NetworkControl;
using ZubBidi::ViewOf;
using ZubBidi::testing::ErrorOf;

// Each test compares what the library decodes with a state that the fixture has put into the
// simulator, so the expected values come from that state and not from recorded bytes. Request port
// queries go through Query, which runs one exchange and returns the data of the matching reply
// command for a decoder. Control port queries go through NetworkControl, which does its own
// exchange. Failures are provoked by changing the simulator's state, payloads or fault setting
// between calls, so the order of steps within a test matters.
constexpr uint32_t kTransaction = 0x00C0FFEE;

class StatusOnSimulator : public ZubBidi::testing::SimulatedPrinter {
 protected:
  // The base setup comes first so that state_ has the last word over whatever the simulator starts
  // with. The simulator gets a copy, so later changes to its state leave state_ and the expected
  // values untouched.
  void SetUp() override {
    SimulatedPrinter::SetUp();
    simulator_.Update([this](printer_sim::PrinterState& state) { state = state_; });
  }

  // The data of the reply command that answers `traits` in one exchange over the request port.
  Bytes Query(const ZubBidi::CommandTraits& traits, Bytes payload = {}) {
    // Every query opens its own connector, so no query depends on what an earlier one left on a
    // connection.
    auto connector = printer_->CreateConnector();
    const auto replies = ZubBidi::ExchangeRequest(
        *connector, ZubBidi::MakeCommandRequest(traits, std::move(payload), kTransaction));
    // The data is returned by value because the replies it comes from end with this function.
    return ZubBidi::RequireReplyCommand(replies, traits.reply_code).data;
  }

  // Must stay declared before expected_: members are initialised in declaration order, and
  // expected_ is computed from this one.
  const printer_sim::PrinterState state_ = simulator_status::DistinctState();
  const ZubBidi::LiveStatusRecord expected_ = simulator_status::ExpectedLiveRecord(state_);
};

TEST_F(StatusOnSimulator, RequestPortRepliesDecodeToTheState) {
  bool ok = false;
  // The bytes returned by Query are a temporary that lives until the end of this statement, so the
  // view of them is valid for this decoding call only.
  const auto realtime = ZubBidi::ParseStatusRecordReply(ViewOf(Query(ZubBidi::kFetchRealtimeStatusTraits)));
  // The expected record is the live form, the longest of the three. The cast narrows the
  // comparison to the part that the realtime form carries; the Ex form below is handled the same
  // way.
  EXPECT_EQ(ZubBidi::ParseRealtimeStatus(ViewOf(realtime.record), ok),
            static_cast<const ZubBidi::StatusRecord&>(expected_));
  EXPECT_TRUE(ok);
  const auto ex = ZubBidi::ParseStatusRecordReply(ViewOf(Query(ZubBidi::kFetchRealtimeStatusExTraits)));
  EXPECT_EQ(ZubBidi::ParseRealtimeStatusEx(ViewOf(ex.record), ok),
            static_cast<const ZubBidi::StatusRecordEx&>(expected_));
  EXPECT_TRUE(ok);
  const auto live = ZubBidi::DecodeLiveStatusReply(
      ViewOf(Query(ZubBidi::kFetchLiveStatusTraits, ZubBidi::MakeFetchLiveStatusPayload())));
  EXPECT_EQ(live.result_code, 0u);
  EXPECT_EQ(ZubBidi::ParseLiveStatus(ViewOf(live.record), ok), expected_);
  EXPECT_TRUE(ok);

  EXPECT_EQ(ZubBidi::DecodeIdentifiers(ViewOf(Query(ZubBidi::kFetchIdentifiersTraits))).identifiers,
            simulator_status::ExpectedIdentifiers(state_));
  const auto versions = ZubBidi::ParseInkVersionsReply(
      ViewOf(Query(ZubBidi::kFetchInkVersionsTraits, ZubBidi::MakeFetchInkVersionsPayload())));
  EXPECT_EQ(versions.result_code, 0);
  EXPECT_EQ(versions.versions, state_.inkVersions);
  EXPECT_EQ(ZubBidi::DecodeInkCartridgeStatus(ViewOf(Query(ZubBidi::kFetchInkCartridgeStatusTraits))),
            simulator_status::Cartridges(state_));
}

TEST_F(StatusOnSimulator, CombinedQueryGivesSerialNumberAndRecordOrThePrintersFailure) {
  auto connector = printer_->CreateConnector();
  const auto status = ZubBidi::DecodeStatusReplies(
      ZubBidi::ExchangeRequest(*connector, ZubBidi::MakeFetchStatusRequest(kTransaction)));
  EXPECT_EQ(status.serial_number, state_.serialNumber);
  EXPECT_EQ(status.realtime_status, static_cast<const ZubBidi::StatusRecord&>(expected_));

  // The printer now reports 5 as its result. The decoder has to throw with that very code instead
  // of a library code such as 1006.
  simulator_.Update([](printer_sim::PrinterState& state) { state.resultCode = 5; });
  auto failing = printer_->CreateConnector();
  auto error = ErrorOf([&] {
    ZubBidi::DecodeStatusReplies(
        ZubBidi::ExchangeRequest(*failing, ZubBidi::MakeFetchStatusRequest(kTransaction)));
  });
  // Stops the test here if nothing was thrown, because the next line dereferences the result.
  ASSERT_TRUE(error);
  EXPECT_EQ(error->code(), 5);
}

TEST_F(StatusOnSimulator, ControlPortRepliesDecodeToTheState) {
  const NetworkControl control(*printer_);
  bool ok = false;
  EXPECT_EQ(ZubBidi::ParseRealtimeStatus(ViewOf(control.FetchRealtimeStatusRaw()), ok),
            static_cast<const ZubBidi::StatusRecord&>(expected_));
  EXPECT_TRUE(ok);
  EXPECT_EQ(ZubBidi::ParseRealtimeStatusEx(ViewOf(control.FetchRealtimeStatusExRaw()), ok),
            static_cast<const ZubBidi::StatusRecordEx&>(expected_));
  EXPECT_TRUE(ok);
  EXPECT_EQ(ZubBidi::ParseLiveStatus(ViewOf(control.FetchLiveStatusRaw()), ok), expected_);
  EXPECT_TRUE(ok);

  const ZubBidi::InkVersions versions = control.FetchInkVersions();
  EXPECT_EQ(versions.result_code, 0);
  EXPECT_EQ(versions.versions, state_.inkVersions);
  EXPECT_EQ(control.FetchInkCartridgeStatus(), simulator_status::Cartridges(state_));
  // The log holds one request code per fetch in the order of the calls above: realtime, Ex, live,
  // ink versions, cartridges. An extra, missing or reordered request would change it.
  EXPECT_EQ(simulator_.Snapshot().controlLog, (std::vector<uint16_t>{7, 10, 12, 25, 9}));
}

TEST_F(StatusOnSimulator, ControlPortInkFetchesRefuseShortPayloadsAndForeignCodes) {
  // Gives 0 when nothing was thrown, so a payload accepted by mistake fails the comparison with
  // 1006.
  const auto codeOf = [](const std::optional<ZubBidi::Error>& error) { return error ? error->code() : 0; };
  simulator_.Update([](printer_sim::PrinterState& state) {
    // Both payloads are one byte below the shortest accepted length: 124 bytes for the cartridges
    // and 6 for the ink versions.
    state.controlPayloads[9] = Bytes(123, 0x01);
    state.controlPayloads[25] = Bytes(5, 0);
  });
  EXPECT_EQ(codeOf(ErrorOf([&] { NetworkControl::FetchInkCartridgeStatus(*printer_); })), 1006);
  EXPECT_EQ(codeOf(ErrorOf([&] { NetworkControl::FetchInkVersions(*printer_); })), 1006);

  // The shortest accepted payload decodes; its result word is not judged on this port.
  Bytes shortest(124, 0);
  // Puts 7 into the low byte of the leading result word; the fetch still has to succeed.
  shortest[3] = 7;
  // The 4 skips the result word. Byte 3 after it makes the black cartridge exist, and byte 11
  // holds the 6 that decodes to the Bottle2l capacity.
  shortest[4 + 3] = 1;
  shortest[4 + 11] = 6;
  simulator_.Update([&](printer_sim::PrinterState& state) {
    state.controlPayloads[9] = shortest;
    // The 3 in the first byte is read as the result code, and what follows the first four bytes, 0
    // and 5, is the list of versions.
    state.controlPayloads[25] = {3, 0, 0, 0, 0, 5};
  });
  const auto cartridges = NetworkControl::FetchInkCartridgeStatus(*printer_);
  EXPECT_TRUE(cartridges.black.exists);
  EXPECT_EQ(cartridges.black.capacity, ZubBidi::InkCartridgeCapacity::Bottle2l);
  const auto versions = NetworkControl::FetchInkVersions(*printer_);
  EXPECT_EQ(versions.result_code, 3);
  EXPECT_EQ(versions.versions, (Bytes{0, 5}));

  // The payloads set above are still in place and were just accepted, so the 1006 below can only
  // come from the foreign reply code.
  simulator_.SetFault(printer_sim::Fault::WrongControlReplyCode);
  EXPECT_EQ(codeOf(ErrorOf([&] { NetworkControl::FetchInkCartridgeStatus(*printer_); })), 1006);
  EXPECT_EQ(codeOf(ErrorOf([&] { NetworkControl::FetchInkVersions(*printer_); })), 1006);
}

}  // namespace
