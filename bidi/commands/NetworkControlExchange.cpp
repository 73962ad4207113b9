/*
 * Carries one request and its reply over a newly opened control-port stream. Both exchanges share
 * the same opening and sending step and differ in the reading: one returns the reply as a whole
 * packet, the other hands it to a sink. Failures are reported by exceptions, and the stream is
 * owned locally, so it is released on every way out.
 */
#include <climits>
#include <memory>
#include <stdexcept>

#include "commands/NetworkControl.h"
#include "communications/BasicInputStream.h"
#include "communications/Error.h"

namespace ZubBidi {
namespace {

using communications::Connector;
using communications::Stream;

// Checks the connector, opens the control port and writes the request packet with one Write.
std::unique_ptr<Stream> OpenAndSend(Connector& connector, const ControlPacket& request) {
  if (!connector.IsAvailable()) throw MakeNotReachableError();
  // The control port exists only on the network.
  if (connector.GetInterface() != communications::kNetworkInterface) throw MakeNotSupportedError();
  std::unique_ptr<Stream> stream = connector.OpenNetworkStream(communications::kControlPort);
  if (!stream) throw std::logic_error("connector opened no stream");
  std::vector<uint8_t> bytes = request.Serialize();
  // Write takes a signed 32-bit count, so a packet above 2147483647 bytes is refused before the
  // cast below could change its length.
  RequireValidArgument(bytes.size() <= static_cast<size_t>(INT32_MAX));
  if (!stream->Write(bytes.data(), static_cast<int32_t>(bytes.size()))) throw MakeConnectionError();
  return stream;
}

}  // namespace

ControlPacket NetworkControl::Exchange(Connector& connector, const ControlPacket& request) {
  std::unique_ptr<Stream> stream = OpenAndSend(connector, request);
  // The input reads through a reference to the stream, so the stream is declared first and is
  // destroyed last.
  InputStream input(*stream, communications::kNetworkReadBufferSize);
  return ReadControlPacket(input);
}

void NetworkControl::ExchangeStreaming(Connector& connector, const ControlPacket& request,
                                       const ControlReplySink& sink) {
  std::unique_ptr<Stream> stream = OpenAndSend(connector, request);
  InputStream input(*stream, communications::kNetworkReadBufferSize);
  ReadControlPacketToSink(input, sink);
}

}  // namespace ZubBidi
