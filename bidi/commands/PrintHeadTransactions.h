// The transactions of the print-head and platen operations. Each runs PerformTransaction with the operation's
// builder and extractor on a fresh connector of `printer`.
#pragma once

#include <cstdint>

#include "commands/operations/PrintHeadOperations.h"
#include "communications/Printer.h"

namespace ZubBidi {

int32_t PerformUpdatePrintHeadSerialNumber(const Printer& printer,
                                           const UpdatePrintHeadSerialNumberParams& params);
int32_t PerformUpdatePrintHeadSerialNumberWithIndex(const Printer& printer,
                                                    const UpdatePrintHeadSerialNumberWithIndexParams& params);
int32_t PerformUpdateVRating(const Printer& printer, const UpdateVRatingParams& params);
int32_t PerformUpdateVRatingWithIndex(const Printer& printer, const UpdateVRatingWithIndexParams& params);
int32_t PerformUpdateVRatingWithIndexForVok500(const Printer& printer,
                                               const UpdateVRatingWithIndexForVok500Params& params);
int32_t PerformEmulatePressingPushButton(const Printer& printer,
                                         const EmulatePressingPushButtonParams& params);
int32_t PerformAdjustPlatenHeight(const Printer& printer, const AdjustPlatenHeightParams& params);
int32_t PerformDrivePlatenUnit(const Printer& printer, const DrivePlatenUnitParams& params);

}  // namespace ZubBidi
