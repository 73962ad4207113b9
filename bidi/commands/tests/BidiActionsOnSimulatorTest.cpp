// The action members of Bidi against the simulated printer: what the printer received for each,
// the firmware parts it kept from an update, and the network address it took on.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "BidiOnSimulator.h"

namespace ZubBidi {
namespace {

using printer_sim::SimCommand;
using testing::OpeningCommand;
using Bytes = std::vector<uint8_t>;

// An action member and the commands the printer must have received for it, in order.
struct ActionCase {
  const char* name;
  std::function<void(const Bidi&)> run;
  std::vector<SimCommand> received;
};

// Test labels show the case name, not the bytes of the case.
void PrintTo(const ActionCase& c, std::ostream* os) { *os << c.name; }

class BidiAction : public testing::BidiOnSimulator, public ::testing::WithParamInterface<ActionCase> {};

TEST_P(BidiAction, PrinterReceivesTheActionsCommands) {
  const ActionCase& c = GetParam();
  c.run(bidi_);
  std::vector<SimCommand> received;
  for (const printer_sim::ReceivedCommand& entry : simulator_.Snapshot().commandLog)
    received.push_back(entry.command);
  EXPECT_EQ(received, c.received);
}

Bytes Padded(Bytes leading, size_t size) {
  leading.resize(size, 0);
  return leading;
}

// Push button, platen height and platen unit send only the low byte of each argument; the
// maintenance-mode check is the opening command alone.
INSTANTIATE_TEST_SUITE_P(
    Members, BidiAction,
    ::testing::Values(ActionCase{"PushButton",
                                 [](const Bidi& b) { b.EmulatePressingPushButton(3); },
                                 {OpeningCommand(), {0xA2, Padded({3}, 8)}}},
                      ActionCase{"PushButtonLowByte",
                                 [](const Bidi& b) { b.EmulatePressingPushButton(0x0102); },
                                 {OpeningCommand(), {0xA2, Padded({2}, 8)}}},
                      ActionCase{"PlatenHeight",
                                 [](const Bidi& b) { b.AdjustPlatenHeight(257, 2); },
                                 {OpeningCommand(), {0xA0, Padded({1, 2}, 16)}}},
                      ActionCase{"PlatenHeightNegative",
                                 [](const Bidi& b) { b.AdjustPlatenHeight(-1, -128); },
                                 {OpeningCommand(), {0xA0, Padded({0xFF, 0x80}, 16)}}},
                      ActionCase{"PlatenUnit",
                                 [](const Bidi& b) { b.DrivePlatenUnit(0x0102); },
                                 {OpeningCommand(), {0xA1, Padded({2}, 16)}}},
                      ActionCase{"CarriageSpeed",
                                 [](const Bidi& b) { b.ExecuteCarriageSpeedAdjustment(false); },
                                 {OpeningCommand(), {0x35, Padded({}, 16)}}},
                      ActionCase{"ResetCarriageSpeed",
                                 [](const Bidi& b) { b.ExecuteCarriageSpeedAdjustment(true); },
                                 {OpeningCommand(), {0x35, Padded({1}, 16)}}},
                      ActionCase{"MaintenanceModeCheck",
                                 [](const Bidi& b) { b.IsMaintenanceModeAcceptable(); },
                                 {OpeningCommand()}}),
    [](const auto& info) { return std::string(info.param.name); });

class BidiFirmwareUpdate : public testing::BidiOnSimulator {};

// Every part reaches the printer whole, with its identifier, version and a checksum that matches;
// an empty list still asks the printer, with the opening command alone.
TEST_F(BidiFirmwareUpdate, PrinterKeepsEveryPartInOrder) {
  const Bytes main{0, 0, 0, 5};
  const Bytes font{1, 2, 3, 4, 5};
  const FirmwareUpdateEntry entries[] = {
      {.part_id = 1, .version = 0x01020304, .length = 4, .data = main.data()},
      {.part_id = 8, .version = 0x0A000001, .length = 5, .data = font.data()},
  };
  bidi_.UpdateFirmware(entries, std::size(entries));

  printer_sim::PrinterState state = simulator_.Snapshot();
  ASSERT_EQ(state.firmwareParts.size(), 2u);
  EXPECT_EQ(state.firmwareParts[0].partId, 1);
  EXPECT_EQ(state.firmwareParts[0].version, 0x01020304u);
  EXPECT_EQ(state.firmwareParts[0].data, main);
  EXPECT_TRUE(state.firmwareParts[0].checksumMatches);
  EXPECT_EQ(state.firmwareParts[1].partId, 8);
  EXPECT_EQ(state.firmwareParts[1].version, 0x0A000001u);
  EXPECT_EQ(state.firmwareParts[1].data, font);
  EXPECT_TRUE(state.firmwareParts[1].checksumMatches);
  ASSERT_EQ(state.commandLog.size(), 3u);
  EXPECT_EQ(state.commandLog[0].command, OpeningCommand());

  bidi_.UpdateFirmware(nullptr, 0);
  state = simulator_.Snapshot();
  ASSERT_EQ(state.commandLog.size(), 4u);
  EXPECT_EQ(state.commandLog[3].command, OpeningCommand());
  EXPECT_EQ(state.firmwareParts.size(), 2u);
}

class BidiIpv4Address : public testing::BidiOnSimulator {};

// The three addresses travel first octet first, and the printer's status record reports them.
TEST_F(BidiIpv4Address, StatusRecordReportsTheNewAddress) {
  bidi_.UpdateIpv4Address({.ip_address = {192, 168, 0, 10},
                           .subnet_mask = {255, 255, 255, 0},
                           .default_gateway = {192, 168, 0, 1}});
  EXPECT_EQ(simulator_.Snapshot().storedSettings.at(0x41),
            (Bytes{0xC0, 0xA8, 0x00, 0x0A, 0xFF, 0xFF, 0xFF, 0x00, 0xC0, 0xA8, 0x00, 0x01}));

  const nlohmann::json status = nlohmann::json::parse(bidi_.FetchRealtimeStatus());
  EXPECT_EQ(status.at("ip_address"), "192.168.0.10");
  EXPECT_EQ(status.at("subnet_mask"), "255.255.255.0");
  EXPECT_EQ(status.at("default_gateway"), "192.168.0.1");
}

}  // namespace
}  // namespace ZubBidi
