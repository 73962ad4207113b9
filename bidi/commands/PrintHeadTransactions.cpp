/*
 * Binds each print-head, V-rating, push-button and platen operation to its request builder and its
 * reply extractor, and lets PerformTransaction run the exchange. The functions keep no state and
 * do no checks of their own; they return whatever PerformTransaction gives back. The builder and
 * the extractor in a call must belong to the same operation, because the extractor interprets the
 * answer to the request that the builder made.
 */
#include "commands/PrintHeadTransactions.h"

#include "commands/Transaction.h"

namespace ZubBidi {

int32_t PerformUpdatePrintHeadSerialNumber(const Printer& printer,
                                           const UpdatePrintHeadSerialNumberParams& params) {
  return PerformTransaction(printer, params, MakeUpdatePrintHeadSerialNumberRequest,
                            ExtractUpdatePrintHeadSerialNumberReply);
}

int32_t PerformUpdatePrintHeadSerialNumberWithIndex(
    const Printer& printer, const UpdatePrintHeadSerialNumberWithIndexParams& params) {
  return PerformTransaction(printer, params, MakeUpdatePrintHeadSerialNumberWithIndexRequest,
                            ExtractUpdatePrintHeadSerialNumberWithIndexReply);
}

int32_t PerformUpdateVRating(const Printer& printer, const UpdateVRatingParams& params) {
  return PerformTransaction(printer, params, MakeUpdateVRatingRequest, ExtractUpdateVRatingReply);
}

int32_t PerformUpdateVRatingWithIndex(const Printer& printer, const UpdateVRatingWithIndexParams& params) {
  return PerformTransaction(printer, params, MakeUpdateVRatingWithIndexRequest,
                            ExtractUpdateVRatingWithIndexReply);
}

// Kept apart from PerformUpdateVRatingWithIndex because it needs its own parameter type, builder
// and extractor; the payload maker for this form admits rates up to 50 instead of 17.
int32_t PerformUpdateVRatingWithIndexForVok500(const Printer& printer,
                                               const UpdateVRatingWithIndexForVok500Params& params) {
  return PerformTransaction(printer, params, MakeUpdateVRatingWithIndexForVok500Request,
                            ExtractUpdateVRatingWithIndexForVok500Reply);
}

int32_t PerformEmulatePressingPushButton(const Printer& printer,
                                         const EmulatePressingPushButtonParams& params) {
  return PerformTransaction(printer, params, MakeEmulatePressingPushButtonRequest,
                            ExtractEmulatePressingPushButtonReply);
}

// The platen operations follow the same pattern as the head operations, so a new operation needs
// only its parameter type, builder and extractor.
int32_t PerformAdjustPlatenHeight(const Printer& printer, const AdjustPlatenHeightParams& params) {
  return PerformTransaction(printer, params, MakeAdjustPlatenHeightRequest, ExtractAdjustPlatenHeightReply);
}

int32_t PerformDrivePlatenUnit(const Printer& printer, const DrivePlatenUnitParams& params) {
  return PerformTransaction(printer, params, MakeDrivePlatenUnitRequest, ExtractDrivePlatenUnitReply);
}

}  // namespace ZubBidi
