// The library decodes the simulator's status replies back to the state they were built from.
#include <gtest/gtest.h>

#include "SimulatorStatusSupport.h"
#include "commands/Identifiers.h"
#include "commands/InkVersionsReply.h"
#include "printer_sim/StatusReplies.h"
#include "status/InkCartridge.h"
#include "status/StatusRecord.h"

namespace {

using printer_sim::StatusRecordForm;
using ZubBidi::ViewOf;

// Encodes one state with the simulator's own functions and hands the bytes straight to the
// library's decoders, with no connection in between. When the tests that talk over loopback fail
// and this one passes, the cause lies in the exchange and not in the record layouts.
TEST(SimulatorStatusRecords, DecodeBackToTheState) {
  const auto state = simulator_status::DistinctState();
  const auto expected = simulator_status::ExpectedLiveRecord(state);
  bool ok = false;

  // The same state is encoded in three forms. The live record is compared whole, while the casts
  // limit the other two comparisons to the fields their shorter forms carry.
  const auto realtime = printer_sim::EncodeBaseStatusRecord(state, StatusRecordForm::Realtime);
  EXPECT_EQ(ZubBidi::ParseRealtimeStatus(ViewOf(realtime), ok), static_cast<const ZubBidi::StatusRecord&>(expected));
  EXPECT_TRUE(ok);
  const auto ex = printer_sim::EncodeBaseStatusRecord(state, StatusRecordForm::Ex);
  EXPECT_EQ(ZubBidi::ParseRealtimeStatusEx(ViewOf(ex), ok), static_cast<const ZubBidi::StatusRecordEx&>(expected));
  EXPECT_TRUE(ok);
  const auto live = printer_sim::EncodeBaseStatusRecord(state, StatusRecordForm::Live);
  EXPECT_EQ(ZubBidi::ParseLiveStatus(ViewOf(live), ok), expected);
  EXPECT_TRUE(ok);

  EXPECT_EQ(ZubBidi::DecodeIdentifiers(ViewOf(printer_sim::EncodeIdentifiers(state))).identifiers,
            simulator_status::ExpectedIdentifiers(state));
  EXPECT_EQ(ZubBidi::ParseInkVersionsReply(ViewOf(printer_sim::EncodeInkVersions(state))).versions, state.inkVersions);
  EXPECT_EQ(ZubBidi::DecodeInkCartridgeStatus(ViewOf(printer_sim::EncodeInkCartridges(state))),
            simulator_status::Cartridges(state));
}

}  // namespace
