/*
 * Queries the printer's system status and firmware versions. Both go through one helper that puts
 * the kind of information in the payload, while the traits row supplies the command. Replies are
 * found by that row and given to a decoder, and the three firmware forms differ in this last step.
 */
#include "commands/operations/StatusOperations.h"

#include "commands/CommandTraits.h"
#include "commands/operations/ReplyData.h"

namespace ZubBidi {
namespace {

// The payload is the single kind byte: 0 for the system status, 5 for the firmware version.
Request MakeInformationRequest(const CommandTraits& traits, uint8_t kind, uint32_t transactionId) {
  return MakeCommandRequest(traits, {kind}, transactionId);
}

}  // namespace

Request MakeFetchPrinterStatusRequest(const FetchPrinterStatusParams&, uint32_t transactionId) {
  return MakeInformationRequest(kFetchPrinterStatusTraits, kSystemStatusInformation, transactionId);
}

Request MakeFetchFirmwareVersionRequest(const FetchFirmwareVersionParams&, uint32_t transactionId) {
  return MakeInformationRequest(kFetchFirmwareVersionTraits, kFirmwareVersionInformation, transactionId);
}

// Forwards to the common builder, so a change there reaches all three firmware forms.
Request MakeFetchFirmwareVersionForVok8Request(const FetchFirmwareVersionForVok8Params&,
                                               uint32_t transactionId) {
  return MakeFetchFirmwareVersionRequest({}, transactionId);
}

Request MakeFetchFirmwareVersionForVok500Request(const FetchFirmwareVersionForVok500Params&,
                                                 uint32_t transactionId) {
  return MakeFetchFirmwareVersionRequest({}, transactionId);
}

PrinterStatus ExtractFetchPrinterStatusReply(const std::vector<Reply>& replies) {
  return DecodePrinterStatus(RequireReplyData(replies, kFetchPrinterStatusTraits));
}

FirmwareVersions ExtractFetchFirmwareVersionReply(const std::vector<Reply>& replies) {
  return DecodeFirmwareVersion(RequireReplyData(replies, kFetchFirmwareVersionTraits));
}

// Searches with the common firmware traits because that is the row the request was sent on.
FirmwareVersionsForVok8 ExtractFetchFirmwareVersionForVok8Reply(const std::vector<Reply>& replies) {
  return DecodeFirmwareVersionForVok8(RequireReplyData(replies, kFetchFirmwareVersionTraits));
}

// The extractor called selects the decoder, so the caller must know the printer's model
// beforehand.
FirmwareVersionsForVok500 ExtractFetchFirmwareVersionForVok500Reply(const std::vector<Reply>& replies) {
  return DecodeFirmwareVersionForVok500(RequireReplyData(replies, kFetchFirmwareVersionTraits));
}

}  // namespace ZubBidi
