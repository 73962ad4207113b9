// The Vok pro shape: the extended record carries twelve more bytes on the control port and on the
// request port alike; a printer without the shape keeps its 696-byte record.
#include "printer_sim/VokProState.h"

#include <gtest/gtest.h>

#include "RawClient.h"
#include "platform/TestAddresses.h"
#include "printer_sim/PrinterSimulator.h"

namespace {

using sim_test::Command;

// Runs a started simulator on a loopback address of its own and fetches the extended record over
// real connections, so the tests compare what a client receives on each port.
class VokProShape : public ::testing::Test {
 protected:
  // A fatal failure here keeps the test body from running against a simulator that did not start.
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(simulator_.Start(error)) << error;
  }

  // The extended record through the control port (code 10) and the request port (0x8F → 0x5E).
  std::pair<std::vector<uint8_t>, std::vector<uint8_t>> ExtendedRecords() {
    auto frames = sim_test::SplitFrames(
        sim_test::Exchange(address_, printer_sim::kControlPort, sim_test::Frame(10, {0, 0, 0, 0})).bytes);
    EXPECT_EQ(frames.size(), 1u);
    auto received = sim_test::Exchange(
        address_, printer_sim::kRequestPort,
        sim_test::Frame(0, sim_test::RequestJobBytes(9, {{0x8F, std::vector<uint8_t>(8)}})));
    auto replies = sim_test::SplitFrames(received.bytes);
    EXPECT_EQ(replies.size(), 1u);
    // ASSERT macros cannot be used in a function that returns a value, so the counts are checked
    // with EXPECT and this early return keeps the indexing below in range. The caller then sees
    // two empty records.
    if (frames.size() != 1 || replies.size() != 1) return {};
    auto message = sim_test::ReadReplyMessage(replies[0].payload);
    EXPECT_TRUE(message && message->commands.size() == 1 && message->commands[0].code == 0x5E);
    if (!message || message->commands.empty()) return {};
    EXPECT_EQ(frames[0].declaredLength, frames[0].payload.size());
    return {frames[0].payload, message->commands[0].data};
  }

  // Must stay declared before simulator_, whose initializer reads it; members are built in order
  // of declaration.
  platform::Ipv4Address address_ = platform::UniqueLoopbackAddress();
  printer_sim::PrinterSimulator simulator_{{.address = address_}};
};

TEST_F(VokProShape, ExtendedRecordIs696BytesByDefault) {
  const auto [control, request] = ExtendedRecords();
  EXPECT_EQ(control.size(), 696u);
  EXPECT_EQ(request, control);
}

TEST_F(VokProShape, ExtendedRecordCarriesTheTailOnBothPorts) {
  simulator_.Update(printer_sim::ShapeAsVokPro);
  // This update has to follow ShapeAsVokPro, which sets both fields itself (to 1 and 2, as the
  // last test shows) and would overwrite these values.
  simulator_.Update([](printer_sim::PrinterState& s) {
    s.status.rollAttaching = 0x11;
    s.status.endStatus = 0x22;
  });
  const auto [control, request] = ExtendedRecords();
  ASSERT_EQ(control.size(), 708u);
  EXPECT_EQ(request, control);
  const std::vector<uint8_t> tail(control.begin() + 696, control.end());
  // The tail is 708 - 696 = 12 bytes: a zero, rollAttaching at 697, endStatus at 698, then nine
  // zeros.
  EXPECT_EQ(tail, (std::vector<uint8_t>{0, 0x11, 0x22, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  // Main firmware 5.0.1 at 312.
  EXPECT_EQ(std::vector<uint8_t>(control.begin() + 312, control.begin() + 316), (std::vector<uint8_t>{5, 0, 0, 1}));
}

TEST_F(VokProShape, SixInkVersionPairsAfterTheResultWord) {
  simulator_.Update(printer_sim::ShapeAsVokPro);
  auto frames = sim_test::SplitFrames(
      sim_test::Exchange(address_, printer_sim::kControlPort, sim_test::Frame(0x19, {0, 0, 0, 0})).bytes);
  ASSERT_EQ(frames.size(), 1u);
  // Four zero bytes come first, then six pairs whose first byte counts from 0 to 5 and whose
  // second runs from 3 to 8, 16 bytes in all.
  EXPECT_EQ(frames[0].payload, (std::vector<uint8_t>{0, 0, 0, 0, 0, 3, 1, 4, 2, 5, 3, 6, 4, 7, 5, 8}));
  const auto state = simulator_.Snapshot();
  EXPECT_EQ(state.status.rollAttaching, 1);
  EXPECT_EQ(state.status.endStatus, 2);
}

}  // namespace
