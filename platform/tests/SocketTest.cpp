/*
 * Checks address parsing, host lookup and the TCP wrappers over real loopback sockets. Tests that
 * listen or connect take their address from UniqueLoopbackAddress, which lets one fixed port serve
 * them all. The ConnectedPair fixture holds both ends of a live connection, so a test can drive
 * client and server from the same code. Refusal, time-out and orderly close are told apart by
 * outcome values, some with an errno beside them, and the tests pin which condition gives which.
 */
#include <netdb.h>

#include <chrono>
#include <cstring>
#include <numeric>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/NameResolution.h"
#include "platform/TcpConnection.h"
#include "platform/TcpListener.h"
#include "platform/TestAddresses.h"

namespace {

using namespace std::chrono_literals;
using platform::Ipv4Address;

constexpr uint16_t kPort = 48000;

// Dereferences the result unchecked, so it is for text known to be a valid address.
Ipv4Address Address(const char* text) { return *Ipv4Address::FromText(text); }

TEST(Ipv4Address, TextForms) {
  EXPECT_EQ(Address("127.10.0.3").octets, (std::array<uint8_t, 4>{127, 10, 0, 3}));
  EXPECT_EQ(Address("192.168.1.200").ToText(), "192.168.1.200");
  // The whole text has to match: a trailing space or a fifth number is refused, not ignored.
  for (const char* bad : {"", "printer", "1.2.3", "1.2.3.4.5", "256.1.1.1", "1.2.3.4 ", "::1"}) {
    EXPECT_FALSE(Ipv4Address::FromText(bad).has_value()) << bad;
  }
}

TEST(NameResolution, DottedTextAndLocalNames) {
  auto dotted = platform::ResolveHost("127.20.30.40");
  ASSERT_TRUE(dotted.Succeeded());
  // A resolver can list one address several times, once per socket type, so a count of exactly one
  // matters here.
  ASSERT_EQ(dotted.addresses.size(), 1u);
  EXPECT_EQ(dotted.addresses[0], Address("127.20.30.40"));

  auto local = platform::ResolveHost("localhost");
  ASSERT_TRUE(local.Succeeded()) << local.resolverMessage;
  // The machine may give localhost further addresses, so the test asks just that this one is among
  // them.
  EXPECT_NE(std::find(local.addresses.begin(), local.addresses.end(), Address("127.0.0.1")), local.addresses.end());
}

TEST(NameResolution, FailureCarriesTheResolverError) {
  // The top-level domain "invalid" is reserved and has no hosts. Letter case, a trailing dot and
  // the bare label must not change the error.
  for (const char* name : {"printer.invalid", "PRINTER.INVALID.", "invalid"}) {
    auto result = platform::ResolveHost(name);
    EXPECT_FALSE(result.Succeeded()) << name;
    EXPECT_EQ(result.resolverError, EAI_NONAME) << name;
    EXPECT_FALSE(result.resolverMessage.empty()) << name;
    EXPECT_TRUE(result.addresses.empty());
  }
}

TEST(NameResolution, Ipv6OnlyNameHasNoIpv4Address) {
  // Success does not promise an address. With Any the lookup of ::1 succeeds, yet the IPv4 list is
  // empty and otherFamilyCount tells why; with Ipv4Only the same text fails.
  EXPECT_FALSE(platform::ResolveHost("::1", platform::ResolveFamilies::Ipv4Only).Succeeded());
  auto any = platform::ResolveHost("::1", platform::ResolveFamilies::Any);
  ASSERT_TRUE(any.Succeeded()) << any.resolverMessage;
  EXPECT_TRUE(any.addresses.empty());
  EXPECT_EQ(any.otherFamilyCount, 1u);
}

// A listener on the test's own address and a client connected to it.
class ConnectedPair : public ::testing::Test {
 protected:
  // The order matters: the listener must exist before the client connects. The kernel completes
  // the connection in the listen queue, so connecting and then accepting works on one thread
  // without blocking.
  void SetUp() override {
    address_ = platform::UniqueLoopbackAddress();
    auto listening = platform::TcpListener::Listen(address_, kPort);
    ASSERT_TRUE(listening.listener) << std::strerror(listening.error);
    listener_.emplace(std::move(*listening.listener));
    auto connected = platform::ConnectTcp(std::vector{address_}, kPort);
    ASSERT_EQ(connected.outcome, platform::ConnectOutcome::Connected);
    client_.emplace(std::move(*connected.connection));
    auto accepted = listener_->Accept(5s);
    ASSERT_EQ(accepted.outcome, platform::AcceptOutcome::Accepted);
    server_.emplace(std::move(*accepted.connection));
  }

