/*
 * Pairs the builder and extractor of each clock operation and runs them through
 * PerformTransaction.
 */
#include "commands/ClockTransactions.h"

#include "commands/Transaction.h"

namespace ZubBidi {

uint32_t PerformUpdateLocalTime(const Printer& printer, const UpdateLocalTimeParams& params) {
  return PerformTransaction(printer, params, MakeUpdateLocalTimeRequest, ExtractUpdateLocalTimeReply);
}

LocalTimeReply PerformFetchLocalTime(const Printer& printer) {
  // A fetch has no input, so a default parameter record fills the slot.
  return PerformTransaction(printer, FetchLocalTimeParams{}, MakeFetchLocalTimeRequest,
                            ExtractFetchLocalTimeReply);
}

}  // namespace ZubBidi
