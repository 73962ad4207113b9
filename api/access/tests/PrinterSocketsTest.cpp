// Connecting, sending and receiving against a loopback test server on the test's own address.
#include "access/PrinterSockets.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <thread>
#include <vector>

#include "platform/Clock.h"
#include "platform/Reachability.h"
#include "platform/TcpListener.h"
#include "platform/TestAddresses.h"
#include "platform/TextConversion.h"

namespace {

using Bytes = std::vector<uint8_t>;
using std::chrono::milliseconds;

// A server that accepts one connection and plays `script` on it, then closes it.
class OneShotServer {
 public:
  explicit OneShotServer(std::function<void(platform::TcpConnection&)> script)
      : address_(platform::UniqueLoopbackAddress()) {
    auto listened = platform::TcpListener::Listen(address_, 0);
    EXPECT_TRUE(listened.listener) << listened.error;
    listener_ = std::move(listened.listener);
    thread_ = std::thread([this, script = std::move(script)] {
      auto accepted = listener_->Accept(milliseconds(60'000));
      if (accepted.connection) script(*accepted.connection);
    });
  }
  ~OneShotServer() { thread_.join(); }

  const platform::Ipv4Address& Address() const { return address_; }
  uint16_t Port() const { return listener_->Port(); }

 private:
  platform::Ipv4Address address_;
  std::optional<platform::TcpListener> listener_;
  std::thread thread_;
};

TEST(PrinterSockets, ConnectRefusesSilentHostsAndReportsClosedPorts) {
  const platform::Ipv4Address silent = platform::UniqueLoopbackAddress();
  platform::SetReachabilityForTesting({{silent}, true, true});
  printeraccess::SocketHandle socket = printeraccess::kNoSocket;
  EXPECT_EQ(printeraccess::ConnectTcpPort(socket, silent, 9100), printeraccess::kConnectNoEcho);
  EXPECT_EQ(socket, printeraccess::kNoSocket);  // no connection was tried
  platform::ResetReachabilityForTesting();

  // No listener: the socket is kept for its owner to close.
  const platform::Ipv4Address own = platform::UniqueLoopbackAddress();
  EXPECT_EQ(printeraccess::ConnectTcpPort(socket, own, 1), printeraccess::kConnectFailed);
  EXPECT_NE(socket, printeraccess::kNoSocket);
  EXPECT_EQ(printeraccess::CloseSocketHandle(socket), 0);
  EXPECT_EQ(socket, printeraccess::kNoSocket);
  EXPECT_EQ(printeraccess::CloseSocketHandle(socket), 0);

  EXPECT_EQ(printeraccess::ConnectPrinterPort(socket, u"nothing.invalid", 9100), printeraccess::kConnectNoEcho);
}

TEST(PrinterSockets, SendsAndReceivesThroughAPrinterName) {
  Bytes request{1, 2, 3, 4, 5};
  Bytes seen(request.size());
  OneShotServer server([&](platform::TcpConnection& connection) {
    auto got = connection.Receive(seen, milliseconds(60'000));
    if (got.count < seen.size()) connection.Receive(std::span(seen).subspan(got.count), milliseconds(60'000));
    const Bytes reply{9, 8, 7};
    connection.SendAll(reply);
  });
  printeraccess::SocketHandle socket = printeraccess::kNoSocket;
  ASSERT_EQ(printeraccess::ConnectPrinterPort(socket, platform::Utf8ToUtf16Lossy(server.Address().ToText()), server.Port()),
            0);
  EXPECT_EQ(printeraccess::SendSocketBytes(socket, request.data(), request.size()), 0);
  Bytes reply(3);
  int32_t length = 3;
  EXPECT_EQ(printeraccess::ReceiveSocketData(socket, reply.data(), length), 0);
  EXPECT_EQ(reply, (Bytes{9, 8, 7}));
  printeraccess::CloseSocketHandle(socket);
  EXPECT_EQ(seen, request);
  EXPECT_EQ(printeraccess::SendSocketBytes(printeraccess::kNoSocket, request.data(), request.size()), printeraccess::kSendFailed);
}

struct ReceiveCase {
  const char* name;
  // What the server sends, piece by piece; a pause after each piece but the last (real time,
  // far below the reply pause the receiver allows).
  std::vector<Bytes> pieces;
  bool pause;
  // Applied to the receive only. 100: no wait runs out while the test runs (a wait that did would
  // hang it); small: the first-byte waits run out fast.
  double timeoutScale;
  int32_t asked;
  int32_t expectedResult;
  int32_t expectedLength;
};

// Test names show the case name only.
void PrintTo(const ReceiveCase& c, std::ostream* out) { *out << c.name; }

class ReceiveSocketData : public ::testing::TestWithParam<ReceiveCase> {};

TEST_P(ReceiveSocketData, Case) {
  const ReceiveCase& c = GetParam();
  std::promise<void> received;
  auto done = received.get_future();
  OneShotServer server([&](platform::TcpConnection& connection) {
    connection.SetNoDelay(true);
    for (size_t i = 0; i < c.pieces.size(); ++i) {
      connection.SendAll(c.pieces[i]);
      if (c.pause && i + 1 < c.pieces.size()) std::this_thread::sleep_for(milliseconds(20));
    }
    if (c.pieces.empty() && c.timeoutScale < 1) done.wait();  // silence: keep the connection open
  });
  // Lets the server go and restores the scale however the test ends.
  struct Finish {
    std::promise<void>& received;
    ~Finish() {
      received.set_value();
      platform::SetTimeoutScaleForTesting(1.0);
    }
  } finish{received};
  printeraccess::SocketHandle socket = printeraccess::kNoSocket;
  ASSERT_EQ(printeraccess::ConnectTcpPort(socket, server.Address(), server.Port()), 0);
  platform::SetTimeoutScaleForTesting(c.timeoutScale);
  Bytes buffer(static_cast<size_t>(c.asked) + 8, 0xEE);
  int32_t length = c.asked;
  EXPECT_EQ(printeraccess::ReceiveSocketData(socket, buffer.data(), length), c.expectedResult);
  EXPECT_EQ(length, c.expectedLength);
  Bytes sent;
  for (const auto& piece : c.pieces) sent.insert(sent.end(), piece.begin(), piece.end());
  sent.resize(std::min(sent.size(), static_cast<size_t>(c.asked)));
  EXPECT_EQ(Bytes(buffer.begin(), buffer.begin() + length), sent);
  EXPECT_EQ(buffer[c.asked], 0xEE);  // nothing beyond the asked length
  printeraccess::CloseSocketHandle(socket);
}

INSTANTIATE_TEST_SUITE_P(
    Replies, ReceiveSocketData,
    ::testing::Values(ReceiveCase{"OnePiece", {{1, 2, 3, 4}}, false, 100.0, 4, 0, 4},
                      ReceiveCase{"TwoSegments", {{1, 2}, {3, 4, 5, 6}}, true, 100.0, 6, 0, 6},
                      ReceiveCase{"ByteByByte", {{0}, {0}, {0}, {0}, {0}}, true, 100.0, 5, 0, 5},
                      ReceiveCase{"ShortThenClose", {{7, 7, 7}}, false, 100.0, 8, -11, 3},
                      ReceiveCase{"CloseAtOnce", {}, false, 100.0, 4, -10, 0},
                      ReceiveCase{"Silence", {}, false, 1e-6, 4, -10, 0}),
    [](const ::testing::TestParamInfo<ReceiveCase>& info) { return std::string(info.param.name); });

}  // namespace
