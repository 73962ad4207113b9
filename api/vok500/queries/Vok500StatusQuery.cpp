// What the Vok500 status query asks: over the control port the record of request 0x21 (answered
// with code 0x13A) and then, on a connection of its own, the 14 ink-version bytes of request 0x19;
// through the communication library its realtime status and ink versions. The ink versions are
// always asked for and kept raw; a record read through the library keeps the length it arrived
// with, so a short one fails its table rather than reading zeros.
#include "Vok500StatusQuery.h"

namespace vok500 {
namespace {

constexpr size_t kControlReplyHeaderLength = 8;

constexpr printerquery::ControlCommandEntry kStatusRecordRequest{
    .requestCode = 0x21,
    .replyLength = static_cast<int32_t>(kControlReplyHeaderLength + kStatusRecordLength),
    .expectedLength = kStatusRecordLength,
    .replyCode = 0x13A,
};
constexpr printerquery::ControlCommandEntry kInkVersionRequest{
    .requestCode = 0x19,
    .replyLength = static_cast<int32_t>(kControlReplyHeaderLength + kInkVersionRecordLength),
    .expectedLength = kInkVersionRecordLength,
};
constexpr printerquery::InkVersionRule kAlways{.onlyWithCounterOutput = false, .firmwareThreshold = std::nullopt};

}  // namespace

const printerquery::StatusQueryProfile& StatusQueryProfile() {
  static const printerquery::StatusQueryProfile profile{
      .recordRequest = kStatusRecordRequest,
      .recordLength = kStatusRecordLength,
      .inkVersionRequest = kInkVersionRequest,
      .inkRuleByAddress = kAlways,
      .inkRuleByName = kAlways,
      .inkRequestOnNewConnection = true,
      .inkForm = printerquery::InkVersionForm::Raw,
      .libraryRecordCall = printerquery::LibraryStatusCall::RealtimeStatus,
      .libraryInkFailureFails = true,
      .padLibraryRecord = false,
      .addressOrder = printeraccess::AddressOrder::PortFirst,
      .statusFields = kStatusFileFields,
      .settingsFields = kSettingsFileFields,
      .counterFields = kCounterFileFields,
      .inkVersionFields = kInkVersionFields,
      .fieldRules = kStatusFieldRules,
  };
  return profile;
}

}  // namespace vok500
