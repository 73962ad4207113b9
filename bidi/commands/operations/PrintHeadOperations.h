// The print head serial number, V-rating, platen and push-button operations: per operation its
// parameter record, request builder, reply extractor and minimum result block.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "commands/CommandTraits.h"
#include "commands/PrintHeadPayloads.h"
#include "commands/ResultBlock.h"

namespace ZubBidi {

using UpdatePrintHeadSerialNumberParams = PrintHeadSerialNumber;
// Smallest result block the extractor accepts. With the 16-byte result block, a 15-byte reply ends
// in Error 1006 and a 16-byte one is read.
inline constexpr size_t kUpdatePrintHeadSerialNumberMinimumResult = kResultBlockMinimum;
Request MakeUpdatePrintHeadSerialNumberRequest(const UpdatePrintHeadSerialNumberParams& params, uint32_t transactionId);
// Returns the printer's code even when it is non-zero, so a normal return means a reply was read,
// not that the update succeeded.
int32_t ExtractUpdatePrintHeadSerialNumberReply(const std::vector<Reply>& replies);

using UpdatePrintHeadSerialNumberWithIndexParams = PrintHeadSerialNumberWithIndex;
inline constexpr size_t kUpdatePrintHeadSerialNumberWithIndexMinimumResult = kResultBlockMinimum;
// Takes the record with an index; the plain and indexed records are separate types behind separate
// commands.
Request MakeUpdatePrintHeadSerialNumberWithIndexRequest(const UpdatePrintHeadSerialNumberWithIndexParams& params,
                                                        uint32_t transactionId);
int32_t ExtractUpdatePrintHeadSerialNumberWithIndexReply(const std::vector<Reply>& replies);

using UpdateVRatingParams = VRating;
inline constexpr size_t kUpdateVRatingMinimumResult = kResultBlockMinimum;
Request MakeUpdateVRatingRequest(const UpdateVRatingParams& params, uint32_t transactionId);
// Looks up the first reply command with the V-rating reply code; later ones with the same code are
// ignored.
int32_t ExtractUpdateVRatingReply(const std::vector<Reply>& replies);

using UpdateVRatingWithIndexParams = VRatingWithIndex;
inline constexpr size_t kUpdateVRatingWithIndexMinimumResult = kResultBlockMinimum;
// For values that need the wider v_rate range, use the ForVok500 builder below.
Request MakeUpdateVRatingWithIndexRequest(const UpdateVRatingWithIndexParams& params, uint32_t transactionId);
int32_t ExtractUpdateVRatingWithIndexReply(const std::vector<Reply>& replies);

// The same command and record as UpdateVRatingWithIndex with the wider range of v_rate.
using UpdateVRatingWithIndexForVok500Params = VRatingWithIndex;
inline constexpr size_t kUpdateVRatingWithIndexForVok500MinimumResult = kResultBlockMinimum;
// Its parameter type is an alias of the same VRatingWithIndex record, so the compiler accepts a
// record meant for the other builder. The caller has to pick the builder that suits the printer.
Request MakeUpdateVRatingWithIndexForVok500Request(const UpdateVRatingWithIndexForVok500Params& params,
                                                   uint32_t transactionId);
int32_t ExtractUpdateVRatingWithIndexForVok500Reply(const std::vector<Reply>& replies);

using EmulatePressingPushButtonParams = PushButtonPress;
inline constexpr size_t kEmulatePressingPushButtonMinimumResult = kResultBlockMinimum;
Request MakeEmulatePressingPushButtonRequest(const EmulatePressingPushButtonParams& params, uint32_t transactionId);
// Throws Error 1006 when the reply is missing or too short, as the other extractors here do.
int32_t ExtractEmulatePressingPushButtonReply(const std::vector<Reply>& replies);

// Two values for the platen height command, sent in this order. Since the low 8 bits are kept, 256
// travels as 0 and -1 as 0xFF.
struct AdjustPlatenHeightParams {
  int32_t first = 0;  // only the low 8 bits travel
  int32_t second = 0;
};
inline constexpr size_t kAdjustPlatenHeightMinimumResult = kResultBlockMinimum;
Request MakeAdjustPlatenHeightRequest(const AdjustPlatenHeightParams& params, uint32_t transactionId);
int32_t ExtractAdjustPlatenHeightReply(const std::vector<Reply>& replies);

// The motion value for the platen unit, cut to one byte: 257 reaches the printer as 1.
struct DrivePlatenUnitParams {
  int32_t motion = 0;  // only the low 8 bits travel
};
inline constexpr size_t kDrivePlatenUnitMinimumResult = kResultBlockMinimum;
Request MakeDrivePlatenUnitRequest(const DrivePlatenUnitParams& params, uint32_t transactionId);
// A non-zero code from the printer comes back as a value, not as an error.
int32_t ExtractDrivePlatenUnitReply(const std::vector<Reply>& replies);

}  // namespace ZubBidi
