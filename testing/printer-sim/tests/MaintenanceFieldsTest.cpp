// What the maintenance programs read of the simulated printer: default blocks long enough for
// their fields, the optional-equipment byte of the system status by model, the IPv4 and V-rating
// updates landing in their blocks, and result codes for the next commands only.
#include <gtest/gtest.h>

#include "RawClient.h"
#include "platform/TestAddresses.h"
#include "printer_sim/PrinterSimulator.h"

namespace {

using Bytes = std::vector<uint8_t>;
using sim_test::Command;

// Every test starts from a new simulator, so a changed model, an updated block or a queued result
// code does not reach the next test.
class MaintenanceFields : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(simulator_.Start(error)) << error;
  }

  std::vector<Command> Request(const std::vector<Command>& commands) {
    auto received = sim_test::Exchange(address_, printer_sim::kRequestPort,
                                       sim_test::Frame(0, sim_test::RequestJobBytes(0x51, commands)));
    std::vector<Command> replies;
    for (const auto& frame : sim_test::SplitFrames(received.bytes)) {
      auto message = sim_test::ReadReplyMessage(frame.payload);
      EXPECT_TRUE(message);
      // EXPECT does not stop the function, so an unreadable reply has to be skipped before it is
      // dereferenced.
      if (message) replies.insert(replies.end(), message->commands.begin(), message->commands.end());
    }
    return replies;
  }

  // Byte 1 of the system status body (after the result word): the optional equipment.
  int OptionalEquipment() {
    auto replies = Request({{0x16, Bytes(8)}, {0x1B, Bytes(8)}});
    // Returns -1 when the reply is missing or too short, a value no test expects, so the caller's
    // comparison fails instead of reading past the data.
    if (replies.size() != 2 || replies[1].data.size() < 6) return -1;
    // Four bytes of result word come first, so byte 1 of the body is at 4 + 1 = 5.
    return replies[1].data[5];
  }

  platform::Ipv4Address address_ = platform::UniqueLoopbackAddress();
  printer_sim::PrinterSimulator simulator_{{.address = address_}};
};

TEST_F(MaintenanceFields, DefaultBlocksHoldTheFieldsTheProgramsRead) {
  const auto blocks = printer_sim::DefaultEepromBlocks();
  // The IPv4 update below writes 12 bytes from offset 84, which needs 96.
  EXPECT_GE(blocks.at(0x8011).data.size(), 96u);
  EXPECT_GE(blocks.at(0x8013).data.size(), 52u);
  // The two V-rating bytes are at 432 and 433, which needs 434.
  EXPECT_GE(blocks.at(0x8016).data.size(), 434u);
}

TEST_F(MaintenanceFields, OptionalEquipmentByModelUnlessSet) {
  EXPECT_EQ(OptionalEquipment(), 0);
  simulator_.Update([](printer_sim::PrinterState& s) { s.model = printer_sim::PrinterModel::ProRoll; });
  EXPECT_EQ(OptionalEquipment(), 1);
  // The model is still ProRoll here, so an explicit 0 must win over the model's 1 and not be taken
  // for "not set".
  simulator_.Update([](printer_sim::PrinterState& s) { s.optionalEquipment = 0; });
  EXPECT_EQ(OptionalEquipment(), 0);
}

TEST_F(MaintenanceFields, Ipv4AndVRatingUpdatesLandInTheirBlocks) {
  const Bytes ipv4 = {192, 168, 3, 4, 255, 255, 255, 0, 192, 168, 3, 1};
  // Each 0x48 payload is two big-endian words, an index and a value: index 0 puts 7 at byte 432,
  // index 1 puts 9 at byte 433. The replies are ignored because the snapshot shows the effect.
  Request({{0x16, Bytes(8)}, {0x41, ipv4}, {0x48, {0, 0, 0, 0, 0, 0, 0, 7}}, {0x48, {0, 0, 0, 1, 0, 0, 0, 9}}});
  const auto state = simulator_.Snapshot();
  const auto& network = state.eepromBlocks.at(0x8011).data;
  EXPECT_EQ(Bytes(network.begin() + 84, network.begin() + 96), ipv4);
  EXPECT_EQ(state.eepromBlocks.at(0x8016).data[432], 7);
  EXPECT_EQ(state.eepromBlocks.at(0x8016).data[433], 9);
}

TEST_F(MaintenanceFields, NextResultCodesApplyOneCommandEach) {
  simulator_.Update([](printer_sim::PrinterState& s) { s.nextResultCodes = {7}; });
  auto replies = Request({{0x16, Bytes(8)}, {0x3F, Bytes(8)}, {0x3F, Bytes(8)}});
  ASSERT_EQ(replies.size(), 3u);
  // Byte 3 is the lowest byte of the big-endian result word. The 0x16 command ahead of it did not
  // use up the queued 7; the first 0x3F does, and the second is back to 0.
  EXPECT_EQ(replies[1].data.at(3), 7);
  EXPECT_EQ(replies[2].data.at(3), 0);
}

}  // namespace
