/*
 * Runs the network stream, the address functions and the connectors against a simulated printer on
 * a loopback address, and against names that do not resolve. The stream tests share one pattern:
 * open a stream, write the control request, then read until the printer closes or a time-out is
 * thrown. A refused connection is expected as error 1002 and a failed name lookup as 1011, each
 * with its detail text. The last tests show that making a connector only stores the address text,
 * so a bad name does not show until the address is needed.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "communications/ConnectorFactories.h"
#include "communications/Error.h"
#include "communications/TransportExceptions.h"
#include "communications/win/Address.h"
#include "communications/win/NetworkConnector.h"
#include "communications/win/NetworkStream.h"
#include "platform/TestAddresses.h"
#include "tests/support/ErrorOf.h"
#include "tests/support/SimulatedPrinter.h"

namespace {

using ZubBidi::communications::TimeoutException;
using ZubBidi::communications::win::NetworkConnector;
using ZubBidi::communications::win::NetworkStream;
using ZubBidi::testing::ErrorOf;

// Widens each char to one UTF-16 unit without decoding, which is right only for ASCII text such as
// dotted addresses.
std::u16string Wide(const std::string& text) { return std::u16string(text.begin(), text.end()); }

// A control packet of code 7 with four zero bytes, as the simulator expects it.
const std::vector<uint8_t> kControlRequest{0x40, 0x40, 0x00, 0x07, 0x00, 0x00, 0x00, 0x04, 0, 0, 0, 0};

// Reads until the peer closes; every Read sets the flag.
std::vector<uint8_t> ReadToEnd(NetworkStream& stream) {
  std::vector<uint8_t> all;
  // The bound keeps a peer that goes on sending from hanging the test: at most 1000 reads of 64
  // bytes are made.
  for (int reads = 0; reads < 1000; ++reads) {
    std::vector<uint8_t> buffer(64);
    bool ok = false;
    size_t count = stream.Read(buffer, &ok);
    EXPECT_TRUE(ok);
    // A count of zero with the flag set is how the stream reports that the peer has closed; it is
    // not an error.
    if (count == 0) return all;
    all.insert(all.end(), buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(count));
  }
  ADD_FAILURE() << "the peer never closed";
  return all;
}

class NetworkStreamOnSimulator : public ZubBidi::testing::SimulatedPrinter {};

TEST_F(NetworkStreamOnSimulator, WritesARequestAndReadsTheReplyUntilThePrinterCloses) {
  simulator_.Update([](printer_sim::PrinterState& state) { state.controlPayloads[7] = {0xAA, 0xBB}; });
  NetworkStream stream(Wide(AddressText()), printer_sim::kControlPort);
  EXPECT_TRUE(stream.Write(kControlRequest.data(), static_cast<int32_t>(kControlRequest.size())));
  // The reply repeats code 7 with 0x01 in the third byte, then gives the length 2 in four
  // big-endian bytes and the two payload bytes set above.
  const std::vector<uint8_t> expected{0x40, 0x40, 0x01, 0x07, 0x00, 0x00, 0x00, 0x02, 0xAA, 0xBB};
  EXPECT_EQ(ReadToEnd(stream), expected);
}

TEST_F(NetworkStreamOnSimulator, PortIsTakenModulo65536) {
  // Adding 65536 leaves the low 16 bits of the port unchanged, so the connection reaches the same
  // listener.
  NetworkStream stream(Wide(AddressText()), printer_sim::kControlPort + 65536);
  EXPECT_TRUE(stream.Write(kControlRequest.data(), static_cast<int32_t>(kControlRequest.size())));
  const std::vector<uint8_t> reply = ReadToEnd(stream);
  // Must stop the test on a short reply, because the next line takes an iterator four bytes in.
  ASSERT_GE(reply.size(), 4u);
  EXPECT_EQ(std::vector<uint8_t>(reply.begin(), reply.begin() + 4), (std::vector<uint8_t>{0x40, 0x40, 0x01, 0x07}));
}

TEST_F(NetworkStreamOnSimulator, SilenceTimesOutOnEveryRead) {
  ShortenTimeouts();
  simulator_.SetFault(printer_sim::Fault::Silence);
  NetworkStream stream(Wide(AddressText()), printer_sim::kControlPort);
  stream.Write(kControlRequest.data(), static_cast<int32_t>(kControlRequest.size()));
  // The second pass shows that a time-out does not turn the stream into one that reports a normal
  // end: the next read waits and throws again.
  for (int attempt = 0; attempt < 2; ++attempt) {
    std::vector<uint8_t> buffer(16);
    bool ok = false;
    try {
      stream.Read(buffer, &ok);
      FAIL() << "no time-out";
    } catch (const TimeoutException& timeout) {
      EXPECT_STREQ(timeout.what(), "network timeout");
    }
  }
}

TEST_F(NetworkStreamOnSimulator, NegativeSizeIsRefusedWithoutSending) {
  NetworkStream stream(Wide(AddressText()), printer_sim::kControlPort);
  // The size is signed, so a negative value can be passed; it gives a false result and not an
  // exception.
  EXPECT_FALSE(stream.Write(kControlRequest.data(), -1));
}

TEST(NetworkStream, PortWithoutListenerIsRefusedWith1002) {
  // Building the temporary is enough to get the error, since the constructor itself connects.
  auto error = ErrorOf([] { NetworkStream(Wide(platform::UniqueLoopbackAddress().ToText()), 48000); });
  ASSERT_TRUE(error);
  EXPECT_EQ(error->code(), 1002);
  ASSERT_NE(error->detail(), nullptr);
  EXPECT_STREQ(error->detail(), "Connection::Connect: the printer refused the connection");
}

// Every use of a name that does not resolve fails the same way, the availability test included.
TEST(NetworkAddress, UnresolvableNameIs1011WithTheResolutionDetail) {
  const std::u16string name = u"no-such-printer.invalid";
  // The .invalid domain is reserved and never resolves. The last call gives the length 14 (9
  // characters, a NUL, 4 more), so the NUL stays inside the text. It must fail like the other
  // names and not be cut down to the valid address 127.0.0.9.
  const std::function<void()> calls[] = {
      [&] { NetworkStream(name, 48000); },
      [&] { ZubBidi::communications::win::ResolveToIpv4Text(name); },
      [&] { ZubBidi::communications::win::PingAddress(name); },
      [&] { NetworkConnector(name).IsAvailable(); },
      [&] { NetworkConnector(name).OpenNetworkStream(48001); },
      [] { NetworkStream(std::u16string(u"127.0.0.9\0evil", 14), 48000); },
  };
  for (const auto& call : calls) {
    auto error = ErrorOf(call);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code(), 1011);
    ASSERT_NE(error->detail(), nullptr);
    EXPECT_STREQ(error->detail(), "Address::GetAddressInfo: name resolution is failed");
  }
}

TEST(NetworkAddress, DottedAddressResolvesToItself) {
  EXPECT_EQ(ZubBidi::communications::win::ResolveToIpv4Text(u"127.3.4.5"), "127.3.4.5");
}

TEST(NetworkAddress, PingAnswersUnlessTheHostIsMadeUnreachable) {
  platform::Ipv4Address address = platform::UniqueLoopbackAddress();
  std::u16string text = Wide(address.ToText());
  EXPECT_TRUE(ZubBidi::communications::win::PingAddress(text));
  platform::SetReachabilityForTesting({.unreachable = {address}});
  // These checks are EXPECT and not ASSERT so that a failure still reaches the reset below;
  // otherwise the address would stay marked unreachable after this test.
  EXPECT_FALSE(ZubBidi::communications::win::PingAddress(text));
  EXPECT_FALSE(NetworkConnector(text).IsAvailable());
  platform::ResetReachabilityForTesting();
}

TEST(NetworkConnector, AnswersItsFixedPropertiesWithoutTraffic) {
  // With a name that cannot resolve, a property that needed the address would fail with 1011 and
  // not return its value.
  NetworkConnector connector(u"printer.invalid");
  EXPECT_EQ(connector.GetInterface(), 1);
  EXPECT_EQ(connector.GetInPacketSize(), 0u);
  try {
    connector.OpenUsbStream();
    FAIL() << "USB stream opened";
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), "attempted to open USB for network printer");
  }
  // The device identifier needs the address first: a name that does not resolve.
  auto error = ErrorOf([&] { connector.GetIeee1284DeviceId(); });
  ASSERT_TRUE(error);
  EXPECT_EQ(error->code(), 1011);
}

TEST(NetworkConnector, FactoriesKeepTheAddressText) {
  EXPECT_EQ(ZubBidi::communications::MakeNetworkConnector(std::u16string(u"printer-1"))->Address(), u"printer-1");
  EXPECT_EQ(ZubBidi::communications::MakeNetworkConnector(std::u16string_view(u"10.0.0.7"))->Address(), u"10.0.0.7");
  // The bytes C3 BC are UTF-8 for U+00FC. The literal is split after them because the "c" that
  // follows is a hex digit and would be taken into the escape.
  EXPECT_EQ(ZubBidi::communications::MakeNetworkConnector(std::string_view("dr\xC3\xBC" "cker"))->Address(),
            u"dr\u00FCcker");
  // The UTF-8 form reads up to the first NUL, as the system conversion does.
  EXPECT_EQ(ZubBidi::communications::MakeNetworkConnector(std::string_view("host\0tail", 9))->Address(), u"host");
}

TEST(SystemPrinter, FromNetworkAddressHasNoNameAndMakesNetworkConnectorsLazily) {
  auto printer = ZubBidi::SystemPrinter::FromNetworkAddress("unknown-printer.invalid");
  EXPECT_FALSE(printer->GetName().has_value());
  auto first = printer->CreateConnector();
  auto second = printer->CreateConnector();
  auto* network = dynamic_cast<NetworkConnector*>(first.get());
  ASSERT_NE(network, nullptr);
  EXPECT_EQ(network->Address(), u"unknown-printer.invalid");
  // Both connectors are still held here, so different pointers prove two objects and not one
  // address used twice.
  EXPECT_NE(first.get(), second.get());
}

}  // namespace
