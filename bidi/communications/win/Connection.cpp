/*
 * Opens a TCP connection while the object is being constructed, then moves bytes over it and turns
 * each socket outcome into a return value or an exception. One deadline is shared by successive
 * Receive calls, so a slow reply cannot gain time merely by being read in many small pieces.
 */
#include "communications/win/Connection.h"

#include <chrono>
#include <stdexcept>
#include <utility>

#include "communications/Error.h"
#include "communications/TransportExceptions.h"
#include "communications/win/Address.h"
#include "platform/Clock.h"

namespace ZubBidi::communications::win {
namespace {

constexpr std::chrono::milliseconds kReadTimeout{10000};
// Keeps the spelling callers and logs already match on.
constexpr const char* kReceiveFailedText = "Connection::Recieve";

platform::TcpConnection Connect(std::u16string_view address, uint16_t port) {
  AddressList list = Address::GetAddressInfo(address, platform::ResolveFamilies::Ipv4Only);
  platform::ConnectResult result = platform::ConnectTcp(*list, port);
  switch (result.outcome) {
    case platform::ConnectOutcome::Connected:
      return std::move(*result.connection);
    case platform::ConnectOutcome::Refused:
      throw MakeNotSupportedError(error_detail::kConnectionRefused);
    case platform::ConnectOutcome::Failed:
      break;
  }
  // A failed outcome leaves the switch and ends here, as would a value outside the enumeration.
  throw MakeOtherError();
}

}  // namespace

// The initialisers depend on the declaration order of the members: socket_ connects with address_,
// so address_ must exist first, and deadline_ is built only once the connection stands.
Connection::Connection(std::u16string address, uint16_t port)
    : address_(std::move(address)),
      socket_(Connect(address_, port)),
      deadline_(platform::ScaledTimeout(kReadTimeout)) {}

void Connection::Send(std::span<const uint8_t> bytes) {
  if (!socket_.SendAll(bytes).sent) throw MakeConnectionError(error_detail::kConnectionSend);
}

size_t Connection::Receive(std::span<uint8_t> buffer) {
  // The wait is what the deadline has left, not a fresh time-out: with 4 of the 10 seconds gone
  // and no progress, this call waits at most 6.
  platform::ReceiveResult result = socket_.Receive(buffer, deadline_.Remaining());
  switch (result.outcome) {
    case platform::ReceiveOutcome::Received:
      // Only received bytes are reported to the deadline, which decides whether they count as
      // progress.
      deadline_.Arrived(result.count);
      return result.count;
    case platform::ReceiveOutcome::Closed:
      return 0;
    case platform::ReceiveOutcome::TimedOut:
      throw TimeoutException(kNetworkTimeoutText);
    case platform::ReceiveOutcome::Failed:
      break;
  }
  throw std::runtime_error(kReceiveFailedText);
}

}  // namespace ZubBidi::communications::win
