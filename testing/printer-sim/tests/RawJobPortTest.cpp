// The raw-job port: every connection is one job, kept byte for byte whatever it looks like.
#include <gtest/gtest.h>

#include <vector>

#include "printer_sim/PrinterSimulator.h"
#include "platform/TcpConnection.h"
#include "platform/TestAddresses.h"

namespace {

using Bytes = std::vector<uint8_t>;
// Each test takes its own address from UniqueLoopbackAddress, so one fixed port number can serve
// them all.
constexpr uint16_t kRawPort = 9100;

// Sends a job, ends the sending side and waits for the simulator to close: true when it did.
bool SendJob(const platform::Ipv4Address& address, const Bytes& job) {
  auto connected = platform::ConnectTcp(std::vector{address}, kRawPort);
  // A missing connection is tested first, so SendAll is not called on an empty one; a job sent
  // only in part also counts as a failure.
  if (!connected.connection || !connected.connection->SendAll(job).sent) return false;
  // The port has no framing and no length field, so the end of the stream is what marks the end of
  // the job. Without this the simulator would keep waiting for more bytes.
  connected.connection->ShutdownSending();
  uint8_t buffer[64];
  // Only Closed counts: a reply byte or five seconds without an end makes the helper return false.
  return connected.connection->Receive(buffer, std::chrono::seconds(5)).outcome == platform::ReceiveOutcome::Closed;
}

TEST(RawJobPort, KeepsEachConnectionAsOneJobUnframed) {
  auto address = platform::UniqueLoopbackAddress();
  printer_sim::PrinterSimulator simulator({.address = address, .rawJobPort = kRawPort});
  std::string error;
  ASSERT_TRUE(simulator.Start(error)) << error;

  // These bytes form a complete "@@" frame with field 7, length 4 and four payload bytes. They
  // must be stored as they are, not read as a control request.
  const Bytes framedLooking{'@', '@', 0, 7, 0, 0, 0, 4, 0, 0, 0, 0};
  Bytes large(200000);
  // Mixing in the higher index bits keeps the pattern from repeating every 256 bytes: index 0
  // gives 0, index 256 gives 1. A lost or swapped block therefore shows up.
  for (size_t i = 0; i < large.size(); ++i) large[i] = static_cast<uint8_t>(i ^ (i >> 8));
  ASSERT_TRUE(SendJob(address, framedLooking));
  ASSERT_TRUE(SendJob(address, large));
  // A connection that carries no bytes still counts as a job, an empty one.
  ASSERT_TRUE(SendJob(address, {}));

  auto state = simulator.Snapshot();
  // SendJob returns after the simulator has closed, so the jobs cannot overlap and their order is
  // fixed.
  EXPECT_EQ(state.rawJobs, (std::vector<Bytes>{framedLooking, large, {}}));
  EXPECT_TRUE(state.controlLog.empty());
  EXPECT_EQ(state.requestJobs, 0u);
}

TEST(RawJobPort, AStalledPortHoldsTheJobUntilReleased) {
  auto address = platform::UniqueLoopbackAddress();
  printer_sim::PrinterSimulator simulator({.address = address, .rawJobPort = kRawPort});
  std::string error;
  ASSERT_TRUE(simulator.Start(error)) << error;
  simulator.Update([](printer_sim::PrinterState& state) { state.rawJobsStalled = true; });

  auto connected = platform::ConnectTcp(std::vector{address}, kRawPort);
  ASSERT_TRUE(connected.connection);
  const Bytes job{'h', 'e', 'l', 'd'};
  ASSERT_TRUE(connected.connection->SendAll(job).sent);
  connected.connection->ShutdownSending();
  uint8_t buffer[64];
  // While stalled the simulator never closes, so the wait can only run out.
  EXPECT_EQ(connected.connection->Receive(buffer, std::chrono::milliseconds(200)).outcome, platform::ReceiveOutcome::TimedOut);
  // A held job is not listed yet, although all of its bytes were sent.
  EXPECT_TRUE(simulator.Snapshot().rawJobs.empty());

  // Releasing the port must finish the connection that is already waiting, without the client
  // sending anything more.
  simulator.Update([](printer_sim::PrinterState& state) { state.rawJobsStalled = false; });
  EXPECT_EQ(connected.connection->Receive(buffer, std::chrono::seconds(30)).outcome, platform::ReceiveOutcome::Closed);
  EXPECT_EQ(simulator.Snapshot().rawJobs, std::vector<Bytes>{job});
}

TEST(RawJobPort, NoListenerUnlessAPortIsGiven) {
  auto address = platform::UniqueLoopbackAddress();
  printer_sim::PrinterSimulator simulator({.address = address});
  std::string error;
  ASSERT_TRUE(simulator.Start(error)) << error;
  EXPECT_EQ(platform::ConnectTcp(std::vector{address}, kRawPort).outcome, platform::ConnectOutcome::Refused);
}

}  // namespace