  Ipv4Address address_;
  // Optionals, because the objects are moved in as SetUp proceeds, and because reset() lets a test
  // close one end early.
  std::optional<platform::TcpListener> listener_;
  std::optional<platform::TcpConnection> client_;
  std::optional<platform::TcpConnection> server_;
};

TEST_F(ConnectedPair, LargeSendArrivesWhole) {
  // Far more than the socket buffers hold, so a single send cannot take it all.
  std::vector<uint8_t> sent(8 << 20);
  // The bytes count from 0 to 255 and start over, so a lost or misplaced piece breaks the
  // comparison unless it is off by a multiple of 256.
  std::iota(sent.begin(), sent.end(), uint8_t{0});
  // SendAll cannot finish until the other end reads, so it needs its own thread. Shutting down the
  // sending side afterwards is what gives the receiver Closed and ends its loop.
  std::thread sender([&] { EXPECT_TRUE(client_->SendAll(sent).sent); client_->ShutdownSending(); });
  std::vector<uint8_t> received;
  std::vector<uint8_t> buffer(100000);
  for (;;) {
    auto result = server_->Receive(buffer, 5s);
    ASSERT_NE(result.outcome, platform::ReceiveOutcome::Failed);
    ASSERT_NE(result.outcome, platform::ReceiveOutcome::TimedOut);
    if (result.outcome == platform::ReceiveOutcome::Closed) break;
    // Only the first count bytes belong to this call; the rest of the buffer is left over from
    // earlier ones.
    received.insert(received.end(), buffer.begin(), buffer.begin() + static_cast<long>(result.count));
  }
  sender.join();
  EXPECT_EQ(received, sent);
}

TEST_F(ConnectedPair, ReceiveTellsTimeOutDataAndClose) {
  std::vector<uint8_t> buffer(16);
  auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(client_->Receive(buffer, 50ms).outcome, platform::ReceiveOutcome::TimedOut);
  // There is a lower bound only, since a loaded machine may wake late.
  EXPECT_GE(std::chrono::steady_clock::now() - start, 50ms);

  const uint8_t reply[] = {1, 2, 3};
  ASSERT_TRUE(server_->SendAll(reply).sent);
  server_->ShutdownSending();
  // The peer has already shut down, but the bytes sent before that must come out first and Closed
  // only on the next call.
  auto data = client_->Receive(buffer, 5s);
  ASSERT_EQ(data.outcome, platform::ReceiveOutcome::Received);
  EXPECT_EQ(data.count, 3u);
  EXPECT_EQ(buffer[2], 3);
  EXPECT_EQ(client_->Receive(buffer, 5s).outcome, platform::ReceiveOutcome::Closed);
}

TEST_F(ConnectedPair, SendToAClosedPeerFailsWithoutSignal) {
  server_.reset();
  std::vector<uint8_t> bytes(64 * 1024, 0x55);
  platform::SendResult result;
  // The first sends can still succeed, because the kernel accepts bytes before the peer's reset
  // arrives. Hence the repeats, at most 100 of 64 KiB. A SIGPIPE would end the process here, so
  // reaching the checks below is part of the test.
  for (int attempt = 0; attempt < 100 && (result = client_->SendAll(bytes)).sent; ++attempt) {
  }
  EXPECT_FALSE(result.sent);
  EXPECT_TRUE(result.error == EPIPE || result.error == ECONNRESET) << std::strerror(result.error);
}

TEST(TcpConnect, RefusedIsToldApart) {
  Ipv4Address nobody = platform::UniqueLoopbackAddress();
  auto result = platform::ConnectTcp(std::vector{nobody}, kPort);
  EXPECT_EQ(result.outcome, platform::ConnectOutcome::Refused);
  EXPECT_EQ(result.lastError, ECONNREFUSED);
  EXPECT_FALSE(result.connection);

  // With no address to try nothing was refused, so the outcome is Failed and not Refused.
  EXPECT_EQ(platform::ConnectTcp(std::vector<Ipv4Address>{}, kPort).outcome, platform::ConnectOutcome::Failed);
}

TEST(TcpConnect, TriesEachAddressInOrder) {
  Ipv4Address refusing = platform::UniqueLoopbackAddress();
  Ipv4Address listening = platform::UniqueLoopbackAddress();
  auto listener = platform::TcpListener::Listen(listening, kPort);
  ASSERT_TRUE(listener.listener) << std::strerror(listener.error);
  // Nobody listens on the first address, so a connection shows that a refusal moves on to the next
  // one.
  auto result = platform::ConnectTcp(std::vector{refusing, listening}, kPort);
  ASSERT_EQ(result.outcome, platform::ConnectOutcome::Connected);
  EXPECT_EQ(listener.listener->Accept(5s).outcome, platform::AcceptOutcome::Accepted);
}

TEST(TcpListener, AcceptTimesOutAndAddressInUseIsReported) {
  Ipv4Address address = platform::UniqueLoopbackAddress();
  auto first = platform::TcpListener::Listen(address, kPort);
  ASSERT_TRUE(first.listener);
  EXPECT_EQ(first.listener->Port(), kPort);
  EXPECT_EQ(first.listener->Accept(20ms).outcome, platform::AcceptOutcome::TimedOut);
  // The first listener is still in scope and holds the address and port.
  auto second = platform::TcpListener::Listen(address, kPort);
  EXPECT_FALSE(second.listener);
  EXPECT_EQ(second.error, EADDRINUSE);
}

}  // namespace
