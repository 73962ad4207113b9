// The transactions of the fixed operations: each runs PerformTransaction with its builder and
// extractor on a fresh connector of `printer`.
#pragma once

#include <cstdint>

#include "commands/operations/FixedOperations.h"
#include "communications/Printer.h"

namespace ZubBidi {

int32_t PerformIsMaintenanceModeAcceptable(const Printer& printer);
int32_t PerformUpdateIpv4Address(const Printer& printer, const UpdateIpv4AddressParams& params);
int32_t PerformUpdateVRatingAdjustment(const Printer& printer, const UpdateVRatingAdjustmentParams& params);
int32_t PerformUpdateWhiteColorAlignment(const Printer& printer,
                                         const UpdateWhiteColorAlignmentParams& params);
StartPrintReply PerformStartPrint(const Printer& printer, const StartPrintParams& params);

}  // namespace ZubBidi
