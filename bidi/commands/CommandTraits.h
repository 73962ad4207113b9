// The one command table of the library: per command, whether its request begins with the opening
// command 0x16, its request code and the reply code that carries its answer. Later layers extend it
// operation by operation (builder, minimum result block, decoder) by referring to these constants;
// there is no second table.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "commands/Reply.h"
#include "commands/Request.h"

namespace ZubBidi {

struct CommandTraits {
  // True when the request is 0x16 (8 zero bytes) followed by the command.
  bool needs_opening_command;
  uint16_t request_code;
  uint16_t reply_code;

  friend constexpr bool operator==(const CommandTraits&, const CommandTraits&) = default;
};

// The opening (maintenance-mode) command, and its answer.
inline constexpr uint16_t kOpeningCommandCode = 0x16;
inline constexpr uint16_t kOpeningReplyCode = 0x30;

// One constant per command, named after its operation.
inline constexpr CommandTraits kIsMaintenanceModeAcceptableTraits{false, 0x16, 0x30};
inline constexpr CommandTraits kFetchPrinterStatusTraits{true, 0x1B, 0x00};
// The three firmware-version fetches share one row.
inline constexpr CommandTraits kFetchFirmwareVersionTraits{true, 0x1B, 0x04};
inline constexpr CommandTraits kUpdateFiringAdjustmentTraits{true, 0x2E, 0x22};
inline constexpr CommandTraits kUpdateFiringAdjustmentWithIndexTraits{true, 0x30, 0x22};
// Serves UpdateVRatingWithIndex and UpdateVRatingWithIndexForVok500.
inline constexpr CommandTraits kUpdateVRatingWithIndexTraits{true, 0x31, 0x34};
inline constexpr CommandTraits kUpdatePrintHeadSerialNumberWithIndexTraits{true, 0x32, 0x58};
inline constexpr CommandTraits kExecuteCarriageSpeedAdjustmentTraits{true, 0x35, 0x28};
inline constexpr CommandTraits kUpdateWhiteSpecialAlignmentTraits{true, 0x3E, 0x23};
inline constexpr CommandTraits kUpdateWhiteColorAlignmentTraits{true, 0x3F, 0x23};
inline constexpr CommandTraits kUpdateIpv4AddressTraits{true, 0x41, 0x2D};
inline constexpr CommandTraits kUpdateVRatingTraits{true, 0x48, 0x34};
inline constexpr CommandTraits kUpdateHostnameTraits{true, 0x4A, 0x3F};
inline constexpr CommandTraits kFetchHostnameTraits{true, 0x4B, 0x40};
inline constexpr CommandTraits kUpdateIpAddressConfigurationTraits{true, 0x4C, 0x41};
inline constexpr CommandTraits kFetchIpAddressConfigurationTraits{true, 0x4D, 0x42};
inline constexpr CommandTraits kListEepromBlocksTraits{false, 0x55, 0x26};
inline constexpr CommandTraits kFetchIdentifiersTraits{true, 0x6C, 0x3C};
inline constexpr CommandTraits kUpdateCarriageRoundTripMisalignmentCorrectionTraits{true, 0x6D, 0x3D};
inline constexpr CommandTraits kUpdateBeltPitchPrintHeadLengthCorrectionTraits{true, 0x72, 0x3E};
inline constexpr CommandTraits kUpdateVRatingAdjustmentTraits{true, 0x74, 0x61};
inline constexpr CommandTraits kUpdateBeltPitchPrintHeadLengthCorrectionProRollTraits{true, 0x76, 0x3E};
inline constexpr CommandTraits kUpdateBeltPitchPrintHeadLengthCorrectionForVok500Traits{true, 0x76, 0x43};
inline constexpr CommandTraits kUpdateLocalTimeTraits{true, 0x80, 0x50};
inline constexpr CommandTraits kFetchLocalTimeTraits{true, 0x81, 0x51};
inline constexpr CommandTraits kUpdateCirculationScheduleTraits{true, 0x82, 0x52};
inline constexpr CommandTraits kFetchCirculationScheduleTraits{true, 0x83, 0x53};
inline constexpr CommandTraits kFetchRealtimeStatusTraits{false, 0x87, 0x57};
inline constexpr CommandTraits kUpdatePrintHeadSerialNumberTraits{true, 0x88, 0x58};
inline constexpr CommandTraits kStartPrintTraits{true, 0x89, 0x59};
inline constexpr CommandTraits kFetchRealtimeStatusExTraits{false, 0x8F, 0x5E};
inline constexpr CommandTraits kFetchLiveStatusTraits{false, 0x98, 0x62};
inline constexpr CommandTraits kUpdateHumidifyScheduleTraits{true, 0x99, 0x63};
inline constexpr CommandTraits kFetchHumidifyScheduleTraits{true, 0x9A, 0x64};
inline constexpr CommandTraits kUpdateHumidifyExtensionTraits{true, 0x9B, 0x65};
inline constexpr CommandTraits kFetchHumidifyExtensionTraits{true, 0x9C, 0x66};
inline constexpr CommandTraits kUpdateHeadsAlignmentTraits{true, 0x9D, 0x67};
inline constexpr CommandTraits kAdjustPlatenHeightTraits{true, 0xA0, 0x6A};
inline constexpr CommandTraits kDrivePlatenUnitTraits{true, 0xA1, 0x6B};
inline constexpr CommandTraits kEmulatePressingPushButtonTraits{true, 0xA2, 0x6C};
inline constexpr CommandTraits kFetchRealtimeStatusForVok8Traits{false, 0xA4, 0x6E};
inline constexpr CommandTraits kFetchLiveStatusForVok8Traits{false, 0xA5, 0x6F};
inline constexpr CommandTraits kFetchInkVersionsTraits{true, 0xA8, 0xA8};
inline constexpr CommandTraits kFetchRealtimeStatusForVok8spTraits{false, 0xB8, 0xB8};
inline constexpr CommandTraits kFetchLiveStatusForVok8spTraits{false, 0xB9, 0xB9};
inline constexpr CommandTraits kFetchRealtimeStatusForVok8spEnhanceTraits{false, 0xBB, 0xBB};

// Commands whose requests follow the same rules but that are not listed in kCommandTraitsTable:
// EEPROM blocks, firmware parts, polyester printing expiration, ink cartridges and the printer
// log. Kept here so that the library has one command table.
inline constexpr CommandTraits kLoadEepromBlockDataTraits{false, 0x1C, 0x07};
inline constexpr CommandTraits kStoreEepromBlockDataTraits{true, 0x17, 0x09};
// A firmware part expects no reply of its own; the request's result is that of 0x16 (0x30).
inline constexpr CommandTraits kFirmwarePartTraits{true, 0x1A, 0x30};
inline constexpr CommandTraits kUpdatePolyesterPrintingExpirationTimeTraits{true, 0x91, 0x5F};
inline constexpr CommandTraits kFetchPolyesterPrintingExpirationTimeTraits{true, 0x92, 0x60};
inline constexpr CommandTraits kFetchInkCartridgeStatusTraits{false, 0x8E, 0x5D};
inline constexpr CommandTraits kFetchLogTraits{false, 0x23, 0x06};
// The live status of the enhanced extra-colour model. Its reply code is taken to be its request
// code, as for the other extra-colour status commands 0xB8, 0xB9 and 0xBB; to be confirmed on a
// printer.
inline constexpr CommandTraits kFetchLiveStatusForVok8spEnhanceTraits{false, 0xBC, 0xBC};
// The realtime status of the Vok500, in the Vok500 API library's build.
inline constexpr CommandTraits kFetchRealtimeStatusForVok500Traits{false, 0xAC, 0x73};

struct NamedCommandTraits {
  const char* operation;
  CommandTraits traits;
};

// The table of command traits in its documented order, for the tests and the simulator's
// cross-check.
inline constexpr std::array<NamedCommandTraits, 46> kCommandTraitsTable{{
    {"IsMaintenanceModeAcceptable", kIsMaintenanceModeAcceptableTraits},
    {"FetchPrinterStatus", kFetchPrinterStatusTraits},
    {"FetchFirmwareVersion", kFetchFirmwareVersionTraits},
    {"UpdateFiringAdjustment", kUpdateFiringAdjustmentTraits},
    {"UpdateFiringAdjustmentWithIndex", kUpdateFiringAdjustmentWithIndexTraits},
    {"UpdateVRatingWithIndex", kUpdateVRatingWithIndexTraits},
    {"UpdatePrintHeadSerialNumberWithIndex", kUpdatePrintHeadSerialNumberWithIndexTraits},
    {"ExecuteCarriageSpeedAdjustment", kExecuteCarriageSpeedAdjustmentTraits},
    {"UpdateWhiteSpecialAlignment", kUpdateWhiteSpecialAlignmentTraits},
    {"UpdateWhiteColorAlignment", kUpdateWhiteColorAlignmentTraits},
    {"UpdateIpv4Address", kUpdateIpv4AddressTraits},
    {"UpdateVRating", kUpdateVRatingTraits},
    {"UpdateHostname", kUpdateHostnameTraits},
    {"FetchHostname", kFetchHostnameTraits},
    {"UpdateIpAddressConfiguration", kUpdateIpAddressConfigurationTraits},
    {"FetchIpAddressConfiguration", kFetchIpAddressConfigurationTraits},
    {"ListEepromBlocks", kListEepromBlocksTraits},
    {"FetchIdentifiers", kFetchIdentifiersTraits},
    {"UpdateCarriageRoundTripMisalignmentCorrection", kUpdateCarriageRoundTripMisalignmentCorrectionTraits},
    {"UpdateBeltPitchPrintHeadLengthCorrection", kUpdateBeltPitchPrintHeadLengthCorrectionTraits},
    {"UpdateVRatingAdjustment", kUpdateVRatingAdjustmentTraits},
    {"UpdateBeltPitchPrintHeadLengthCorrectionProRoll", kUpdateBeltPitchPrintHeadLengthCorrectionProRollTraits},
    {"UpdateBeltPitchPrintHeadLengthCorrectionForVok500", kUpdateBeltPitchPrintHeadLengthCorrectionForVok500Traits},
    {"UpdateLocalTime", kUpdateLocalTimeTraits},
    {"FetchLocalTime", kFetchLocalTimeTraits},
    {"UpdateCirculationSchedule", kUpdateCirculationScheduleTraits},
    {"FetchCirculationSchedule", kFetchCirculationScheduleTraits},
    {"FetchRealtimeStatus", kFetchRealtimeStatusTraits},
    {"UpdatePrintHeadSerialNumber", kUpdatePrintHeadSerialNumberTraits},
    {"StartPrint", kStartPrintTraits},
    {"FetchRealtimeStatusEx", kFetchRealtimeStatusExTraits},
    {"FetchLiveStatus", kFetchLiveStatusTraits},
    {"UpdateHumidifySchedule", kUpdateHumidifyScheduleTraits},
    {"FetchHumidifySchedule", kFetchHumidifyScheduleTraits},
    {"UpdateHumidifyExtension", kUpdateHumidifyExtensionTraits},
    {"FetchHumidifyExtension", kFetchHumidifyExtensionTraits},
    {"UpdateHeadsAlignment", kUpdateHeadsAlignmentTraits},
    {"AdjustPlatenHeight", kAdjustPlatenHeightTraits},
    {"DrivePlatenUnit", kDrivePlatenUnitTraits},
    {"EmulatePressingPushButton", kEmulatePressingPushButtonTraits},
    {"FetchRealtimeStatusForVok8", kFetchRealtimeStatusForVok8Traits},
    {"FetchLiveStatusForVok8", kFetchLiveStatusForVok8Traits},
    {"FetchInkVersions", kFetchInkVersionsTraits},
    {"FetchRealtimeStatusForVok8sp", kFetchRealtimeStatusForVok8spTraits},
    {"FetchLiveStatusForVok8sp", kFetchLiveStatusForVok8spTraits},
    {"FetchRealtimeStatusForVok8spEnhance", kFetchRealtimeStatusForVok8spEnhanceTraits},
}};

// The further commands, in the order above.
inline constexpr std::array<NamedCommandTraits, 9> kFurtherCommandTraits{{
    {"LoadEepromBlockData", kLoadEepromBlockDataTraits},
    {"StoreEepromBlockData", kStoreEepromBlockDataTraits},
    {"FirmwarePart", kFirmwarePartTraits},
    {"UpdatePolyesterPrintingExpirationTime", kUpdatePolyesterPrintingExpirationTimeTraits},
    {"FetchPolyesterPrintingExpirationTime", kFetchPolyesterPrintingExpirationTimeTraits},
    {"FetchInkCartridgeStatus", kFetchInkCartridgeStatusTraits},
    {"FetchLog", kFetchLogTraits},
    {"FetchLiveStatusForVok8spEnhance", kFetchLiveStatusForVok8spEnhanceTraits},
    {"FetchRealtimeStatusForVok500", kFetchRealtimeStatusForVok500Traits},
}};

// A request as the builders make it: the opening command 0x16 with 8 zero
// bytes when the traits ask for it, then the command with `payload` (zero-filled to 8 bytes),
// every command expecting a reply.
Request MakeCommandRequest(const CommandTraits& traits, std::vector<uint8_t> payload, uint32_t transactionId);

// The first reply command with `code`, scanning the replies in order and each one's commands in
// order; null when there is none.
const Command* FindReplyCommand(const std::vector<Reply>& replies, uint16_t code);

// As FindReplyCommand; none found → Error 1006.
const Command& RequireReplyCommand(const std::vector<Reply>& replies, uint16_t code);

// The printer's result code of a result block: bytes 0-3 big-endian. Data shorter than
// `minimumSize` → Error 1006.
uint32_t ReadResultCode(const Command& reply, size_t minimumSize);

}  // namespace ZubBidi
