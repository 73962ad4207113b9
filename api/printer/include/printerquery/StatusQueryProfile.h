// What the status query of a model asks its printer and how it reads the answers: the record and
// ink-version requests over the control port, the calls through the communication library, and
// the field tables of the three status texts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "access/PrinterAddress.h"
#include "printerquery/ControlCommand.h"
#include "printerquery/StatusFields.h"

namespace printerquery {

// When the ink-cartridge versions are asked for after the record.
struct InkVersionRule {
  // Only when the caller gave the third (counter) output.
  bool onlyWithCounterOutput = true;
  // Only when the big-endian main firmware word at record offset 312 is at least this; always
  // when none.
  std::optional<uint32_t> firmwareThreshold;
};

enum class InkVersionForm {
  Unpacked,  // (index, value) pairs unpacked into a table of 10 slots
  Raw,       // the bytes kept as received
};

// The library call that reads the record of a printer without a network address.
enum class LibraryStatusCall {
  RealtimeStatusEx,  // zubbidi_fetch_realtime_status_ex_raw
  RealtimeStatus,    // zubbidi_fetch_realtime_status_raw
};

struct StatusQueryProfile {
  ControlCommandEntry recordRequest;
  size_t recordLength;  // the record the tables read; a record reply carries it after its header
  ControlCommandEntry inkVersionRequest;
  InkVersionRule inkRuleByAddress;
  InkVersionRule inkRuleByName;
  bool inkRequestOnNewConnection = true;
  InkVersionForm inkForm = InkVersionForm::Unpacked;
  LibraryStatusCall libraryRecordCall = LibraryStatusCall::RealtimeStatusEx;
  // Through the library: whether a failed ink-version read fails the query (-3) or leaves the
  // versions zero, and whether a shorter record is padded with zeros to recordLength or kept at
  // the length received.
  bool libraryInkFailureFails = true;
  bool padLibraryRecord = true;
  printeraccess::AddressOrder addressOrder = printeraccess::AddressOrder::PortFirst;
  std::span<const StatusField> statusFields;
  std::span<const StatusField> settingsFields;
  std::span<const StatusField> counterFields;
  std::span<const StatusField> inkVersionFields;
  FieldTableRules fieldRules;
};

// The Vok pro library's status query.
const StatusQueryProfile& DuviduStatusQueryProfile();

}  // namespace printerquery
