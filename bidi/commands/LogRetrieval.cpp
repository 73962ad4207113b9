/*
 * Runs the two log fetches, each joining a collecting object to a streaming exchange on a new
 * connector. Packets reach the sink while the exchange is running, so a fetch that ends in an
 * error may already have delivered data.
 */
#include "commands/LogRetrieval.h"

#include "commands/Exchange.h"
#include "commands/TransactionId.h"
#include "communications/Error.h"

namespace ZubBidi {

void FetchLog(const Printer& printer, const LogSink& sink) {
  LogPacketAssembler assembler(sink);
  const uint32_t transactionId = NewTransactionId();
  const auto connector = printer.CreateConnector();
  Request request = MakeRequest(transactionId);
  AppendCommand(request, kFetchLogCommand, std::vector<uint8_t>(8, 0));
  ExchangeRequestStreaming(*connector, request, [&](const Command& command) { assembler.Add(command); });
  // A missing packet leaves the later ones held and the assembler unfinished, even if the last
  // packet did arrive.
  if (!assembler.IsDone()) throw MakeUnexpectedReplyError();
}

std::string FetchPartsLogGeneric(const Printer& printer, uint32_t kind, std::chrono::sys_seconds start,
                                 uint32_t size, const PartsLogSink& sink) {
  PartsLogCollector collector(kind, sink);
  const uint32_t transactionId = NewTransactionId();
  const auto connector = printer.CreateConnector();
  const Request request = MakeFetchPartsLogRequest(transactionId, start, size);
  ExchangeRequestStreamingData(*connector, request, [&](uint32_t code, const uint8_t* data, size_t length) {
    collector.Accept(code, data, length);
  });
  return PartsLogResultText(collector.Header());
}

}  // namespace ZubBidi
