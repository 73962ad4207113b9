// The command transaction every operation runs: a fresh transaction identifier and connector, the
// operation's request, one exchange, and the operation's extractor on the replies. The connector
// belongs to the transaction alone and is released on every path, before an error leaves.
#pragma once

#include <cstdint>
#include <vector>

#include "commands/Exchange.h"
#include "commands/Reply.h"
#include "commands/Request.h"
#include "commands/TransactionId.h"
#include "communications/Printer.h"

namespace ZubBidi {

// `build(params, transactionId)` makes the request (its Error 1000 releases the connector and
// passes through); `extract(replies)` finds and decodes the answer (Error 1006 when it is missing
// or short). A non-zero result code is returned, not thrown.
template <class Params, class Build, class Extract>
auto PerformTransaction(const Printer& printer, const Params& params, Build build, Extract extract) {
  const uint32_t transactionId = NewTransactionId();
  const auto connector = printer.CreateConnector();
  const Request request = build(params, transactionId);
  const std::vector<Reply> replies = ExchangeRequest(*connector, request);
  return extract(replies);
}

}  // namespace ZubBidi
