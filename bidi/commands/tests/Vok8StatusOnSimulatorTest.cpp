// The Vok8-family status records the simulator builds from its state, fetched through the Bidi
// members on the request port and through the control port: both decode to the records the
// state describes.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "commands/Bidi.h"
#include "commands/NetworkControl.h"
#include "status/JsonText.h"
#include "tests/support/SimulatedPrinter.h"
#include "tests/support/Vok8SimulatorStatus.h"

namespace ZubBidi {
namespace {

using namespace vok8_simulator_status;

// One state drives both sides of each comparison: it is loaded into the simulator, and the
// expected records are built from it, so no field value is written out in the tests.
class Vok8StatusOnSimulator : public testing::SimulatedPrinter {
 protected:
  void SetUp() override {
    SimulatedPrinter::SetUp();
    // Assigns the whole state rather than single fields, so whatever the base SetUp left in it is
    // replaced before the first fetch.
    simulator_.Update([this](printer_sim::PrinterState& s) { s = state_; });
  }

  // The tests pass the fetched bytes inline and parse them in the same full expression, so a
  // temporary vector lives until the parse is done.
  SequenceRef View(const std::vector<uint8_t>& bytes) { return ViewOf(bytes); }

  const printer_sim::PrinterState state_ = DistinctState();
};

// Both sides go through ToJsonText, so a mismatch points to the record's content, not to the
// formatting of the text.
TEST_F(Vok8StatusOnSimulator, BidiDocumentsAreThoseOfTheStatesRecords) {
  const Bidi bidi(*printer_);
  EXPECT_EQ(bidi.FetchRealtimeStatusForVok8(),
            ToJsonText(nlohmann::json(ExpectedRealtime<RealtimeStatusRecordForVok8>(state_))));
  EXPECT_EQ(bidi.FetchRealtimeStatusForVok8sp(),
            ToJsonText(nlohmann::json(ExpectedRealtime<RealtimeStatusRecordForVok8sp>(state_))));
  EXPECT_EQ(bidi.FetchRealtimeStatusForVok8spEnhance(),
            ToJsonText(nlohmann::json(ExpectedRealtime<RealtimeStatusRecordForVok8spEnhance>(state_))));
  EXPECT_EQ(bidi.FetchLiveStatusForVok8(),
            ToJsonText(nlohmann::json(ExpectedLive<LiveStatusRecordForVok8>(state_))));
  EXPECT_EQ(bidi.FetchLiveStatusForVok8sp(),
            ToJsonText(nlohmann::json(ExpectedLive<LiveStatusRecordForVok8sp>(state_))));
}

TEST_F(Vok8StatusOnSimulator, ControlPortRecordsDecodeToTheStatesRecords) {
  // Each parse reports through this flag, which is checked in a statement of its own once the
  // parse has finished.
  bool ok = false;
  EXPECT_EQ(ParseRealtimeStatusForVok8(View(NetworkControl::FetchRealtimeStatusForVok8Raw(*printer_)), ok),
            ExpectedRealtime<RealtimeStatusRecordForVok8>(state_));
  EXPECT_TRUE(ok);
  EXPECT_EQ(ParseLiveStatusForVok8(View(NetworkControl::FetchLiveStatusForVok8Raw(*printer_)), ok),
            ExpectedLive<LiveStatusRecordForVok8>(state_));
  EXPECT_TRUE(ok);
  EXPECT_EQ(
      ParseRealtimeStatusForVok8sp(View(NetworkControl::FetchRealtimeStatusForVok8spRaw(*printer_)), ok),
      ExpectedRealtime<RealtimeStatusRecordForVok8sp>(state_));
  EXPECT_TRUE(ok);
  EXPECT_EQ(ParseLiveStatusForVok8sp(View(NetworkControl::FetchLiveStatusForVok8spRaw(*printer_)), ok),
            ExpectedLive<LiveStatusRecordForVok8sp>(state_));
  EXPECT_TRUE(ok);
  EXPECT_EQ(ParseLiveStatusForVok8spEnhance(
                View(NetworkControl::FetchLiveStatusForVok8spEnhanceRaw(*printer_)), ok),
            ExpectedLive<LiveStatusRecordForVok8spEnhance>(state_));
  EXPECT_TRUE(ok);
  // Code 23 is read as the plain record.
  StatusRecordForVok8spEnhance plain;
  EXPECT_TRUE(DecodeStatusRecordForVok8spEnhance(
      View(NetworkControl::FetchRealtimeStatusForVok8spEnhanceExRaw(*printer_)), plain));
  StatusRecordForVok8spEnhance expected;
  FillPlain(expected, state_);
  EXPECT_EQ(plain, expected);
  // The exact list fixes both the codes and their order: realtime then live for Vok8 (13, 14) and
  // Vok8sp (19, 20), then the two Enhance fetches (22, 23). A repeated, extra or reordered request
  // fails here.
  EXPECT_EQ(simulator_.Snapshot().controlLog, (std::vector<uint16_t>{13, 14, 19, 20, 22, 23}));
}

}  // namespace
}  // namespace ZubBidi
