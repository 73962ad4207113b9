#include "commands/Exchange.h"

#include <climits>
#include <exception>
#include <memory>
#include <stdexcept>
#include <utility>

#include "commands/LibraryBuild.h"
#include "communications/BasicInputStream.h"
#include "communications/Error.h"
#include "communications/NetworkFrame.h"
#include "communications/TransportExceptions.h"

namespace ZubBidi {
namespace {

using communications::Connector;
using communications::Stream;

enum class Transport { kUsb, kNetwork };

Transport ChooseTransport(Connector& connector) {
  if (!connector.IsAvailable()) throw MakeNotReachableError();
  switch (connector.GetInterface()) {
    case communications::kUsbInterface:
      return Transport::kUsb;
    case communications::kNetworkInterface:
      return Transport::kNetwork;
    default:
      throw std::domain_error("Invalid protocol type.");
  }
}

// Runs `body`, turning the transports' exceptions into Errors: on USB both, on the network only the
// time-out. The transport exception's own text is dropped.
template <class Body>
void RunGuarded(Transport transport, Body&& body) {
  try {
    body();
  } catch (const communications::UsbPortBusyException&) {
    if (transport == Transport::kUsb) throw MakeUsbPortBusyError();
    throw;
  } catch (const communications::TimeoutException&) {
    throw MakeTimeoutError();
  }
}

// Serialises the request in the framing the library's build gives for this connector, opens the
// transport's stream and writes the request (framed on the network) with one Write. The framing
// comes first: when it fails, nothing is opened or sent.
std::unique_ptr<Stream> OpenAndWrite(Connector& connector, Transport transport, const Request& request) {
  std::vector<uint8_t> bytes = request.Serialize(CurrentLibraryBuild().framing_of(connector));
  if (transport == Transport::kNetwork) bytes = MakeNetworkFrame(bytes);
  std::unique_ptr<Stream> stream = transport == Transport::kUsb
                                       ? connector.OpenUsbStream()
                                       : connector.OpenNetworkStream(communications::kRequestPort);
  if (!stream) throw std::logic_error("connector opened no stream");
  RequireValidArgument(bytes.size() <= static_cast<size_t>(INT32_MAX));
  if (!stream->Write(bytes.data(), static_cast<int32_t>(bytes.size()))) throw MakeConnectionError();
  return stream;
}

size_t ReadBufferSize(Connector& connector, Transport transport) {
  if (transport == Transport::kNetwork) return communications::kNetworkReadBufferSize;
  size_t packetSize = connector.GetInPacketSize();
  return packetSize != 0 ? packetSize : communications::kDefaultUsbReadBufferSize;
}

// Thrown through the readers in place of a caller's exception, so that the transport guard
// cannot mistake it for the transport's; the exchange rethrows the original.
struct CallerFailed {};

class CallerErrors {
 public:
  template <class Function, class... Args>
  void Call(const Function& function, Args&&... args) {
    try {
      function(std::forward<Args>(args)...);
    } catch (...) {
      error_ = std::current_exception();
      throw CallerFailed{};
    }
  }
  [[noreturn]] void Rethrow() const { std::rethrow_exception(error_); }

 private:
  std::exception_ptr error_;
};

// The common shape of the three forms: dispatch, guard, open and write, then `read(input)` while
// fewer than the expected number of reply commands have been collected.
template <class ReadPass>
void Exchange(Connector& connector, const Request& request, ReadPass&& readPass) {
  Transport transport = ChooseTransport(connector);
  RunGuarded(transport, [&] {
    std::unique_ptr<Stream> stream = OpenAndWrite(connector, transport, request);
    InputStream input(*stream, ReadBufferSize(connector, transport));
    size_t expected = request.CountExpectedReplies();
    size_t collected = 0;
    while (collected < expected) collected += readPass(transport, input);
  });
}

// The forms that hand what they read to a caller's function (a callback or a sink): the
// transport's reader is `usbRead(input, id, function, counter)` or `networkRead(input, id,
// function)` → count. The caller's exceptions pass through unchanged.
template <class Function, class UsbRead, class NetworkRead>
void ExchangeForwarding(Connector& connector, const Request& request, const Function& function, UsbRead usbRead,
                        NetworkRead networkRead) {
  CallerErrors errors;
  Function guarded = [&](auto&&... args) { errors.Call(function, std::forward<decltype(args)>(args)...); };
  try {
    Exchange(connector, request, [&](Transport transport, InputStream& input) -> size_t {
      if (transport == Transport::kNetwork) return networkRead(input, request.transaction_id, guarded);
      size_t counter = 0;
      usbRead(input, request.transaction_id, guarded, counter);
      return counter;
    });
  } catch (const CallerFailed&) {
    errors.Rethrow();
  }
}

}  // namespace

std::vector<Reply> ExchangeRequest(Connector& connector, const Request& request) {
  std::vector<Reply> result;
  auto keep = [&](Reply&& reply) -> size_t {
    if (reply.transaction_id != request.transaction_id) return 0;
    size_t count = reply.commands.size();
    result.push_back(std::move(reply));
    return count;
  };
  Exchange(connector, request, [&](Transport transport, InputStream& input) -> size_t {
    if (transport == Transport::kUsb) {
      Reply reply;
      ReadReplyFromUsb(input, reply);
      return keep(std::move(reply));
    }
    size_t count = 0;
    for (Reply& reply : ParseReplyCommands(ReadNetworkFramePayload(input))) count += keep(std::move(reply));
    return count;
  });
  return result;
}

void ExchangeRequestStreaming(Connector& connector, const Request& request, const CommandCallback& callback) {
  ExchangeForwarding(
      connector, request, callback,
      [](InputStream& input, uint32_t id, const CommandCallback& f, size_t& counter) {
        ReadReplyFromUsbStreaming(input, id, f, counter);
      },
      [](InputStream& input, uint32_t id, const CommandCallback& f) {
        return ReadReplyFromNetworkStreaming(input, id, f);
      });
}

void ExchangeRequestToSink(Connector& connector, const Request& request, const ReplyDataSink& sink) {
  ExchangeForwarding(
      connector, request, sink,
      [](InputStream& input, uint32_t id, const ReplyDataSink& f, size_t& counter) {
        ReadReplyFromUsbToSink(input, id, f, counter);
      },
      [](InputStream& input, uint32_t id, const ReplyDataSink& f) { return ReadReplyFromNetworkToSink(input, id, f); });
}

}  // namespace ZubBidi
