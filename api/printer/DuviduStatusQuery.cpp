// The Vok pro library's status query: the 700-byte record of request 0x0A and, from main firmware
// 5.0 on and only for the counter text, the ink-cartridge versions of request 0x19.
#include "printerquery/StatusQueryProfile.h"

namespace printerquery {

const StatusQueryProfile& DuviduStatusQueryProfile() {
  static const StatusQueryProfile profile{
      .recordRequest = ControlCommandProtocol[kStatusRecordEntry],
      .recordLength = kStatusRecordLength,
      .inkVersionRequest = ControlCommandProtocol[kInkVersionsEntry],
      .inkRuleByAddress = {.onlyWithCounterOutput = true, .firmwareThreshold = 0x05000000},
      .inkRuleByName = {.onlyWithCounterOutput = true, .firmwareThreshold = 0x05000000},
      .statusFields = kStatusFileFields,
      .settingsFields = kSettingsFileFields,
      .counterFields = kCounterFileFields,
      .inkVersionFields = kInkVersionFields,
      .fieldRules = {},
  };
  return profile;
}

}  // namespace printerquery
