/*
 * Pings loopback addresses and checks both that an answer came and which method produced it.
 * PingIpv4 can use a datagram ICMP socket, a raw one or a TCP connect, and the tests steer it by
 * switching the ICMP kinds off through a test override. That override and the replaced clock
 * outlive a single test, so TearDown resets them. Tests that need an ICMP socket the system does
 * not permit are skipped.
 */
#include "platform/Reachability.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <utility>

#include "platform/Clock.h"
#include "platform/TcpListener.h"
#include "platform/TestAddresses.h"

namespace {

using namespace std::chrono_literals;
using platform::ReachabilityMethod;

// Finds out by opening such a socket and closing it at once. The answer depends on the privileges
// and settings of the machine, so callers skip their test on false instead of failing.
bool MaySocket(int type) {
  int descriptor = socket(AF_INET, type, IPPROTO_ICMP);
  if (descriptor < 0) return false;
  close(descriptor);
  return true;
}

class Reachability : public ::testing::Test {
 protected:
  void TearDown() override { platform::ResetReachabilityForTesting(); }
  // gtest builds a new fixture for each test, so every test asks for its own address before its
  // body runs.
  platform::Ipv4Address address_ = platform::UniqueLoopbackAddress();
};

TEST_F(Reachability, DatagramEchoIsAnswered) {
  if (!MaySocket(SOCK_DGRAM)) GTEST_SKIP() << "unprivileged ICMP sockets are not permitted here";
  auto result = platform::PingIpv4(address_, 2s);
  EXPECT_TRUE(result.answered);
  EXPECT_EQ(result.method, ReachabilityMethod::DatagramIcmp);
}

TEST_F(Reachability, RawEchoIsAnswered) {
  if (!MaySocket(SOCK_RAW)) GTEST_SKIP() << "raw ICMP sockets are not permitted here";
  // With datagram sockets switched off the ping has to take the raw one, even on a machine that
  // permits both.
  platform::SetReachabilityForTesting({.unreachable = {}, .datagramIcmpAllowed = false, .rawIcmpAllowed = true});
  auto result = platform::PingIpv4(address_, 2s);
  EXPECT_TRUE(result.answered);
  EXPECT_EQ(result.method, ReachabilityMethod::RawIcmp);
}

TEST_F(Reachability, WithoutIcmpSocketsATcpConnectAnswers) {
  platform::SetReachabilityForTesting({.unreachable = {}, .datagramIcmpAllowed = false, .rawIcmpAllowed = false});
  // Nothing listens: the refusal still shows the host is there.
  auto refused = platform::PingIpv4(address_, 2s);
  EXPECT_TRUE(refused.answered);
  EXPECT_EQ(refused.method, ReachabilityMethod::TcpConnect);

  // Now the connect is accepted instead of refused, and that counts as an answer too. The listener
  // must stay in scope until the ping is done.
  auto listener = platform::TcpListener::Listen(address_, platform::kReachabilityFallbackPort);
  ASSERT_TRUE(listener.listener);
  EXPECT_TRUE(platform::PingIpv4(address_, 2s).answered);
}

TEST_F(Reachability, SeamMakesOnlyTheNamedHostUnreachable) {
  platform::SetReachabilityForTesting({.unreachable = {address_}});
  auto result = platform::PingIpv4(address_, 2s);
  EXPECT_FALSE(result.answered);
  // The method shows that the override decided the result, not a probe that ran out of time.
  EXPECT_EQ(result.method, ReachabilityMethod::TestSeam);
  EXPECT_TRUE(platform::PingIpv4(platform::UniqueLoopbackAddress(), 2s).answered);
}

// A process paused between sending the echo and looking for its answer (a loaded machine) wakes
// after the deadline: an answer already waiting must still count. The clock reads the start once,
// then always a time long past the budget.
class ReachabilityAfterAPause : public Reachability,
                                public ::testing::WithParamInterface<ReachabilityMethod> {
 protected:
  static void PauseAfterTheFirstReading() {
    // The clock callback lives on after this function returns, so it owns the counter through a
    // shared pointer. Copies of the callback then share one count, and the first reading is handed
    // out only once.
    auto readings = std::make_shared<std::atomic<int>>(0);
    platform::TestClock clock;
    clock.monotonicMilliseconds = [readings] {
      return readings->fetch_add(1) == 0 ? uint64_t{1000} : uint64_t{60'000};
    };
    platform::SetClockForTesting(std::move(clock));
  }
  void TearDown() override {
    platform::ResetClockForTesting();
    // This override replaces the base TearDown, so it must call it, or the ICMP switches would
    // leak into later tests.
    Reachability::TearDown();
  }
};

TEST_P(ReachabilityAfterAPause, AnAnswerAlreadyThereCounts) {
  ReachabilityMethod method = GetParam();
  if (method == ReachabilityMethod::DatagramIcmp && !MaySocket(SOCK_DGRAM)) GTEST_SKIP() << "no datagram ICMP";
  if (method == ReachabilityMethod::RawIcmp && !MaySocket(SOCK_RAW)) GTEST_SKIP() << "no raw ICMP";
  // At most one ICMP kind is allowed. For TcpConnect both comparisons are false, which leaves only
  // the connect.
  platform::SetReachabilityForTesting({.unreachable = {},
                                       .datagramIcmpAllowed = method == ReachabilityMethod::DatagramIcmp,
                                       .rawIcmpAllowed = method == ReachabilityMethod::RawIcmp});
  auto listener = platform::TcpListener::Listen(address_, platform::kReachabilityFallbackPort);
  ASSERT_TRUE(listener.listener);
  // The clock is replaced last, so that no earlier step can use up the first reading, which is
  // meant for the ping's start.
  PauseAfterTheFirstReading();
  // A start at 1000 ms with a budget of 100 ms ends at 1100, and the next reading is already
  // 60000.
  auto result = platform::PingIpv4(address_, 100ms);
  EXPECT_TRUE(result.answered);
  EXPECT_EQ(result.method, method);
}

INSTANTIATE_TEST_SUITE_P(Methods, ReachabilityAfterAPause,
                         ::testing::Values(ReachabilityMethod::DatagramIcmp, ReachabilityMethod::RawIcmp,
                                           ReachabilityMethod::TcpConnect),
                         [](const auto& info) {
                           // gtest needs a distinct name for each parameter. A method added to the
                           // values above needs its own case, because a second one reaching the
                           // default would repeat TcpConnect.
                           switch (info.param) {
                             case ReachabilityMethod::DatagramIcmp:
                               return "Datagram";
                             case ReachabilityMethod::RawIcmp:
                               return "Raw";
                             default:
                               return "TcpConnect";
                           }
                         });

}  // namespace
