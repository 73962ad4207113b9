// The records of the Vok8 family's status query: control codes 13, 19 and 24 carry the realtime
// form and a 12-byte tail, and the request port's 0x87 answers the same bytes on those models.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "printer_sim/CommandHandlers.h"
#include "printer_sim/StatusReplies.h"
#include "printer_sim/Vok8StatusReplies.h"

namespace {

using printer_sim::PrinterModel;

struct QueryCase {
  const char* name;
  PrinterModel model;
  uint16_t controlCode;
  size_t length;
  std::vector<uint8_t> tail;  // the last 12 bytes
};

const QueryCase kCases[] = {
    {"Vok8", PrinterModel::Vok8, 13, 720, {7, 3, 0xFF, 0xFE, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"Vok8sp", PrinterModel::Vok8sp, 19, 724, {7, 3, 0xFF, 0xFE, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"Vok8spEnhance", PrinterModel::Vok8spEnhance, 24, 792, std::vector<uint8_t>(12, 0)},
};

class Vok8QueryRecord : public ::testing::TestWithParam<QueryCase> {};

TEST_P(Vok8QueryRecord, ControlReplyAndRequestPortAgree) {
  const QueryCase& c = GetParam();
  printer_sim::PrinterState state;
  state.model = c.model;
  state.vok8.platenHeightNotification = 7;
  state.vok8.platenHeightPosition = 3;
  state.vok8.platenHeightDifference = -2;
  state.vok8.remainingTimes = {0x01020304, 0x05060708, 0x090A0B0C};
  const auto control = printer_sim::StatusControlPayload(c.controlCode, state);
  ASSERT_TRUE(control.has_value());
  ASSERT_EQ(control->size(), c.length);
  EXPECT_EQ(std::vector<uint8_t>(control->end() - 12, control->end()), c.tail);
  // The realtime form comes first, unchanged.
  const auto realtime = printer_sim::EncodeVok8StatusRecord(state, c.model, printer_sim::Vok8RecordForm::Realtime);
  ASSERT_EQ(realtime.size(), c.length - 12);
  EXPECT_TRUE(std::equal(realtime.begin(), realtime.end(), control->begin()));

  const printer_sim::CommandHandlers handlers;
  EXPECT_EQ(handlers.Handle({0x87, std::vector<uint8_t>(8)}, state), *control);
}

INSTANTIATE_TEST_SUITE_P(Models, Vok8QueryRecord, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The other models keep their records: 0x87 answers the base realtime record.
TEST(Vok8QueryRecordOtherModels, KeepTheBaseRealtimeRecord) {
  for (const PrinterModel model : {PrinterModel::Base, PrinterModel::Vok500, PrinterModel::ProRoll}) {
    printer_sim::PrinterState state;
    state.model = model;
    const printer_sim::CommandHandlers handlers;
    EXPECT_EQ(handlers.Handle({0x87, std::vector<uint8_t>(8)}, state),
              printer_sim::EncodeBaseStatusRecord(state, printer_sim::StatusRecordForm::Realtime));
  }
}

}  // namespace
