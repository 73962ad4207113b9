/*
 * Fetches the printer's status, versions and identifiers and returns them as JSON text or raw
 * bytes. The realtime and live status calls come in pairs: the Raw method runs the transaction and
 * checks the result code, and its partner feeds those bytes to a parser and a JSON converter.
 * Replies that are already decoded go through DocumentText or are checked in place. A refused
 * request therefore throws before any text is built.
 */
#include <nlohmann/json.hpp>

#include "commands/Bidi.h"
#include "commands/CombinedStatus.h"
#include "commands/PrinterResult.h"
#include "commands/RecordJsonText.h"
#include "commands/StatusRecordTransactions.h"
#include "commands/StatusTransactions.h"
#include "commands/Transaction.h"
#include "commands/operations/InkCartridgeOperations.h"
#include "status/JsonText.h"
#include "status/StatusRecord.h"
#include "status/StatusRecordForVok8.h"
#include "status/StatusRecordForVok8sp.h"
#include "status/StatusRecordForVok8spEnhance.h"

namespace ZubBidi {
namespace {

// The result byte leads the record; a refusal is thrown before anything is parsed.
template <class Record>
std::vector<uint8_t> RequireRecord(Record reply) {
  RequirePrinterSuccess(reply.result_code);
  // The reply was taken by value, so its bytes can be moved out instead of copied.
  return std::move(reply.record);
}

// Works for reply types that have a result_code and convert to JSON as a whole; methods that
// publish only one member of a reply check the code themselves.
template <class Reply>
std::string DocumentText(const Reply& reply) {
  RequirePrinterSuccess(reply.result_code);
  return ToJsonText(reply);
}

}  // namespace

// Sends 0x1B like the firmware fetches but reads the answer under reply code 0x00 instead of 0x04.
std::string Bidi::FetchPrinterStatus() const { return DocumentText(PerformFetchPrinterStatus(printer_)); }

std::string Bidi::FetchFirmwareVersion() const { return DocumentText(PerformFetchFirmwareVersion(printer_)); }

std::string Bidi::FetchFirmwareVersionForVok8() const {
  return DocumentText(PerformFetchFirmwareVersionForVok8(printer_));
}

// The three firmware fetches share one row of the command table, so they differ in the transaction
// they run and not in the command code.
std::string Bidi::FetchFirmwareVersionForVok500() const {
  return DocumentText(PerformFetchFirmwareVersionForVok500(printer_));
}

std::string Bidi::FetchIdentifiers() const {
  const IdentifiersReply reply = PerformFetchIdentifiers(printer_);
  RequirePrinterSuccess(reply.result_code);
  return ToJsonText(reply.identifiers);
}

// Runs the full identifiers transaction and keeps one field. The result is the bare serial number,
// while FetchIdentifiers gives a JSON document.
std::string Bidi::FetchSerialNumber() const {
  IdentifiersReply reply = PerformFetchIdentifiers(printer_);
  RequirePrinterSuccess(reply.result_code);
  return std::move(reply.identifiers.serial_number);
}

std::string Bidi::FetchInkCartridgeStatus() const {
  // The request has no parameters, so 0 fills the parameter slot and the lambda drops it, passing
  // on only the transaction id.
  const InkCartridgeStatusReply reply = PerformTransaction(
      printer_, 0,
      [](int, uint32_t transactionId) { return MakeFetchInkCartridgeStatusRequest(transactionId); },
      ExtractFetchInkCartridgeStatusReply);
  RequirePrinterSuccess(reply.result_code);
  return ToJsonText(reply.status);
}

// Gets the serial number and the realtime status with one request instead of two. No check
// follows, because a combined status that is returned has result code 0.
std::string Bidi::FetchStatus() const {
  // DecodeStatusReplies throws the identifiers' refusal itself.
  const CombinedStatus status = PerformTransaction(
      printer_, 0, [](int, uint32_t transactionId) { return MakeFetchStatusRequest(transactionId); },
      DecodeStatusReplies);
  return ToJsonText(status);
}

std::string Bidi::FetchInkVersions() const {
  // One unsigned number per version byte, not the text the bytes would spell.
  nlohmann::json document = nlohmann::json::array();
  // The bytes 0x31 and 0x02 become [49,2].
  for (const uint8_t version : FetchInkVersionsRaw()) document.push_back(version);
  return ToJsonText(document);
}

// Gives the version bytes as received, for callers that do not want the JSON array built by
// FetchInkVersions.
std::vector<uint8_t> Bidi::FetchInkVersionsRaw() const {
  InkVersions reply = PerformFetchInkVersions(printer_);
  RequirePrinterSuccess(reply.result_code);
  return std::move(reply.versions);
}

// The raw fetch is evaluated as an argument, so a refusal is thrown before RecordToJsonText
// starts. The parser and the converter must belong to the same record layout as the fetch; the
// base model uses the core converter.
std::string Bidi::FetchRealtimeStatus() const {
  return RecordToJsonText(FetchRealtimeStatusRaw(), ParseRealtimeStatus, StatusCoreToJson);
}

// Returns the record unparsed, and its length is not checked here.
std::vector<uint8_t> Bidi::FetchRealtimeStatusRaw() const {
  return RequireRecord(PerformFetchRealtimeStatus(printer_));
}

std::string Bidi::FetchRealtimeStatusEx() const {
  return RecordToJsonText(FetchRealtimeStatusExRaw(), ParseRealtimeStatusEx, RealtimeStatusExToJson);
}

std::vector<uint8_t> Bidi::FetchRealtimeStatusExRaw() const {
  return RequireRecord(PerformFetchRealtimeStatusEx(printer_));
}

// This model has its own command, 0xA4 answered under 0x6E, as well as its own parser and
// converter; all three must change together.
std::string Bidi::FetchRealtimeStatusForVok8() const {
  return RecordToJsonText(FetchRealtimeStatusForVok8Raw(), ParseRealtimeStatusForVok8,
                          RealtimeStatusForVok8ToJson);
}

std::vector<uint8_t> Bidi::FetchRealtimeStatusForVok8Raw() const {
  return RequireRecord(PerformFetchRealtimeStatusForVok8(printer_));
}

std::string Bidi::FetchRealtimeStatusForVok8sp() const {
  return RecordToJsonText(FetchRealtimeStatusForVok8spRaw(), ParseRealtimeStatusForVok8sp,
                          RealtimeStatusForVok8spToJson);
}

// Request and reply both use code 0xB8, unlike the base model's 0x87 and 0x57.
std::vector<uint8_t> Bidi::FetchRealtimeStatusForVok8spRaw() const {
  return RequireRecord(PerformFetchRealtimeStatusForVok8sp(printer_));
}

std::string Bidi::FetchRealtimeStatusForVok8spEnhance() const {
  return RecordToJsonText(FetchRealtimeStatusForVok8spEnhanceRaw(), ParseRealtimeStatusForVok8spEnhance,
                          RealtimeStatusForVok8spEnhanceToJson);
}

std::vector<uint8_t> Bidi::FetchRealtimeStatusForVok8spEnhanceRaw() const {
  return RequireRecord(PerformFetchRealtimeStatusForVok8spEnhance(printer_));
}

// Live status is a separate command, 0x98, with its own record layout, so its bytes do not fit the
// realtime parsers.
std::string Bidi::FetchLiveStatus() const {
  return RecordToJsonText(FetchLiveStatusRaw(), ParseLiveStatus, LiveStatusToJson);
}

std::vector<uint8_t> Bidi::FetchLiveStatusRaw() const {
  return RequireRecord(PerformFetchLiveStatus(printer_));
}

std::string Bidi::FetchLiveStatusForVok8() const {
  return RecordToJsonText(FetchLiveStatusForVok8Raw(), ParseLiveStatusForVok8, LiveStatusForVok8ToJson);
}

std::vector<uint8_t> Bidi::FetchLiveStatusForVok8Raw() const {
  return RequireRecord(PerformFetchLiveStatusForVok8(printer_));
}

std::string Bidi::FetchLiveStatusForVok8sp() const {
  return RecordToJsonText(FetchLiveStatusForVok8spRaw(), ParseLiveStatusForVok8sp, LiveStatusForVok8spToJson);
}

std::vector<uint8_t> Bidi::FetchLiveStatusForVok8spRaw() const {
  return RequireRecord(PerformFetchLiveStatusForVok8sp(printer_));
}

// Follows the same path as the other live calls, with the parser and converter of the enhanced
// layout.
std::string Bidi::FetchLiveStatusForVok8spEnhance() const {
  return RecordToJsonText(FetchLiveStatusForVok8spEnhanceRaw(), ParseLiveStatusForVok8spEnhance,
                          LiveStatusForVok8spEnhanceToJson);
}

std::vector<uint8_t> Bidi::FetchLiveStatusForVok8spEnhanceRaw() const {
  return RequireRecord(PerformFetchLiveStatusForVok8spEnhance(printer_));
}

}  // namespace ZubBidi
