/*
 * Asks the printer for its status, firmware versions or identifiers, one exchange per call. Each
 * firmware form has its own return type, so the caller chooses the form before asking; nothing
 * here detects the model. A missing or short answer leaves as an error from the extractor.
 */
#include "commands/StatusTransactions.h"

#include "commands/Transaction.h"

namespace ZubBidi {

PrinterStatus PerformFetchPrinterStatus(const Printer& printer) {
  return PerformTransaction(printer, FetchPrinterStatusParams{}, MakeFetchPrinterStatusRequest,
                            ExtractFetchPrinterStatusReply);
}

FirmwareVersions PerformFetchFirmwareVersion(const Printer& printer) {
  return PerformTransaction(printer, FetchFirmwareVersionParams{}, MakeFetchFirmwareVersionRequest,
                            ExtractFetchFirmwareVersionReply);
}

FirmwareVersionsForVok8 PerformFetchFirmwareVersionForVok8(const Printer& printer) {
  return PerformTransaction(printer, FetchFirmwareVersionForVok8Params{},
                            MakeFetchFirmwareVersionForVok8Request, ExtractFetchFirmwareVersionForVok8Reply);
}

FirmwareVersionsForVok500 PerformFetchFirmwareVersionForVok500(const Printer& printer) {
  return PerformTransaction(printer, FetchFirmwareVersionForVok500Params{},
                            MakeFetchFirmwareVersionForVok500Request,
                            ExtractFetchFirmwareVersionForVok500Reply);
}

IdentifiersReply PerformFetchIdentifiers(const Printer& printer) {
  // MakeFetchIdentifiersRequest takes only the transaction identifier, but PerformTransaction
  // calls its builder with parameters first. The 0 is a placeholder that the lambda ignores.
  return PerformTransaction(
      printer, 0, [](int, uint32_t transactionId) { return MakeFetchIdentifiersRequest(transactionId); },
      ExtractFetchIdentifiersReply);
}

}  // namespace ZubBidi
