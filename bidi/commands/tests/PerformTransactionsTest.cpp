/*
 * Runs whole transactions against a simulated printer and checks both ends: what the call returns
 * and what the simulator holds afterwards. The parameterised test sets the simulator's result
 * code, performs one setting and looks up the payload recorded under its request code. The fetch
 * tests go the other way, writing a value first and reading it back, or comparing a fetched block
 * or status record with what the simulator has. Both fixtures take the printer connection and the
 * simulator from SimulatedPrinter.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../../tests/support/SimulatedPrinter.h"
#include "commands/AdjustmentTransactions.h"
#include "commands/ClockTransactions.h"
#include "commands/EepromTransactions.h"
#include "commands/NetworkSettingTransactions.h"
#include "commands/PrintHeadTransactions.h"
#include "commands/ScheduleTransactions.h"
#include "commands/StatusRecordTransactions.h"
#include "communications/Error.h"

namespace ZubBidi {
namespace {

// A setting transaction, the request code whose payload the simulator records, and the payload
// the transaction must have sent.
struct SettingCase {
  const char* name;
  // int64_t holds signed and unsigned 32-bit result codes alike without changing their value.
  std::function<int64_t(const Printer&)> run;
  uint16_t requestCode;
  std::vector<uint8_t> payload;
};

// SimulatedPrinter already brings the gtest base class, so only the parameter interface is added;
// TestWithParam would bring in a second one. The leading :: matters because plain testing here
// means ZubBidi::testing.
class PerformSettingTest : public testing::SimulatedPrinter,
                           public ::testing::WithParamInterface<SettingCase> {};

// Each transaction sends its own command with its own payload, and hands back the printer's
// non-zero result code as a value.
TEST_P(PerformSettingTest, SendsPayloadAndReturnsResultCode) {
  const SettingCase& c = GetParam();
  // Has to be set before the transaction runs. 258 is 0x0102, so it occupies two bytes and a
  // result cut to one byte would come back as 2.
  simulator_.Update([](printer_sim::PrinterState& s) { s.resultCode = 258; });
  EXPECT_EQ(c.run(*printer_), 258);
  const printer_sim::PrinterState state = simulator_.Snapshot();
  // Stops the test when nothing was recorded under the code, as the at() below would then throw.
  ASSERT_TRUE(state.storedSettings.contains(c.requestCode));
  EXPECT_EQ(state.storedSettings.at(c.requestCode), c.payload);
}

INSTANTIATE_TEST_SUITE_P(
    Transactions, PerformSettingTest,
    ::testing::Values(SettingCase{"FiringAdjustment",
                                  [](const Printer& p) {
                                    // reset is left out and so goes out as the zero in the third
                                    // byte. The four values follow it, and a last zero fills the
                                    // payload to eight bytes.
                                    return PerformUpdateFiringAdjustment(
                                        p, {.resolution = 1, .head_kind = 1, .values = {4, 5, 6, 7}});
                                  },
                                  0x2E,
                                  {1, 1, 0, 4, 5, 6, 7, 0}},
                      SettingCase{"PrintHeadSerialNumber",
                                  [](const Printer& p) {
                                    return PerformUpdatePrintHeadSerialNumber(p, {1, "AB"});
                                  },
                                  0x88,
                                  {0, 0, 0, 1, 'A', 'B', 0, 0, 0, 0, 0, 0}},
                      SettingCase{"FiringAdjustmentWithIndex",
                                  [](const Printer& p) {
                                    // With reset set, the values given are still sent as they are:
                                    // the transaction does not clear them, unlike the records made
                                    // by a Reset factory.
                                    return PerformUpdateFiringAdjustmentWithIndex(p,
                                                                                  {.resolution = 1,
                                                                                   .head_kind = 2,
                                                                                   .print_head_index = 3,
                                                                                   .reset = true,
                                                                                   .values = {4, 5, 6, 7}});
                                  },
                                  0x30,
                                  {1, 2, 3, 1, 4, 5, 6, 7}}),
    [](const auto& info) { return std::string(info.param.name); });

class PerformFetchTest : public testing::SimulatedPrinter {};

// Fetches read back what the matching update left in the printer.
TEST_F(PerformFetchTest, SettingsRoundTrip) {
  EXPECT_EQ(PerformUpdateHostname(*printer_, {"press-7"}), 0u);
  const HostnameReply host = PerformFetchHostname(*printer_);
  // The name comes back as the full 32-byte field: 7 characters and 25 zeros.
  EXPECT_EQ(host.hostname, std::string("press-7") + std::string(25, '\0'));

  EXPECT_EQ(PerformUpdateHumidifyExtension(*printer_, {.extension = 3}), 0u);
  EXPECT_EQ(PerformFetchHumidifyExtension(*printer_).level, 3);

  const EepromBlockList list = PerformListEepromBlocks(*printer_);
  // Ends the test on an empty list, because front() on an empty container is undefined behaviour.
  ASSERT_FALSE(list.blocks.empty());
  const int32_t id = list.blocks.front().block_id;
  // Compares the loaded data with the simulator's own copy of the block, so the check does not
  // depend on particular factory contents.
  EXPECT_EQ(PerformLoadEepromBlockData(*printer_, id).data, simulator_.Snapshot().eepromBlocks.at(id).data);
}

TEST_F(PerformFetchTest, StatusRecordCarriesTheSimulatorsHostName) {
  const RawStatusReply reply = PerformFetchRealtimeStatus(*printer_);
  EXPECT_EQ(reply.result_code, 0);
  const std::string host = "PRNSIM";  // the simulator's factory host name
  // Copied into a string so that the name can be searched for. Only its presence is checked, not
  // its offset in the record.
  const std::string record(reply.record.begin(), reply.record.end());
  EXPECT_NE(record.find(host), std::string::npos);
}

}  // namespace
}  // namespace ZubBidi
