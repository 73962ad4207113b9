// The maintenance-mode check, the IPv4 address update, the V-rating adjustment, the
// white-to-colour alignment and the start of a print: per operation its parameter record, request
// builder, reply extractor and minimum result block.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "commands/CommandTraits.h"
#include "commands/FixedCommands.h"
#include "commands/ResultBlock.h"
#include "commands/operations/ResultReply.h"

namespace ZubBidi {

// The opening command 0x16 alone; its answer 0x30 tells whether the printer accepts maintenance.
struct IsMaintenanceModeAcceptableParams {};
inline constexpr size_t kIsMaintenanceModeAcceptableMinimumResult = kOpeningResultMinimum;
Request MakeIsMaintenanceModeAcceptableRequest(const IsMaintenanceModeAcceptableParams& params, uint32_t transactionId);
// The result code of 0x30; 0 means the printer accepts maintenance.
int32_t ExtractIsMaintenanceModeAcceptableReply(const std::vector<Reply>& replies);

using UpdateIpv4AddressParams = Ipv4AddressSettings;
inline constexpr size_t kUpdateIpv4AddressMinimumResult = kShortResultBlockMinimum;
Request MakeUpdateIpv4AddressRequest(const UpdateIpv4AddressParams& params, uint32_t transactionId);
int32_t ExtractUpdateIpv4AddressReply(const std::vector<Reply>& replies);

using UpdateVRatingAdjustmentParams = VRatingAdjustment;
inline constexpr size_t kUpdateVRatingAdjustmentMinimumResult = kResultBlockMinimum;
Request MakeUpdateVRatingAdjustmentRequest(const UpdateVRatingAdjustmentParams& params, uint32_t transactionId);
int32_t ExtractUpdateVRatingAdjustmentReply(const std::vector<Reply>& replies);

using UpdateWhiteColorAlignmentParams = WhiteColorAlignment;
inline constexpr size_t kUpdateWhiteColorAlignmentMinimumResult = kResultBlockMinimum;
Request MakeUpdateWhiteColorAlignmentRequest(const UpdateWhiteColorAlignmentParams& params, uint32_t transactionId);
int32_t ExtractUpdateWhiteColorAlignmentReply(const std::vector<Reply>& replies);

// The caller's bytes travel unchanged (zero-filled to 8); data may be null only when size is 0.
struct StartPrintParams {
  const uint8_t* data = nullptr;
  size_t size = 0;
};
inline constexpr size_t kStartPrintMinimumResult = kResultBlockMinimum;
// Null data with a non-zero size, or bytes too many for one request job → Error 1000.
Request MakeStartPrintRequest(const StartPrintParams& params, uint32_t transactionId);
StartPrintReply ExtractStartPrintReply(const std::vector<Reply>& replies);

// The one fixed request with 0x8E alone is MakeFetchInkCartridgeStatusRequest (FixedCommands.h).

}  // namespace ZubBidi
