// The parts log over the control port: one request packet of code 11, and the reply packet of
// code 267 streamed through the parts-log collector to the caller's sink.
#include "commands/NetworkControl.h"

namespace ZubBidi {

std::string NetworkControl::FetchPartsLog(std::chrono::sys_seconds start, uint32_t size,
                                          const PartsLogSink& sink) const {
  PartsLogCollector collector(kPartsLogRangeControlCode + kControlReplyCodeOffset, sink);
  const auto connector = printer_.CreateConnector();
  ExchangeStreaming(
      *connector, MakePartsLogRangeCommand(PartsLogStartField(start), size),
      [&](uint32_t code, const uint8_t* data, size_t length) { collector.Accept(code, data, length); });
  return PartsLogResultText(collector.Header());
}

}  // namespace ZubBidi
