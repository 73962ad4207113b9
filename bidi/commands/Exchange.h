// The request exchange: sends one request through a connector and collects the replies of its
// transaction until every command that expects a reply has been answered. The single road by which
// a command reaches a printer.
#pragma once

#include <vector>

#include "commands/Reply.h"
#include "commands/Request.h"
#include "communications/Connector.h"
#include "communications/ReplyReaders.h"

namespace ZubBidi {

// Returns the reply messages that carry the request's transaction identifier, in arrival order.
// Errors: connector not available → 1003; interface neither USB nor network → std::domain_error
// "Invalid protocol type." (before any stream is opened); Write false → 1011; on USB a
// UsbPortBusyException → 1009 and a TimeoutException → 1005, on the network a TimeoutException →
// 1005 (no detail); malformed replies, or the stream ending first → 1006; every other exception
// passes through. Over the network the reply is read frame by frame and reading stops at the
// expected count, so a printer that keeps the connection open is not charged a time-out.
std::vector<Reply> ExchangeRequest(communications::Connector& connector, const Request& request);

// As ExchangeRequest, handing every command of the request's transaction to `callback` as soon as
// its frame has been read. An exception of the callback ends the exchange and passes through.
void ExchangeRequestStreaming(communications::Connector& connector, const Request& request,
                              const CommandCallback& callback);

// As ExchangeRequest, handing the data of every command of the request's transaction to `sink` in
// pieces of 1024 bytes, then (code, nullptr, 0). An exception of the sink passes through.
void ExchangeRequestToSink(communications::Connector& connector, const Request& request, const ReplyDataSink& sink);

// The other name of ExchangeRequestToSink.
inline void ExchangeRequestStreamingData(communications::Connector& connector, const Request& request,
                                         const ReplyDataSink& sink) {
  ExchangeRequestToSink(connector, request, sink);
}

}  // namespace ZubBidi
