/*
 * Runs the update and the fetch of the polyester printing expiration time through the shared
 * transaction routine, with small lambdas that put the transaction id first, as the request
 * builders expect.
 */
#include "commands/PolyesterTransactions.h"

#include "commands/Transaction.h"

namespace ZubBidi {

int32_t PerformUpdatePolyesterPrintingExpirationTime(const Printer& printer,
                                                     std::chrono::system_clock::time_point expirationTime,
                                                     std::chrono::system_clock::time_point printerTime) {
  // The routine takes one parameter object, so the two times travel together; named members keep
  // them from being swapped.
  struct Times {
    std::chrono::system_clock::time_point expiration;
    std::chrono::system_clock::time_point printer;
  };
  return PerformTransaction(
      printer, Times{expirationTime, printerTime},
      [](const Times& t, uint32_t transactionId) {
        return MakeUpdatePolyesterPrintingExpirationTimeRequest(transactionId, t.expiration, t.printer);
      },
      ExtractUpdatePolyesterPrintingExpirationTimeResult);
}

PolyesterPrintingExpirationTimeReply PerformFetchPolyesterPrintingExpirationTime(const Printer& printer) {
  // The 0 only fills the parameter slot; the lambda ignores it.
  return PerformTransaction(
      printer, 0,
      [](int, uint32_t transactionId) {
        return MakeFetchPolyesterPrintingExpirationTimeRequest(transactionId);
      },
      ExtractPolyesterPrintingExpirationTime);
}

}  // namespace ZubBidi
