/*
 * Binds each fixed operation to PerformTransaction by passing that operation's request builder and
 * reply extractor. The functions hold no state or checks of their own, so a change to an
 * operation's bytes belongs in its builder or extractor.
 */
#include "commands/FixedTransactions.h"

#include "commands/Transaction.h"

namespace ZubBidi {

int32_t PerformIsMaintenanceModeAcceptable(const Printer& printer) {
  // The operation takes nothing from the caller, so a default parameter object fills the slot.
  return PerformTransaction(printer, IsMaintenanceModeAcceptableParams{},
                            MakeIsMaintenanceModeAcceptableRequest, ExtractIsMaintenanceModeAcceptableReply);
}

int32_t PerformUpdateIpv4Address(const Printer& printer, const UpdateIpv4AddressParams& params) {
  return PerformTransaction(printer, params, MakeUpdateIpv4AddressRequest, ExtractUpdateIpv4AddressReply);
}

int32_t PerformUpdateVRatingAdjustment(const Printer& printer, const UpdateVRatingAdjustmentParams& params) {
  return PerformTransaction(printer, params, MakeUpdateVRatingAdjustmentRequest,
                            ExtractUpdateVRatingAdjustmentReply);
}

int32_t PerformUpdateWhiteColorAlignment(const Printer& printer,
                                         const UpdateWhiteColorAlignmentParams& params) {
  return PerformTransaction(printer, params, MakeUpdateWhiteColorAlignmentRequest,
                            ExtractUpdateWhiteColorAlignmentReply);
}

StartPrintReply PerformStartPrint(const Printer& printer, const StartPrintParams& params) {
  // Returns a record instead of a bare code because this reply carries a second value.
  return PerformTransaction(printer, params, MakeStartPrintRequest, ExtractStartPrintReply);
}

}  // namespace ZubBidi
