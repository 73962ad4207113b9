#include "platform/Reachability.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/TcpListener.h"
#include "platform/TestAddresses.h"

namespace {

using namespace std::chrono_literals;
using platform::ReachabilityMethod;

bool MaySocket(int type) {
  int descriptor = socket(AF_INET, type, IPPROTO_ICMP);
  if (descriptor < 0) return false;
  close(descriptor);
  return true;
}

class Reachability : public ::testing::Test {
 protected:
  void TearDown() override { platform::ResetReachabilityForTesting(); }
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

  auto listener = platform::TcpListener::Listen(address_, platform::kReachabilityFallbackPort);
  ASSERT_TRUE(listener.listener);
  EXPECT_TRUE(platform::PingIpv4(address_, 2s).answered);
}

TEST_F(Reachability, SeamMakesOnlyTheNamedHostUnreachable) {
  platform::SetReachabilityForTesting({.unreachable = {address_}});
  auto result = platform::PingIpv4(address_, 2s);
  EXPECT_FALSE(result.answered);
  EXPECT_EQ(result.method, ReachabilityMethod::TestSeam);
  EXPECT_TRUE(platform::PingIpv4(platform::UniqueLoopbackAddress(), 2s).answered);
}

}  // namespace
