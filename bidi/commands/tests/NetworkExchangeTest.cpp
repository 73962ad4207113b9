// The request exchange over real TCP, against the simulated printer, through a printer made from
// its network address.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/CommandTraits.h"
#include "commands/Exchange.h"
#include "tests/support/ErrorOf.h"
#include "tests/support/SimulatedPrinter.h"

namespace {

using Bytes = std::vector<uint8_t>;
using ZubBidi::testing::ErrorOf;
using printer_sim::Fault;

// Sent with the requests of this fixture; the printer's replies must carry it back.
constexpr uint32_t kTransactionId = 0x0BADF00D;

class RequestExchangeOnSimulator : public ZubBidi::testing::SimulatedPrinter {
 protected:
  // Makes a new connector for each call, so nothing carries over between two exchanges except the
  // printer's own state.
  std::vector<ZubBidi::Reply> Exchange(const ZubBidi::Request& request) {
    auto connector = printer_->CreateConnector();
    return ZubBidi::ExchangeRequest(*connector, request);
  }

  ZubBidi::Request FetchHostname() const {
    return ZubBidi::MakeCommandRequest(ZubBidi::kFetchHostnameTraits, {}, kTransactionId);
  }
};

// Picks the hostname reply by its code and requires result 0. The 36 bytes are a 4-byte result
// followed by 32 bytes of name; the text is cut at the first zero, and a name that fills the field
// is kept whole.
std::string HostnameOf(const std::vector<ZubBidi::Reply>& replies) {
  const ZubBidi::Command& reply = ZubBidi::RequireReplyCommand(replies, ZubBidi::kFetchHostnameTraits.reply_code);
  EXPECT_EQ(ZubBidi::ReadResultCode(reply, 36), 0u);
  std::string text(reply.data.begin() + 4, reply.data.end());
  return text.substr(0, text.find('\0'));
}

TEST_F(RequestExchangeOnSimulator, ValueSetThroughOneRequestIsReadBackThroughAnother) {
  // The name travels in a fixed field of 32 bytes, with zeros after the text.
  Bytes name(32, 0);
  std::string wanted = "PRESS-7";
  std::copy(wanted.begin(), wanted.end(), name.begin());
  auto updated = Exchange(ZubBidi::MakeCommandRequest(ZubBidi::kUpdateHostnameTraits, name, kTransactionId));
  // One reply for the opening command and one for the update, in that order.
  ASSERT_EQ(updated.size(), 2u);
  for (const ZubBidi::Reply& reply : updated) EXPECT_EQ(reply.transaction_id, kTransactionId);
  EXPECT_EQ(updated[0].commands.at(0).code, ZubBidi::kOpeningReplyCode);
  EXPECT_EQ(updated[1].commands.at(0).code, ZubBidi::kUpdateHostnameTraits.reply_code);

  // The second exchange uses its own connector, so the name must have been stored by the printer.
  EXPECT_EQ(HostnameOf(Exchange(FetchHostname())), wanted);
}

TEST_F(RequestExchangeOnSimulator, StreamingFormHandsOverEveryReplyCommand) {
  std::vector<uint16_t> codes;
  auto connector = printer_->CreateConnector();
  ZubBidi::ExchangeRequestStreaming(*connector, FetchHostname(),
                                    [&](const ZubBidi::Command& command) { codes.push_back(command.code); });
  // The callback also sees the answer to the opening command, so a caller has to select by code
  // instead of taking the first command.
  EXPECT_EQ(codes, (std::vector<uint16_t>{0x30, 0x40}));
}

TEST_F(RequestExchangeOnSimulator, OneByteSegmentsMakeTheSameReplies) {
  simulator_.SetFault(Fault::OneByteSegments);
  // No hostname is set here, so this is the one the simulator starts with.
  EXPECT_EQ(HostnameOf(Exchange(FetchHostname())), "PRNSIM");
}

TEST_F(RequestExchangeOnSimulator, FaultsOfTheReplyAre1006) {
  // ForeignTransactionIds covers replies that carry another request's id; they are refused, not
  // skipped in silence.
  const Fault faults[] = {Fault::CloseMidReply, Fault::OverstatedFrameLength, Fault::ForeignTransactionIds};
  for (Fault fault : faults) {
    simulator_.SetFault(fault);
    auto error = ErrorOf([&] { Exchange(FetchHostname()); });
    ASSERT_TRUE(error) << static_cast<int>(fault);
    EXPECT_EQ(error->code(), 1006);
  }
}

// Here silence becomes an Error with code 1005, whereas the control exchange lets the
// TimeoutException out.
TEST_F(RequestExchangeOnSimulator, SilenceIs1005WithoutDetail) {
  ShortenTimeouts();
  simulator_.SetFault(Fault::Silence);
  auto error = ErrorOf([&] { Exchange(FetchHostname()); });
  ASSERT_TRUE(error);
  EXPECT_EQ(error->code(), 1005);
  EXPECT_EQ(error->detail(), nullptr);
}

TEST_F(RequestExchangeOnSimulator, UnreachableHostIs1003) {
  MakeUnreachable();
  auto error = ErrorOf([&] { Exchange(FetchHostname()); });
  ASSERT_TRUE(error);
  EXPECT_EQ(error->code(), 1003);
  // The failure comes before any request job reaches the printer.
  EXPECT_EQ(simulator_.Snapshot().requestJobs, 0u);
}

TEST(RequestExchange, PrinterWithoutListenerIs1002) {
  // Nothing listens on this loopback address, so the connection is refused at once. That gives
  // 1002, distinct from the 1003 of an unreachable host.
  auto printer = ZubBidi::SystemPrinter::FromNetworkAddress(platform::UniqueLoopbackAddress().ToText());
  auto connector = printer->CreateConnector();
  auto error = ErrorOf([&] {
    ZubBidi::ExchangeRequest(*connector, ZubBidi::MakeCommandRequest(ZubBidi::kFetchHostnameTraits, {}, 1));
  });
  ASSERT_TRUE(error);
  EXPECT_EQ(error->code(), 1002);
  EXPECT_STREQ(error->detail(), ZubBidi::error_detail::kConnectionRefused);
}

TEST(RequestExchange, UnresolvableNameIs1011WithItsDetail) {
  auto printer = ZubBidi::SystemPrinter::FromNetworkAddress("no-such-printer.invalid");
  // Creating the printer and the connector succeeds with a bad name; the lookup fails only inside
  // the exchange, which is why just that call is wrapped.
  auto connector = printer->CreateConnector();
  auto error = ErrorOf([&] {
    ZubBidi::ExchangeRequest(*connector, ZubBidi::MakeCommandRequest(ZubBidi::kFetchHostnameTraits, {}, 1));
  });
  ASSERT_TRUE(error);
  EXPECT_EQ(error->code(), 1011);
  EXPECT_STREQ(error->detail(), "Address::GetAddressInfo: name resolution is failed");
}

}  // namespace
